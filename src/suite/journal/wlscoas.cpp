// Prints a range of entries, each with its lines, its totals and its footer.
#include <map>

#include "accounting/journal/journal_choices.h"
#include "accounting/journal/posting.h"
#include "platform/printing/report.h"
#include "platform/screens/parameter_panel.h"
#include "platform/tables/database.h"

namespace qev::suite {
namespace {

using namespace layout;

constexpr int all_journals = 0;

// An amount stands on its own side alone: the other is a blank text.
struct PrintedLine {
    Linast line;
    // The line has only the posting code, so print_entries adds the name here for the band to
    // print.
    Text account;

    // For a debit of 50, on_side(true, 50) gives 50 and on_side(false, 50) gives a blank, so no
    // zero is printed in the other column.
    Value on_side(bool debit, Decimal amount) const { return is_debit(line) == debit ? Value{amount} : Value{}; }
};

constexpr auto amount_mask = "99999,999,999.99";
// The headings, lines and totals all take their horizontal positions from these four, so moving
// one moves the whole column.
constexpr Place debit_column = x(310, 420), credit_column = x(425, 535);
constexpr Place dollar_debit_column = x(540, 625), dollar_credit_column = x(630, 715);
constexpr Font small = courier(8);

const Band<> page_header{
    Height{112},
    box(x(8, 720).y(14, 74)),
    text(Run::company, x(19, 500).y(24), arial_bold(9)),
    label("Asientos", x(19).y(46), arial_bold(11)),
    label("Fecha:", x(600).y(24)),
    text(Run::date, x(651, 712).y(24)),
    label("Página:", x(600).y(48)),
    amount(Run::page, "999999", x(651, 712).y(48)),
    label("Imputación", x(12).y(84)),
    label("Suc.", x(275).y(84)),
    label("Debe M/N", debit_column.y(84).aligned(Align::right)),
    label("Haber M/N", credit_column.y(84).aligned(Align::right)),
    label("Debe U$S", dollar_debit_column.y(84).aligned(Align::right)),
    label("Haber U$S", dollar_credit_column.y(84).aligned(Align::right)),
    line(x(8, 720).y(102)),
};

Text title_of(const Cabast& header) {
    return Text{"Asiento %1 del %2  -  Diario %3  -  Sucursal %4"}
        .arg(header.nro_asient)
        .arg(date_to_long_text(header.fecha_asie), journal_name(header.tipo_diari))
        .arg(header.csucucod);
}

const Band<Cabast> entry_title{Height{20, 60}, text(title_of, x(12, 715), arial_bold(9))};

// The national and dollar amounts share the line's one side: a debit fills both debit columns and
// leaves both credit columns blank.
const Band<PrintedLine> entry_line{
    Height{15},
    amount([](const PrintedLine& row) { return row.line.cod_imputa; }, "9999.99", x(12, 62), small),
    text(&PrintedLine::account, x(70, 270), small),
    amount([](const PrintedLine& row) { return row.line.rengsucu; }, "999", x(275, 300), small),
    amount([](const PrintedLine& row) { return row.on_side(true, row.line.imp_mn); }, amount_mask, debit_column, small),
    amount([](const PrintedLine& row) { return row.on_side(false, row.line.imp_mn); }, amount_mask, credit_column,
           small),
    amount([](const PrintedLine& row) { return row.on_side(true, row.line.dol_ajusta); }, amount_mask,
           dollar_debit_column, small),
    amount([](const PrintedLine& row) { return row.on_side(false, row.line.dol_ajusta); }, amount_mask,
           dollar_credit_column, small),
};

// Serves both for the detail under a line and for the notes of the footer.
const Band<Text> remark{Height{15}, text([](const Text& words) { return words; }, x(84, 715), arial(8))};

// These totals are the ones in the entry's header; nothing is added up from the lines as they
// print.
const Band<Cabast> entry_totals{
    Height{22},
    line(x(310, 715).y(1)),
    label("Totales", x(255).y(4), arial_bold(8)),
    amount(&Cabast::tmn_debe, amount_mask, debit_column.y(4), courier_bold(8)),
    amount(&Cabast::tmn_haber, amount_mask, credit_column.y(4), courier_bold(8)),
    amount(&Cabast::tda_debe, amount_mask, dollar_debit_column.y(4), courier_bold(8)),
    amount(&Cabast::tda_haber, amount_mask, dollar_credit_column.y(4), courier_bold(8)),
};

const Band<> entry_gap{Height{12, 0}};

// Reads the names in one query before printing, so that no line needs a query of its own. The join
// leaves out posting codes whose account is not in rubros.
std::map<Decimal, Text> account_names(Database& db) {
    std::map<Decimal, Text> names;
    db.select("SELECT cod_imputa, nom_rubro FROM imputa JOIN rubros ON rubros.cod_rubro = imputa.cod_rubro", {},
              [&](const SqlRow& row) { names[row.decimal(0)] = row.text(1); });
    return names;
}

void print_entries(Workstation& ws, int first, int last, int journal, Output output) {
    Report report{ws, {"Asientos", output}};
    report.head_pages_with(page_header);
    // Not const, because the lookup by [] below adds an empty name for a code it lacks; such a
    // line prints with a blank account.
    std::map<Decimal, Text> names = account_names(ws.db);
    auto headers = ws.db.walk(cabast).from(first).through(last);
    // The filter narrows the range of numbers already set, so an entry must meet both conditions.
    if (journal != all_journals) headers = headers.where(&Cabast::tipo_diari, journal);
    for (const Cabast& listed : headers) {
        const std::optional<Entry> entry = load_entry(ws.db, listed.nro_asient);
        // The walk gives only headers and each entry is loaded separately, so one that can no
        // longer be loaded is passed over without ending the report.
        if (!entry) continue;
        report.print(entry_title, entry->header);
        for (const Linast& line : entry->lines) {
            report.print(entry_line, {line, names[line.cod_imputa]});
            // Trimming removes the two separating spaces when either part is empty: "Pago" without
            // a voucher gives "Pago". With both empty, no remark is printed.
            const Text detail = (line.line_conce + "  " + line.asto_compr).trimmed();
            if (!detail.isEmpty()) report.print(remark, detail);
        }
        report.print(entry_totals, entry->header);
        for (const Pieast& note : entry->footer) report.print(remark, "Concepto: " + note.pie_concep);
        report.print(entry_gap);
        // Checked once the entry is complete, so cancelling does not stop between its lines and
        // its totals. The loop is left with break, not return, so that finish still runs.
        if (report.cancelled()) break;
    }
    report.finish();
}

}  // namespace

void wlscoas(Workstation& ws, int first_entry, int last_entry, int journal) {
    ParameterPanel panel{ws, {.id = "WLsCoAs", .caption = "Impresión de Asientos", .header = Header::company}};
    std::vector<Choice> journals = journal_choices();
    // Put first, ahead of the real journals, and only in this local list.
    journals.insert(journals.begin(), {all_journals, "Todos"});
    panel.field(first_entry, "Asientos", &Cabast::nro_asient);
    panel.up_to(last_entry);
    panel.choice(journal, "Diario", journals);
    panel.check_order(first_entry, last_entry, "Verificar Rango de Asientos");
    // Captures by reference, so it prints the range and journal as they stand in the panel when
    // printing is asked for, not as they were passed in.
    panel.prints([&](Output output) { print_entries(ws, first_entry, last_entry, journal, output); });
    panel.run();
}

}  // namespace qev::suite
