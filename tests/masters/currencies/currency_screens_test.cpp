// The screens of currencies and exchange rates.
#include <QLabel>

#include "programs/currencies.h"
#include "schema/currencies.h"
#include "support/screen_words.h"

namespace qev {
namespace {

class Currencies : public testing::Test {
protected:
    Currencies() { set_up(clerk.ws); }

    // A missing rate yields a blank record instead of an error, so this alone cannot tell a
    // missing row from a blank rate; tests that care use exists.
    Decimal dollar_on(Date day) { return clerk.db.find_or_blank(cotiza, dollar_currency, day).imp_cotiz; }
    // Recognises the light by the picture name in a label's accessible name, searching the active
    // window at any depth.
    bool light_is_green() {
        return std::ranges::any_of(clerk.active_window()->findChildren<QLabel*>(),
                                   [](QLabel* label) { return label->accessibleName() == "error3.bmp"; });
    }

    Clerk clerk;
    // Declared after clerk because it is initialised from it. It is read once, so it keeps the
    // starting day even when a test moves the clock.
    const Date today = clerk.ws.today();
};

TEST_F(Currencies, TheListAddsACurrencyAndRefusesRatesWhereThereAreNone) {
    clerk.db.insert_all(moneda, {{90, "", "Ur", "I"}, {95, "", "", "?"}, {96, "", "REAL", "A"}});
    clerk.launch("wmonedas").key("F6").type("3\teuros\tEUR\t\t\t0.25\t\n");
    // Rows run by code: 1, 2, 3, 90, 95, 96. The unknown quotation letter "?" of currency 95 shows
    // as a blank.
    EXPECT_EQ(clerk.column(3), (Row{"Cotización", "Cotización", "Cotización", "Indice o Tasa", "", "Arbitraje"}));
    // Currency 4 does not exist, so pdifmon leaves the caller's 9 alone; for currency 3 it returns
    // the 0.25 typed above.
    Decimal tolerance = 9;
    pdifmon(clerk.ws, 4, tolerance);
    EXPECT_EQ(tolerance, 9);
    pdifmon(clerk.ws, 3, tolerance);
    EXPECT_EQ(tolerance, 0.25_d);

    // Options go on currencies 1, 90, 95 and 96, and Enter handles them from the top. Currency 1
    // has its own refusal, 90 and 95 both give the range message, and 96 opens the rate form,
    // which rejects a missing rate before taking 7.5. The cursor ends on row 5, the last one
    // handled.
    clerk.click_cell(0, 0).type("2").key("Down", 3).type("3").key("Down").type("2").key("Down").type("3\n");
    clerk.expect_error("No Permite cotización moneda uno");
    for (int twice = 0; twice < 2; ++twice) clerk.expect_error("No Permite cotización rango de monedas 90 a 95");
    clerk.tab().expect_error("La cotización debe ser mayor que cero").fill("Cotización", "7.5").enter();
    EXPECT_EQ(clerk.db.find_or_blank(cotiza, 96, today).imp_cotiz, 7.5_d);
    EXPECT_EQ(clerk.current_row(), 5);
}

// The grid shows every name in capitals; the filter looks at it as stored.
TEST_F(Currencies, TheNameFilterLooksForItsTextInTheNameAsStored) {
    clerk.db.insert_all(moneda, {{3, "", "DOLAR FICTO"}, {4, "", "Dolar Can"}, {5, "", "LIBRA ESTERLINA"}});
    clerk.launch("wmonedas");
    EXPECT_EQ(clerk.column(4), (Row{"PESOS", "DOLARES", "DOLAR FICTO", "DOLAR CAN", "LIBRA ESTERLINA"}));
    // Typed text is matched in capitals against the stored name: "dol" finds DOLARES, while "olar
    // c" misses the mixed-case Dolar Can. A leading space counts, a trailing one does not prevent
    // a match, accents matter, and an empty filter brings the whole list back.
    const std::pair<const char*, Row> cases[] = {
        {"dol", {"2", "3"}}, {"DOLAR F", {"3"}}, {" FICTO", {"3"}},
        {"FICTO ", {"3"}},   {"olar c", {}},     {"ÓLAR", {}},
        {"RA ES", {"5"}},    {" DOLAR", {}},     {"", {"1", "2", "3", "4", "5"}},
    };
    for (const auto& [filter, codes] : cases) {
        SCOPED_TRACE(filter);
        EXPECT_EQ(clerk.fill("Nombre : :", filter).key("F5").column(1), codes);
    }
}

TEST_F(Currencies, RatesAreAddedChangedAndDeletedLatestFirst) {
    clerk.db.insert_all(cotiza, {{2, today - 3, 40}, {3, today, 45}});
    // The date field is passed with Tab, so the new rate takes the proposed day, today. The rate
    // of currency 3 must stay out of the list.
    clerk.run([&] { wcotizax(clerk.ws, dollar_currency); }).key("F6").type("\t41.25\n");
    EXPECT_EQ(clerk.rows(), (Rows{{"", "16/03/2026", "Lunes", "41.2500"}, {"", "13/03/2026", "Viernes", "40.0000"}}));
    clerk.key("F6").tab().expect_error("Ya existe el registro").esc();

    // Both marks run on one Enter in row order: 42 goes into the edit form of today's rate first,
    // and the question about the older one follows.
    clerk.click_cell(0, 0).type("1").key("Down").type("6\n").type("42\n").expect_question(really_delete).yes().esc();
    EXPECT_EQ(dollar_on(today), 42);
    EXPECT_FALSE(clerk.db.exists(cotiza, 2, today - 3));

    clerk.launch("tdaycot").key("Down").enter().type("43\n");
    EXPECT_EQ(dollar_on(today), 43);
    // A currency passed by the caller cannot be corrected in the form, so an unknown one is
    // reported and the form closes.
    clerk.run([&] { tdaycot(clerk.ws, 8, today); }).expect_error("No existe Moneda.");
    EXPECT_EQ(clerk.caption(), "");
}

TEST_F(Currencies, NotesAndCoinsAreAddedAndNeverRenamed) {
    clerk.launch("tcambio").type("8\t").expect_error("No existe Moneda.").fill("Moneda", "1");
    // A value of 0 is accepted but a negative one is not. The last pair, 1 and 50, repeats the
    // first row, so two rows are stored, not three.
    clerk.type("\t-5\t").expect_error("Campo Valor fuera del rango").fill("VALOR", "50").type("\t2\t0\t1\t50\t");
    EXPECT_EQ(clerk.db.rows(cammon).count(), 2);

    // Currency and value together identify a row. Typing 20 over 50 therefore adds a row for 20
    // and keeps the one for 50.
    clerk.click_cell(0, 2).type("20").confirm();
    EXPECT_EQ(clerk.rows(),
              (Rows{{"1", "PESOS", "50.00"}, {"2", "DOLARES", "0.00"}, {"1", "PESOS", "20.00"}, {"", "", ""}}));

    // Deletion goes by the stored row, not by what has been typed over it: 50 is removed although
    // the cell reads 20.
    clerk.click_cell(0, 2).type("20").press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(cammon, 1, 50));
    EXPECT_TRUE(clerk.db.exists(cammon, 1, 20));
}

TEST_F(Currencies, TheListingOfRatesCoversTheRangeAndThePeriod) {
    const Date first = start_of_month(today);
    // Both ends of the period count: 40 on the first of the month and 41 today are printed. The
    // day before, the day after and currency 3 each bring a rate that must be absent.
    clerk.db.insert_all(cotiza,
                        {{2, first - 1, 39}, {2, first, 40}, {2, today, 41}, {2, today + 1, 42}, {3, today, 45}});
    clerk.launch("wliscot").tab(4);
    const Printout printout = clerk.printer.last();
    EXPECT_EQ(printout.line_with("40.0000"), "01/03/2026 | Domingo | 40.0000");
    EXPECT_TRUE(printout.contains("41.0000"));
    for (const char* outside : {"39.0000", "42.0000", "45.0000"}) EXPECT_FALSE(printout.contains(outside)) << outside;

    // The Excel button is disabled here, yet the menu entry of that name still opens one file
    // outside the program.
    EXPECT_FALSE(clerk.can_press("Excel"));
    clerk.menu("Excel");
    EXPECT_EQ(clerk.ui.opened_outside.size(), 1U);

    clerk.click("Monedas").key("F4").esc().menu("Archivo").expect_error("Verificar Rango de Monedas");
}

TEST_F(Currencies, TheListingsOfCurrenciesAreOfferedInBothOrders) {
    clerk.launch("wrepomon").press("Pantalla");
    EXPECT_EQ(clerk.printer.last().title(), "Monedas");
    clerk.choose("Orden", "Alfabético").press("Impresora");
    EXPECT_EQ(clerk.printer.last().title(), "Alfabético de Monedas");
}

TEST_F(Currencies, TheLightTurnsGreenForTheOpeningDaysDollarRateAndStays) {
    using std::chrono::seconds;
    // None of these may light the lamp: a zero rate for the opening day, a rate for the next day
    // and a rate in another currency. The clock moves on after the launch to show that the form
    // keeps the day it was opened on.
    clerk.db.insert_all(cotiza, {{2, today, 0}, {2, today + 1, 40}, {3, today, 45}});
    clerk.launch("wwaiting").clock.set(today + 1);
    clerk.wait(seconds{5});
    EXPECT_FALSE(light_is_green());

    clerk.db.update(cotiza, {2, today, 0}, {2, today, 41});
    clerk.wait(seconds{5});
    EXPECT_TRUE(light_is_green());
    // Once green, the light stays so, even when the rates are gone and F5 asks for a refresh.
    clerk.db.rows(cotiza).remove_all();
    clerk.key("F5");
    EXPECT_TRUE(light_is_green());
    EXPECT_EQ(clerk.enter().caption(), "");

    // The clock now stands on the next day, so a new form looks for that day's rate and is green
    // at once, without waiting.
    clerk.db.insert(cotiza, {2, today + 1, 40});
    clerk.launch("wwaiting");
    EXPECT_TRUE(light_is_green());
    EXPECT_EQ(clerk.esc().caption(), "");
}

}  // namespace
}  // namespace qev
