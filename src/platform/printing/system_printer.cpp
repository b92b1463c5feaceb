/*
 * Sends a finished document to the preview, to paper or to a PDF, and lets the user pick among the
 * installed printers. The preview offers the same two jobs as direct delivery, but runs them
 * through keep_busy, which marks the desktop as working meanwhile.
 */
#include <QApplication>
#include <QInputDialog>
#include <QPrinterInfo>
#include <QScopeGuard>

#include "platform/printing/preview.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer.h"
#include "platform/screens/desktop.h"

namespace qev {
namespace {

// Meanwhile the preview takes no keys, and Esc reaches the job.
void keep_busy(Desktop& desktop, const std::function<void()>& job) {
    // The guard stands before the job runs, so the desktop leaves its working state even when the
    // job throws.
    const auto resume = qScopeGuard([&] { desktop.set_working(false); });
    desktop.set_working(true);
    job();
}

class SystemPrinter final : public Printer {
public:
    // Made at start-up, it prepares the preview then rather than at the first report.
    SystemPrinter(Ui& ui, const Settings& settings) : ui_{ui}, settings_{settings} { Preview::prepare(ui_); }

    void deliver(std::shared_ptr<const Document> document, Output output, const Text& printer_name) override {
        switch (output) {
        case Output::screen: return preview(*document, printer_name);
        case Output::printer: return print_on_paper(ui_, *document, printer_name);
        case Output::file: return save_as_pdf(ui_, settings_, *document);
        }
    }

    std::vector<Text> installed_printers() const override {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        return {names.begin(), names.end()};
    }

    Text choose_printer() override {
        // Comes before the dialog is built, so that the failure is raised before any widget
        // exists.
        ui_.desktop();  // fails where there is no display
        const QStringList names = QPrinterInfo::availablePrinterNames();
        require(!names.isEmpty(), "No hay impresoras instaladas");
        QInputDialog dialog{QApplication::activeWindow()};
        dialog.setWindowTitle("Impresoras");
        dialog.setLabelText("Elija la impresora:");
        dialog.setOkButtonText("Elegir");
        dialog.setCancelButtonText("Cancelar");
        dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
        dialog.setComboBoxItems(names);
        // The system's default printer is proposed; the name is blank when there is none.
        dialog.setTextValue(QPrinterInfo::defaultPrinterName());
        return dialog.exec() == QDialog::Accepted ? dialog.textValue() : Text{};
    }

private:
    // Both callbacks hold references to the document, the printer name and the desktop, which is
    // sound only while this call lasts: the preview is a local and goes with it.
    void preview(const Document& document, const Text& printer_name) {
        Desktop& desktop = ui_.desktop();
        Preview preview{ui_,
                        document,
                        {.print = [&] { keep_busy(desktop, [&] { print_on_paper(ui_, document, printer_name); }); },
                         .save = [&] { keep_busy(desktop, [&] { save_as_pdf(ui_, settings_, document); }); }}};
        // A report cancelled midway leaves its words on the status line, and they stay while its
        // pages are on view; for a complete document the line is cleared.
        desktop.run_modal(preview, document.shown_title(),
                          document.is_cut_short() ? Desktop::StatusLine::kept : Desktop::StatusLine::cleared);
    }

    // Held by reference, so both must outlive the printer.
    Ui& ui_;
    const Settings& settings_;
};

}  // namespace

std::unique_ptr<Printer> system_printer(Ui& ui, const Settings& settings) {
    return std::make_unique<SystemPrinter>(ui, settings);
}

}  // namespace qev
