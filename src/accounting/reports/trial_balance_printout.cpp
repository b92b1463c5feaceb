/*
 * Builds the rows of amounts in a band and prints the lines chapter by chapter. The sums are kept
 * in a TrialBalanceLine, the same type as a detail line, so bands made by with_amounts serve for
 * both. A chapter is closed when the next one begins and once more after the loop.
 */
#include "accounting/reports/trial_balance_printout.h"

namespace qev {

TrialBand with_amounts(TrialBand band, AccountFigures TrialBalanceLine::*currency, const TrialColumns& columns,
                       int top) {
    // Two spans of three sides use up the six places exactly. The nesting of the loops must match
    // the order of TrialColumns, or amounts appear under the wrong captions.
    auto column = columns.begin();
    for (const auto span : {&AccountFigures::month, &AccountFigures::period}) {
        for (const auto side : {TrialFigure::debits, TrialFigure::credits, TrialFigure::balance}) {
            band.items.push_back(layout::amount(TrialFigure{currency, span, side}, "99999,999,999.99",
                                                (column++)->y(top), layout::courier(7)));
        }
    }
    return band;
}

void print_by_chapter(Report& report, const TrialBalance& lines, const TrialBand& detail, const TrialBand* total) {
    std::optional<TrialBalanceLine> sums;
    // `sums` is empty between chapters, so without any lines no total is printed, though a new
    // page is still asked for.
    const auto close_chapter = [&] {
        if (sums && total) report.print(*total, *sums);
        report.new_page();
        sums.reset();
    };
    for (const TrialBalanceLine& line : lines) {
        // Compares neighbouring lines, so the lines of a chapter must stand together. Chapters 1,
        // 1, 2 give a total after the second line; 1, 2, 1 would total chapter 1 twice.
        if (sums && sums->chapter != line.chapter) close_chapter();
        if (!sums) sums = TrialBalanceLine{.chapter = line.chapter};
        report.print(detail, line);
        sums->figures += line.figures;
        sums->dollars += line.dollars;
        if (report.cancelled()) break;
    }
    // Closes the last chapter, which no following line does. It also runs after a cancelled report
    // has left the loop.
    close_chapter();
}

}  // namespace qev
