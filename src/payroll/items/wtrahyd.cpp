// The list of salary items: the door to the item form and to the files held per item, each of which the suite keeps.
#include "platform/printing/launcher.h"
#include "platform/screens/list_panel.h"
#include "programs/salary_items.h"
#include "programs/startup.h"
#include "schema/salary_items.h"

namespace qev::own {
namespace {

constexpr Command contributions{.name = "Aportes", .picture = "aportes.bmp", .rank = 21};
constexpr Command parameters{.name = "Parametros", .picture = "parametr.bmp", .rank = 22};
constexpr Command seniority{.name = "Antiguedad", .picture = "antigued.bmp", .rank = 23};
constexpr Command cards{.name = "Emite Fichas", .picture = "fichas.bmp", .rank = 24};
constexpr Command imputation{.name = "Imputa", .picture = "imputa.bmp", .rank = 25};

constexpr int seniority_formula = 8;
// The bound itself is excluded: a contribution with formula 900 has contributions of its own to
// open, one with 901 has not.
constexpr int first_formula_without_contributions = 901;

}  // namespace

void wtrahyd(Workstation& ws) {
    ListPanel<Habyde> panel{
        ws, {.id = "WTraHyD", .caption = "Trabajar con Haberes y Desc.", .help_topic = 40174, .header = Header::login}};
    // A whole item record serves as the filter, though only four of its fields are bound to the
    // screen. The movement is kept apart because it needs a value, TOD, that means no filter.
    Habyde& filter = panel.variable<Habyde>();
    Text& movement = panel.variable<Text>("TOD");
    panel.field(filter.cod_hade, "Código >=", &Habyde::cod_hade).prompt_from_zero(wselhade);
    panel.field(filter.des_hade, "Detalle     ::", &Habyde::des_hade).capitals();
    panel.choice(movement, "Movimiento  ::", {{"TOD", "Todos"}, {"HAB", "Haber"}, {"DES", "Descuento"}});
    panel.field(filter.tli_hade, "Liquidación  ::", &Habyde::tli_hade).capitals().prompt_from_zero(wtiliq);
    panel.field(filter.fiovar_had, "Tipo  ::", &Habyde::fiovar_had);
    // Runs at each load and reads the filters as they then stand. The code, detail and liquidation
    // conditions are always set, while movement and type are added only when they narrow the list.
    // With code 100, movement DES and type F, the list holds fixed deductions from item 100 on.
    panel.rows([&] {
        auto walk = ws.db.walk(habyde)
                        .from(filter.cod_hade)
                        .where(&Habyde::des_hade, Is::containing, filter.des_hade)
                        .where(&Habyde::tli_hade, Is::containing, filter.tli_hade);
        // TOD is the choice for everything, so it must not reach the comparison, which would look
        // for items whose movement is TOD.
        if (movement != "TOD") walk = walk.where(&Habyde::tmo_hade, movement);
        if (!is_blank(filter.fiovar_had)) walk = walk.where(&Habyde::fiovar_had, filter.fiovar_had);
        return walk;
    });

    panel.option_column();
    panel.column(&Habyde::cod_hade, " Codigo ").mask("999");
    panel.column(&Habyde::des_hade, " Detalle ").capitals();
    panel.column(&Habyde::tmo_hade, " H/D ").capitals();
    panel.column(&Habyde::tli_hade, " Liqu. ").capitals();
    panel.column(&Habyde::fiovar_had, " Tipo ");
    // The column is kept by reference so that the click handler below can be tied to it.
    Field& formula = panel.column(&Habyde::form_hade, " Formula ").mask("999").tooltip("Ver Formula de Liquidación");

    // Each file is opened with the item's code and audited with the code that comes back.
    const auto audit = [&](const char* text, int item) { paudit(ws, panel.context().user, text + Text::number(item)); };
    const Handler edit = [&] {
        // A local copy, so that a code changed by the form does not alter the panel's row. The
        // other handlers follow the same pattern.
        int item = panel.current().cod_hade;
        thabyde(ws, item);
    };
    const Handler open_contributions = [&] {
        // The row is copied whole because three of its fields go to the program, and the audit
        // then uses the copy's code.
        Habyde item = panel.current();
        // F and V pass with any formula, while A passes only below 901. An item of type R is
        // refused, as is an A with formula 902.
        const bool has_them = item.fiovar_had == "F" || item.fiovar_had == "V" ||
                              (item.fiovar_had == "A" && item.form_hade < first_formula_without_contributions);
        require(has_them, "Verificar Opción (F)ijo, (V)ariable o (A)porte");
        thydapo(ws, item.cod_hade, item.fiovar_had, item.pcal_hade);
        audit("Código Aporte ", item.cod_hade);
    };
    const Handler open_parameters = [&] {
        Habyde item = panel.current();
        // Overlaps with the previous check only for type A: with formula 8 it can open both files,
        // with 902 only this one.
        require(item.fiovar_had == "A" || item.fiovar_had == "R",
                "Verificar Opción Código debe ser un (A)porte o (R)etención");
        // The formula picks the program: 906 gives tirpfep, 902 gives tfonasae, and anything else,
        // say 8, gives taporte. The reference avoids a copy, which requires the three to be of one
        // type.
        const auto& file = item.form_hade == 906 ? tirpfep : item.form_hade == 902 ? tfonasae : taporte;
        file(ws, item.cod_hade, item.des_hade);
        audit("Parametro de ", item.cod_hade);
    };
    const Handler open_seniority = [&] {
        int item = panel.current().cod_hade;
        // Here the formula alone decides, whatever the item's type, and the check comes before the
        // program so that a refusal leaves no audit row.
        require(panel.current().form_hade == seniority_formula, "Verificar Opción Código deber ser de Antiguedad");
        tantig(ws, item);
        audit("Antiguedad de ", item);
    };
    // Neither checked nor audited, unlike the handlers around it that open a file for the item.
    const Handler issue_cards = [&] {
        int item = panel.current().cod_hade;
        wfichhyd(ws, item);
    };
    const Handler impute = [&] {
        int item = panel.current().cod_hade;
        timphyd(ws, item);
        audit("Imputación de ", item);
    };
    const Handler view = [&] {
        int item = panel.current().cod_hade;
        wverhod(ws, item);
    };

    // Options and buttons share these handlers, so an item is refused with the same message by
    // either way. The numbers are repeated in the buttons' tooltips and must change together with
    // them.
    panel.option('1', edit);
    panel.option('2', open_contributions);
    panel.option('3', open_parameters);
    panel.option('4', open_seniority);
    panel.option('5', issue_cards);
    panel.option('6', impute);
    panel.option('7', view);
    panel.unknown_option_says("Verificar Opción");
    // Covers the options only; the buttons state their own reload below, and those for cards and
    // imputation do without one.
    panel.after_options(Reload::keeping_row);
    panel.on_click(formula, [&] {
        int number = panel.current().form_hade;
        wveforl(ws, number);
    });

    panel.action(command::confirm).tooltip("Confirmar");
    panel
        .on(command::add,
            [&] {
                // A variable and not a literal 0, so that the form has somewhere to put the new
                // item's code, which is not used here.
                int item = 0;
                thabyde(ws, item);
            })
        .tooltip("Ingresar de Haber o Descuento")
        .then(Reload::keeping_row);
    panel.on(command::edit, edit).tooltip("1=Editar Haberes y Descuentos").then(Reload::keeping_row);
    panel.on(contributions, open_contributions)
        .tooltip("2=Aportes Asociados a Habreres y Descuentos")
        .then(Reload::keeping_row);
    panel.on(parameters, open_parameters).tooltip("3=Prametro de Aportes o Retenciones").then(Reload::keeping_row);
    panel.on(seniority, open_seniority).tooltip("4=Antigüedad").then(Reload::keeping_row);
    panel.on(cards, issue_cards).tooltip("5=Emite Fichas de Haberes y Descuentos");
    panel.on(imputation, impute).tooltip("6 = Imputación Contable");
    panel
        .on(command::view,
            [&] {
                // The check is made for the button alone; option 7 calls view directly with the
                // code of its row.
                require(panel.current().cod_hade >= 1, "Debe Seleccionar un Haber o Descuento");
                view();
            })
        .tooltip("7=Ver Haber o Descuento");
    panel.on(command::choose, [&] { panel.run_prompt(); }).tooltip("Elegir Haberes y Descuentos");
    panel
        .on(command::print,
            [&] {
                // If no output is chosen, the listing is skipped.
                if (const auto output = ask_output(ws, "Haberes y Descuentos")) rabhade(ws, *output);
            })
        .tooltip("Emisión Abreviada de Haberes y Descuentos - F3");
    panel.action(command::reload).tooltip("Refrescar Pantalla");
    panel.action(command::help).tooltip("Ayuda sobre este Dialogo");
    panel.action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    panel.action(command::remove).hidden();
    // Its buttons and keys are all it offers.
    panel.without_menu();
    panel.run();
}

}  // namespace qev::own
