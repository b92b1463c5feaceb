// One run of a report: it lays bands down the pages, heads each page, and delivers the document.
//
//   Report report{ws, {"Monedas", output}};
//   report.head_pages_with(header);
//   report.print_all(detail, ws.db.walk(moneda));
//   report.finish();
#pragma once

#include "platform/core/program.h"
#include "platform/printing/band.h"

namespace qev {

struct ReportOptions {
    Text title;
    Output output = Output::screen;
    Paper paper = a4;
    int bottom_margin = 90;
    Text printer;  // blank: the user chooses
    // Without a page, "No hay datos para imprimir"; or else nothing at all.
    bool tells_when_empty = true;
};

class Report {
public:
    Report(Workstation& ws, ReportOptions options);
    Report(const Report&) = delete;
    ~Report();

    // What is drawn at the top of every page.
    void on_page_start(std::function<void()> draw_bands) { page_start_ = std::move(draw_bands); }
    void head_pages_with(Band<> header);
    // What is drawn in the bottom margin of every page but the last, such as the totals carried forward.
    void on_page_break(std::function<void()> draw_bands) { page_break_ = std::move(draw_bands); }

    // Draws a band below the last one, or on a new page when it does not fit. The first band starts page 1.
    template <class Row>
    void print(const Band<Row>& band, const std::type_identity_t<Row>& row) {
        make_room(band.room);
        draw(band, row);
    }
    void print(const Band<>& band) { print(band, {}); }
    // One band for each row, until the user cancels.
    template <class Row>
    void print_all(const Band<Row>& band, const auto& rows) {
        for (const Row& row : rows) {
            print(band, row);
            if (cancelled()) break;
        }
    }
    // Draws a band whether or not it fits: for the two hooks above.
    template <class Row>
    void draw(const Band<Row>& band, const std::type_identity_t<Row>& row) {
        for (const BandItem& item : band.items) draw_item(item, &row);
        position_ += band.height;
    }
    void draw(const Band<>& band) { draw(band, {}); }

    bool fits(int height) const { return position_ + height <= bottom_limit_; }
    // Starts a page unless so much fits on this one.
    void make_room(int height);
    // The next band, if there is one, starts a page.
    void new_page() { position_ = bottom_limit_ + 1; }

    // Ask once per row. After Esc it puts the question to the user, and after a yes it stays true.
    bool cancelled();
    // Delivers the pages, those of a cancelled run too, or tells the user that there are none.
    void finish();

    int page_number() const { return document_->page_count(); }

private:
    void draw_item(const BandItem& item, const void* row);
    Value value_of(Run run_value) const;

    Workstation& ws_;
    ReportOptions options_;
    std::shared_ptr<Document> document_;
    Moment started_;
    Text company_;
    std::function<void()> page_start_, page_break_;
    int bottom_limit_;
    int position_ = 0;
    bool cancelled_ = false;
    bool finished_ = false;
};

}  // namespace qev
