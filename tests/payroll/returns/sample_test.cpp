// The sample company's census codes and limits, worked from the menu's panels.
#include "app/setup.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Loads the sample company into a fresh Clerk and works three panels in turn on that data, with
// Esc closing one before the next is launched.
TEST(SampleReturns, ListTheCodesAndLimitsAndNameTheContact) {
    Clerk clerk;
    set_up(clerk.ws);
    ASSERT_TRUE(load_sample(clerk.ws));
    clerk.launch("wtesycen").fill("Detalle ::", "ventas").click_cell(0, 0);
    EXPECT_EQ(clerk.rows(), (Rows{{"", "103", "COMERCIO Y VENTAS"}}));
    clerk.esc();

    clerk.launch("weyccar").fill("Nombre ::", "chofer").click_cell(0, 0).type("1\n");
    clerk.fill("Hasta Importe", "58000").confirm();
    EXPECT_EQ(clerk.rows(), (Rows{{"", "5", "CHOFER", "27000.00", "58000.00"}}));
    clerk.esc();

    // The contact comes from the sample, so the run gets as far as the program that is not
    // installed.
    clerk.launch("wbpshl").fill("Fecha de Cargo (MMAAAA)", "022026").confirm();
    clerk.expect_error("Programa no instalado: patyrv3");
    EXPECT_EQ(clerk.value("Contacto"), "LAURA SILVEIRA");
}

}  // namespace
}  // namespace qev
