// Whether a receipt's rounding value is one: blank, or an amount of at least 0 with two decimals at most.
#include <QRegularExpression>

#include "programs/payroll_preferences.h"

namespace qev::suite {

void pctrlred(Workstation& /*ws*/, Text& text, int& digit) {
    static const QRegularExpression amount{R"(^\s*(\d+(\.\d{0,2})?|\.\d{1,2})\s*$)"};
    const bool valid = text.trimmed().isEmpty() || amount.match(text).hasMatch();
    digit = valid ? 0 : 9;
}

}  // namespace qev::suite
