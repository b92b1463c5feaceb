// Asks for the BPS returns of the construction industry: the printed sheets, or the file for the agency.
#include "payroll/returns/construction_fields.h"
#include "payroll/returns/validator_page.h"
#include "programs/returns.h"
#include "programs/salary_items.h"
#include "schema/salary_items.h"

namespace qev::own {

void wapbpsc(Workstation& ws) {
    Text type = "MQ", drive = "A", version = "3.0";
    int employees = 4, copies = 3;

    ParameterPanel panel{ws, {.id = "WApBPSC", .caption = "Aportes BPS Ind. de la Const.", .help_topic = 40070}};
    WorksScope& scope = ask_period_and_works(panel);
    auto& [from, to, from_work, to_work] = scope;
    panel.field(type, "Tipo Liquidación", &Liqtip::liq_tipo).capitals().prompt_from_zero(wtiliq);
    panel.field(employees, "Exporta Planillas con más de", number(3));
    panel.note("Funcionarios").same_line();
    panel.field(drive, "Unidad de Disco", text(1)).capitals();
    panel.choice(version, "Versión de ATYR", {{"2.0", "V2"}, {"3.0", "V3"}});
    panel.field(copies, "Vias", number(2));
    // Text is kept without trailing blanks: "MQ" is the type "MQ ".
    const auto is_type = [&](const char* kind) { return without_trailing_blanks(type) == kind; };
    panel.check([&] { return is_type("MQ") || is_type("RMQ"); }, "Verificar tipo de liquidación");

    const Handler print = panel.checked([&] { rcoplhl(ws, from, to, from_work, to_work, type, copies); });
    const Handler make_file = panel.checked([&] {
        // Only a file for a "MQ " in version 2.0 is made in that version.
        if (is_type("RMQ")) version = "3.0";
        const ConstructionFile& generator = is_type("RMQ") ? patyrcr3 : version == "2.0" ? patyrcv2 : patyrcv3;
        // The validator opens whatever the generator did: the generator tells of its own failures.
        attempt(ws.ui, [&] { generator(ws, from, to, from_work, to_work, type, employees, version, drive); });
        open_validator_page(ws);
    });
    panel.on(command::confirm, print);
    panel.on(command::to_file, make_file).tooltip("Exportar a Archivo");
    panel.on(command::to_printer, print).tooltip("Emitir por Impresora");
    panel.action(command::choose).tooltip("Elegir Obra o Tipo de Liquidación");
    panel.run();
}

}  // namespace qev::own
