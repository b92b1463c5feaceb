/*
 * Builds the entry fields, rules and deletion guards of a heading, and the prompt by which other
 * forms pick one. tplanct and tpplan hand a level to declare_heading and then run their form,
 * while timputa and trestric apply refer_to_heading to a single field. The currency rule works
 * from two sides, when a heading changes its currency and when a posting code changes its heading,
 * and both end in require_same_currency_if_posted.
 */
#include "suite/chart/heading_form.h"

#include "accounting/chart/headings.h"
#include "platform/screens/list_panel.h"
#include "programs/currencies.h"
#include "programs/folders.h"
#include "schema/currencies.h"
#include "schema/journal.h"

namespace qev::suite {
namespace {

constexpr int first_chapter = span_of(HeadingLevel::chapter);

Text level_name(int heading) {
    constexpr std::array names{"Capítulo", "Subcapítulo", "Rubro", "Subrubro", "Cuenta"};
    // Levels count from 1, hence the - 1. A code below the first chapter, such as the 0 of a blank
    // row, gets an empty name before level_of is asked.
    return heading < first_chapter ? "" : names[static_cast<std::size_t>(level_of(heading)) - 1];
}

void choose_heading(Workstation& ws, Field& target) {
    Rubros filter;
    PromptPanel<Rubros> prompt{ws, {.id = "WSelRubr", .caption = "Seleccionar Rubro"}};
    prompt.field(filter.cod_rubro, "Rubro >=", &Rubros::cod_rubro).mask(heading_mask);
    prompt.field(filter.nom_rubro, "Nombre ::", &Rubros::nom_rubro).capitals().same_line();
    prompt.rows([&] {
        return ws.db.walk(rubros).from(filter.cod_rubro).where(&Rubros::nom_rubro, Is::containing, filter.nom_rubro);
    });
    prompt.column(&Rubros::cod_rubro, "Rubro").mask(heading_mask);
    prompt.column(&Rubros::nom_rubro, "Nombre");
    prompt.column("Nivel", text(11), [](const Rubros& row) { return level_name(row.cod_rubro); });
    if (const auto chosen = prompt.choose()) target.set(chosen->cod_rubro);
}

void guard_deletion(Database& db, Level<Rubros>& level) {
    level.refuse_deletion_while(imputa, {&Imputa::cod_rubro}, " Imputación ");
    level.refuse_deletion_while(restri, {&Restri::cod_rubro}, " Restricción ");
    level.deletion_guard([&db, &row = level.row()] {
        // Codes below a heading share its leading digits: for the subchapter 110000000 the span is
        // 10000000, so the last one is 119999999. An account spans 1, which leaves the range
        // empty.
        const int last_below = row.cod_rubro + span_of(level_of(row.cod_rubro)) - 1;
        require(!db.walk(rubros).after(row.cod_rubro).through(last_below).any(),
                "Eliminacion invalida, hay informacion en Rubros de nivel inferior ");
    });
}

}  // namespace

void declare_heading(Workstation& ws, Level<Rubros>& level, int heading) {
    // The lambdas below run after this call has returned. They can capture by reference because
    // row, level, code and ws refer to objects that outlive it; a plain local would be gone by
    // then.
    Rubros& row = level.row();
    Field& code = level.key(&Rubros::cod_rubro, "Rubro").mask(heading_mask).fixed_unless_zero(heading);
    code.tooltip("Capítulo (1 dígito), subcapítulo (1), rubro (2), subrubro (2) y cuenta (3)").rule([&] {
        // Holds only a new code to nine digits, so a shorter one already stored can still be
        // opened and edited.
        require(!level.is_new() || row.cod_rubro >= first_chapter,
                "El Rubro lleva nueve dígitos: complete con ceros, como en 110000000");
    });
    level.display("", text(11), [&] { return level_name(row.cod_rubro); }).same_line();
    level.field(&Rubros::nom_rubro, "Nombre").capitals().required("Debe ingresar el Nombre");
    level.field(&Rubros::cod_moneda, "Moneda")
        .prompt(wselmone)
        .refers_to(moneda, "No existe Moneda.")
        .rule([&] {
            for (const Imputa& posting : ws.db.walk(imputa, IMPRB).matching(row.cod_rubro))
                require_same_currency_if_posted(ws.db, posting.cod_imputa, row.cod_moneda);
        })
        .shows(moneda, &Moneda::nom_moneda);
    level.field(&Rubros::dif_cambio, "Diferencia de Cambio").yes_or_no();
    level.field(&Rubros::tipo_cta_r, "Tipo de Cuenta").capitals();
    level.field(&Rubros::rubrcarpab, "Auxiliar").yes_or_no();
    level.field(&Rubros::carptip, "Tipo de Carpeta").capitals().prompt(wselctip);
    level.field(&Rubros::rubcecoes, "Estructural").yes_or_no();

    level.on_new([&] {
        row.cod_moneda = national_currency;
        row.dif_cambio = row.rubrcarpab = row.rubcecoes = "N";
    });
    level.select_with([&] { choose_heading(ws, code); });
    guard_deletion(ws.db, level);
}

Field& refer_to_heading(Workstation& ws, Field& field) {
    return field.mask(heading_mask)
        .prompt([&] { choose_heading(ws, field); })
        .refers_to(rubros, "No existe Rubro.")
        .shows(rubros, &Rubros::nom_rubro);
}

void require_same_currency_if_posted(Database& db, Decimal posting_code, int currency) {
    const int present = account_of(db, posting_code).cod_moneda;
    // The journal is read last, and only when the code already has a currency and the new one
    // differs. A change from 1 to 2 passes while the code has no journal lines and is refused from
    // the first one on.
    require(present == 0 || present == currency || !db.walk(linast, LINAIMFA).matching(posting_code).any(),
            "La Imputación " + posting_code.text() + " tiene asientos: no puede cambiar de Moneda");
}

}  // namespace qev::suite
