/*
 * Builds the caption texts that the listings share. The scope caption is the period followed by
 * the branch range, whose leading dash lets further ranges be appended.
 */
#include "suite/reports/report_columns.h"

#include "programs/printing.h"

namespace qev {

Text scope_caption(Workstation& ws, const ReportScope& scope) {
    return "Del " + period_text(ws, scope.from, scope.to) +
           range_caption("Sucursales", scope.from_branch, scope.to_branch);
}

Text range_caption(const Text& name, int from, int to) {
    return Text{" - %1 %2 a %3"}.arg(name).arg(from).arg(to);
}

Text code_and_name(int code, const Text& name) {
    // Trimming drops the space left by an empty name: code 2 without a name gives "2".
    return (Text::number(code) + ' ' + name).trimmed();
}

}  // namespace qev
