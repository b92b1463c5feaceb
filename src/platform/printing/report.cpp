/*
 * Lays bands down a growing document by one vertical position, starts a page when a band would
 * cross the bottom limit, and hands the pages over at the end. The constructor leaves the position
 * past that limit, so page 1 starts with the first band, and a run that prints nothing has no
 * pages for finish to deliver.
 */
#include "platform/printing/report.h"

#include "platform/core/mask.h"
#include "platform/core/services.h"
#include "platform/printing/printer.h"
#include "platform/tables/database.h"

namespace qev {

Report::Report(Workstation& ws, ReportOptions options)
    : ws_{ws},
      options_{std::move(options)},
      document_{std::make_shared<Document>(options_.title, options_.paper)},
      started_{ws.clock.now()},
      bottom_limit_{options_.paper.height() - options_.bottom_margin} {
    pgetnemp(ws, company_);
    new_page();
    ws.ui.show_status_message("Imprimiendo...");
    ws.db.before_long_reading();
}

Report::~Report() {
    if (!finished_) ws_.ui.show_status_message({});
}

void Report::head_pages_with(Band<> header) {
    on_page_start([this, header = std::move(header)] { draw(header); });
}

void Report::make_room(int height) {
    if (fits(height)) return;
    // Skipped before page 1, when no page has ended. The hook draws from the limit down into the
    // margin, and must use draw, since print would come back here.
    if (page_number() > 0 && page_break_) {
        position_ = bottom_limit_;
        page_break_();
    }
    document_->start_page();
    position_ = 0;
    if (page_start_) page_start_();
}

bool Report::cancelled() {
    return cancelled_ || ws_.ui.check_user_cancel(cancelled_);
}

void Report::finish() {
    // Set before delivering, so that the destructor leaves the status line alone even when
    // delivery throws.
    finished_ = true;
    // After a yes to the question, the line says so, for as long as the pages printed before are on view and after.
    if (cancelled_) {
        document_->cut_short();
    } else {
        ws_.ui.show_status_message({});
    }
    if (page_number() > 0) {
        ws_.printer.deliver(document_, options_.output, options_.printer);
    } else if (!cancelled_ && options_.tells_when_empty) {
        ws_.ui.show_message_box({.text = "No hay datos para imprimir"});
    }
}

void Report::draw_item(const BandItem& item, const void* row) {
    if (!item.shown) return;
    // A copy, as the item serves other rows too: at position 300, a shape from 10 to 40 lands at
    // 310 to 340.
    Shape shape = item.shape;
    shape.top += position_;
    shape.bottom += position_;
    if (shape.kind != Shape::Kind::text) return document_->add(shape);

    const std::optional<Value> value = item.read        ? item.read(row)
                                       : item.run_value ? value_of(*item.run_value)
                                                        : item.fixed;
    if (!value) return;
    Text shown = masked(*value, item.mask);
    // Left-aligned text keeps its leading blanks as an indent.
    shown = shape.align == Align::left ? without_trailing_blanks(shown) : std::move(shown).trimmed();
    if (!shown.isEmpty()) document_->add(shape, shown);
}

Value Report::value_of(Run run_value) const {
    switch (run_value) {
    case Run::company: return company_;
    case Run::date: return date_to_text(started_.date);
    case Run::time: return started_.time_text();
    case Run::page: return page_number();
    }
    return {};
}

}  // namespace qev
