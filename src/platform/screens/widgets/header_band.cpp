/*
 * Builds the band at the top of a screen from labels, with a small table of user, workstation,
 * branch and date when the screen has a login header. The texts are copied once, when the band is
 * made. Later refresh_header_band() renews just the date, and finds its label by the accessible
 * name that context_layout() made from "band " and the caption, so the two must agree on it.
 */
#include "platform/screens/widgets/header_band.h"

#include <QGridLayout>
#include <QLabel>

#include "platform/screens/screen.h"
#include "platform/screens/widgets/window.h"

namespace qev {
namespace {

QLayout* context_layout(const Screen& screen) {
    const LoginContext& who = screen.context();
    const struct {
        const char* label;
        Text value;
        const char* tooltip;
    } items[] = {{"Usuario", who.user_name,
                  screen.options().qev_as_a_word ? "Nombre de Usuario para Qev" : "Nombre de Usuario para QEV"},
                 {"Puesto", who.workstation, "Nombre de la Estación de Trabajo"},
                 {"Sucursal", cut(who.branch_name, 15), "Sucursal Activa"},
                 {"Fecha", date_to_text(screen.workstation().today()), "Fecha del Puesto"}};

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    int place = 0;
    for (const auto& item : items) {
        QLabel* value = plain_label(item.value);
        value->setObjectName("heading");
        value->setAccessibleName(Text{"band "} + item.label);
        value->setToolTip(item.tooltip);
        // Items fill two rows, column by column: the first two use grid columns 0 and 1, the next
        // two columns 3 and 4. Column 2 is the gap between them.
        grid->addWidget(plain_label(item.label), place % 2, place / 2 * 3, Qt::AlignRight);
        grid->addWidget(value, place % 2, place / 2 * 3 + 1);
        ++place;
    }
    grid->setColumnMinimumWidth(2, 8);
    return grid;
}

}  // namespace

QWidget* make_header_band(const Screen& screen, QWidget& parent) {
    const ScreenOptions& options = screen.options();
    const bool titled = options.header != Header::plain;
    if (!titled && options.banner.isEmpty()) return nullptr;

    // On a plain header the banner itself becomes the title. Otherwise it goes below the title, as
    // a second line.
    QLabel* title = plain_label(titled ? in_capitals(screen.context().title) : options.banner);
    title->setObjectName("company");
    title->setAccessibleName("band title");
    if (titled) title->setToolTip("Nombre de la Empresa");
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(title);
    if (titled && !options.banner.isEmpty()) titles->addWidget(plain_label(options.banner.trimmed()));

    auto* band = new QFrame{&parent};
    band->setObjectName("band");
    auto* row = new QHBoxLayout{band};
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(24);
    row->addLayout(titles, 1);
    // The labels were made without a parent; adding their layout to the band's row makes them
    // children of the band, where findChildren() can reach them.
    if (options.header == Header::login) row->addLayout(context_layout(screen));
    return band;
}

void refresh_header_band(const Screen& screen, QWidget& band) {
    for (QLabel* label : band.findChildren<QLabel*>()) {
        if (label->accessibleName() == "band Fecha") label->setText(date_to_text(screen.workstation().today()));
    }
}

}  // namespace qev
