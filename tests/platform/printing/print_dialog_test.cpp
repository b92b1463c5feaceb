// The toolkit's print dialog, as the program shows it.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>

#include "platform/printing/print_jobs.h"
#include "platform/screens/widgets/look.h"

namespace qev {
namespace {

// Every text that the dialog shows, with its tooltips.
QStringList texts_of(const QWidget& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->toolTip().isEmpty()) texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) texts << group->title();
        if (const auto* list = qobject_cast<const QComboBox*>(widget))
            for (int at = 0; at < list->count(); ++at) texts << list->itemText(at);
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int at = 0; at < tabs->count(); ++at) texts << tabs->tabText(at);
    }
    texts.removeAll(QString{});
    return texts;
}

// Qt's own Spanish lacks a few of the dialog's texts, among them those of the pages to print, which the program says
// itself; what the toolkit calls a "fichero" is an "archivo".
TEST(PrintDialog, HasATitleAndSpeaksSpanishThroughout) {
    apply_look();
    QPrinter printer;
    const std::unique_ptr<QPrintDialog> dialog = print_dialog(printer, 5);
    dialog->show();
    const QStringList texts = texts_of(*dialog);
    EXPECT_EQ(dialog->windowTitle(), "Imprimir");
    for (const char* spanish : {"Páginas", "Páginas desde", "Impresión a doble cara", "Encuadernado por el lado largo",
                                "Copias:", "&Archivo de salida:"})
        EXPECT_TRUE(texts.contains(spanish)) << spanish;
    for (const char* english : {"Pages", "Double Sided Printing", "Off", "Long side binding", "Short side binding"})
        EXPECT_FALSE(texts.contains(english)) << english;
    EXPECT_FALSE(texts.join(u' ').contains("ichero"));
    // Shown only when the pages typed are wrong.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Invalid Pages Definition"), "Páginas mal indicadas");
}

}  // namespace
}  // namespace qev
