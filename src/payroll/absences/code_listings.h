// What the two listings of the absence codes share: a code as they show it, and the printout.
#pragma once

#include "platform/core/program.h"
#include "schema/absences.h"

namespace qev::own {

// A code as the listings show it.
struct ListedCode {
    int codinas = 0;
    Text desinas;
    Text inatipo;
    Text kind;  // the wording of inatipo
    Text discount;
    Text inaafclice;
    int cod_hade = 0;
    Text des_hade;
};

ListedCode listed_code(Workstation& ws, const Inasis& row);

// In alphabetical order, or by code with a closing band.
enum class CodeOrder { alphabetic, numeric };
void print_codes(Workstation& ws, Output output, CodeOrder order);

}  // namespace qev::own
