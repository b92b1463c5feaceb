/*
 * Sums journal lines by side in three currency columns, and names the journals.
 */
#include "accounting/journal/entry.h"

#include <array>

namespace qev {

Amounts& Amounts::operator+=(const Amounts& other) {
    national += other.national;
    foreign += other.foreign;
    dollars += other.dollars;
    return *this;
}

// A line that is not marked as debit counts as credit.
void Movements::add(const Linast& line) {
    (is_debit(line) ? debit : credit) += {line.imp_mn, line.imp_me, line.dol_ajusta};
}

Amounts Movements::balance() const {
    // Works on a copy of the debit, so the stored sums stay as they are.
    return Amounts{debit} += -credit;
}

Movements movements_of(const std::vector<Linast>& lines) {
    Movements sums;
    for (const Linast& line : lines) sums.add(line);
    return sums;
}

Text journal_name(int journal) {
    static constexpr std::array names{"General", "Caja", "Ventas", "Compras", "Costo Vta"};
    // Keeps the index inside the array. The first journal gives index 0, so the names must follow
    // the order of the journal numbers.
    if (journal < general_journal || journal > cost_of_sales_journal) return {};
    return names[journal - general_journal];
}

}  // namespace qev
