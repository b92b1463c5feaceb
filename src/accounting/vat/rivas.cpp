// Lists the VAT codes with their posting items and rates.
#include "accounting/vat/posting_items.h"
#include "platform/printing/report.h"
#include "platform/tables/database.h"
#include "schema/chart.h"
#include "schema/vat.h"

namespace qev::own {
namespace {

using namespace layout;

// Adds the looked-up names to the stored row, so that one band can print both through member
// pointers.
struct ItemLine : Ivas2 {
    Text item_name;
    Text heading_name;
};

// The name of the last posting item is the fallback, replaced when a code matches: "IV" gives "IVA
// VENTAS".
ItemLine line_of(Database& db, const Ivas2& item) {
    ItemLine line{item, posting_items.back().name};
    for (const PostingItem& kind : posting_items) {
        if (item.itemiva == kind.code) line.item_name = kind.name;
    }
    // The heading is reached through the account. Without the account the name stays empty, and an
    // account whose heading is not found gets the name of a blank row.
    if (const auto account = db.find(imputa, item.cod_imputa)) {
        line.heading_name = db.find_or_blank(rubros, account->cod_rubro).nom_rubro;
    }
    return line;
}

const Band<> header{
    Height{146},
    box(x(5, 750).y(5, 89)),
    text(Run::company, x(14, 253).y(16), arial_bold(9)),
    label("QEV", x(14, 34).y(39)),
    label("Reporte de IVAS", x(14, 105).y(64)),
    label("Fecha:", x(624, 660).y(16)),
    text(Run::date, x(673, 728).y(16)),
    label("Hora:", x(624, 653).y(39)),
    text(Run::time, x(673, 728).y(39)),
    label("Página:", x(624, 665).y(64)),
    amount(Run::page, "999999", x(687, 728).y(64)),

    box(x(5, 750).y(94, 138)),
    label("Tipo de IVA", x(14, 76).y(111)),
    label("Item", x(130, 154).y(111)),
    label("Rubro", x(261, 294).y(111)),
    label("XOG", x(539, 557).y(111)),
    label("%COFIS", x(597, 639).y(111)),
    label("%IVA", x(663, 690).y(111)),
    label("Total", x(714, 741).y(111)),
};

// It shares the line of the code's first item or rate.
const Band<Ivas> code_line{
    Height{.advance = 0, .room = 18},
    amount(&Ivas::cod_iva, "999", x(14, 34)),
    text(&Ivas::des_res_iv, x(46, 115), courier_bold(9)),
};

// Gives a code its own line when it has neither items nor rates.
const Band<> empty_line{Height{18}};

const Band<ItemLine> item_line{
    Height{18},
    text(&ItemLine::itemiva, x(130, 143)),
    text(&ItemLine::item_name, x(154, 244), courier_bold(9)),
    amount(&ItemLine::cod_imputa, "9999.99", x(261, 309)),
    text(&ItemLine::heading_name, x(318, 527)),
    text(&ItemLine::tipoxog, x(539, 552)),
    text(&ItemLine::ctaxog, x(565, 606)),
};

const Band<Ivahis> rate_line{
    Height{26},
    text(&Ivahis::ivafchvig, x(513, 582).y(3)),
    amount(&Ivahis::ivapct1, "999.99", x(598, 639).y(3)),
    amount(&Ivahis::ivapct2, "999.99", x(656, 697).y(3)),
    amount(&Ivahis::ivapor, "99.99", x(714, 748).y(3)),
};

}  // namespace

// For each code, reads its items and rates, then prints the code, the items and the rates in that
// order. Two items and one rate take 18 + 18 + 26 = 62 in height.
void rivas(Workstation& ws, Output output) {
    Report report{ws, {"Ivas", output}};
    report.head_pages_with(header);
    for (const Ivas& code : ws.db.walk(ivas)) {
        std::vector<ItemLine> items;
        for (const Ivas2& item : ws.db.walk(ivas2).matching(code.cod_iva)) items.push_back(line_of(ws.db, item));
        const std::vector<Ivahis> rates = ws.db.walk(ivahis).matching(code.cod_iva).all();

        // This band advances by 0, so the next one prints beside it. Its room of 18 matches the
        // height of an item line.
        report.print(code_line, code);
        report.print_all(item_line, items);
        report.print_all(rate_line, rates);
        // Without this line nothing would move the paper on, and the next code would print over
        // this one.
        if (items.empty() && rates.empty()) report.print(empty_line);
        // Asked after a whole code has been printed. It breaks instead of returning so that
        // `finish` still runs.
        if (report.cancelled()) break;
    }
    report.finish();
}

}  // namespace qev::own
