#include "platform/core/company_files.h"

#include <array>
#include <optional>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <QDir>
#include <QFileInfo>

namespace qev {
namespace {

// The engine's first, then qev.ini.
constexpr std::array company_files{company_database_file, company_log_file,  company_log_index_file,
                                   company_journal_file,  company_turn_file, company_locks_file,
                                   company_settings_file};
// As many links in a row as the system itself follows.
constexpr int most_links = 40;

std::span<const char* const> names_of(CompanyFiles which) {
    const std::span all{company_files};
    return which == CompanyFiles::with_settings ? all : all.first(all.size() - 1);
}

std::optional<std::pair<dev_t, ino_t>> identity_of(const Text& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return std::pair{status.st_dev, status.st_ino};
}

}  // namespace

Text company_file_named_by(const Text& folder, const Text& path, CompanyFiles which) {
    const std::span names = names_of(which);
    const auto named = [&](const Text& name) -> Text {
        for (const char* file : names)
            if (name == file) return file;
        return {};
    };
    // A file is opened or written where its links lead, even to a name that nothing holds yet.
    QFileInfo landing{path};
    for (int links = 0; landing.isSymLink() && links < most_links; ++links)
        landing = QFileInfo{landing.symLinkTarget()};
    if (Text name = named(QFileInfo{path}.fileName()); !name.isEmpty()) return name;
    if (Text name = named(landing.fileName()); !name.isEmpty()) return name;
    // A second name of the same file is the same file, and so is the file through a link to its folder.
    const auto identity = identity_of(path);
    if (!identity) return {};
    for (const QDir& holder : {QDir{folder}, QDir{landing.absolutePath()}})
        for (const char* file : names)
            if (identity == identity_of(holder.filePath(file))) return file;
    return {};
}

void serve_as(const Text& made, const Text& model) {
    struct stat status {};
    const QByteArray path = QFile::encodeName(made);
    if (::stat(QFile::encodeName(model).constData(), &status) != 0) return;
    // A group that this user does not belong to is not his to give: the file keeps his.
    static_cast<void>(::chown(path.constData(), static_cast<uid_t>(-1), status.st_gid));
    static_cast<void>(::chmod(path.constData(), status.st_mode & (S_ISDIR(status.st_mode) ? 02777 : 0666)));
}

}  // namespace qev
