// One employee's time card for one date, with its entry and exit marks. The caller's mode holds for the whole run.
#include "payroll/employees/staff_references.h"
#include "platform/screens/transaction_form.h"
#include "programs/employees.h"
#include "programs/premises.h"
#include "programs/timecards.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/folders.h"
#include "schema/premises.h"
#include "schema/timecards.h"
#include "schema/work_catalogs.h"

namespace qev::own {
namespace {

// The values held in maresituac. Zero is none of them; clear_what_does_not_apply turns it into
// on_schedule.
constexpr int on_schedule = 1, break_time = 2, on_errand = 3, cost_centre = 4;

const std::vector<Choice> situations{{on_schedule, "Horario"},
                                     {break_time, "Descanso intermedio"},
                                     {on_errand, "En comisión"},
                                     {cost_centre, "Centro de costos"}};
const std::vector<Choice> motives{{"S", "Sucursal"}, {"V", "Viático"}, {"R", "Remesa"},
                                  {"J", "Judicial"}, {"P", "Reparto"}, {"X", "Varios"}};

// The direction counts as much as the situation: an entry with situation 3 is no errand exit, so
// it neither needs nor keeps a motive.
bool is_errand_exit(const Phores& mark) {
    return mark.peos == "S" && mark.maresituac == on_errand;
}
bool is_cost_centre_exit(const Phores& mark) {
    return mark.peos == "S" && mark.maresituac == cost_centre;
}

// What does not fit the mark's situation goes; the comment stays whatever the situation.
void clear_what_does_not_apply(Phores& mark) {
    // Only zero is replaced; a situation already chosen stays.
    if (mark.maresituac == 0) mark.maresituac = on_schedule;
    // The two tests are independent. An exit changed from 3 to 4 loses its motive here and keeps
    // its folder fields; one changed from 4 to 3 loses the folder, product and quantities below.
    if (!is_errand_exit(mark)) mark.maremotivo = {};
    if (!is_cost_centre_exit(mark)) {
        mark.carptipo = {};
        mark.carpnro = 0;
        mark.marecodpro = 0;
        mark.marecantid = {};
        mark.marebultos = 0;
        mark.marepiezco = {};
        mark.mareactico = 0;
    }
}

}  // namespace

// An employee of zero leaves the key open for typing, any other fixes it. The date is read only
// when the mode is a change or a deletion.
void teysxfu(Workstation& ws, int& employee, Date& date, Text& mode) {
    TransactionForm form{
        ws, {.id = "TEySxFu", .caption = "Ingreso Tarjetas Funcionarios", .help_topic = 51, .header = Header::login}};
    auto& card = form.level(pfeces);
    form.called_in(mode);
    // A reference, not a copy: the lambdas below read the card as it stands when they run,
    // whichever card is then loaded.
    Pfeces& row = card.row();
    const LoginContext& context = form.context();

    // The employee of the card, as the key fields left him.
    const auto staff = [&] { return ws.db.find_or_blank(person, row.cod_per); };
    // Follows the employee's present schedule, not the card's hiscodhor. Once he moves from
    // schedule 3 to 5, a card stored with 3 shows that number beside the description of 5.
    const auto schedule = [&] { return ws.db.find_or_blank(horari, staff().cod_horari); };
    Field& who =
        refers_to_staff(
            card.key(&Pfeces::cod_per, "Funcionario").fixed_unless_zero(employee).prompt(wselpers).help(50131), ws.db,
            [&row] { return row.cod_per; },
            {StaffReference::schedule, StaffReference::branch, StaffReference::sector, StaffReference::section})
            .rule([&] {
                // Nobody works on the card of an employee whose perinacom is his own user number:
                // user 12 is refused where perinacom is 12. A session without a user is refused as
                // well.
                require(context.user > 0 && Decimal{context.user} != staff().perinacom, "Usuario no autorizado");
                require(row.cod_per >= 1, "Campo Código de Personal fuera del rango");
            });
    card.display({}, type_of(&Person::prinom_per), [&] { return staff().prinom_per; }).capitals().same_line();
    card.display({}, type_of(&Person::segnom_per), [&] { return staff().segnom_per; }).capitals().same_line();
    card.display({}, type_of(&Person::priape_per), [&] { return staff().priape_per; }).capitals().same_line();
    card.display("Horario", type_of(&Horari::deshorario), [&] { return schedule().deshorario; }).capitals();
    card.display({}, type_of(&Horari::hxd_horari), [&] { return schedule().hxd_horari; }).mask("99.99").same_line();
    // The date checks the employee too, so that a form opened to delete checks him before it asks.
    Field& day = card.key(&Pfeces::feceos, "Fecha").help(50185).rule([&who] { who.check_rules(); });
    // In any other mode the date stays open for the user to type.
    if (mode == "UPD" || mode == "DLT") day.fixed(date);
    card.display({}, text(9), [&] { return day_name(row.feceos); }).capitals().same_line();
    card.field(&Pfeces::hiscodhor, "").display_only().mask("999999").same_line();
    // A card follows the schedule of its employee when it is made, or when it is found without one.
    const Handler take_schedule = [&] {
        // A schedule already on the card is left alone, so an old card keeps the one it was made
        // with after its employee changes to another.
        if (row.hiscodhor == 0) row.hiscodhor = staff().cod_horari;
    };
    card.on_new(take_schedule);
    card.on_load(take_schedule);
    card.deletion_asks_for_all(" PFecES ");
    // The punches go with their card, so none is left behind under a key that has no card.
    card.deletion_takes(phores);
    // The card chosen, or else the next one in key order.
    card.select_with([&] { wseltafu(ws, row.cod_per, row.feceos); });
    card.selects_nearest_row();
    form.selects_in_callers_mode();

    auto& marks = form.grid(phores, &card);
    Phores& mark = marks.row();
    marks.grid().rows_shown(10);
    // A punch typed over another is a further one, shown at the bottom as soon as its minutes are passed.
    marks.writes_a_new_row_left();
    marks.key(&Phores::peos, " E/S ").capitals().rule([&] {
        require(mark.peos == "E" || mark.peos == "S", "Campo Entradas o Salidas fuera del rango");
    });
    // Converted marks can lie outside this range and the next: primport stores 25.75 as hour 25
    // and minutes 75.
    marks.key(&Phores::phoras, " Hora ").mask("99").between(0, 24, "Campo Hora de Entrada o Salida fuera del rango");
    marks.key(&Phores::pminut, " Minutos ")
        .mask("99")
        .between(0, 60, "Campo Minutos de Entrada o Salida fuera del rango");
    // Clearing at the moment of choice matters because the fields of the former situation are then
    // disabled, and the user could no longer empty them himself.
    marks.field(&Phores::maresituac, " Situación ").choices(situations).rule([&] { clear_what_does_not_apply(mark); });
    // The rule has to let every other mark pass, since clear_what_does_not_apply has emptied their
    // motive.
    marks.field(&Phores::maremotivo, " Motivo ")
        .choices(motives)
        .help(51)
        .enabled_if([&] { return is_errand_exit(mark); })
        .rule([&] { require(!is_errand_exit(mark) || !is_blank(mark.maremotivo), "Tiene que indicar un motivo"); });
    // This prompt is handed the mark's own three fields, so one choice can fill premises, sector
    // and section together.
    marks.field(&Phores::marelocal, " Local ")
        .mask("999")
        .between(1, 99, "Campo Local del centro de costos fuera del rango")
        .prompt([&] { wselssl(ws, mark.marelocal, mark.maresector, mark.mareseccio); });
    // The premises go in as a copy: whatever the selection does with them, only the sector of the
    // mark can change.
    marks.field(&Phores::maresector, " Sector ").mask("999").prompt([&] {
        int premises = mark.marelocal;
        wselsl(ws, premises, mark.maresector);
    });
    // Likewise, premises and sector are copies here, and only the section can change.
    marks.field(&Phores::mareseccio, " Sección ").mask("999").prompt([&] {
        int premises = mark.marelocal, in_sector = mark.maresector;
        wselssl(ws, premises, in_sector, mark.mareseccio);
    });
    marks.field(&Phores::pautoriza, " Autoriza ").display_only().mask("999999");
    // Shared by the fields that clear_what_does_not_apply empties for other marks, so that a field
    // is open just where its value would be kept. A field added to one belongs in the other too.
    const auto for_cost_centre = [&] { return is_cost_centre_exit(mark); };
    Field& folder_type = marks.field(&Phores::carptipo, " Carpeta ").capitals().help(51).enabled_if(for_cost_centre);
    // A type alone, or a number alone, is not looked up.
    Field& folder_number = marks.field(&Phores::carpnro, " Número ")
                               .help(51)
                               .enabled_if(for_cost_centre)
                               .refers_to(folder, "No existe Carpeta.", [&] {
                                   if (is_blank(mark.carptipo) || mark.carpnro == 0) return Values{};
                                   return Values{mark.carptipo, mark.carpnro};
                               });
    marks.field(&Phores::marecodpro, " Producto ")
        .enabled_if(for_cost_centre)
        .at_least(0, "Campo Código de producto realizado fuera del rango");
    marks.field(&Phores::marecantid, " Cantidad ").mask("9999999.999").enabled_if(for_cost_centre);
    marks.field(&Phores::marebultos, " Bultos ").mask("999999").enabled_if(for_cost_centre);
    marks.field(&Phores::marepiezco, " Pieza ").capitals().help(51).enabled_if(for_cost_centre);
    marks.field(&Phores::mareactico, " Actividad ").mask("999").enabled_if(for_cost_centre);
    marks.field(&Phores::marememo, " Comentario ").shown_width(30).enabled_if([&] {
        return mark.peos == "S" && (mark.maresituac == on_errand || mark.maresituac == cost_centre);
    });

    // A new mark counts where its employee works, recorded here and authorised by whoever is logged in.
    marks.on_new([&] {
        // Read once and copied into the mark, which therefore keeps its place of work when the
        // employee is moved later.
        const Person who = staff();
        mark.marelocal = who.cod_local;
        mark.maresector = who.cod_sector;
        mark.mareseccio = who.cod_seccio;
        mark.maresucuco = context.branch;
        mark.pautoriza = context.user;
        mark.mareccstat = 1;
        mark.maresituac = on_schedule;
    });
    // Imported marks come without these.
    marks.on_load([&] {
        // Only zeros are filled in. A branch that primport recorded stays, even when the card is
        // opened at another one.
        if (mark.mareccstat == 0) mark.mareccstat = 1;
        if (mark.maresucuco == 0) mark.maresucuco = context.branch;
        // Run on loading too, so a mark stored with situation 0 appears as on schedule, and
        // leftovers of another situation are gone before the user sees them.
        clear_what_does_not_apply(mark);
    });
    marks.before_write([&] {
        // Marks outside a cost centre have had their folder number set to zero, so they leave here
        // without a lookup.
        if (mark.carpnro <= 0) return;
        int closed = 0;
        // The folder's state is asked for the card's date, not for today. A result above zero
        // refuses the mark before it is written.
        pcarpest(ws, mark.carptipo, mark.carpnro, row.feceos, closed);
        require(closed <= 0, "No se puede indicar una carpeta cerrada");
    });

    form.on(command::view,
            [&] {
                // Without a folder number there is nothing to show, so the command stops before
                // the viewer opens.
                require(mark.carpnro > 0, "La línea debe tener indicada una carpeta");
                // The viewer works on copies. What it leaves in them reaches the row afterwards
                // through the two fields, within an edit of the form, so the row does not change
                // behind the form's back.
                Text type = mark.carptipo;
                int number = mark.carpnro;
                wvercarp(ws, type, number);
                form.edit(folder_type, [&] {
                    folder_type.set(type);
                    folder_number.set(number);
                });
            })
        .tooltip("Visualizar Datos de la Carpeta");
    // Up to here things are only set up. The handlers hold references to locals of this function,
    // such as staff, schedule and context, so the form has to finish its run before the function
    // returns.
    form.run();
}

}  // namespace qev::own
