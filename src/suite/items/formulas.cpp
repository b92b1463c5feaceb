// The view of a liquidation formula and its prompt.
#include "platform/screens/list_panel.h"
#include "platform/screens/transaction_form.h"
#include "schema/salary_items.h"

namespace qev::suite {

// Opens in display mode on the formula given, with its long text in a box of eight lines.
void wveforl(Workstation& ws, int& formula) {
    TransactionForm form{
        ws, {.id = "WVeForL", .caption = "Formula de Liquidación", .help_topic = 95, .header = Header::company}};
    auto& top = form.record(forliq, "DSP");
    top.key(&Forliq::form_hade, "Fórmula").fixed(formula);
    top.field(&Forliq::des_form, "");
    top.field(&Forliq::dform2, "").memo(8).shown_width(60);
    form.run();
}

// The user sees code and description, and the code of the formula chosen is handed back through
// `formula`.
void wselfor(Workstation& ws, int& formula) {
    choose_code(ws, {.id = "WSelFor", .caption = "Seleccionar Formula de Liquidación", .help_topic = 95}, forliq,
                &Forliq::form_hade, &Forliq::des_form, formula);
}

}  // namespace qev::suite
