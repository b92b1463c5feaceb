// Adds, edits or deletes the restriction of a heading by sector. A new one is offered the next line number.
#include "programs/premises.h"
#include "schema/premises.h"
#include "suite/chart/heading_form.h"

namespace qev::suite {

void trestric(Workstation& ws, int line, const Text& mode) {
    constexpr int highest_line = 999;
    TransactionForm form{ws, {.id = "TRestric", .caption = "Restricción", .header = Header::company}};
    auto& top = form.record(restri, mode);
    top.key(&Restri::restlin, "Línea").fixed_unless_zero(line).at_least(1, "Campo Línea fuera del rango");
    top.field(&Restri::resttip, "Tipo").capitals();
    refer_to_heading(ws, top.field(&Restri::cod_rubro, "Rubro"));
    top.field(&Restri::cod_sector, "Sector")
        .prompt(wselsect)
        .refers_to(sector, "No existe Sector.")
        .shows(sector, &Sector::des_sector);
    top.on_new([&] {
        const int last = ws.db.walk(restri).last().value_or(Restri{}).restlin;
        if (line == 0) top.row().restlin = std::min(last + 1, highest_line);
    });
    form.run();
}

}  // namespace qev::suite
