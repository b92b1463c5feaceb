/*
 * Checks that a file from outside is read whole, and only if it is a plain file no longer than the
 * caller's bound. One path is made in turn into a missing file, a text, an oversized file, a pipe,
 * a link to a device, a folder and a link to itself, and the message is compared each time.
 */
#include "platform/core/outside_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include "support/test_folder.h"

namespace qev {
namespace {

TEST(OutsideFile, IsReadWholeOnlyWhenItIsAPlainFileWithinItsBound) {
    const TestFolder folder{TestFolder::Tables::none};
    const Text path = folder.path_of("archivo");
    const auto read = [&](qint64 most) {
        // The content is checked inside the call, so "(no failure)" also means that the text came
        // back whole.
        Text failure =
            failure_of([&] { EXPECT_EQ(read_outside_file(folder.path(), path, "el archivo", most), "a;b\n"); });
        return failure.replace(path, "PATH");
    };
    const Text no_plain_file =
        "El archivo PATH no es un archivo común, sino una carpeta, una tubería o un dispositivo: "
        "no se lee.";

    EXPECT_EQ(read(1024), "No se encontró el archivo PATH");
    folder.write("archivo", "a;b\n");
    // The file has 4 bytes: a bound of 4 admits it and 3 does not.
    EXPECT_EQ(read(4), "(no failure)");
    EXPECT_EQ(read(3), "El archivo PATH pasa de 0 KB: no se lee.");
    QFile::resize(path, 3 * 1024 * 1024);
    EXPECT_EQ(read(2 * 1024 * 1024), "El archivo PATH pasa de 2 MB: no se lee.");

    // Each of these would keep a reader waiting for ever, or read without end.
    QFile::remove(path);
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(read(1024), no_plain_file);
    QFile::remove(path);
    // The link is followed and judged by what it leads to, here a device.
    ASSERT_TRUE(QFile::link("/dev/zero", path));
    EXPECT_EQ(read(1024), no_plain_file);
    QFile::remove(path);
    ASSERT_TRUE(QDir{folder.path()}.mkdir("archivo"));
    EXPECT_EQ(read(1024), no_plain_file);
    // Said in the system's own words, and in English, before.
    ASSERT_TRUE(QDir{folder.path()}.rmdir("archivo"));
    // The link names itself, so it leads to no file and gets a message of its own.
    ASSERT_EQ(symlink("archivo", QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(read(1024), "El archivo PATH es un enlace simbólico y no un archivo común: no se abre.");
}

}  // namespace
}  // namespace qev
