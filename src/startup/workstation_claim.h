// Every program reads its user from the workstation's row, so two copies under one name would share a user.
#pragma once

#include "platform/core/workstation.h"
#include "platform/tables/record_lock.h"

namespace qev {

// Refused while another copy holds the name, or while another workstation has the company to itself. Adds the
// workstation's row when it has none, so that the others see it.
[[nodiscard]] RecordLock claim_workstation_name(Workstation& ws);

// The company to this workstation alone: refused, naming them, while QEV runs on any other, and refused while another
// has it; no other can start until the claims are released.
[[nodiscard]] std::vector<RecordLock> claim_every_workstation_name(Workstation& ws);

// The document that this workstation is making, noted on its row in the transaction that stores the document's
// first part, so that what a kill leaves half made can be finished. A number of 0 notes none. What was noted before
// is finished first.
void note_document(Workstation& ws, const Text& type, int number);

// Finishes what `station` left noted, as the workstation would have: a new entry left without lines is dropped. Run
// by whoever holds the station's claim: as it claims its name again, or the check, with the company to itself.
void finish_what_was_left(Workstation& ws, const Text& station);

// Whether QEV runs on `station` now. A workstation killed keeps its row as it was, user and all, but loses its claim.
bool is_at_work(Workstation& ws, const Text& station);

}  // namespace qev
