// One absence of one employee. The caller's mode holds for the whole run: an insert clears the form for the next
// absence, a change closes it after its write, a deletion runs as soon as it opens.
#include "payroll/absences/kinds.h"
#include "platform/screens/transaction_form.h"
#include "programs/absences.h"
#include "programs/employees.h"
#include "schema/absences.h"
#include "schema/employees.h"
#include "schema/salary_items.h"

namespace qev::own {
namespace {

const std::vector<Choice> units{{"D", "Dias"}, {"M", "Meses"}, {"A", "Años"}};

// The empty date is earlier than every other, so an empty end date is refused once the start is given.
bool given_and_before(Date date, Date limit) {
    return !date.is_empty() && date < limit;
}

}  // namespace

void tfaltas(Workstation& ws, int& employee, Date& start, const Text& mode) {
    TransactionForm form{
        ws, {.id = "TFaltas", .caption = "Faltas y Suspenciones", .help_topic = 52, .header = Header::login}};
    auto& absence = form.level(faltas);
    Text caller_mode = mode;
    form.called_in(caller_mode);
    Faltas& row = absence.row();

    const auto staff = [&] { return ws.db.find_or_blank(person, row.cod_per); };
    const auto code = [&] { return ws.db.find_or_blank(inasis, row.codinas); };
    Field& who = absence.key(&Faltas::cod_per, "Funcionario")
                     .mask("999999")
                     .prompt(wselpers)
                     .help(50131)
                     .refers_to(person, "No existe Funcionario.")
                     .rule([&] { require(row.cod_per >= 1, "Campo Código de Personal fuera del rango"); });
    // What an automatic movement made is never changed here; its deletion is refused by the guard below.
    const Handler check_key = [&] {
        who.check_rules();
        if (mode == "UPD" && ws.db.find_or_blank(faltas, row.cod_per, row.fecfaltas).falttipo == "SUM")
            refuse("No se puede modificar un movimiento automático");
    };

    absence.display({}, type_of(&Person::prinom_per), [&] { return staff().prinom_per; }).capitals().same_line();
    absence.display({}, type_of(&Person::segnom_per), [&] { return staff().segnom_per; }).capitals().same_line();
    absence.display({}, type_of(&Person::priape_per), [&] { return staff().priape_per; }).capitals().same_line();
    Field& first_day = absence.key(&Faltas::fecfaltas, "Período  de la Inasistencia").help(50194).rule(check_key);
    if (mode == "UPD" || mode == "DLT") {
        who.fixed(employee);
        first_day.fixed(start);
    }
    absence.field(&Faltas::hfecfaltas, "-").same_line().help(50921).rule([&] {
        require(!(row.hfecfaltas < row.fecfaltas), "Hasta Fecha de Falta Menor que Desde Fecha de la Falta");
    });
    absence.field(&Faltas::codinas, "Inasitencia")
        .mask("999")
        .prompt(wselinas)
        .help(50195)
        .refers_to(inasis, "No existe Codigo de Inasistencia.")
        .refers_to(habyde, "No existe Habyde.",
                   [&] {
                       const int item = code().cod_hade;
                       return item == 0 ? Values{} : Values{item};
                   })
        .rule([&] { require(row.codinas >= 0, "Campo Código Inasistencia fuera del rango"); });
    // The values that the code brings are shown for reference; only the code is stored.
    absence.display({}, type_of(&Inasis::desinas), [&] { return code().desinas; }).same_line();
    absence
        .display("Descuento", type_of(&Inasis::desctot),
                 [&] { return ws.db.exists(inasis, row.codinas) ? code().desctot : Text{"N"}; })
        .choices(discount_kinds);
    absence
        .display("Tipo", type_of(&Inasis::inatipo),
                 [&] { return ws.db.exists(inasis, row.codinas) ? code().inatipo : Text{"C"}; })
        .choices(absence_kinds)
        .same_line();
    absence.display("Descontar al", type_of(&Inasis::cod_hade), [&] { return code().cod_hade; }).mask("999");
    absence
        .display({}, type_of(&Habyde::des_hade), [&] { return ws.db.find_or_blank(habyde, code().cod_hade).des_hade; })
        .same_line();
    absence
        .display("  Resta dias licencia generada", type_of(&Inasis::inaafclice),
                 [&] { return ws.db.exists(inasis, row.codinas) ? code().inaafclice : Text{"N"}; })
        .check_box();
    absence.field(&Faltas::faltdtipo, "Unidad").choices(units).help(50926);
    absence.field(&Faltas::faltctipo, "Cantidad respecto a la unidad").mask("999.99").help(50927).same_line();
    absence.field(&Faltas::jeffecnot, "Notificación al  Jefe").help(50197).rule([&] {
        require(!given_and_before(row.jeffecnot, row.fecfaltas), "Fecha Notificación Jefe Menor que Fecha de la Falta");
    });
    absence.field(&Faltas::funfecnot, "al Funcionario").same_line().help(50198).rule([&] {
        require(row.jeffecnot.is_empty() || !given_and_before(row.funfecnot, row.jeffecnot),
                "Fecha Notificación Funcionario Menor que Fecha Notificación Jefe");
    });
    absence.field(&Faltas::falttipo, "Automático").display_only();
    absence.field(&Faltas::faltfctipo, "").display_only().same_line();

    // Whatever is shown under "Automático" is what a write stores: typed here, today.
    const Handler stamp = [&] {
        row.falttipo = "INA";
        row.faltfctipo = ws.today();
    };
    absence.on_new([&] {
        stamp();
        row.faltdtipo = "D";
        if (row.hfecfaltas.is_empty()) row.hfecfaltas = row.fecfaltas;
    });
    absence.on_load(stamp);
    absence.before_write(stamp);
    // Run again inside the deletion, so that what another workstation stored meanwhile is seen.
    absence.deletion_guard([&] {
        require(ws.db.find_or_blank(faltas, row.cod_per, row.fecfaltas).falttipo != "SUM",
                "No se puede eliminar un movimiento automático");
    });
    absence.refuse_deletion_while(suspen, {&Suspen::cod_per, &Suspen::fecsuspen}, " Suspension ");
    form.run();
}

}  // namespace qev::own
