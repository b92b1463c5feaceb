/*
 * Looks a stored letter up in a choice list, where the first match wins.
 */
#include "payroll/absences/kinds.h"

namespace qev::own {

Text wording_of(const std::vector<Choice>& choices, const Text& letter) {
    for (const Choice& choice : choices) {
        if (choice.value.text() == letter) return choice.caption;
    }
    return {};
}

}  // namespace qev::own
