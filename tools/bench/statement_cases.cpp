// The financial statements and the ledgers.
#include "accounting/statements/balance_matrix.h"
#include "large_book.h"
#include "programs/statements.h"

namespace qev::bench {
namespace {

using large_book::first_day;
using large_book::last_day;

// The index is halved in whole numbers, so it stays within the book's posting codes. The report
// and its floor both take this constant, which keeps them on the same account.
constexpr Decimal one_account = large_book::posting_code(large_book::posting_codes / 2);

// `matrix` and `headings` carry the result of the first call into the second, so the two can't
// change places, and both must get the same dates and the same range of 1 to 999. The time covers
// the pair.
Seconds print_balance_sheet(Trial& trial) {
    return timed([&] {
        BalanceMatrix matrix;
        int headings = 0;
        pessiyr(trial.ws, first_day, last_day, 1, 999, matrix, headings, "N");
        // It stands between the two calls so that a matrix marked as overflowed ends the case
        // instead of being printed and timed.
        require(headings != BalanceMatrix::overflow, "The chart is too big for the matrix");
        resr1(trial.ws, first_day, last_day, "G", 1, 999, Output::screen, matrix, headings);
    });
}

Seconds print_one_account(Trial& trial) {
    return timed(
        [&] { rmayord(trial.ws, one_account, one_account, first_day, last_day, "ND", 1, 999, Output::screen); });
}

// The codes 0 to 9999 are also those that this case's floor selects; change them in both places.
Seconds export_all_accounts(Trial& trial) {
    return timed([&] { pexpmay(trial.ws, 0, 9999, first_day, last_day, 1, 999, "mayor.csv", "CSV", Output::file); });
}

// BETWEEN takes in both ends, so equal codes select a single account. The LEFT JOIN keeps a line
// whose entry has no row in cabast, with a null tipo_diari.
Seconds select_lines(const Trial& trial, Decimal from_code, Decimal to_code) {
    return trial.plain_sql(
        Text{"SELECT l.cod_imputa, l.fechaasien, l.nro_asient, l.nro_renglo, c.tipo_diari, l.rengsucu, l.asto_compr, "
             "l.line_conce, l.cod_sector, l.cod_seccio, l.carptipo, l.carpnro, l.debe_haber, l.imp_mn, l.imp_me, "
             "l.dol_ajusta FROM linast l LEFT JOIN cabast c ON c.nro_asient = l.nro_asient "
             "WHERE l.cod_imputa BETWEEN %1 AND %2 ORDER BY l.cod_imputa, l.fechaasien, l.nro_asient, l.nro_renglo"}
            .arg(trial.literal(from_code), trial.literal(to_code)));
}

const Cases cases{
    {.name = "matrix with balance sheet",
     .also_at_a_tenth = true,
     .run = print_balance_sheet,
     .floor = large_book::sum_monthly_balances},
    {.name = "ledger of one account",
     .also_at_a_tenth = true,
     .run = print_one_account,
     .floor = [](Trial& trial) { return select_lines(trial, one_account, one_account); }},
    {.name = "ledger export to CSV",
     .also_at_a_tenth = true,
     .run = export_all_accounts,
     .floor = [](Trial& trial) { return select_lines(trial, 0, 9999); }},
};

}  // namespace
}  // namespace qev::bench
