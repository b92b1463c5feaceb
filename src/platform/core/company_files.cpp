#include "platform/core/company_files.h"

#include <QFileInfo>

namespace qev {
namespace {

bool has_company_name(const Text& name) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (name == Text{company_database_file} + suffix) return true;
    return name == company_locks_file || name == company_turn_file;
}

}  // namespace

bool is_company_file(const Text& path) {
    const QFileInfo file{path};
    if (has_company_name(file.fileName())) return true;
    const Text target = file.canonicalFilePath();
    return !target.isEmpty() && has_company_name(QFileInfo{target}.fileName());
}

}  // namespace qev
