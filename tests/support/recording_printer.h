// A Printer that keeps what it is given, for the test to read.
//
//   rmonedas(here.ws, Output::screen);
//   const Printout printout = here.printer.last();
//   EXPECT_EQ(printout.line_with("DOLAR"), "2 | DOLAR | U$S | 0.010 | 0.000 | C | 0.000");
//   EXPECT_EQ(printout.find("Símbolo").left, 191);
#pragma once

#include "platform/printing/document.h"
#include "platform/printing/printer.h"
#include "support/testing.h"

namespace qev {

// Pages count from 1.
struct Printout {
    std::shared_ptr<const Document> document;
    Output output = Output::screen;
    Text printer_name;

    Text title() const { return document->title(); }
    int page_count() const { return document->page_count(); }
    // The texts, without the lines and boxes, from top to bottom and from left to right.
    std::vector<Mark> texts(int page) const;
    // The first that is exactly `text`. Its absence fails the test.
    Mark find(const Text& text, int page = 1) const;

    // The texts that stand side by side, joined by " | ": of one page, or of all.
    std::vector<Text> lines(int page) const;
    std::vector<Text> lines() const;
    // Those whose top is `top` or lower: given the height of the header, the body of the page.
    std::vector<Text> lines_below(int top, int page = 1) const;
    // The first line that has `part` in it; blank when there is none.
    Text line_with(const Text& part) const;
    bool contains(const Text& part) const { return !line_with(part).isEmpty(); }
};

class RecordingPrinter final : public Printer {
public:
    // Fails the test when nothing was printed.
    Printout last() const;

    std::vector<Printout> printouts;
    std::vector<Text> installed;
    Text will_choose;

    void deliver(std::shared_ptr<const Document> document, Output output, const Text& printer_name) override {
        printouts.push_back({std::move(document), output, printer_name});
    }
    std::vector<Text> installed_printers() const override { return installed; }
    Text choose_printer() override { return will_choose; }
};

}  // namespace qev
