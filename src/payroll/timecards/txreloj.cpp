// The raw marks of the time clock, a mark at a time. Modeless. A date holds many marks, told apart by their order;
// a typed date shows its first, and the moves reach every one.
#include "payroll/timecards/raw_marks.h"
#include "platform/screens/transaction_form.h"
#include "programs/timecards.h"
#include "schema/timecards.h"

namespace qev::own {

void txreloj(Workstation& ws) {
    auto form = std::make_unique<TransactionForm>(
        ws, ScreenOptions{.id = "TXReloj", .caption = "Reloj de Personal", .help_topic = 98});
    auto& top = form->level(reloj);
    Reloj& mark = top.row();
    Date& loaded = form->variable<Date>();

    top.key(&Reloj::xreldia, "Fecha de Tarjeta").rule([&ws, &top, &mark, &loaded] {
        // The mark on show keeps its place; another date starts at its first mark, or is new.
        if (!top.is_new() && mark.xreldia == loaded) return;
        const auto first = ws.db.walk(reloj).matching(mark.xreldia).first();
        mark.xrelnro = first ? first->xrelnro : 1;
    });
    top.key(&Reloj::xrelnro, "Orden").display_only().same_line();
    top.field(&Reloj::xreltecla, "Tecla de Autorización").capitals();
    top.field(&Reloj::xrelhora, "Hora");
    top.field(&Reloj::xrelpers, "Codigo de Funcionario");
    top.field(&Reloj::xrelauto, "Marca Autorizada x Supervisor")
        .at_least(0, "Campo Marca Autorizada x Supervisor fuera del rango");
    form->note("No se Usa").same_line();
    top.on_load([&mark, &loaded] { loaded = mark.xreldia; });
    // A correction is the conversion's to follow. The mark remembers what it first held, by which a file that brought
    // it knows it, and, while its punch is in line with it, where that punch is.
    top.on_write([&ws, &mark](const Reloj* before) {
        if (!before || (sameness_of(*before) == sameness_of(mark) && before->xrelauto == mark.xrelauto)) return;
        Reloj corrected = mark;
        corrected.xrelarch = is_blank(before->xrelarch) ? stored_form(sameness_of(*before)) : before->xrelarch;
        corrected.xreltarj = before->xrelconv == "S" ? stored_form(sameness_of(*before)) : before->xreltarj;
        corrected.xrelconv = {};
        ws.db.update(reloj, mark, corrected);
        mark = corrected;
    });
    top.select_with([] {});
    Screen::show_modeless(std::move(form));
}

}  // namespace qev::own
