// The employees in service who have cash-machine card data, by identity card: printed, or exported with all their card
// and bank data.
#include "platform/exporting/export.h"
#include "platform/printing/report.h"
#include "platform/tables/database.h"
#include "platform/tables/sql.h"
#include "programs/applicants.h"
#include "programs/printing.h"
#include "programs/startup.h"
#include "schema/employees.h"
#include "schema/users.h"

namespace qev::own {
namespace {

// Shared by the title of the print job and the closing line, so the two stay the same.
constexpr auto document_title = "Reporte de Cuentas Cajeros Aut";

// An employee's card and bank data.
struct Account {
    // These fields hold one row of the query in walk_accounts. Both outputs take their columns
    // from them, so a new field has to be added to the query and to its reading there as well.
    int cod_per = 0;
    Text name;
    int cedula_per = 0;
    int digcedula_ = 0;
    int perbcbco = 0;
    int perbcsuc = 0;
    int perbctct = 0;
    int perbcmat = 0;
    // Exported with up to 11 digits, more than a 32-bit integer can hold.
    std::int64_t perbcma2 = 0;
    Text perbcdes;
    Text perclavere;
    std::int64_t document = 0;  // the identity card with its check digit after it
};

// What the last band shows. It is filled once the detail lines are done, because the page count is
// not known before.
struct Closing {
    int pages = 0;
    Text user_name;
    Text workstation;
};

// Every employee in service with card data, by identity card, until `take` answers false. Only the columns needed
// are read: an employee's row is long.
void walk_accounts(Database& db, const std::function<bool(const Account&)>& take) {
    // The empty date bound to the placeholder picks those with no leaving date. Any one of the
    // three card columns is enough to be listed; bank data in perbcbco, perbcsuc or perbctct alone
    // is not.
    db.select_while(
        "SELECT cod_per, priape_per, segape_per, prinom_per, segnom_per, cedula_per, digcedula_, perbcbco, perbcsuc, "
        "perbctct, perbcmat, perbcma2, perbcdes, perclavere FROM person "
        "WHERE fecegr_per = ? AND (perbcdes <> '' OR perbcmat <> 0 OR perbcma2 <> 0) ORDER BY cedula_per",
        {Date{}}, [&](const SqlRow& row) {
            // Columns are read by their position in the SELECT, counted from 0: 1 to 4 make the
            // name, 5 is cedula_per, 11 needs the 64-bit read. Inserting or moving a column there
            // means renumbering here.
            Account account{.cod_per = row.integer(0),
                            .name = display_name(row.text(1), row.text(2), row.text(3), row.text(4)),
                            .cedula_per = row.integer(5),
                            .digcedula_ = row.integer(6),
                            .perbcbco = row.integer(7),
                            .perbcsuc = row.integer(8),
                            .perbctct = row.integer(9),
                            .perbcmat = row.integer(10),
                            .perbcma2 = row.big_integer(11),
                            .perbcdes = row.text(12),
                            .perclavere = row.text(13)};
            // Widened before the multiplication, so that it cannot overflow an int: card 1234567
            // with check digit 8 gives 12345678.
            account.document = std::int64_t{account.cedula_per} * 10 + account.digcedula_;
            return take(account);
        });
}

using namespace layout;

// The headings sit over the columns of detail_line by their x positions alone, so moving a column
// there means moving its label here.
const Band<> page_header{
    Height{150},
    box(x(12, 744).y(8, 92)),
    text(Run::company, x(21, 260).y(19), arial(10)),
    label("Fecha:", x(600, 636).y(19)),
    text(Run::date, x(649, 704).y(19)),
    label("Personal", x(21, 71).y(43)),
    label("Hora:", x(600, 629).y(43)),
    text(Run::time, x(649, 704).y(43)),
    label("Listado de Cuentas para cajeros automáticos ordenados por documentos de identidad", x(21, 510).y(67)),
    label("Página:", x(600, 641).y(67)),
    amount(Run::page, "999999", x(663, 704).y(67)),
    box(x(12, 744).y(102, 137)),
    label("Cédula", x(24, 62).y(112)),
    label("Suc.", x(91, 115).y(112)),
    label("Cta.", x(123, 144).y(112)),
    label("Card", x(162, 188).y(112)),
    label("Funcionario", x(223, 288).y(112)),
};

// Prints part of an account: perbcbco, perbcma2, perbcdes and perclavere appear in the export
// alone. An employee picked for perbcdes or perbcma2 still gets a line, with perbcmat at 0.
const Band<Account> detail_line{
    Height{20},
    amount(&Account::cedula_per, "9,999,999", x(12, 74)),
    amount(&Account::digcedula_, "9", x(79, 85)),
    amount(&Account::perbcsuc, "999", x(93, 113)),
    amount(&Account::perbctct, "99", x(127, 140)),
    amount(&Account::perbcmat, "9999999", x(158, 206)),
    amount(&Account::cod_per, "999999", x(223, 264)),
    text(&Account::name, x(274, 735)),
};

const Band<Closing> closing_line{
    Height{32},
    label("Fin del Reporte ", x(15, 89).y(9), arial(8)),
    line(x(15, 89).y(5)),
    label("RPerBcM", x(93, 172).y(9), arial(8)),
    label(document_title, x(183, 332).y(9), arial(8)),
    label("Total de Páginas", x(347, 425).y(9), arial(8)),
    amount(&Closing::pages, "999999", x(430, 465).y(9), arial(8)),
    label("Solicitado por", x(480, 544).y(9), arial(8)),
    text(&Closing::user_name, x(549, 615).y(9), arial(8)),
    label("Puesto", x(622, 654).y(9), arial(8)),
    text(&Closing::workstation, x(658, 707).y(9), arial(8)),
};

// The code is padded to six places, so 42 is shown after four spaces. Printing and exporting both
// call this before they handle an account.
void show_progress(Workstation& ws, const Account& account) {
    ws.ui.show_status_message("Funcionario : " + Text::number(account.cod_per).rightJustified(6) + "   " +
                              account.name);
}

void print_accounts(Workstation& ws, Output output) {
    Report report{ws, {.title = document_title, .output = output, .bottom_margin = 96}};
    report.head_pages_with(page_header);
    walk_accounts(ws.db, [&](const Account& account) {
        show_progress(ws, account);
        report.print(detail_line, account);
        // A cancelled report ends the walk after the current line; the closing steps below still
        // run.
        return !report.cancelled();
    });
    Closing closing;
    // Held in a variable of its own and handed to pgetusua together with the name that the closing
    // line shows.
    int user = supervisor;
    pgetusua(ws, user, closing.user_name);
    closing.workstation = ws.name;
    // Room comes before the page count: if the closing line does not fit on page 3 it moves to
    // page 4, and a number read earlier would give a total of 3.
    report.make_room(closing_line.room);
    closing.pages = report.page_number();
    report.draw(closing_line, closing);
    report.finish();
}

// Exports open no print job; a file that cannot be written is reported by the export.
void export_accounts(Workstation& ws, const Destination& destination) {
    // Read once, so both ends of the period in the comment are the same day.
    const Date today = ws.today();
    Export<Account> sheet{ws,
                          destination,
                          {.header = issued_by(ws),
                           .title = "Listado Cuentas para Cajeros Automáticos ",
                           .comment = "Del " + period_text(ws, today, today)}};
    sheet.column("Funcionario", &Account::cod_per, number(6));
    sheet.column("Nombre", &Account::name, text(66));
    sheet.column("BcoEntid", &Account::perbcbco, number(3));
    sheet.column("CardDest", &Account::perbcdes, text(32));
    sheet.column("Card7", &Account::perbcmat, number(7));
    sheet.column("Card11", &Account::perbcma2, number(11));
    sheet.column("Sucursal", &Account::perbcsuc, number(3));
    sheet.column("Tipo", &Account::perbctct, number(2));
    // Eight digits hold a seven-digit identity card followed by its check digit.
    sheet.column("Documento", &Account::document, number(8));
    sheet.column("Pasaporte", &Account::perclavere, text(10));
    walk_accounts(ws.db, [&](const Account& account) {
        show_progress(ws, account);
        // When the sheet answers false the walk stops, and finish still runs after it.
        return sheet.add(account);
    });
    sheet.finish();
    // Clears the last employee left on the status line by show_progress.
    ws.ui.show_status_message({});
}

}  // namespace

void rperbcm(Workstation& ws, const Text& file, const Text& format, Output output) {
    const Destination destination{file, format, output};
    // The destination decides between the two paths, and both take their employees from
    // walk_accounts, so they list the same people in the same order.
    if (destination.is_export()) {
        export_accounts(ws, destination);
    } else {
        print_accounts(ws, output);
    }
}

}  // namespace qev::own
