#include <QApplication>
#include <QInputDialog>
#include <QPrinterInfo>

#include "platform/printing/print_jobs.h"
#include "platform/printing/printer.h"

namespace qev {
namespace {

class SystemPrinter final : public Printer {
public:
    explicit SystemPrinter(Ui& ui) : ui_{ui} {}

    void deliver(std::shared_ptr<const Document> document, Output output, const Text& printer_name) override {
        switch (output) {
        case Output::screen: return preview(*document, printer_name);
        case Output::printer: return print_on_paper(ui_, *document, printer_name);
        case Output::file: return save_as_pdf(ui_, *document);
        }
    }

    std::vector<Text> installed_printers() const override {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        return {names.begin(), names.end()};
    }

    Text choose_printer() override {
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
        dialog.setTextValue(QPrinterInfo::defaultPrinterName());
        return dialog.exec() == QDialog::Accepted ? dialog.textValue() : Text{};
    }

private:
    void preview(const Document&, const Text&) { refuse("La vista previa no está disponible"); }

    Ui& ui_;
};

}  // namespace

std::unique_ptr<Printer> system_printer(Ui& ui) {
    return std::make_unique<SystemPrinter>(ui);
}

}  // namespace qev
