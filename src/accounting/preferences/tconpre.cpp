// The accounting preferences, over the accounts of automatic entries. Only the supervisor keeps them.
#include "accounting/chart/account_field.h"
#include "platform/screens/transaction_form.h"
#include "programs/accounting_preferences.h"
#include "programs/company.h"
#include "programs/currencies.h"
#include "programs/premises.h"
#include "programs/startup.h"
#include "schema/accounting_preferences.h"
#include "schema/company.h"
#include "schema/currencies.h"
#include "schema/premises.h"
#include "schema/users.h"

namespace qev::own {
namespace {

// The first day of `month` that is still to come; empty when there is no such month.
Date next_fiscal_start(int month, Date today) {
    // The comparison is strict, so a year that starts today already counts as begun. With month 7,
    // 15 March 2024 gives 1 July 2024, while 1 July 2024 itself gives 1 July 2025.
    const Date this_year = date_from_ymd(today.year(), month, 1);
    return this_year > today ? this_year : add_years(this_year, 1);
}

// The three dates hang together: the month sets the next start, and the start sets the balance
// date and the lower limit of the lock date.
void ask_fiscal_year(Workstation& ws, Level<Conpre>& top) {
    Conpre& row = top.row();
    top.field(&Conpre::con_mes, "Próximo Inicio Ejercicio, día 1º del Mes de")
        .rule([&] { row.con_inicio = next_fiscal_start(row.con_mes, ws.today()); })
        .between(1, 12, "Campo Mes de Inicio de Próximo Ejerc fuera del rango");
    top.field(&Conpre::con_inicio, "").same_line().help(0).rule([&] {
        // The balance falls on the eve of the next year: a start on 1 July 2025 gives 30 June
        // 2025.
        row.con_finali = row.con_inicio - 1;
        // Worked out again from the month, so that a start typed by hand is compared with the
        // month's own and not with itself.
        const Date expected = next_fiscal_start(row.con_mes, ws.today());
        if (row.con_inicio != expected)
            ws.ui.show_error_box("La Fecha del Proximo Ejercicio debe ser " + date_to_text(expected));
    });
    top.field(&Conpre::con_finali, "Balance").display_only().help(0);
    top.field(&Conpre::defecas, "Fecha de Bloqueo de Ingreso de Datos").rule([&] {
        // From two years before the next start up to yesterday. With a start on 1 July 2025 and
        // today 10 March 2025, the dates from 1 July 2023 to 9 March 2025 pass without a message.
        if (row.defecas < add_years(row.con_inicio, -2) || row.defecas >= ws.today())
            ws.ui.show_error_box("Fecha de Bloqueo Fuera del Rango");
    });
}

void ask_branch_and_currency(Workstation& ws, Level<Conpre>& top) {
    Conpre& row = top.row();
    top.field(&Conpre::sucuunic, "Sucursal Unica").yes_or_no().listed("Unica Sucursal fuera de rango");
    top.field(&Conpre::sucucod, "").same_line().prompt(wselsucu).rule([&] {
        // Flag and branch must agree, because pconpref returns the stored branch when the flag is
        // "S" and otherwise sets it to 0 and calls pgetsucu.
        if (row.sucuunic == "S")
            require(row.sucucod != 0, "Debe definir Sucursal");
        else
            require(row.sucucod <= 0, "No se define sucursal porque no es unica");
    });
    // Looks the name up from the row's present branch at each call, so it needs no copy of its own
    // in the row.
    const auto branch_name = [&] {
        Text name;
        pgetsnom(ws, row.sucucod, name);
        return name;
    };
    top.display("", type_of(&Sucu::sucunom), branch_name).capitals().same_line();

    top.field(&Conpre::cod_moneda, "Moneda Homogénea").prompt(wselmone).at_least(0, "Campo Moneda fuera del rango");
    const auto symbol = [&] {
        Text found;
        pgetsim(ws, row.cod_moneda, found);
        return found;
    };
    top.display("", type_of(&Moneda::simbolo_mo), symbol).same_line();
    top.field(&Conpre::auxxog, "Auxiliar ")
        .choices({{"N", "No"}, {"S", "Si"}})
        .listed("AuxXog fuera de rango")
        .display_only();
}

void ask_slot_item(Workstation& ws, Level<Conaut>& slots) {
    Decimal tolerance;
    // Read once, while the form is being built. A tolerance changed in the currencies afterwards
    // is not seen until this form is opened again.
    pdifmon(ws, dollar_currency, tolerance);
    Conaut& row = slots.row();
    slots.key(&Conaut::connropant, " Item ")
        .prompt(wselcoit)
        .refers_to(conite, "No existe Item Preferencia.")
        .at_least(1, "Campo Item fuera del rango")
        .rule([&row, tolerance] {
            // Only the tolerance slot depends on the dollar's tolerance; the other items pass
            // whatever it is.
            require(row.connropant != tolerance_slot || !tolerance.is_zero(),
                    "Debe definir en Monedas Tolerancia de Diferencia");
        });
}

// The prompts offer the sectors of the first premises, whatever the branch. The names are the cells' tooltips.
void ask_slot_sector(Workstation& ws, Level<Conaut>& slots) {
    constexpr int first_premises = 1;
    Conaut& row = slots.row();
    Field& sector_cell = slots.field(&Conaut::cod_sector, " Sector ");
    Field& section_cell = slots.field(&Conaut::cod_seccio, " Sección ");
    // Run on loading, on a new row and after a change to either cell, so that the tooltips follow
    // the codes. A code that is not found gives a blank name.
    const auto show_names = [&] {
        sector_cell.tooltip(ws.db.find_or_blank(sector, row.cod_sector).des_sector);
        section_cell.tooltip(ws.db.find_or_blank(seccio, row.cod_seccio).des_seccio);
    };
    slots.on_load(show_names);
    slots.on_new(show_names);

    sector_cell.refers_unless_blank(sector, "No existe Sector.").rule(show_names).prompt([&] {
        // A fresh variable for each call, so that whatever the call leaves in it does not carry
        // over to the next prompt.
        int premises = first_premises;
        wselsl(ws, premises, row.cod_sector);
    });
    section_cell.prompt([&] { wselss(ws, first_premises, row.cod_sector, row.cod_seccio); })
        .refers_to(seksec, "No existe Sección en Sector.",
                   [&] {
                       // The key is the pair of codes. With either at 0 there is no pair to look
                       // up, so an empty key is returned; the section on its own is checked
                       // against its own table further down.
                       if (row.cod_sector == 0 || row.cod_seccio == 0) return Values{};
                       return Values{row.cod_sector, row.cod_seccio};
                   })
        .refers_unless_blank(seccio, "No existe Sección.")
        .rule(show_names);
}

// A new lock date is audited with its write, against the date that it replaces, so that moving it and moving it back
// leaves both lines. Every transaction is also compared with the date that the form found when it opened.
void audit_lock_date(TransactionForm& form, Level<Conpre>& top) {
    Workstation& ws = form.workstation();
    const Conpre& row = top.row();
    const int user = form.context().user;
    Date at_opening;
    pfecbloq(ws, at_opening);
    // Kept by the form because the callbacks below use it after this function has returned. It
    // carries the former date from the write to the end of the transaction, and starts out equal
    // to the opening date.
    Date& replaced = form.variable(at_opening);

    const auto audit_against = [&ws, &row, user](Date former) {
        // An unchanged date leaves no line.
        if (row.defecas == former) return;
        paudit(ws, user, "Bloqueo de datos actual " + date_to_text(row.defecas) + " anterior " + date_to_text(former));
    };
    top.on_write([&replaced, audit_against](const Conpre* before) {
        // A new row has no former date, so its lock date is audited against an empty one.
        replaced = before ? before->defecas : Date{};
        audit_against(replaced);
    });
    form.after_transaction([&ws, &replaced, audit_against, at_opening, user] {
        // Skipped when the write has already compared with the opening date, which would repeat
        // the line. Opened at 1 January and moved to 1 February, the date leaves one line; moved
        // on to 1 March, it leaves two, against 1 February and against 1 January.
        if (replaced != at_opening) audit_against(at_opening);
        pnewclti(ws, user, "C");
    });
}

}  // namespace

void tconpre(Workstation& ws) {
    TransactionForm form{ws,
                         {.id = "TConpre",
                          .caption = "Preferencias Contabilidad",
                          .help_topic = 6,
                          .header = Header::login,
                          .qev_as_a_word = true}};
    // The user comes from the form's context, so the check follows the form's construction, but it
    // precedes every field and level.
    require(form.context().user == supervisor, "Sólo el Supervisor puede Modificar Preferencias");
    form.action(command::exit).tooltip("Vuelve al Diálogo Anterior");
    form.action(command::select).tooltip(" Seleccionar");

    auto& top = form.level(conpre);
    Conpre& row = top.row();
    ask_fiscal_year(ws, top);
    ask_branch_and_currency(ws, top);
    // With the flag at "S" from the start, a new row needs a branch before its rule is met.
    top.on_new([&] {
        row.sucuunic = "S";
        row.auxxog = "N";
    });
    // The stored dates are never shown: confirming moves the fiscal year on once its end has passed.
    top.on_load([&] {
        // The start has to be set first, since the balance date is taken from it.
        row.con_inicio = next_fiscal_start(row.con_mes, ws.today());
        row.con_finali = row.con_inicio - 1;
    });
    top.deletion_guard([] { refuse("No se permite suprimir"); });
    audit_lock_date(form, top);

    form.note("Rubros para asientos automáticos").heading();
    // The slots are a level under the preferences row, not a table kept apart.
    auto& slots = form.grid(conaut, &top);
    ask_slot_item(ws, slots);
    take_account(form, slots.field(&Conaut::cod_imputa, " Imputación "), " Nombre Rubro ",
                 "Campo Imputación fuera del rango", " Rubro ");
    ask_slot_sector(ws, slots);
    slots.field(&Conaut::conporcen, " % ");
    form.run();
}

}  // namespace qev::own
