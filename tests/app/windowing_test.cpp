// The platform that QEV's windows open on.
#include "app/windowing.h"

#include <gmock/gmock.h>

#include <QProcessEnvironment>
#include <QScopeGuard>

namespace qev {
namespace {

// Where X is offered and the user names no platform, X is named to the toolkit among its arguments, and the
// environment that the programs QEV starts inherit stays as the desktop gave it; a platform that the user names is
// left to the toolkit.
TEST(Windowing, XIsNamedAmongTheToolkitsArgumentsAndTheEnvironmentStaysAsItWas) {
    const QByteArray display = qgetenv("DISPLAY"), platform = qgetenv("QT_QPA_PLATFORM");
    const auto restoring = qScopeGuard([&] {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", platform);
    });
    struct Case {
        const char* display;
        const char* platform;
        std::vector<std::string> added;
    };
    for (const Case& tried : {Case{":7", "", {"-platform", "xcb"}}, Case{":7", "wayland", {}}, Case{"", "", {}},
                              Case{"", "offscreen", {}}}) {
        SCOPED_TRACE(std::string{tried.display} + " " + tried.platform);
        qputenv("DISPLAY", tried.display);
        qputenv("QT_QPA_PLATFORM", tried.platform);
        static char program[] = "qev";
        std::vector<char*> arguments{program};
        EXPECT_EQ(choose_platform(arguments), tried.platform);
        EXPECT_EQ(std::vector<std::string>(arguments.begin() + 1, arguments.end()), tried.added);
        EXPECT_EQ(QProcessEnvironment::systemEnvironment().value("QT_QPA_PLATFORM"), tried.platform);
    }
}

}  // namespace
}  // namespace qev
