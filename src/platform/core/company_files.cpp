#include "platform/core/company_files.h"

#include <optional>
#include <sys/stat.h>
#include <utility>

#include <QDir>
#include <QFileInfo>

namespace qev {
namespace {

constexpr const char* company_files[] = {"qev.sqlite", "qev.sqlite-wal", "qev.sqlite-shm",
                                         "qev.turn",   "qev.locks",      "qev.ini"};
// As many links in a row as the system itself follows.
constexpr int most_links = 40;

std::optional<std::pair<dev_t, ino_t>> identity_of(const Text& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return std::pair{status.st_dev, status.st_ino};
}

}  // namespace

Text company_file_written_by(const Text& folder, const Text& path) {
    // A file is written where its links lead, even to a name that nothing holds yet.
    QFileInfo landing{path};
    for (int links = 0; landing.isSymLink() && links < most_links; ++links)
        landing = QFileInfo{landing.symLinkTarget()};
    const Text landing_folder = QFileInfo{landing.absolutePath()}.canonicalFilePath();
    const Text company_folder = QFileInfo{folder}.canonicalFilePath();
    // A second name of the same file, or the file through a link to its folder, is the same file.
    const auto written = identity_of(path);
    for (const char* name : company_files) {
        if (!landing_folder.isEmpty() && landing_folder == company_folder && landing.fileName() == name) return name;
        if (written && written == identity_of(QDir{folder}.filePath(name))) return name;
    }
    return {};
}

}  // namespace qev
