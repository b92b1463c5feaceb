/*
 * Builds the two levels of an overtime form: a header for one employee and one day, with the
 * authorised maximum, its cause and its compensation, and below it a grid of that day's entry and
 * exit marks. The caller makes the header first and passes it to the grid, whose rules read the
 * employee and date from the header's row. The functions only declare fields and callbacks, which
 * run later while the form is in use. Whatever the callbacks share therefore lives in the form or
 * its levels, not in local variables. A day takes four marks at most, tested both on entry and on
 * writing.
 */
#include "payroll/overtime/overtime_levels.h"

#include "payroll/employees/staff_references.h"
#include "programs/employees.h"
#include "programs/overtime.h"
#include "programs/premises.h"
#include "programs/timecards.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/premises.h"
#include "schema/work_catalogs.h"

namespace qev {
namespace {

const std::vector<Choice> causes{{"", "."},       {"FP", "Falta de Personal"}, {"VA", "Varios"}, {"BA", "Balance"},
                                 {"SA", "Salud"}, {"FI", "Fiestas"},           {"EX", "Expo"}};
const std::vector<Choice> compensations{{"N", "No se toman en cuenta"}, {"C", "Se Compensan"}, {"L", "Se Liquidan"}};

// Compared in two ways: with < before a new mark is stored, with <= once it is counted among the
// rest.
constexpr int most_marks = 4;

// Without a maximum there is neither cause nor compensation.
void without_maximum_without_cause(Profec& header) {
    // A negative maximum is cleared in the same way, and the field's own rule then refuses it.
    if (header.pphemaximo > Decimal{}) return;
    header.pphecausal = {};
    header.pphecompen = "N";
}

}  // namespace

// An employee of zero leaves the key open to the user; any other number fixes it. The date is
// fixed only if fixes_date is set, and is otherwise ignored.
Level<Profec>& overtime_header(TransactionForm& form, int employee, const Date& date, bool fixes_date) {
    Workstation& ws = form.workstation();
    auto& top = form.level(profec);
    Profec& row = top.row();
    const LoginContext& context = form.context();
    // Kept by the form because the callbacks outlive this function; a local Text would be gone
    // when they run.
    Text& preferred = form.variable<Text>();
    // Fetched once at the start, ready for on_new to offer in each new header.
    form.on_start([&ws, &preferred] { pcomphe(ws, preferred); });

    // Looked up at each use, so the displays follow the employee as the key changes. A number not
    // found gives a blank person, and so blank texts instead of an error.
    const auto staff = [&ws, &row] { return ws.db.find_or_blank(person, row.cod_per); };
    // Takes staff by value, as that lambda is itself a local of this function.
    const auto schedule = [&ws, staff] { return ws.db.find_or_blank(horari, staff().cod_horari); };
    const auto require_in_range = [&row] { require(row.cod_per >= 1, "Campo Código de Personal fuera del rango"); };

    const auto employee_of_row = [&row] { return row.cod_per; };
    refers_to_staff(top.key(&Profec::cod_per, "Funcionario").fixed_unless_zero(employee).prompt(wselpers).help(50131),
                    ws.db, employee_of_row,
                    {StaffReference::branch, StaffReference::sector, StaffReference::section, StaffReference::schedule})
        .rule(require_in_range);
    top.display({}, type_of(&Person::prinom_per), [staff] { return staff().prinom_per; }).capitals().same_line();
    top.display({}, type_of(&Person::segnom_per), [staff] { return staff().segnom_per; }).capitals().same_line();
    top.display({}, type_of(&Person::priape_per), [staff] { return staff().priape_per; }).capitals().same_line();
    top.display("Horario", type_of(&Horari::deshorario), [schedule] { return schedule().deshorario; }).capitals();
    top.display({}, type_of(&Horari::hxd_horari), [schedule] { return schedule().hxd_horari; })
        .mask("99.99")
        .same_line();
    top.display("Local", type_of(&Sucu::sucunom),
                [&ws, staff] { return ws.db.find_or_blank(sucu, staff().cod_local).sucunom; })
        .capitals();
    top.display("Sector", type_of(&Sector::des_sector),
                [&ws, staff] { return ws.db.find_or_blank(sector, staff().cod_sector).des_sector; })
        .capitals();
    top.display({}, type_of(&Seccio::des_seccio),
                [&ws, staff] { return ws.db.find_or_blank(seccio, staff().cod_seccio).des_seccio; })
        .capitals()
        .same_line();

    // The date checks the employee again, since another workstation may have deleted what he refers to meanwhile.
    Field& day = refers_to_staff(top.key(&Profec::pfeceos, "Fecha").help(50464), ws.db, employee_of_row,
                                 {StaffReference::schedule, StaffReference::section, StaffReference::sector,
                                  StaffReference::branch})
                     .rule(require_in_range);
    if (fixes_date) day.fixed(date);
    top.display({}, text(9), [&row] { return day_name(row.pfeceos); }).capitals().same_line();
    top.field(&Profec::ppautoriza, "Autoriza").display_only().mask("999999").same_line();
    top.display({}, text(10),
                [&ws, &row] {
                    // The number goes through a local, so the call cannot alter the row's
                    // authoriser.
                    int user = row.ppautoriza;
                    Text name;
                    pgetnomu(ws, user, name);
                    return name;
                })
        .capitals()
        .help(87)
        .same_line();

    // The same test as in without_maximum_without_cause, so cause and compensation are closed
    // exactly when that function would reset them.
    const auto has_maximum = [&row] { return row.pphemaximo > Decimal{}; };
    top.field(&Profec::pphecausal, "Horas extras").choices(causes).enabled_if(has_maximum);
    top.field(&Profec::pphemaximo, "Máximo").mask("99.99").same_line().rule([&row] {
        // Clearing comes first, so that an old cause does not survive a maximum set back to 0.
        // Then 0 passes without a cause, 2.50 needs one, and -1 is refused by the range check.
        without_maximum_without_cause(row);
        require(row.pphemaximo >= Decimal{}, "Campo Cantidad Máxima de Horas Extra fuera del rango");
        require(row.pphemaximo <= Decimal{} || !is_blank(row.pphecausal),
                "Tiene que indicar causa de las horas extras");
    });
    top.field(&Profec::pphecompen, "Compensación")
        .choices(compensations)
        .listed("Compensar fuera de rango")
        .enabled_if(has_maximum)
        .same_line();

    // Whoever is logged in authorises, also a change that touches nothing else.
    top.on_new([&row, &context, &preferred] {
        row.ppautoriza = context.user;
        row.pphecausal = {};
        row.pphemaximo = {};
        // A preference outside the list falls back to "N": "C" is taken as it is, "X" becomes "N".
        // Otherwise a new header could start with a value that its own field refuses.
        const bool listed = std::ranges::any_of(compensations, [&](const Choice& c) { return c.value == preferred; });
        row.pphecompen = listed ? preferred : Text{"N"};
    });
    top.on_load([&row, &context] {
        row.ppautoriza = context.user;
        // A stored header with a cause but no maximum is put in order as it is shown, before the
        // user touches it.
        without_maximum_without_cause(row);
    });
    top.before_write([&row, &context] { row.ppautoriza = context.user; });
    top.deletion_asks_for_all(" ProFec ");
    // The day's marks go with their header, so none is left without one.
    top.deletion_takes(prohor);
    return top;
}

// Must be given the header of the same form: the marks hang from it, and their rules read its
// employee and date.
Level<Prohor>& overtime_marks(TransactionForm& form, Level<Profec>& header) {
    Workstation& ws = form.workstation();
    auto& marks = form.grid(prohor, &header);
    Prohor& mark = marks.row();
    Profec& head = header.row();
    marks.grid().rows_shown(6);

    // Asked as a changed row's entry or exit is validated, and held to at its hour: a change to one of four stored
    // marks, which validates its row from the start, is refused as a fifth mark is. Deleting one stays possible.
    int& counted = form.variable<int>();
    marks.key(&Prohor::ppeos, " Entrada o Salida ").capitals().rule([&ws, &mark, &head, &counted] {
        require(mark.ppeos == "E" || mark.ppeos == "S", "Campo Entrada o Salida fuera del rango");
        int employee = head.cod_per;
        Date day = head.pfeceos;
        // Reset at each validation, so a count from an earlier row or day cannot linger.
        counted = 0;
        phecama(ws, employee, day, counted);
    });
    marks.key(&Prohor::pphoras, " Hora ")
        .mask("99")
        .between(0, 24, "Campo Ingreso de Horas fuera del rango")
        .rule([&counted] { require(counted < most_marks, "No se permiten más de cuatro marcas"); });
    marks.key(&Prohor::ppminut, " Minutos ").mask("99").between(0, 60, "Campo Ingreso de Minutos fuera del rango");
    marks.field(&Prohor::hoexlocal, " Local ")
        .mask("999")
        .help(87)
        .between(1, 99, "Campo Local fuera del rango")
        .prompt([&ws, &mark] { wselssl(ws, mark.hoexlocal, mark.hoexsector, mark.hoexseccio); });
    marks.field(&Prohor::hoexsector, " Sector ").mask("999").help(87).prompt([&ws, &mark] {
        int premises = mark.hoexlocal;
        wselsl(ws, premises, mark.hoexsector);
    });
    marks.field(&Prohor::hoexseccio, " Sección ").mask("999").help(87).prompt([&ws, &mark] {
        int premises = mark.hoexlocal, in_sector = mark.hoexsector;
        wselssl(ws, premises, in_sector, mark.hoexseccio);
    });

    // A new mark starts at the employee's own premises, sector and section, which the user can
    // then change.
    marks.on_new([&ws, &mark, &head] {
        const Person who = ws.db.find_or_blank(person, head.cod_per);
        mark.hoexlocal = who.cod_local;
        mark.hoexsector = who.cod_sector;
        mark.hoexseccio = who.cod_seccio;
    });
    // Counted again as the mark goes in, since another workstation may have added one meanwhile.
    marks.on_write([&ws, &head](const Prohor* before) {
        // A null before means a new mark; changing one does not raise the count, so it is not
        // counted again.
        if (before) return;
        // The new mark is already in this count, hence <=: a fourth gives 4 and stays, a fifth
        // gives 5 and is refused.
        require(ws.db.rows(prohor, {head.cod_per, head.pfeceos}).count() <= most_marks,
                "No se permiten más de cuatro marcas");
    });
    return marks;
}

}  // namespace qev
