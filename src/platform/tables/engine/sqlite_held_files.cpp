#include "platform/tables/engine/sqlite_held_files.h"

#include <span>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"

namespace qev::engine {

// The database's files first, then the side files.
HeldFiles::HeldFiles(const Text& folder) {
    const QDir in{folder};
    std::size_t at = 0;
    for (const char* name :
         {company_database_file, company_log_file, company_log_index_file, company_locks_file, company_turn_file})
        files_.at(at++) = {name, in.absoluteFilePath(name), std::nullopt};
}

std::optional<HeldFiles::Identity> HeldFiles::identity_at(const Text& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

void HeldFiles::note_database() {
    const std::lock_guard guard{mutex_};
    for (Held& held : std::span{files_}.first(database_files)) held.identity = identity_at(held.path);
}

void HeldFiles::note(const char* name, int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return;
    const std::lock_guard guard{mutex_};
    for (Held& held : files_)
        if (Text{held.name} == name) held.identity = Identity{status.st_dev, status.st_ino};
}

bool HeldFiles::changed() noexcept {
    if (was_found_changed()) return true;
    const std::lock_guard guard{mutex_};
    for (const Held& held : files_) {
        // Deleted or moved away, nothing is at the path; replaced, another file is.
        if (held.identity && identity_at(held.path) != held.identity) {
            const char* expected = nullptr;
            changed_.compare_exchange_strong(expected, held.name, std::memory_order_relaxed);
            return true;
        }
    }
    return false;
}

void HeldFiles::require_unchanged() {
    if (changed()) refuse_changed();
}

void HeldFiles::refuse_changed() const {
    refuse(
        Text{"El archivo %1 de la empresa ya no es el que este puesto abrió: lo borraron, lo reemplazaron o lo "
             "movieron mientras el puesto estaba abierto. Para no grabar donde los demás puestos no lo ven, este "
             "puesto no graba ni reserva nada más, y esta operación no se grabó. Cierre QEV en todos los puestos, "
             "y vuelva a abrirlo."}
            .arg(changed_.load(std::memory_order_relaxed)));
}

}  // namespace qev::engine
