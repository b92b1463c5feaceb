// Exports the journal book: a row for each line, in national currency and dollars.
#include <algorithm>

#include "accounting/reports/journal_entries.h"
#include "platform/exporting/export.h"

namespace qev::suite {
namespace {

// Walks the selected entries and sends each of their lines to the export as a row of its own. A
// row is a copy of the line plus a pointer to its entry, so columns can draw on both; of_entry and
// on_side build the readers for them. The columns are all declared before the first row is added,
// and finish() comes after the last.
struct Row : BookLine {
    const BookEntry* entry{};
};

auto of_entry(auto member) {
    return [member](const Row& row) { return row.entry->*member; };
}

// Fills one of a pair of columns: a debit of 50.00 gives 50.00 in the debit column and 0 in the
// credit one.
auto on_side(bool debit, Decimal BookLine::*amount) {
    return [=](const Row& row) { return row.is_debit == debit ? row.*amount : 0; };
}

}  // namespace

void pediacon(Workstation& ws, Date from, Date to, int from_journal, int to_journal, int from_branch, int to_branch,
              const Text& file, const Text& format, Output) {
    Export<Row> sheet{ws, {file, format}};
    sheet.column("Asiento", of_entry(&BookEntry::nro_asient), number(6));
    sheet.column("Fecha", of_entry(&BookEntry::fecha_asie), date());
    sheet.column("Diario", of_entry(&BookEntry::tipo_diari), number(1));
    // This is the entry's branch; the line's own, which may differ, is in Suc_Renglon.
    sheet.column("Sucursal", of_entry(&BookEntry::csucucod), number(3));
    sheet.column("Renglon", &Row::nro_renglo, number(5));
    sheet.column("Rubro", &Row::cod_imputa, number(7, 2));
    sheet.column("Descripcion", &Row::nom_rubro, text(30));
    sheet.column("Debito_MN", on_side(true, &Row::imp_mn), number(15, 2));
    sheet.column("Credito_MN", on_side(false, &Row::imp_mn), number(15, 2));
    sheet.column("Debito_DA", on_side(true, &Row::dol_ajusta), number(15, 2));
    sheet.column("Credito_DA", on_side(false, &Row::dol_ajusta), number(15, 2));
    sheet.column("Comprobante", &Row::asto_compr, text(22));
    sheet.column("Concepto", &Row::line_conce, text(30));
    sheet.column("Suc_Renglon", &Row::rengsucu, number(3));

    const BookSelection selection{{from, to, from_branch, to_branch}, from_journal, to_journal};
    for_each_book_entry(ws.db, selection, [&](const BookEntry& entry) {
        // all_of stops at the first line for which add() returns false and hands that result back
        // to the walk. An entry without lines gives true.
        return std::ranges::all_of(entry.lines, [&](const BookLine& line) { return sheet.add({line, &entry}); });
    });
    sheet.finish();
}

}  // namespace qev::suite
