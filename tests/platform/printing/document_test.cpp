// What a document records of each mark, read back page by page.
#include "platform/printing/document.h"

#include <gmock/gmock.h>

#include "platform/core/failure.h"

namespace qev {
namespace {

Shape at(int top) {
    return {.left = 10, .top = top, .right = 90, .bottom = top + 12};
}

// Each text comes back whole, whatever its letters, and the document is western only while every text is.
TEST(Document, RecordsEachTextWholeAndTellsWhetherAllAreWestern) {
    struct Case {
        Text text;
        bool western;
    };
    const std::vector<Case> cases{{"Total 1,234.56", true},
                                  {"", true},
                                  {"Año €", true},
                                  {"tab\there", false},
                                  {"Ελλάδα", false},
                                  {Text(300, u'x'), true},
                                  {Text{"a"} + QChar{0x7F}, false}};
    for (const Case& each : cases) {
        Document document{"Libro", a4};
        document.start_page();
        document.add(at(0), "antes");
        document.add(at(20), each.text);
        document.add(at(40), "después");
        const std::vector<Mark> marks = document.page(1);
        ASSERT_EQ(marks.size(), 3u) << each.text.toStdString();
        EXPECT_EQ(marks[1].text, each.text);
        EXPECT_EQ(marks[1].top, 20);
        EXPECT_EQ(marks[2].text, "después");
        EXPECT_EQ(document.is_western(), each.western) << each.text.toStdString();
    }
}

// A text too long for a mark is refused, and what was recorded before it stands as it was.
TEST(Document, ATextTooLongIsRefusedAndLeavesTheRecordingAsItWas) {
    for (const QChar letter : {QChar{u'x'}, QChar{u'ñ'}}) {
        Document document{"Libro", a4};
        document.start_page();
        document.add(at(0), "antes");
        const Text too_long(letter == u'x' ? 70'000 : 40'000, letter);  // over 65,535 bytes of UTF-8
        EXPECT_THROW(document.add(at(20), too_long), Failure);
        document.add(at(40), "después");
        const std::vector<Mark> marks = document.page(1);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0].text, "antes");
        EXPECT_EQ(marks[1].text, "después");
    }
}

TEST(Document, PagesComeBackFromTheSpoolInAnyOrder) {
    const auto text_of = [](int page) { return Text::number(page) + Text(1000, u'ñ'); };
    Document document{"Largo", a4};
    for (int page = 1; page <= 3000; ++page) {
        document.start_page();
        document.add({.top = page}, text_of(page));
        if (page % 700 == 0) document.page(1);
    }
    for (int page = 3000; page >= 1; --page) {
        const std::vector<Mark> marks = document.page(page);
        ASSERT_EQ(marks.size(), 1u);
        ASSERT_EQ(marks[0].text, text_of(page));
        ASSERT_EQ(marks[0].top, page);
    }
}

}  // namespace
}  // namespace qev
