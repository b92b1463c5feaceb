/*
 * Prints the entries as they are read, band by band, and keeps the running debits and credits that
 * are carried from page to page. The report calls back at each page break and page start, and
 * those callbacks draw the totals reached so far. Bands and totals are therefore shared between
 * the printing of lines and the paging, and a line must be added to the totals only after it has
 * been printed.
 */
#include "accounting/reports/journal_book.h"

#include "platform/printing/report.h"
#include "programs/journal.h"
#include "programs/printing.h"

namespace qev {
namespace {

constexpr int printed_voucher_width = 13;

BookHeading book_heading(Workstation& ws, const ReportScope& scope, int journal, bool in_dollars) {
    Text name;
    pdestdi(ws, journal, name);
    const Text symbol = in_dollars ? "U$S" : "M/N";
    return {name,
            period_text(ws, scope.from, scope.to),
            scope.from_branch,
            scope.to_branch,
            "Débitos  " + symbol,
            "Créditos " + symbol};
}

class JournalBook {
public:
    // The callbacks hold `this`, and the layout is kept by reference, so the book must stay where
    // it is and the layout must outlive it until the report is finished.
    JournalBook(Report& report, const BookLayout& bands, BookHeading heading, bool in_dollars)
        : report_{report}, bands_{bands}, in_dollars_{in_dollars} {
        // A copy of the band at the foot of the page, with only its height changed.
        Band<Turnover> brought_forward = bands.carried_forward;
        brought_forward.height = bands.brought_forward_height;
        report.on_page_break([this] { report_.draw(bands_.carried_forward, totals_); });
        report.on_page_start([this, heading = std::move(heading), brought_forward] {
            report_.draw(bands_.header, heading);
            // Nothing has been added when the first page starts, so no amount is brought forward
            // there.
            if (has_totals()) report_.draw(brought_forward, totals_);
        });
    }

    // Answers whether to go on.
    bool print(const BookEntry& entry) {
        report_.print(bands_.entry, entry);
        for (const BookLine& line : entry.lines) {
            // Asked before each line too, so that a long entry can be stopped halfway.
            if (report_.cancelled()) return false;
            print(line);
        }
        for (const Text& footer : entry.footers) report_.print(bands_.footer, footer);
        return !report_.cancelled();
    }

    void print_total() {
        if (has_totals()) report_.print(bands_.total, totals_);
    }

private:
    // Compares both sides, not the balance: debits of 100 against credits of 100 still count as
    // totals.
    bool has_totals() const { return totals_ != Turnover{}; }

    void print(const BookLine& line) {
        const Decimal amount = in_dollars_ ? line.dol_ajusta : line.imp_mn;
        PrintedBookLine printed{.cod_imputa = line.cod_imputa,
                                .nom_rubro = line.nom_rubro,
                                .voucher = cut(line.asto_compr, printed_voucher_width),
                                .rengsucu = line.rengsucu};
        (line.is_debit ? printed.debit : printed.credit) = amount;
        report_.print(bands_.line, printed);
        // Only now: a line that starts a page is not part of what is carried forward to it.
        (line.is_debit ? totals_.debits : totals_.credits) += amount;
    }

    Report& report_;
    const BookLayout& bands_;
    bool in_dollars_;
    Turnover totals_;
};

}  // namespace

void print_journal_book(Workstation& ws, const BookLayout& bands, const BookSelection& selection, int named_journal,
                        const Text& currency_kind, Output output) {
    const bool in_dollars = currency_kind != "N";
    Report report{ws, {bands.title, output}};
    JournalBook book{report, bands, book_heading(ws, selection.scope, named_journal, in_dollars), in_dollars};
    // A false answer from `print` ends the reading as well as the printing.
    for_each_book_entry(ws.db, selection, [&](const BookEntry& entry) { return book.print(entry); });
    book.print_total();
    report.finish();
}

}  // namespace qev
