// The liquidation formulas: a number, a description and the formula's text, which only the payroll calculation reads.
#include "platform/screens/transaction_form.h"
#include "programs/salary_items.h"
#include "schema/salary_items.h"

namespace qev::own {

void tsuform(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TSuForm", .caption = "Formulas Liquidación Sueldos", .help_topic = 95, .header = Header::login}};
    auto& top = form.level(forliq);
    top.key(&Forliq::form_hade, "Fórmula").at_least(0, "Campo Formula de Liquidación fuera del rango");
    top.field(&Forliq::des_form, "").capitals();
    top.field(&Forliq::dform2, "").memo(8).shown_width(60);
    top.select_with(wselfor);
    top.refuse_deletion_while(habyde, {&Habyde::form_hade}, " Habyde ");
    form.run();
}

}  // namespace qev::own
