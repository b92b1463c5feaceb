/*
 * Gives the whole application its style, colours, font and language through apply_look(), which
 * runs its steps once. Two objects stay behind and are called by Qt from then on: a translator
 * that adds to and adjusts Qt's Spanish, and a system locale that writes dates and times in the
 * program's format. The style sheet and the palette share the work, the first for widgets with
 * certain object names and the second for the rest.
 */
#include "platform/screens/widgets/look.h"

#include <array>
#include <cstring>
#include <private/qlocale_p.h>

#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

#include "platform/core/clock.h"

namespace qev {
namespace {

// The rules go by object name, so a widget gets its look through setObjectName(), as the labels of
// the header band do with "company" and "heading". The title bar also depends on a property,
// active; Qt does not apply such a rule again by itself when the property changes, so the widget
// has to be polished anew.
constexpr auto style_sheet = R"(
    #workspace { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #64809c, stop: 1 #364a5e); }
    #window { background: #f3f4f6; border: 1px solid #26384a; }
    #title { background: #8794a1; }
    #title[active="true"] { background: #26384a; }
    #title QLabel { color: white; font-weight: bold; }
    #title QToolButton { color: white; border: none; font-size: 13pt; padding: 0 6px; }
    #title QToolButton:hover { background: #b23b3b; }
    #band { background: #dbe5f0; border-bottom: 1px solid #b4c3d4; }
    #band QLabel { color: #26384a; }
    #company { font-size: 13pt; font-weight: bold; }
    #heading { color: #26384a; font-weight: bold; }
    #footer { color: #6b7683; font-size: 8pt; }
)";

// The texts of the print dialog that Qt's own Spanish lacks, by their context and source.
constexpr std::array<std::array<const char*, 3>, 16> missing_from_qt{{
    {"QPrintSettingsOutput", "Pages", "Páginas"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara"},
    {"QPrintSettingsOutput", "Off", "No"},
    {"QPrintSettingsOutput", "Long side binding", "Encuadernado por el lado largo"},
    {"QPrintSettingsOutput", "Short side binding", "Encuadernado por el lado corto"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Páginas o intervalos separados por comas; un intervalo es dos números separados por un guion. Por ejemplo: "
     "3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
    {"QPrintDialog", "Invalid Pages Definition", "Páginas mal indicadas"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and "
     "make sure ranges do not intersect with each other.",
     "%1 no está bien escrito. Separe las páginas y los intervalos con ',', dé cada intervalo con '-', y que ningún "
     "intervalo se superponga con otro."},
    {"QPrintDialog", "Duplex Settings Conflicts", "Opciones de doble cara en conflicto"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "Hay conflictos en las opciones de doble cara. ¿Desea corregirlos?"},
    {"QPrintDialog", "There are conflicts in some options. Please fix them.",
     "Hay conflictos en algunas opciones. Corríjalos."},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "Conflictos en la configuración de la página"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "Hay conflictos en las opciones de la página. ¿Desea corregirlos?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Conflictos en las opciones avanzadas"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "Hay conflictos en algunas opciones avanzadas. ¿Desea corregirlos?"},
    {"QPrintPropertiesWidget", "Advanced", "Avanzadas"},
}};

// Qt's own Spanish is Spain's: here a file is an "archivo", never a "fichero". What it lacks is said here.
class OurSpanish final : public QTranslator {
public:
    using QTranslator::QTranslator;

    // Qt's own translation comes first, then the table above, and the change of words is made
    // last, on either. It works inside words too: "ficheros" becomes "archivos". A text found in
    // neither place comes back empty, which means no translation.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        if (text.isEmpty()) text = ours(context, source);
        return text.replace("fichero", "archivo").replace("Fichero", "Archivo");
    }

private:
    static QString ours(const char* context, const char* source) {
        // Context and English text must both match to the letter, so the same English under
        // another context is not translated here. The disambiguation plays no part.
        for (const auto& [of, english, spanish] : missing_from_qt)
            if (std::strcmp(of, context) == 0 && std::strcmp(english, source) == 0) return QString::fromUtf8(spanish);
        return {};
    }
};

// The toolkit writes some dates by the locale that the environment names, whatever the program's own: the file
// dialogs' "Última modificación", for one, in English under LANG=C.UTF-8, or as 1/1/27. They are written as the
// program writes its dates and times, dd/mm/yyyy and hh:mm:ss, the short form without the seconds; the rest is left
// to the environment's locale.
class DatesOfTheProgram final : public QSystemLocale {
public:
    // Qt asks here for one item of the system's locale at a time. For 5 March 2027 at 14:07:09 the
    // long date and time is 05/03/2027 14:07:09 and the short one 05/03/2027 14:07. Dates have a
    // single form, so long and short share a case.
    QVariant query(QueryType type, QVariant in) const override {
        switch (type) {
        case DateToStringLong:
        case DateToStringShort: return date_text(in.toDate());
        case TimeToStringLong: return time_text(in.toTime(), true);
        case TimeToStringShort: return time_text(in.toTime(), false);
        case DateTimeToStringLong:
        case DateTimeToStringShort: {
            const QDateTime moment = in.toDateTime();
            return date_text(moment.date()) + u' ' + time_text(moment.time(), type == DateTimeToStringLong);
        }
        default: return QSystemLocale::query(type, std::move(in));
        }
    }

private:
    static Text date_text(QDate date) {
        return date_to_long_text(date_from_ymd(date.year(), date.month(), date.day()));
    }
    static Text time_text(QTime time, bool with_seconds) {
        // The time is counted in milliseconds from midnight and written by Moment, as elsewhere in
        // the program. Cutting to five characters turns 09:05:30 into 09:05, which relies on hours
        // of two digits.
        const Text text = Moment{{}, std::chrono::milliseconds{time.msecsSinceStartOfDay()}}.time_text();
        return with_seconds ? text : text.left(5);
    }
};

QPalette light_palette() {
    // From these two colours, button and window, QPalette works out the remaining roles; the lines
    // below replace those that should differ.
    QPalette palette{QColor{"#eceef1"}, QColor{"#f3f4f6"}};
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor{"#f4f7fa"});
    palette.setColor(QPalette::Highlight, QColor{"#2f6fb2"});
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor{"#9aa3ad"});
    // A screen that waits under a question must stay readable: the question is about what it shows.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        // Without a group, setColor() sets the role for active, inactive and disabled widgets
        // alike. The disabled colour must therefore come second, or it would be overwritten. The
        // same goes for the highlight.
        palette.setColor(role, QColor{"#16202a"});
        palette.setColor(QPalette::Disabled, role, QColor{"#4d5863"});
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor{"#8fa6bf"});
    return palette;
}

}  // namespace

void apply_look() {
    // A style sheet already in place marks the look as applied, which is why it is set last.
    // Without this check a second call would install another translator. The QApplication must
    // exist by now.
    if (!qApp->styleSheet().isEmpty()) return;
    QLocale::setDefault(QLocale{QLocale::Spanish, QLocale::Uruguay});
    // Constructing a QSystemLocale makes it the one Qt asks, and destroying it ends that, so it is
    // static and lives until the program exits.
    static const DatesOfTheProgram dates;
    auto* spanish = new OurSpanish{qApp};
    // If Qt's Spanish file cannot be loaded, the translator is not installed, and the texts of the
    // table above go unused as well. It belongs to qApp either way.
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(spanish);
    }
    QApplication::setStyle("Fusion");
    QApplication::setPalette(light_palette());
    QApplication::setFont(QFont{"Liberation Sans", 10});
    qApp->setStyleSheet(style_sheet);
}

}  // namespace qev
