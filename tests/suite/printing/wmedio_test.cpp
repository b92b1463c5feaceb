/*
 * Runs the medium chooser through a simulated clerk and checks the code it leaves in the caller's
 * text: SCR, PRN or XLS after a choice, nothing after an escape.
 */
#include "platform/core/services.h"
#include "support/clerk.h"

namespace qev {
namespace {

TEST(MediumChooser, OffersExportsOnlyWhenAskedAndAnswersOnlyOnAChoice) {
    Text medium;
    Clerk clerk;
    const auto ask = [&](const char* exportable) -> Clerk& {
        medium.clear();
        // The flag is copied because the keys are pressed after ask has returned, when its
        // parameter is gone.
        return clerk.run([&, exportable] { wmedio(clerk.ws, "Estudios", exportable, medium); });
    };

    ask("N").enter();
    EXPECT_EQ(medium, "SCR");
    ask("N").key("End").confirm();
    EXPECT_EQ(medium, "PRN");
    ask("S").choose("Emitir por", "Archivo").confirm();
    EXPECT_EQ(medium, "XLS");
    ask("S").esc();
    EXPECT_EQ(medium, "");
    EXPECT_EQ(clerk.caption(), "");
}

}  // namespace
}  // namespace qev
