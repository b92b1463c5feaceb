// The robot of the tests, where a test cannot go on.
#include <cstdio>
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QProcess>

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

// A fatal failure of the test's own while a program stands open on the robot's desk ends the test program there, saying
// so, before the program can go on: else the test's body would return, what it lent the program would go, and only then
// would the desk close and have the program go on with what is gone. Failed on purpose in a program of its own.
TEST(Robot, EndsTheTestProgramAtAFatalFailureWhileAProgramIsOpenOnItsDesk) {
    if (qEnvironmentVariableIsSet("QEV_FAILING_ON_PURPOSE")) {
        Clerk clerk;
        struct Lent {
            ~Lent() { std::fputs("the test let go\n", stderr); }
        } lent;
        clerk.run([&] {
            clerk.ws.ui.show_error_box("Uno");
            std::fputs("the program went on\n", stderr);
        });
        FAIL() << "on purpose";
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const Text& name : environment.keys())
        if (name.startsWith("GTEST_")) environment.remove(name);
    environment.insert("QEV_FAILING_ON_PURPOSE", "1");
    QProcess failing;
    failing.setProcessEnvironment(environment);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    failing.start(QCoreApplication::applicationFilePath(),
                  {Text{"--gtest_filter=%1.%2"}.arg(test.test_suite_name(), test.name())});
    ASSERT_TRUE(failing.waitForFinished(-1));
    EXPECT_EQ(failing.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(failing.readAllStandardOutput().toStdString(), testing::HasSubstr("on purpose"));
    const std::string told = failing.readAllStandardError().toStdString();
    EXPECT_THAT(told,
                testing::HasSubstr("[  FAILED  ] Robot.EndsTheTestProgramAtAFatalFailureWhileAProgramIsOpenOnItsDesk "
                                   "ends the tests here, a program still open on the robot's desk, under the box "
                                   "Uno"));
    EXPECT_THAT(told, testing::Not(testing::HasSubstr("the program went on")));
}

}  // namespace
}  // namespace qev
