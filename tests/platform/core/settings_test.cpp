#include "platform/core/settings.h"

#include "support/test_folder.h"

namespace qev {
namespace {

TEST(Settings, ReadsAFileWrittenOnAnySystem) {
    const TestFolder folder{TestFolder::Tables::none};
    folder.write("qev.ini", "\xEF\xBB\xBF; sucursal\r\n[Server]\r\n Host = añil \r\n\r\n[otra]\r\nhost=a=b;c\r\n");
    const Settings settings{folder.path()};
    EXPECT_EQ(settings.value("server/HOST"), "añil");
    EXPECT_EQ(settings.value("otra/host"), "a=b;c");
    EXPECT_EQ(settings.value("server/port", "5432"), "5432");
}

TEST(Settings, NamesTheLineThatItCannotRead) {
    const TestFolder folder{TestFolder::Tables::none};
    folder.write("qev.ini", "[server]\n\nhost servidor\n");
    EXPECT_EQ(failure_of([&] { Settings{folder.path()}; }), "No se entiende la línea 3 de qev.ini");
}

TEST(Settings, ReadTheEnvironmentUnlessAValueStandsInForIt) {
    const TestFolder folder{TestFolder::Tables::none};
    Settings settings{folder.path()};
    qputenv("QEV_SETTINGS_TEST", "del proceso");
    EXPECT_EQ(settings.environment("QEV_SETTINGS_TEST"), "del proceso");
    settings.set("environment/QEV_SETTINGS_TEST", "de la prueba");
    EXPECT_EQ(settings.environment("QEV_SETTINGS_TEST"), "de la prueba");
    qunsetenv("QEV_SETTINGS_TEST");
    EXPECT_EQ(settings.environment("QEV_SETTINGS_UNSET"), "");
}

}  // namespace
}  // namespace qev
