// Adds, edits or deletes a health insurer.
#include "schema/insurers.h"
#include "suite/masters/named_record.h"

namespace qev::suite {

void tmutual(Workstation& ws, int insurer, const Text& mode) {
    TransactionForm form{ws,
                         {.id = "TMutual", .caption = "Mutualistas", .help_topic = 40177, .header = Header::company}};
    // The code and the name come from the shared named_record, which also takes the insurer and
    // the mode; only the address and the telephone are particular to this form.
    auto& top = named_record(form, mutual, &Mutual::cod_mutual, &Mutual::des_mutual, {insurer, mode}, 1);
    top.field(&Mutual::dir_mutual, "Dirección").capitals();
    top.field(&Mutual::tel_mutual, "Teléfono");
    form.run();
}

}  // namespace qev::suite
