// The trial balance and the journal book.
#include <QFile>
#include <QProcess>

#include "large_book.h"
#include "platform/printing/printer.h"
#include "programs/accounting_reports.h"
#include "schema/journal.h"
#include "station.h"

namespace qev::bench {
namespace {

using large_book::first_day;
using large_book::last_day;

Seconds print_trial_balance(Trial& trial) {
    return timed([&] { rbalance(trial.ws, first_day, last_day, 1, 999, "N", Output::screen); });
}

// What the trial balance prints: each posting code's name and chapter, and its debits and credits of the last month
// and of the period, in national currency and in dollars, with whether they moved, for the branches asked for.
Seconds select_trial_balance(Trial& trial) {
    const Text month_start = trial.literal(start_of_month(last_day));
    QStringList sums;
    for (const auto& [debits, credits] : {std::pair{"m.rubmnd", "m.rubmnc"}, std::pair{"m.rubdad", "m.rubdac"}}) {
        for (const char* column : {debits, credits}) {
            sums << Text{"SUM(%1)"}.arg(column)
                 << Text{"SUM(CASE WHEN m.rubfecha >= %1 THEN %2 ELSE 0 END)"}.arg(month_start, column);
        }
        sums << Text{"COUNT(CASE WHEN %1 <> 0 OR %2 <> 0 THEN 1 END)"}.arg(debits, credits);
    }
    return trial.plain_sql(
        Text{"SELECT m.cod_imputa, i.cod_rubro, r.nom_rubro, %1 "
             "FROM cosame m JOIN imputa i ON i.cod_imputa = m.cod_imputa "
             "LEFT JOIN rubros r ON r.cod_rubro = i.cod_rubro "
             "WHERE m.rubfecha BETWEEN %2 AND %3 AND m.sucucod BETWEEN 1 AND 999 "
             "GROUP BY m.cod_imputa, i.cod_rubro, r.nom_rubro ORDER BY m.cod_imputa"}
            .arg(sums.join(", "), trial.literal(first_day), trial.literal(last_day)));
}

// The same entries, in national currency, as the plain-text accounting tool that Debian has reads them: each with
// its date, number and concept, and its lines with their posting codes, amounts and vouchers. The tool is a peer,
// not a floor: it parses text where the report reads tables.
QFile& write_for_ledger(Trial& trial, QFile& journal) {
    require(journal.open(QFile::WriteOnly), "Cannot write the entries");
    trial.ws.db.select(
        "SELECT c.nro_asient, c.fecha_asie, 0, 0, '', 0, '', 0 FROM cabast c "
        "UNION ALL SELECT p.nro_asient, NULL, 1, p.pie_asient, '', 0, p.pie_concep, 0 FROM pieast p "
        "UNION ALL SELECT l.nro_asient, NULL, 2, l.nro_renglo, l.debe_haber, l.imp_mn, l.asto_compr, l.cod_imputa FROM "
        "linast l "
        "ORDER BY 1, 3, 4",
        {}, [&](const SqlRow& row) {
            Text written;
            if (row.integer(2) == 0) {
                written = Text{"\n%1 (%2)"}.arg(date_to_iso(row.date(1))).arg(row.integer(0));
            } else if (row.integer(2) == 1) {
                written = " " + row.text(6);  // the payee
            } else {
                const Decimal amount = row.text(4) == debit_side ? row.decimal(5) : -row.decimal(5);
                written = Text{"\n    A%1  $%2  ; %3"}.arg(row.decimal(7).text(), amount.text(), row.text(6));
            }
            journal.write(written.toUtf8());
        });
    journal.write("\n");
    journal.close();
    return journal;
}

Seconds run_ledger(QFile& journal, const QStringList& command) {
    return timed([&] {
        const int status =
            QProcess::execute("ledger", QStringList{"-f", journal.fileName(), "-o", "/dev/null"} + command);
        require(status == 0, "ledger failed");
    });
}

void print_journal_book(Workstation& ws, Output output = Output::screen) {
    rdiarvar(ws, first_day, last_day, 1, 5, 1, 999, "N", output);
}

// On the workstation's own printers, which preview on the screen and write PDF files.
Seconds with_system_printer(Trial& trial, const std::function<Seconds(Workstation&)>& work) {
    const Workstation& ws = trial.ws;
    const std::unique_ptr<Printer> printer = system_printer(ws.ui, ws.settings);
    Workstation printing{ws.name, ws.db, ws.ui, *printer, ws.clock, ws.settings, ws.programs};
    return work(printing);
}

Seconds preview_journal_book(Trial& trial) {
    return trial.to_the_preview([](Workstation& ws) { print_journal_book(ws); });
}

Seconds journal_book_to_pdf(Trial& trial) {
    static_cast<UnattendedDesktop&>(trial.ws.ui.desktop()).answer_files_with("diario.pdf");
    return with_system_printer(trial,
                               [](Workstation& ws) { return timed([&] { print_journal_book(ws, Output::file); }); });
}

// What the journal book prints, in its order: each entry's number, date, journal, branch and the branch's name; each
// line's posting code, the name of its heading, its side, its amount, voucher and branch; and each concept.
Seconds select_journal(Trial& trial) {
    const Text period =
        Text{
            "c.fecha_asie BETWEEN %1 AND %2 AND c.tipo_diari BETWEEN 1 AND 5 AND "
            "c.csucucod BETWEEN 1 AND 999"}
            .arg(trial.literal(first_day), trial.literal(last_day));
    return trial.plain_sql(
        Text{"SELECT c.fecha_asie, c.nro_asient, 0, 0, c.tipo_diari, c.csucucod, s.sucunom, 0, '', 0, '' "
             "FROM cabast c LEFT JOIN sucu s ON s.sucucod = c.csucucod WHERE %1 "
             "UNION ALL SELECT c.fecha_asie, c.nro_asient, 1, l.nro_renglo, 0, l.rengsucu, r.nom_rubro, l.cod_imputa, "
             "l.debe_haber, l.imp_mn, l.asto_compr FROM cabast c JOIN linast l ON l.nro_asient = c.nro_asient "
             "LEFT JOIN imputa i ON i.cod_imputa = l.cod_imputa LEFT JOIN rubros r ON r.cod_rubro = i.cod_rubro "
             "WHERE %1 "
             "UNION ALL SELECT c.fecha_asie, c.nro_asient, 2, p.pie_asient, 0, 0, p.pie_concep, 0, '', 0, '' "
             "FROM cabast c JOIN pieast p ON p.nro_asient = c.nro_asient WHERE %1 "
             "ORDER BY 1, 2, 3, 4"}
            .arg(period));
}

const Cases cases{
    {.name = "trial balance", .also_at_a_tenth = true, .run = print_trial_balance, .floor = select_trial_balance},
    {.name = "trial balance beside ledger(1) balance",
     .run = print_trial_balance,
     .peer =
         [](Trial& trial) {
             QFile journal{"book.ledger"};
             return run_ledger(write_for_ledger(trial, journal), {"balance"});
         }},
    {.name = "journal book to the preview",
     .also_at_a_tenth = true,
     .run = preview_journal_book,
     .floor = select_journal},
    {.name = "journal book, longest wait for Esc",
     .run = [](Trial& trial) { return trial.longest_deafness([&] { print_journal_book(trial.ws); }); }},
    {.name = "journal book to a PDF file beside ledger(1) print",
     .run = journal_book_to_pdf,
     .peer =
         [](Trial& trial) {
             QFile journal{"book.ledger"};
             return run_ledger(write_for_ledger(trial, journal), {"print"});
         }},
};

}  // namespace
}  // namespace qev::bench
