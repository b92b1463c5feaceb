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
void HeldFiles::note_database_as_found() {
    const std::lock_guard guard{mutex_};
    Held& database = files_.front();
    database_ = ::open(QFile::encodeName(database.path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat status {};
    if (database_ < 0 || ::fstat(database_, &status) != 0) return;
    database.identity = Identity{status.st_dev, status.st_ino};
    had_a_header_ = header_of(database_).sqlite;
}

void HeldFiles::note_mark_kept(bool kept_the_mark) {
    const std::lock_guard guard{mutex_};
    opened_marked_ = kept_the_mark;
}

void HeldFiles::note_database_as_opened() {
    const std::lock_guard guard{mutex_};
    for (Held& held : std::span{files_}.first(database_files).subspan(1)) held.identity = identity_at(held.path);
    Held& database = files_.front();
    if (database_ < 0) {
        database_ = ::open(QFile::encodeName(database.path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        database.identity = identity_at(database.path);
    }
    had_a_header_ = had_a_header_ || (database_ >= 0 && header_of(database_).sqlite);
}

void HeldFiles::note(const char* name, int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return;
    const std::lock_guard guard{mutex_};
    for (Held& held : files_)
        if (Text{held.name} == name) held.identity = Identity{status.st_dev, status.st_ino};
}

bool HeldFiles::look_for_changes() noexcept {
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
    // Written over in place, the file is the same one: the copy's mark in its header tells it, and while the copy is
    // being written from the start, the header that is not there.
    if (database_ >= 0) {
        const DatabaseHeader header = header_of(database_);
        if ((had_a_header_ && !header.sqlite) || (header.marked && !opened_marked_)) return found(files_.front().name);
    }
    return false;
}

void HeldFiles::require_unchanged() {
    if (look_for_changes()) refuse_changed();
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
