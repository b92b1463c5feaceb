#include <QApplication>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTimer>

#include "platform/core/settings.h"
#include "platform/printing/document.h"
#include "platform/printing/printer.h"
#include "support/outside_tool.h"
#include "support/scripted_ui.h"
#include "support/test_folder.h"

namespace qev {
namespace {

struct Pdf : testing::Test {
    TestFolder folder{TestFolder::Tables::none};
    Settings settings{folder.path()};
    ScriptedUi ui;
    std::shared_ptr<Document> document = std::make_shared<Document>("Diario 1/2", a4);

    Pdf() { document->start_page(); }

    void save(const Text& path) {
        ui.will_choose(path);
        system_printer(ui, settings)->deliver(document, Output::file, {});
    }

    struct Span {
        double left, right;
    };
    // Where a reader of the PDF finds a word, in print units from the edge of the sheet.
    Span span_of(const Text& word) {
        const Text words = output_of_tool("pdftotext", {"-bbox", folder.path_of("a.pdf"), "-"});
        const auto found =
            QRegularExpression{R"re(xMin="([\d.]+)".*xMax="([\d.]+)".*>\Q)re" + word + R"(\E<)"}.match(words);
        EXPECT_TRUE(found.hasMatch()) << words.toStdString();
        return {found.captured(1).toDouble() * 96 / 72, found.captured(2).toDouble() * 96 / 72};
    }
};

TEST_F(Pdf, TextsAreWholeSearchableAndInTheirBoxes) {
    document->add({.left = 78, .top = 10, .right = 182}, "QUINCE_LETRAS_Ñ");
    document->add({.align = Align::right, .left = 300, .top = 40, .right = 380}, "123456,789.50");
    document->start_page();
    document->add({.font = {Font::Face::arial, 9, true}, .left = 20, .right = 20}, "Verificación");
    save(folder.path_of("a"));

    EXPECT_EQ(ui.file_requests.at(0).suggestion, "Diario 1 2.pdf");
    EXPECT_NEAR(span_of("QUINCE_LETRAS_Ñ").left, Paper::side_margin + 78, 1);
    EXPECT_NEAR(span_of("QUINCE_LETRAS_Ñ").right, Paper::side_margin + 182, 2);
    EXPECT_NEAR(span_of("123456,789.50").left, Paper::side_margin + 300, 4);
    EXPECT_NEAR(span_of("123456,789.50").right, Paper::side_margin + 380, 1);
    EXPECT_NEAR(span_of("Verificación").left, Paper::side_margin + 20, 1);
    const Text facts = output_of_tool("pdfinfo", {folder.path_of("a.pdf")}).simplified();
    EXPECT_TRUE(facts.contains("Pages: 2 ") && facts.contains("(A4)")) << facts.toStdString();
}

// The pages of a run that the user cut short are written as printed, under a title and a name that say so, and the
// status line says so too; the pages of a whole run, as they are.
TEST_F(Pdf, OfARunCutShortIsNamedSo) {
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut);
        if (cut) document->cut_short();
        save(folder.path_of("a.pdf"));
        const Text title = cut ? "Diario 1/2 (incompleto)" : "Diario 1/2";
        EXPECT_EQ(ui.file_requests.back().suggestion, cut ? "Diario 1 2 (incompleto).pdf" : "Diario 1 2.pdf");
        const Text facts = output_of_tool("pdfinfo", {folder.path_of("a.pdf")}).simplified();
        EXPECT_TRUE(facts.contains("Title: " + title + " Creator:")) << facts.toStdString();
        EXPECT_EQ(ui.status_messages.back(),
                  (cut ? "PDF incompleto guardado en " : "PDF guardado en ") + folder.path_of("a.pdf"));
    }
}

// Such texts take another way to the file, which places them alike.
TEST_F(Pdf, TextsBeyondTheWesternLettersAreInTheirBoxesToo) {
    document->add({.left = 78, .top = 10, .right = 182}, "Łódź_€_Ω");
    document->add({.align = Align::right, .left = 300, .top = 40, .right = 380}, "123456,789.50");
    save(folder.path_of("a.pdf"));

    EXPECT_NEAR(span_of("Łódź_€_Ω").left, Paper::side_margin + 78, 1);
    EXPECT_NEAR(span_of("123456,789.50").left, Paper::side_margin + 300, 4);
    EXPECT_NEAR(span_of("123456,789.50").right, Paper::side_margin + 380, 1);
}

TEST_F(Pdf, APageTooWideIsReducedNotClipped) {
    document->add({.align = Align::right, .left = 900, .right = 1000}, "BORDE");
    save(folder.path_of("a.pdf"));
    EXPECT_NEAR(span_of("BORDE").right, a4.sheet_width - Paper::side_margin, 1.5);
}

TEST_F(Pdf, FailuresAreToldAndCancelsAreNot) {
    save("");
    EXPECT_TRUE(failure_of([&] { save(folder.path_of("no/a.pdf")); }).startsWith("No se pudo escribir el archivo"));
    EXPECT_EQ(failure_of([&] { system_printer(ui, settings)->deliver(document, Output::printer, "Ninguna"); }),
              "No existe la impresora Ninguna");

    // Nor is one written over a file of the company, through a link that ends as asked.
    folder.write("qev.sqlite", "empresa");
    ASSERT_TRUE(QFile::link(folder.path_of("qev.sqlite"), folder.path_of("b.pdf")));
    EXPECT_EQ(failure_of([&] { save(folder.path_of("b.pdf")); }),
              "No se puede escribir en " + folder.path_of("b.pdf") +
                  ": reemplazaría qev.sqlite, un archivo de la empresa. Elija otro nombre.");
    EXPECT_EQ(folder.read("qev.sqlite"), "empresa");

    folder.write("a.pdf", "anterior");
    ui.on_escape_poll = [] { return true; };
    ui.expect_box("Cancela el programa (S/N)?", Answer::yes);
    save(folder.path_of("a.pdf"));
    EXPECT_EQ(folder.read("a.pdf"), "anterior");
    EXPECT_EQ(ui.status_messages.back(), "Programa cancelado por el usuario");
}

// The toolkit's print dialog would write its PDF over whatever file the clerk chose in it, the company's included,
// asked nothing: it offers no file, and a clerk with no printer is sent to the preview, which saves a PDF as every file
// is written.
TEST_F(Pdf, APrintoutOnPaperOffersNoFile) {
    int dialogs = 0;
    bool offers_a_file = false;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            ++dialogs;
            offers_a_file = dialog->testOption(QAbstractPrintDialog::PrintToFile);
            dialog->reject();
        }
    });
    answering.start(0);
    const auto refusal = failure_of([&] { system_printer(ui, settings)->deliver(document, Output::printer, {}); });
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(refusal,
                  "No hay impresoras instaladas. Para guardar el informe en PDF, véalo en pantalla y use "
                  "Guardar PDF (Ctrl+S).");
        EXPECT_EQ(dialogs, 0);
    } else {
        EXPECT_EQ(dialogs, 1);
        EXPECT_FALSE(offers_a_file);
    }
}

}  // namespace
}  // namespace qev
