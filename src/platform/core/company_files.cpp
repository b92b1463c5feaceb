#include "platform/core/company_files.h"

#include <optional>
#include <sys/stat.h>
#include <utility>

#include <QDir>
#include <QFileInfo>

namespace qev {
namespace {

constexpr const char* engine_files[] = {company_database_file, company_log_file,  company_log_index_file,
                                        company_journal_file,  company_turn_file, company_locks_file};
constexpr const char* settings_file = "qev.ini";
// As many links in a row as the system itself follows.
constexpr int most_links = 40;

bool is_engine_file_name(const Text& name) {
    for (const char* file : engine_files)
        if (name == file) return true;
    return false;
}

std::optional<std::pair<dev_t, ino_t>> identity_of(const Text& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return std::pair{status.st_dev, status.st_ino};
}

}  // namespace

bool is_company_file(const Text& path) {
    const QFileInfo file{path};
    if (is_engine_file_name(file.fileName())) return true;
    const Text target = file.canonicalFilePath();
    return !target.isEmpty() && is_engine_file_name(QFileInfo{target}.fileName());
}

Text company_file_written_by(const Text& folder, const Text& path) {
    // A file is written where its links lead, even to a name that nothing holds yet.
    QFileInfo landing{path};
    for (int links = 0; landing.isSymLink() && links < most_links; ++links)
        landing = QFileInfo{landing.symLinkTarget()};
    const Text landing_folder = QFileInfo{landing.absolutePath()}.canonicalFilePath();
    const Text company_folder = QFileInfo{folder}.canonicalFilePath();
    // A second name of the same file, or the file through a link to its folder, is the same file.
    const auto written = identity_of(path);
    const auto is_written = [&](const char* name) {
        return (!landing_folder.isEmpty() && landing_folder == company_folder && landing.fileName() == name) ||
               (written && written == identity_of(QDir{folder}.filePath(name)));
    };
    for (const char* name : engine_files)
        if (is_written(name)) return name;
    return is_written(settings_file) ? settings_file : Text{};
}

}  // namespace qev
