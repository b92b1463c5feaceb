// One listing of the cards of a period and a range of employees, with their marks and the employee's name, serves the
// printouts of the clock marks.
#include <map>

#include "platform/core/services.h"
#include "platform/printing/listing.h"
#include "platform/tables/database.h"
#include "schema/employees.h"
#include "schema/timecards.h"

namespace qev::suite {
namespace {

struct CardLine {
    int cod_per = 0;
    Text name;
    Date feceos;
    Text peos;
    Text time;
    int maresituac = 0;
};

std::vector<CardLine> lines_of(Workstation& ws, Date from, Date to, int from_employee, int to_employee,
                               const Text& remuneration, const std::function<bool(const Phores&)>& listed) {
    // Nothing here tells the monthly-paid from the rest.
    require(remuneration == "T", "Filtro de remuneración no disponible");
    std::vector<CardLine> lines;
    std::map<int, Text> names;
    for (const Pfeces& card : ws.db.walk(pfeces)
                                  .from(from_employee)
                                  .through(to_employee)
                                  .where(&Pfeces::feceos, Is::at_least, from)
                                  .where(&Pfeces::feceos, Is::at_most, to)) {
        auto name = names.find(card.cod_per);
        if (name == names.end()) {
            name = names.emplace(card.cod_per, display_name(ws.db.find_or_blank(person, card.cod_per))).first;
        }
        bool any = false;
        for (const Phores& mark : ws.db.walk(phores).matching(card.cod_per, card.feceos)) {
            if (!listed(mark)) continue;
            any = true;
            lines.push_back({card.cod_per, name->second, card.feceos, mark.peos,
                             Text{"%1:%2"}.arg(mark.phoras, 2, 10, QChar{'0'}).arg(mark.pminut, 2, 10, QChar{'0'}),
                             mark.maresituac});
        }
        if (!any) lines.push_back({card.cod_per, name->second, card.feceos});
    }
    return lines;
}

void list(Workstation& ws, const Text& title, const Destination& destination, const std::vector<CardLine>& lines) {
    Listing<CardLine> listing{ws, title, destination};
    listing.column("Funcionario", &CardLine::cod_per);
    listing.column("Nombre", &CardLine::name, text(50));
    listing.column("Fecha", &CardLine::feceos);
    listing.column("E/S", &CardLine::peos, text(1));
    listing.column("Hora", &CardLine::time, text(5));
    listing.column("Situación", &CardLine::maresituac, number(1));
    listing.run(lines);
}

bool every_mark(const Phores& /*mark*/) {
    return true;
}

Destination destination_of(const Text& file, const Text& format, Output output) {
    if (is_blank(format)) return output;
    return {file, format, output};
}

}  // namespace

void rtarrel(Workstation& ws, Date from, Date to, int from_employee, int to_employee, const Text& remuneration,
             const Text& output) {
    const auto lines = lines_of(ws, from, to, from_employee, to_employee, remuneration, every_mark);
    if (output == "XLS") {
        Text file, format;
        wexpxls(ws, file, format);
        if (!is_blank(file)) list(ws, "Tarjetas de Reloj", Destination{file, format}, lines);
    } else if (output == "MSE") {
        list(ws, "Tarjetas de Reloj", Destination{"", "MSE"}, lines);
    } else {
        list(ws, "Tarjetas de Reloj", output == "PRN" ? Output::printer : Output::screen, lines);
    }
}

void ptarfun(Workstation& ws, Date from, Date to, int from_employee, int to_employee, const Text& remuneration,
             const Text& file, const Text& format, Output output) {
    list(ws, "Tarjetas de Funcionarios", destination_of(file, format, output),
         lines_of(ws, from, to, from_employee, to_employee, remuneration, every_mark));
}

void pmarrel(Workstation& ws, Date from, Date to, int from_employee, int to_employee, const Text& on_schedule,
             const Text& on_break, const Text& on_errand, const Text& cost_centre, const Text& remuneration,
             const Text& file, const Text& format, Output output) {
    const std::vector<Text> ticked{on_schedule, on_break, on_errand, cost_centre};
    const auto listed = [&ticked](const Phores& mark) {
        return mark.maresituac >= 1 && mark.maresituac <= 4 && ticked[mark.maresituac - 1] == "S";
    };
    list(ws, "Control de Marcas", destination_of(file, format, output),
         lines_of(ws, from, to, from_employee, to_employee, remuneration, listed));
}

void pmarrelh(Workstation& ws, Date from, Date to, int from_employee, int to_employee, const Text& remuneration,
              const Text& file, const Text& format, Output output) {
    list(ws, "Control de Marcas", destination_of(file, format, output),
         lines_of(ws, from, to, from_employee, to_employee, remuneration, every_mark));
}

}  // namespace qev::suite
