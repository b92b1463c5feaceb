// The trial balance and the journal book.
#include <QFile>
#include <QProcess>

#include "large_book.h"
#include "platform/printing/printer.h"
#include "programs/accounting_reports.h"

namespace qev::bench {
namespace {

using large_book::first_day;
using large_book::last_day;

Seconds print_trial_balance(Trial& trial) {
    return timed([&] { rbalance(trial.ws, first_day, last_day, 1, 999, "N", Output::screen); });
}

// The same entries, in national currency, summed by the plain-text accounting tool that Debian has.
Seconds sum_with_ledger(Trial& trial) {
    QFile journal{"book.ledger"};
    require(journal.open(QFile::WriteOnly), "Cannot write the entries");
    int entry = 0;
    trial.ws.db.select(
        "SELECT nro_asient, fechaasien, cod_imputa, debe_haber, imp_mn FROM linast ORDER BY nro_asient, nro_renglo", {},
        [&](const SqlRow& line) {
            if (std::exchange(entry, line.integer(0)) != line.integer(0)) {
                journal.write(Text{"\n%1 %2\n"}.arg(date_to_iso(line.date(1))).arg(entry).toUtf8());
            }
            const Decimal amount = line.text(3) == debit_side ? line.decimal(4) : -line.decimal(4);
            journal.write(Text{" A%1  $%2\n"}.arg(line.decimal(2).text(), amount.text()).toUtf8());
        });
    journal.close();
    return timed([&] {
        const int status = QProcess::execute("ledger", {"-f", journal.fileName(), "-o", "/dev/null", "balance"});
        require(status == 0, "ledger failed");
    });
}

void print_journal_book(Workstation& ws) {
    rdiarvar(ws, first_day, last_day, 1, 5, 1, 999, "N", Output::screen);
}

Seconds preview_journal_book(Trial& trial) {
    const Workstation& ws = trial.ws;
    const std::unique_ptr<Printer> printer = system_printer(ws.ui);
    Workstation previewing{ws.name, ws.db, ws.ui, *printer, ws.clock, ws.settings, ws.programs};
    return trial.first_screenful([&] { print_journal_book(previewing); });
}

Seconds select_journal(Trial& trial) {
    return trial.plain_sql(
        "SELECT c.nro_asient, c.fecha_asie, c.tipo_diari, c.csucucod, l.cod_imputa, l.debe_haber, l.imp_mn, "
        "l.asto_compr, l.line_conce FROM cabast c JOIN linast l ON l.nro_asient = c.nro_asient "
        "ORDER BY c.fecha_asie, c.nro_asient");
}

const Cases cases{
    {.name = "trial balance",
     .also_at_a_tenth = true,
     .run = print_trial_balance,
     .floor = large_book::sum_monthly_balances},
    {.name = "trial balance beside ledger(1)", .run = print_trial_balance, .floor = sum_with_ledger},
    {.name = "journal book to the preview",
     .also_at_a_tenth = true,
     .run = preview_journal_book,
     .floor = select_journal},
    {.name = "journal book, longest wait for Esc",
     .run = [](Trial& trial) { return trial.longest_deafness([&] { print_journal_book(trial.ws); }); }},
};

}  // namespace
}  // namespace qev::bench
