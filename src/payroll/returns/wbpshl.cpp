// Asks for the BPS's work-history file of a charge month, and opens the agency's validator once the file is made.
#include <algorithm>

#include "payroll/returns/validator_page.h"
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"
#include "programs/returns.h"
#include "schema/company.h"

namespace qev::own {
namespace {

constexpr int first_year = 1995;

// Two digits of a month from 01 to 12, and four of a year from 1995 on.
bool is_charge_month(const Text& month_year) {
    if (month_year.size() != 6 || !std::ranges::all_of(month_year, [](QChar c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const int month = month_year.first(2).toInt();
    return month >= 1 && month <= 12 && month_year.sliced(2).toInt() >= first_year;
}

}  // namespace

void wbpshl(Workstation& ws) {
    const Date last_month = add_months(ws.today(), -1);
    Text charge_month = Text{"%1%2"}.arg(last_month.month(), 2, 10, QChar{'0'}).arg(last_month.year());
    Text reliquidations = "N", drive = "A", version = "3.0";
    Decimal payroll_total = Decimal::from_units(0, 2);
    Text contact;
    Text result{15, QChar{' '}};  // what the generator last gave back

    ParameterPanel panel{ws, {.id = "WBPSHL", .caption = "Historia Laboral B.P.S.", .help_topic = 40074}};
    panel.field(charge_month, "Fecha de Cargo (MMAAAA)", text(6));
    panel.check_box(reliquidations, "Incluye Reliquidaciones");
    panel.field(drive, "Unidad de Disco", text(1)).capitals();
    panel.choice(version, "Versión ATYR", {{"3.0", "V3.0"}});
    panel.field(payroll_total, "Monto Total de la Nómina", number(14, 2));
    panel.display("Contacto", type_of(&Empres::cpersona_e), [&] { return contact; });
    panel.on_start([&] {
        const auto company = ws.db.walk(empres).from(0).first();
        if (company && company->cod_empres == 0) contact = company->cpersona_e;
    });

    panel.check([&] { return is_charge_month(charge_month); }, "Verificar Fecha de Cargo ");
    // The contact lives in the company's record, and cannot be typed here.
    panel.check([&] { return !is_blank(contact); }, "Dede Ingresar un Contacto");
    panel.on(command::confirm, panel.checked([&] {
        patyrv3(ws, charge_month, payroll_total, result, version, drive, reliquidations);
        // Only "NO" says that no file was made: any other answer, a blank one included, names the file.
        require(!result.startsWith("NO"), "No se Pudo Ejecutar Programa Verifica de Historia Laboral");
        open_validator_page(ws);
        panel.close();
    }));
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.run();
}

}  // namespace qev::own
