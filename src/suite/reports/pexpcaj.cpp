// Exports the daily cash sheet.
#include "suite/reports/cash_sheet.h"

namespace qev::suite {

// Packs the date, branch, currency and cashier ranges into one selection and exports the cash
// sheet from it; the output argument is ignored.
void pexpcaj(Workstation& ws, Date from, Date to, int from_branch, int to_branch, int from_currency, int to_currency,
             int from_cashier, int to_cashier, const Text& with_cash_lines, const Text& file, const Text& format,
             Output) {
    // The last member is true for exactly "S", so a lower-case "s" counts as no.
    const CashSelection selection{{from, to, from_branch, to_branch},
                                  {from_currency, to_currency},
                                  {from_cashier, to_cashier},
                                  with_cash_lines == "S"};
    export_cash_sheet(ws, selection, {file, format});
}

}  // namespace qev::suite
