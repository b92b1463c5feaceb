#include "platform/screens/widgets/look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

namespace qev {
namespace {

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

// Qt's own Spanish is Spain's: here a file is an "archivo", never a "fichero".
class OurSpanish final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        return text.replace("fichero", "archivo").replace("Fichero", "Archivo");
    }
};

QPalette light_palette() {
    QPalette palette{QColor{"#eceef1"}, QColor{"#f3f4f6"}};
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor{"#f4f7fa"});
    palette.setColor(QPalette::Highlight, QColor{"#2f6fb2"});
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor{"#9aa3ad"});
    // A screen that waits under a question must stay readable: the question is about what it shows.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, QColor{"#16202a"});
        palette.setColor(QPalette::Disabled, role, QColor{"#4d5863"});
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor{"#8fa6bf"});
    return palette;
}

}  // namespace

void apply_look() {
    if (!qApp->styleSheet().isEmpty()) return;
    QLocale::setDefault(QLocale{QLocale::Spanish, QLocale::Uruguay});
    auto* spanish = new OurSpanish{qApp};
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(spanish);
    }
    QApplication::setStyle("Fusion");
    QApplication::setPalette(light_palette());
    QApplication::setFont(QFont{"Liberation Sans", 10});
    qApp->setStyleSheet(style_sheet);
}

}  // namespace qev
