// VAT and COFIS codes, each with its posting items and the history of its rates.
#include <algorithm>

#include "accounting/chart/account_field.h"
#include "accounting/vat/posting_items.h"
#include "platform/screens/transaction_form.h"
#include "programs/accounting_preferences.h"
#include "programs/vat.h"
#include "schema/vat.h"

namespace qev::own {

void tivas(Workstation& ws, int code) {
    Text auxiliary;
    // Has to run before the form is described, because the two Xog fields below are hidden or
    // shown by the value it leaves in `auxiliary`.
    pconaux(ws, auxiliary);

    TransactionForm form{ws, {.id = "TIvas", .caption = "IVAS y COFIS", .help_topic = 13, .header = Header::login}};
    auto& top = form.level(ivas);
    // A `code` other than 0 fixes the key to that code; 0 leaves it for the user to type.
    top.key(&Ivas::cod_iva, "Código de Iva").fixed_unless_zero(code).between(0, 20, "Campo Código IVA fuera del rango");
    top.field(&Ivas::des_res_iv, "Detalle").capitals();
    top.select_with(wseliva);
    top.selects_nearest_row();
    top.deletion_asks_for_all(" Ivas ");
    // The items and rates belong to the code, so deleting it takes them too, and no rows are left
    // behind for a code that is gone.
    top.deletion_takes(ivas2);
    top.deletion_takes(ivahis);

    auto& items = form.grid(ivas2, &top);
    // The typed code must be one of those in `posting_items`, such as "IV". Adding an entry to
    // that table makes it valid here as well.
    items.key(&Ivas2::itemiva, " ItemIVA ").capitals().rule([&] {
        const auto is_typed = [&](const PostingItem& item) { return items.row().itemiva == item.code; };
        require(std::ranges::any_of(posting_items, is_typed), "Campo ItemIVA fuera del rango");
    });
    take_account(form, items.field(&Ivas2::cod_imputa, " Imputación "), " Nombre Rubro ",
                 "Campo Imputación fuera del rango");
    items.field(&Ivas2::tipoxog, " TipoXog ").hidden(auxiliary != "S");
    items.field(&Ivas2::ctaxog, " CtaXog ").hidden(auxiliary != "S");

    auto& rates = form.grid(ivahis, &top);
    rates.grid().same_line();
    rates.key(&Ivahis::ivafchvig, " Vigencia ");
    rates.field(&Ivahis::ivapct1, " % COFIS ");
    rates.field(&Ivahis::ivapct2, " % IVA ");
    rates.field(&Ivahis::ivapor, " % Total ");
    form.run();
}

}  // namespace qev::own
