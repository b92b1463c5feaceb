#include "platform/tables/engine/sqlite_held_files.h"

#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"
#include "platform/tables/engine/sqlite_folder.h"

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

HeldFiles::~HeldFiles() {
    if (database_ >= 0) ::close(database_);
}

// The engine's locks on the file are held through its own description of it (sqlite_descriptions.h), which this
// descriptor, opened and closed beside it, leaves alone.
void HeldFiles::note_database() {
    const std::lock_guard guard{mutex_};
    for (Held& held : std::span{files_}.first(database_files)) held.identity = identity_at(held.path);
    if (database_ < 0)
        database_ = ::open(QFile::encodeName(files_.front().path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // Only whoever may not write the file opens a copy that keeps its mark.
    opened_marked_ = database_ >= 0 && bears_the_copy_mark(database_);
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
    const auto found = [&](const char* name) {
        const char* expected = nullptr;
        changed_.compare_exchange_strong(expected, name, std::memory_order_relaxed);
        return true;
    };
    // Deleted or moved away, nothing is at the path; replaced, another file is.
    for (const Held& held : files_)
        if (held.identity && identity_at(held.path) != held.identity) return found(held.name);
    // Written over in place, the file is the same one, and the copy's mark in its header tells it.
    if (database_ >= 0 && !opened_marked_ && bears_the_copy_mark(database_)) return found(files_.front().name);
    return false;
}

void HeldFiles::require_unchanged() {
    if (changed()) refuse_changed();
}

void HeldFiles::refuse_changed() const {
    refuse(
        Text{"El archivo %1 de la empresa ya no es el que este puesto abrió: lo borraron, lo reemplazaron, lo "
             "movieron o copiaron otro sobre él mientras el puesto estaba abierto. Para no grabar donde los demás "
             "puestos no lo ven, este "
             "puesto no graba ni reserva nada más, y esta operación no se grabó. Cierre QEV en todos los puestos, "
             "y vuelva a abrirlo."}
            .arg(changed_.load(std::memory_order_relaxed)));
}

}  // namespace qev::engine
