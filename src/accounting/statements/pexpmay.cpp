// Exports the ledger in all three currencies: for each account that has lines, an opening row and then the lines.
#include <map>

#include "accounting/statements/ledger_printing.h"
#include "platform/exporting/export.h"
#include "platform/tables/database.h"
#include "schema/premises.h"

namespace qev::own {
namespace {

// Holds references to the account and both amounts, so a row is valid only while they live; the
// two callbacks in pexpmay build it as a temporary inside the call to add. They fill it by
// position, so a new field or a change of order here must be followed there.
struct Row {
    const LedgerAccount& account;
    Date date;
    const Movements& moved;
    const Movements& total;
    const LedgerLine* line = nullptr;  // none in an opening row
    Text sector_name, section_name, observation;
};

// Turns a pointer to an account field into the function a column needs, reading it through the
// row's account. Opening rows have an account too, so these columns are filled in both kinds of
// row.
template <class T>
auto of_account(T LedgerAccount::*member) {
    return [member](const Row& row) { return row.account.*member; };
}

// An opening row has a null line, so the test comes before the dereference and the column gets no
// value instead of a zero.
template <class T>
auto of_line(T LedgerLine::*member) {
    return [member](const Row& row) { return row.line ? std::optional<Value>{row.line->*member} : std::nullopt; };
}

// Debe and Haber come from the movement of the row itself, Saldo from the total. The lambdas copy
// the member pointer, since they still run on rows added after this function has returned.
void declare_amounts(Export<Row>& sheet, const Text& suffix, Turnover Movements::*currency) {
    sheet.column(
        "Debe_" + suffix, [=](const Row& row) { return (row.moved.*currency).debits; }, number(15, 2));
    sheet.column(
        "Haber_" + suffix, [=](const Row& row) { return (row.moved.*currency).credits; }, number(15, 2));
    sheet.column(
        "Saldo_" + suffix, [=](const Row& row) { return (row.total.*currency).balance(); }, number(15, 2));
}

void declare_columns(Export<Row>& sheet) {
    sheet.column("Rubro", of_account(&LedgerAccount::code), number(7, 2));
    sheet.column("Des_Rub", of_account(&LedgerAccount::name), text(30));
    sheet.column("Moneda", of_account(&LedgerAccount::currency), number(2));
    sheet.column("Fecha", &Row::date, date());
    sheet.column("Asiento", of_line(&LedgerLine::entry), number(6));
    declare_amounts(sheet, "ME", &Movements::foreign);
    declare_amounts(sheet, "MN", &Movements::national);
    declare_amounts(sheet, "DA", &Movements::dollars);
    sheet.column("Comprobante", of_line(&LedgerLine::voucher), text(22));
    sheet.column("Concepto", of_line(&LedgerLine::description), text(30));
    sheet.column("Sucursal", of_line(&LedgerLine::branch), number(3));
    sheet.column("Diario", of_line(&LedgerLine::journal), number(1));
    sheet.column("Renglon", of_line(&LedgerLine::number), number(5));
    sheet.column("Sector", of_line(&LedgerLine::sector), number(3));
    sheet.column("Des_Sect", &Row::sector_name, text(20));
    sheet.column("Seccion", of_line(&LedgerLine::section), number(3));
    sheet.column("Des_Secc", &Row::section_name, text(20));
    sheet.column("T_Carpeta", of_line(&LedgerLine::folder_type), text(4));
    sheet.column("N_Carpeta", of_line(&LedgerLine::folder), number(9));
    sheet.column("Obs_DocCom", &Row::observation, text(60));
}

}  // namespace

void pexpmay(Workstation& ws, Decimal from_code, Decimal to_code, Date from, Date to, int from_branch, int to_branch,
             const Text& file, const Text& format, Output) {
    // Both name tables are read once, before the ledger, so that a line costs a map lookup and no
    // further query.
    std::map<int, Text> sectors, sections;
    for (const Sector& row : ws.db.walk(sector)) sectors[row.cod_sector] = row.des_sector;
    for (const Seccio& row : ws.db.walk(seccio)) sections[row.cod_seccio] = row.des_seccio;

    Export<Row> sheet{ws, {file, format}, {.status_message = "Exportando Datos ...Por Favor Espere"}};
    declare_columns(sheet);
    // Links the two sides of the run: add_line stores what add returns, and read_ledger sees the
    // negation as its cancelled signal.
    bool going_on = true;
    const auto add_opening = [&](const LedgerAccount& account) {
        // An account without an opening amount still gets its row, with zeros. The same amounts
        // serve as movement and as total, so Saldo is the opening balance itself. The date is the
        // day before the period: from 1 March, the row carries the last day of February.
        const Movements opening = account.opening.value_or(Movements{});
        sheet.add({account, from - 1, opening, opening});
    };
    const auto add_line = [&](const LedgerAccount& account, const LedgerLine& line) {
        // The subscript adds an empty name for a code that is not in its table, so a line with an
        // unknown sector or section is exported with a blank name and does not fail.
        going_on = sheet.add({account, line.date, line.moved, line.total, &line, sectors[line.sector],
                              sections[line.section], purchase_observation(ws, line)});
    };
    read_ledger(ws.db, {from_code, to_code, from, to, from_branch, to_branch},
                {.on_opening = add_opening, .on_line = add_line, .cancelled = [&] { return !going_on; }});
    sheet.finish();
}

}  // namespace qev::own
