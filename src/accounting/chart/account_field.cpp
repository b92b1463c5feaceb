#include "accounting/chart/account_field.h"

#include "platform/screens/screen.h"
#include "platform/tables/database.h"
#include "programs/chart.h"
#include "schema/chart.h"

namespace qev {

void take_account(Screen& screen, Field& field, const Text& name_label, const Text& out_of_range) {
    const auto heading = [&db = screen.workstation().db, &field]() -> std::optional<Rubros> {
        const auto account = db.find(imputa, field.value());
        return account ? db.find(rubros, account->cod_rubro) : std::nullopt;
    };
    field.prompt(wselimpu)
        .refers_to(imputa, "No existe Imputacion.")
        .rule([heading] { require(heading().has_value(), "No existe Rubro."); })
        .at_least(1, out_of_range);
    screen
        .display(name_label, type_of(&Rubros::nom_rubro), [heading] { return heading().value_or(Rubros{}).nom_rubro; })
        .capitals()
        .same_line();
}

}  // namespace qev
