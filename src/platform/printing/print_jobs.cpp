/*
 * Prints a document on paper or saves it as a PDF, page after page, telling the progress and
 * stopping when the user cancels. print_on_paper sets up the printer, asks for one when none is
 * named, and draws through paint_pages. save_as_pdf has write_pdf write a document directly where
 * can_write_directly allows it, and takes any other through the same paint_pages. A cancelled job
 * returns early: the printer's is aborted, and the PDF is not committed.
 */
#include "platform/printing/print_jobs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include "platform/core/failure.h"
#include "platform/exporting/output_file.h"
#include "platform/printing/page_painter.h"
#include "platform/printing/pdf_file.h"

namespace qev {
namespace {

// Often enough to see the pages go by, and seldom enough to cost nothing.
constexpr std::chrono::milliseconds progress_period{200};

// QPageSize describes the upright sheet, so 11 by 8.5 inches is given as 8.5 by 11 and turned by
// the orientation.
void set_paper(QPagedPaintDevice& device, Paper paper) {
    const QSizeF inches = QSizeF(paper.sheet_width, paper.sheet_height) / print_units_per_inch;
    const bool landscape = inches.width() > inches.height();
    device.setPageSize(QPageSize{landscape ? inches.transposed() : inches, QPageSize::Inch});
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The document's own margins, widened where the device cannot reach them.
QRectF reachable_area(const QPagedPaintDevice& device) {
    const QPageLayout sheet = device.pageLayout();
    const QMargins own{Paper::side_margin, Paper::top_margin, Paper::side_margin, Paper::top_margin};
    QPageLayout reach = sheet;
    // Standard mode, set on a copy, tells the device's own margins even while it prints on the
    // full page; the intersection then keeps the wider margin on each side.
    reach.setMode(QPageLayout::StandardMode);
    return sheet.fullRectPixels(print_units_per_inch).marginsRemoved(own) & reach.paintRectPixels(print_units_per_inch);
}

// The status line and Esc while pages are written. Answers false when the user abandons the job. Then, and for the
// pages of a run cut short, the line says that the user cancelled.
class Progress {
public:
    Progress(Ui& ui, const Document& document) : ui_{ui}, document_{document} {
        ui.show_status_message("Imprimiendo...");
    }
    // Runs however the job ends and may replace the status line, so a closing message must be
    // shown after this object is gone.
    ~Progress() {
        if (!cancelled_) ui_.show_status_message(document_.is_cut_short() ? Text{Ui::cancelled_by_user} : Text{});
    }

    bool go_on(int page) {
        if (ui_.check_user_cancel(cancelled_)) return false;
        // The timer is not valid until it is first started, so the first page is told at once.
        if (!told_.isValid() || told_.hasExpired(progress_period.count())) {
            told_.start();
            ui_.show_status_message(Text{"Página %1 de %2"}.arg(page).arg(document_.page_count()));
        }
        return true;
    }

private:
    Ui& ui_;
    const Document& document_;
    bool cancelled_ = false;
    QElapsedTimer told_;
};

bool paint_pages(Ui& ui, const Document& document, QPagedPaintDevice& device, QPainter& painter) {
    Progress progress{ui, document};
    PageReplay replay;
    const double scale = static_cast<double>(device.logicalDpiX()) / print_units_per_inch;
    painter.scale(scale, scale);
    const QPageRanges wanted = device.pageRanges();
    bool first = true;
    for (int page = 1; page <= document.page_count(); ++page) {
        if (!wanted.isEmpty() && !wanted.contains(page)) continue;
        if (!progress.go_on(page)) return false;
        // No new sheet is asked for before the first page drawn, be it page 1 or the 3 of a range
        // 3 to 5, nor after the last one.
        require(std::exchange(first, false) || device.newPage(), "No se pudo continuar la impresión");
        replay.paint(painter, document, document.page(page), reachable_area(device));
    }
    return true;
}

bool ask_for_printer(QPrinter& printer, int page_count) {
    require(qobject_cast<QApplication*>(QCoreApplication::instance()), "No hay pantalla donde elegir la impresora");
    return print_dialog(printer, page_count)->exec() == QDialog::Accepted;
}

Text file_name_for(const Document& document) {
    // Characters that Windows bars from file names become blanks, and runs of blanks shrink to
    // one: "Ventas 01/02: total" gives "Ventas 01 02 total.pdf".
    return document.shown_title().replace(QRegularExpression{R"([\\/:*?"<>|])"}, " ").simplified() + ".pdf";
}

}  // namespace

void print_on_paper(Ui& ui, const Document& document, const Text& printer_name) {
    const bool named = !is_blank(printer_name);
    const QPrinterInfo chosen = named ? QPrinterInfo::printerInfo(printer_name) : QPrinterInfo::defaultPrinter();
    require(!named || !chosen.isNull(), "No existe la impresora " + printer_name);

    QPrinter printer{chosen, QPrinter::HighResolution};
    // Without a printer the toolkit's printer writes a PDF, to a file that its dialog would have the clerk choose.
    require(printer.outputFormat() == QPrinter::NativeFormat,
            "No hay impresoras instaladas. Para guardar el informe en PDF, véalo en pantalla y use Guardar PDF "
            "(Ctrl+S).");
    printer.setDocName(document.shown_title());
    set_paper(printer, document.paper());
    if (!named && !ask_for_printer(printer, document.page_count())) return;
    // Puts the painter's origin at the corner of the sheet, from which reachable_area counts;
    // otherwise the device's margin would be added to it.
    printer.setFullPage(true);

    QPainter painter;
    require(painter.begin(&printer), "No se pudo iniciar la impresión");
    if (!paint_pages(ui, document, printer, painter)) {
        printer.abort();
        return;
    }
    // end comes first because it closes the job; the state read after it covers the last page too.
    require(painter.end() && printer.printerState() != QPrinter::Error, "No se pudo completar la impresión");
}

std::unique_ptr<QPrintDialog> print_dialog(QPrinter& printer, int page_count) {
    auto dialog = std::make_unique<QPrintDialog>(&printer, QApplication::activeWindow());
    dialog->setWindowTitle("Imprimir");
    // Its PDF would go over whatever file its own file dialog chose, the company's included: files are written only by
    // the program's own way, which the preview's "Guardar PDF" takes.
    dialog->setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog->setMinMax(1, page_count);
    return dialog;
}

void save_as_pdf(Ui& ui, const Settings& settings, const Document& document) {
    const Text chosen =
        ui.choose_file({FileRequest::Purpose::save, "Guardar como PDF", file_name_for(document), "PDF (*.pdf)"});
    const Text path = with_extension(ui, chosen, "pdf");
    if (is_blank(path)) return;

    OutputFile file{settings, path};
    const auto keep = [&] {
        file.commit();
        ui.show_status_message((document.is_cut_short() ? "PDF incompleto guardado en " : "PDF guardado en ") + path);
    };
    if (can_write_directly(document)) {
        // A scope of its own ends Progress before keep runs, whose message its destructor would
        // otherwise replace.
        const bool written = [&] {
            Progress progress{ui, document};
            return write_pdf(document, file.device(), [&](int page) { return progress.go_on(page); });
        }();
        if (written) keep();
        return;
    }
    QPdfWriter pdf{&file.device()};
    pdf.setTitle(document.shown_title());
    pdf.setCreator("QEV");
    set_paper(pdf, document.paper());
    // Without margins the painter starts at the corner of the sheet, as setFullPage has it on
    // paper.
    pdf.setPageMargins({});

    QPainter painter;
    require(painter.begin(&pdf), "No se pudo iniciar el PDF");
    if (!paint_pages(ui, document, pdf, painter)) return;
    // QPdfWriter completes the file only when painting ends, so this must come before the commit
    // in keep.
    painter.end();
    keep();
}

}  // namespace qev
