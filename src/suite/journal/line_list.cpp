/*
 * Sets up a list of journal lines so that one stored amount shows under either debit or credit, by
 * the line's side. Confirming a row opens its whole entry through wverasie.
 */
#include "suite/journal/line_list.h"

#include "programs/journal.h"

namespace qev::suite {

void show_lines(ListPanel<Linast>& list) {
    const auto amount_column = [&](Text title, bool debits) {
        const auto amount = [debits](const Linast& line) {
            return (line.debe_haber == debit_side) == debits ? Value{line.imp_mn} : Value{};
        };
        list.column(std::move(title), type_of(&Linast::imp_mn), amount).mask("99,999,999,999.99");
    };
    list.column(&Linast::line_conce, "Concepto");
    amount_column("Debe", true);
    amount_column("Haber", false);

    const auto view_entry = [&list] {
        // An empty list has no current line to take an entry number from.
        if (!list.is_empty()) wverasie(list.workstation(), list.current().nro_asient);
    };
    list.on(command::confirm, view_entry).picture(command::view.picture).tooltip("Ver Asiento");
}

}  // namespace qev::suite
