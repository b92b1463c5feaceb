// The paid holidays, by month and day, with the dates on which a variable one is observed.
#include "platform/screens/transaction_form.h"
#include "programs/salary_items.h"
#include "schema/salary_items.h"

namespace qev::own {

void tdifepe(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TDiFePe", .caption = "Dias Feriados Pagos Personal", .help_topic = 156, .header = Header::company}};
    auto& holiday = form.level(difepe);
    Difepe& row = holiday.row();
    holiday.key(&Difepe::perfmes, "Mes").mask("99").between(1, 12, "Campo Mes Feriado Pago fuera del rango");
    holiday.key(&Difepe::perfdia, "Día").mask("99").between(1, 31, "Campo Dia Feriado Pago fuera del rango");
    holiday.field(&Difepe::perfdet, "Detalle").capitals();
    holiday.field(&Difepe::perffiova, "Fijo o variable").check_box("F", "V");
    // A holiday is fixed unless the user says otherwise, and a blank kind has always been read as fixed.
    holiday.on_new([&] { row.perffiova = "F"; });
    holiday.on_load([&] {
        if (is_blank(row.perffiova)) row.perffiova = "F";
    });
    holiday.select_with([&] { wdifepe(ws, row.perfmes, row.perfdia); });
    holiday.selects_nearest_row();
    holiday.deletion_asks_for_all(" Dia Feriado ");
    holiday.deletion_takes(fconfe);

    // A fixed holiday keeps the dates listed from when it was variable, but takes no more.
    auto& dates = form.grid(fconfe, &holiday);
    dates.grid().rows_shown(8);
    dates.key(&Fconfe::perffecha, " Fecha en que se conmemora ")
        .enabled_if([&] { return row.perffiova == "V"; })
        .rule([&] { require(!dates.row().perffecha.is_empty(), "Fecha no válida"); });
    form.run();
}

}  // namespace qev::own
