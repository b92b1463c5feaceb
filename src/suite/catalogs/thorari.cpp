// A work schedule, over the times of its seven weekdays.
#include "payroll/catalogs/weekdays.h"
#include "platform/screens/transaction_form.h"
#include "schema/timecards.h"

namespace qev::suite {
namespace {

// hh.mm, from 00.00 to 24.00.
void require_time(const Decimal& time) {
    // Turns hh.mm into a whole number: 8.30 gives 830. Then 8.75 gives 875 and is refused, as 75
    // exceeds 59; 24.00 gives 2400 and passes, but 24.01 does not. Decimals beyond the second are
    // dropped, not rounded, so 8.599 counts as 8.59.
    const std::int64_t hundredths = time.rounded(2, Rounding::toward_zero).units();
    require(hundredths >= 0 && hundredths <= 2400 && hundredths % 100 <= 59, "Campo Hora fuera del rango");
}

}  // namespace

void thorari(Workstation& ws, int schedule) {
    TransactionForm form{ws, {.id = "THorari", .caption = "Horarios", .help_topic = 40173, .header = Header::company}};
    auto& top = form.level(horari);
    // The lower bound holds for new schedules alone, so a stored one with a lower code can still
    // be opened and changed.
    top.key(&Horari::cod_horari, "Código").fixed_or_new(schedule).rule([&] {
        require(!top.is_new() || top.row().cod_horari >= 1, "Campo Código fuera del rango");
    });
    top.field(&Horari::deshorario, "Detalle").capitals().required("Debe indicar el nombre");
    top.field(&Horari::hxd_horari, "Horas por día").at_least(0, "Campo Horas por día fuera del rango");
    top.field(&Horari::hxshorario, "Horas por semana").at_least(0, "Campo Horas por semana fuera del rango");
    top.field(&Horari::dtxmes, "Días en el mes").between(0, 31, "Campo Días en el mes fuera del rango");
    top.field(&Horari::marpre, "Presencia");
    top.field(&Horari::direxmes, "Días reales por mes").between(0, 31, "Campo Días reales por mes fuera del rango");
    // A new schedule has its whole week at once.
    top.on_write([&](const Horari* before) {
        // A previous row means a change and not an insertion, and its days were made when it was
        // added.
        if (before) return;
        // Done on writing, when the code is settled. A day already stored under that code keeps
        // its times.
        for (const Disem& day : week_of(top.row().cod_horari)) ws.db.insert_if_missing(disem, day);
    });
    // The days go with their schedule. The grid refuses to delete them one by one, so this is how
    // they leave.
    top.deletion_takes(disem);
    top.refuse_deletion_while_used();
    // A card names its schedule under a name of its own.
    top.refuse_deletion_while(pfeces, {&Pfeces::hiscodhor}, " PFECES ");
    form.action(command::select).hidden();

    auto& days = form.grid(disem, &top);
    // The number and name of a day come from week_of and cannot be typed. Just the times are open
    // to change.
    days.key(&Disem::perdia, " Día ").display_only().between(1, 7, "Campo Día fuera del rango");
    days.field(&Disem::desdia, " Nombre ").display_only();
    // Pairs each time with its title, so that the eight columns get the same rule.
    for (const auto& [member, title] : {std::pair{&Disem::endi1, " Entra 1 "},
                                        {&Disem::sadi1, " Sale 1 "},
                                        {&Disem::endi2, " Entra 2 "},
                                        {&Disem::sadi2, " Sale 2 "},
                                        {&Disem::endi3, " Entra 3 "},
                                        {&Disem::sadi3, " Sale 3 "},
                                        {&Disem::endi4, " Entra 4 "},
                                        {&Disem::sadi4, " Sale 4 "}}) {
        // The member is captured by value because it changes at each turn of the loop, while the
        // rule runs later, on the row being edited then.
        days.field(member, title).rule([&days, member] { require_time(days.row().*member); });
    }
    // Keeps the week whole at seven rows.
    days.before_deletion([] { refuse("Los días del horario no se eliminan"); });
    form.run();
}

}  // namespace qev::suite
