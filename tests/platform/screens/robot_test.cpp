// The robot of the tests, where a test cannot go on.
#include <gmock/gmock.h>

#include "support/clerk.h"

namespace qev {
namespace {

// A step that the robot cannot take fails the test there, naming the box in the way, and the program on the desk ends
// before the test goes on, while what the test lent it is still there: a program ended only after the test, once what
// its stand-ins capture is gone, would use it all the same.
TEST(Robot, EndsTheProgramOnItsDeskWhenAStepCannotBeTaken) {
    const std::pair<const char*, std::function<void(Clerk&)>> steps[]{
        {"not on the screen: Grabar, under the box Uno", [](Clerk& clerk) { clerk.press("Grabar"); }},
        {"not on the screen: Nombre, under the box Uno", [](Clerk& clerk) { (void)clerk.value("Nombre"); }},
        {"unexpected box: Uno", [](Clerk& clerk) { clerk.type("5"); }},
    };
    for (const auto& [told, step] : steps) {
        SCOPED_TRACE(told);
        Clerk clerk;
        std::vector<Text> lent;
        clerk.run([&] {
            clerk.ws.ui.show_error_box("Uno");
            lent.push_back("after the box");
        });
        std::string failure = "(none)";
        try {
            step(clerk);
        } catch (const std::runtime_error& given_up) {
            failure = given_up.what();
        }
        EXPECT_EQ(failure, told);
        EXPECT_THAT(lent, testing::ElementsAre("after the box"));
        EXPECT_FALSE(clerk.box());
    }
}

}  // namespace
}  // namespace qev
