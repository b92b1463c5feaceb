/*
 * Ties a posting-code field to the chart: the field's checks and the texts shown beside it share
 * one lookup, from the field's value to its `imputa` row and from that to the heading in `rubros`.
 */
#include "accounting/chart/account_field.h"

#include "accounting/chart/headings.h"
#include "platform/screens/screen.h"
#include "platform/tables/database.h"
#include "programs/chart.h"

namespace qev {

void take_account(Screen& screen, Field& field, const Text& name_label, const Text& out_of_range,
                  const Text& heading_label) {
    Database& db = screen.workstation().db;
    // Reads the field at each call. The callbacks take copies of it, but `db` and `field` stay
    // references and must outlive them.
    const auto heading = [&db, &field] { return db.find_or_blank(imputa, field.value()).cod_rubro; };
    field.prompt(wselimpu)
        .refers_to(imputa, "No existe Imputacion.")
        .refers_to(rubros, "No existe Rubro.", [heading] { return Values{heading()}; })
        .at_least(1, out_of_range);

    const auto show = [&](const Text& label, MemberOf<Rubros> like, std::function<Value()> read) -> Field& {
        const Column& column = rubros.column(like);
        return screen.display(label, column.type, std::move(read)).help(column.help_topic()).same_line();
    };
    if (!heading_label.isEmpty()) show(heading_label, &Rubros::cod_rubro, heading).mask(heading_mask);
    show(name_label, &Rubros::nom_rubro, [&db, heading] {
        return db.find_or_blank(rubros, heading()).nom_rubro;
    }).capitals();
}

}  // namespace qev
