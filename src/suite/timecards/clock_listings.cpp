// One listing of the cards of a period and a range of employees, with their marks and the employee's name, serves the
// printouts of the clock marks.
#include <optional>
#include <unordered_map>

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

// The lines of a listing, handed on one by one until the listing answers false.
using Lines = std::function<void(const std::function<bool(const CardLine&)>& take)>;

constexpr int employees_per_chunk = 100;

// The code of the employee that closes the chunk of those from the first, when so many are left.
constexpr auto chunk_end_sql =
    "SELECT cod_per FROM person WHERE cod_per >= ? AND cod_per <= ? ORDER BY cod_per LIMIT 1 OFFSET ?";

// The names of a chunk's employees, read once each rather than on every mark.
constexpr auto names_sql =
    "SELECT cod_per, priape_per, segape_per, prinom_per, segnom_per FROM person WHERE cod_per BETWEEN ? AND ?";

// Each card of a chunk of employees with its marks, or alone when it has none.
constexpr auto cards_sql =
    "SELECT c.cod_per, c.feceos, CASE WHEN m.cod_per IS NULL THEN 0 ELSE 1 END, m.peos, m.phoras, m.pminut, "
    "m.maresituac FROM pfeces c LEFT JOIN phores m ON m.cod_per = c.cod_per AND m.feceos = c.feceos "
    "WHERE c.cod_per BETWEEN ? AND ? AND c.feceos BETWEEN ? AND ? "
    "ORDER BY c.cod_per, c.feceos, m.peos, m.phoras, m.pminut";

// A card whose employee is gone is still listed, with a blank name.
Text name_of(const std::unordered_map<int, Text>& names, int employee) {
    const auto found = names.find(employee);
    return found != names.end() ? found->second : display_name({}, {}, {}, {});
}

// The listed marks of each card, or the card alone when none of its marks is listed. They are read a chunk of
// employees at a time, the cards in one statement each, so that the first lines come at once whatever the period, a
// server sorts no more than a chunk, and Esc is heard at every line.
Lines lines_of(Workstation& ws, Date from, Date to, int from_employee, int to_employee, const Text& remuneration,
               const std::function<bool(const Phores&)>& listed) {
    // Nothing here tells the monthly-paid from the rest.
    require(remuneration == "T", "Filtro de remuneración no disponible");
    return [&db = ws.db, from, to, from_employee, to_employee, listed](const auto& take) {
        bool going = true;
        std::optional<CardLine> card;  // the card being read
        bool any_listed = false;
        const auto end_card = [&] {
            if (card && !any_listed) going = take(*card);
            card.reset();
        };
        for (int first = from_employee; going && first <= to_employee;) {
            int last = to_employee;
            db.select_planned_while(chunk_end_sql, {first, to_employee, employees_per_chunk - 1},
                                    [&](const SqlRow& row) {
                                        last = row.integer(0);
                                        return false;
                                    });
            std::unordered_map<int, Text> names;
            db.select(names_sql, {first, last}, [&](const SqlRow& row) {
                names.emplace(row.integer(0), display_name(row.text(1), row.text(2), row.text(3), row.text(4)));
            });
            db.select_planned_while(cards_sql, {first, last, from, to}, [&](const SqlRow& row) {
                const int employee = row.integer(0);
                const Date day = row.date(1);
                if (!card || card->feceos != day || card->cod_per != employee) {
                    const Text name = card && card->cod_per == employee ? card->name : name_of(names, employee);
                    end_card();
                    if (!going) return false;
                    card = CardLine{employee, name, day};
                    any_listed = false;
                }
                if (row.integer(2) == 0) return true;
                const Phores mark{.peos = row.text(3),
                                  .phoras = row.integer(4),
                                  .pminut = row.integer(5),
                                  .maresituac = row.integer(6)};
                if (!listed(mark)) return true;
                any_listed = true;
                going = take({employee, card->name, day, mark.peos,
                              Text{"%1:%2"}.arg(mark.phoras, 2, 10, QChar{'0'}).arg(mark.pminut, 2, 10, QChar{'0'}),
                              mark.maresituac});
                return going;
            });
            if (last >= to_employee) break;
            first = last + 1;
        }
        if (going) end_card();
    };
}

void list(Workstation& ws, const Text& title, const Destination& destination, const Lines& lines) {
    Listing<CardLine> listing{ws, title, destination};
    listing.column("Funcionario", &CardLine::cod_per);
    listing.column("Nombre", &CardLine::name, text(50));
    listing.column("Fecha", &CardLine::feceos);
    listing.column("E/S", &CardLine::peos, text(1));
    listing.column("Hora", &CardLine::time, text(5));
    listing.column("Situación", &CardLine::maresituac, number(1));
    lines([&](const CardLine& line) { return listing.add(line); });
    listing.finish();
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
