// The printed journal book, for one journal or for several: the two differ only in their layout.
#pragma once

#include "accounting/reports/account_balances.h"
#include "accounting/reports/journal_entries.h"
#include "platform/core/program.h"
#include "platform/printing/band.h"

namespace qev {

// What the top of every page says.
struct BookHeading {
    Text journal;
    Text period;
    int from_branch{};
    int to_branch{};
    Text debits_caption;
    Text credits_caption;
};

// A line in the book's currency. Only its own side has an amount.
struct PrintedBookLine {
    Decimal cod_imputa;
    Text nom_rubro;
    std::optional<Decimal> debit;
    std::optional<Decimal> credit;
    Text voucher;
    int rengsucu{};
};

inline constexpr char book_amount_mask[] = "99,999,999,999.99";

struct BookLayout {
    Text title;
    Band<BookHeading> header;
    Band<BookEntry> entry;
    Band<PrintedBookLine> line;
    Band<Text> footer;
    Band<Turnover> carried_forward;  // at the foot of a page
    int brought_forward_height{};    // the same band, at the top of the next one
    Band<Turnover> total;
};

// The pages are headed with the name of `named_journal`. Any currency kind but "N" is dollars.
void print_journal_book(Workstation& ws, const BookLayout& bands, const BookSelection& selection, int named_journal,
                        const Text& currency_kind, Output output);

}  // namespace qev
