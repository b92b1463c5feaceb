/*
 * Drives the print preview with keys and reads the outcome from its widgets: the page in the spin
 * box, the picture of the sheet, the zoom and the window's title. The first test builds the
 * preview itself over a document made by hand. The others reach it through the system printer
 * inside a clerk's run, where the program stays in the delivery while the test types, so a closing
 * Esc is what lets that program go on.
 */
#include "platform/printing/preview.h"

#include <QComboBox>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "platform/printing/printer.h"
#include "platform/printing/report.h"
#include "programs/currencies.h"
#include "schema/currencies.h"
#include "support/clerk.h"

namespace qev {
namespace {

TEST(Preview, IsDrivenFromTheKeyboard) {
    Document document{"Largo", a4};
    // Each page bears its own number, so the pictures of two pages differ and a turned page can be
    // told from one that stayed.
    for (int page = 1; page <= 30; ++page) {
        document.start_page();
        document.add({}, Text::number(page));
    }
    ScriptedUi ui;
    // The print action refuses, so that F3 below can show what a failed printing does to the
    // window.
    Preview preview{ui, document, {.print = [] { refuse("Sin papel"); }}};
    preview.resize(1280, 650);
    preview.show();
    // However slow the machine; a minute at most.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview, 60'000));
    // The focused widget is looked up again for each key, since a key may move the focus. The
    // value returned is the page shown after the last key.
    const auto page_after = [&](std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys) QTest::keyClick(preview.focusWidget(), key);
        return preview.findChild<QSpinBox*>()->value();
    };
    QWidget& sheet = *preview.findChild<QScrollArea*>()->widget();
    const QImage first_page = sheet.grab().toImage();

    // At either end a step further does nothing: PageUp on page 1 stays there, so PageDown gives
    // 2, and PageDown after End stays on 30.
    EXPECT_EQ(page_after({Qt::Key_PageUp, Qt::Key_PageDown}), 2);
    EXPECT_NE(sheet.grab().toImage(), first_page);
    EXPECT_EQ(page_after({Qt::Key_End, Qt::Key_PageDown}), 30);
    EXPECT_EQ(page_after({Qt::Key_1, Qt::Key_7, Qt::Key_Return}), 17);
    EXPECT_EQ(page_after({Qt::Key_Up}), 16);
    EXPECT_EQ(page_after({Qt::Key_Down}), 17);
    EXPECT_EQ(page_after({Qt::Key_Home}), 1);
    // The same page gives the same picture only while the scale is unchanged, so this comes before
    // the zoom keys.
    EXPECT_EQ(sheet.grab().toImage(), first_page);

    // Three steps out and one in make two steps out, from a larger opening scale to 100 %.
    page_after({Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Plus});
    EXPECT_EQ(preview.findChild<QComboBox*>()->currentText(), "100 %");
    EXPECT_LT(sheet.width(), first_page.width());

    ui.expect_box("Sin papel");
    page_after({Qt::Key_F3});
    EXPECT_TRUE(preview.isVisible());
    page_after({Qt::Key_Escape});
    EXPECT_FALSE(preview.isVisible());
}

TEST(Preview, OpensInTheMainWindowAndSavesAPdfSayingWhere) {
    Clerk clerk;
    // Sixty rows make a listing of at least three pages, which the jump to page 2 and the step to
    // page 3 need.
    for (int code = 1; code <= 60; ++code) clerk.db.insert(moneda, {code, "$", "MONEDA"});
    rmonedas(clerk.ws, Output::screen);
    bool returned = false;
    clerk.run([&] {
        // The test printer kept the document of the listing; the system's printer now shows that
        // same document.
        system_printer(clerk.ws.ui, clerk.ws.settings)->deliver(clerk.printer.last().document, Output::screen, {});
        returned = true;
    });

    EXPECT_TRUE(
        clerk.sees("F3: Imprimir   ·   Ctrl+S: Guardar PDF   ·   Inicio: Primera   ·   RePág: Anterior   ·   "
                   "AvPág: Siguiente   ·   Fin: Última   ·   -: Alejar   ·   +: Acercar   ·   Esc: Cerrar"));
    clerk.type("2").enter().key("PgDown");
    EXPECT_EQ(clerk.active_window()->findChild<QSpinBox*>()->value(), 3);
    clerk.ui.will_choose(clerk.folder.path_of("monedas.pdf"));
    clerk.key("Ctrl+S");
    EXPECT_TRUE(clerk.folder.read("monedas.pdf").startsWith("%PDF"));
    EXPECT_EQ(clerk.status(), "PDF guardado en " + clerk.folder.path_of("monedas.pdf"));
    // Saving leaves the preview open: the delivery returns only when Esc closes it.
    EXPECT_FALSE(returned);
    clerk.esc();
    EXPECT_TRUE(returned);
}

// A report that the clerk stops, after the question, shows the pages printed before, and says outside them that they
// are only those: in the window's title, over the pages, and on the status line, which still says so once the
// preview has closed. The pages are as printed.
TEST(Preview, OfAReportCutShortSaysSoOutsideItsPages) {
    Clerk clerk;
    // Esc is seen once, at the 80th poll, and not at later ones, so the question comes up a single
    // time.
    clerk.ui.on_escape_poll = [polls = 0]() mutable { return ++polls == 80; };
    std::shared_ptr<const Document> shown;
    clerk.run([&] {
        const std::unique_ptr<Printer> screen = system_printer(clerk.ws.ui, clerk.ws.settings);
        // This station is the clerk's in all but its printer, which is the real one, so the report
        // ends in a preview.
        Workstation ws{clerk.ws.name,  clerk.db,          clerk.ws.ui,      *screen,
                       clerk.ws.clock, clerk.ws.settings, clerk.ws.programs};
        Report report{ws, {"Prueba", Output::screen}};
        const Band<int> line{Height{17}, layout::amount(std::identity{}, "999", layout::x(0, 41))};
        for (int row = 1; row <= 1000; ++row) {
            report.print(line, row);
            if (report.cancelled()) break;
        }
        // A cancelled report must be finished too, as this is what delivers the pages already
        // printed.
        report.finish();
    });
    clerk.expect_question("Cancela el programa (S/N)?").yes();
    EXPECT_EQ(clerk.caption(), "Prueba (incompleto)");
    EXPECT_TRUE(clerk.sees("Incompleto: sólo las páginas impresas antes de cancelar"));
    EXPECT_EQ(clerk.active_window()->findChild<QSpinBox*>()->maximum(), 2);
    // Its buttons all stand in the toolbar, none pushed out of it by the notice.
    const auto* more = clerk.active_window()->findChild<QToolButton*>("qt_toolbar_ext_button");
    EXPECT_TRUE(!more || more->isHidden());
    EXPECT_EQ(clerk.status(), "Programa cancelado por el usuario");
    clerk.esc();
    EXPECT_EQ(clerk.status(), "Programa cancelado por el usuario");
}

}  // namespace
}  // namespace qev
