#include "platform/tables/engine/sqlite_locks.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <QScopeGuard>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"

namespace qev::engine {

namespace {

// The side file's descriptor, as it is opened, is what the workstation holds of it.
std::function<void(int)> noting_in(const std::shared_ptr<HeldFiles>& held, const char* name) {
    if (!held) return {};
    return [held = held.get(), name](int descriptor) { held->note(name, descriptor); };
}

}  // namespace

FileLockBoard::FileLockBoard(const Text& path, std::shared_ptr<HeldFiles> held)
    : held_{std::move(held)}, file_{path, "el archivo de reservas", noting_in(held_, company_locks_file)} {}

bool FileLockBoard::change(LockId id, LockMode from, LockMode to) {
    if (to > from) require_held_files();
    // Who holds the lock already, as one who comes to change its mode, is waited for by the line, not in it.
    if (from == LockMode::none && to != LockMode::none) {
        const off_t door = door_of(id);
        if (is_waited_for(door, place_ && place_->door == door ? place_->number : most_places)) return false;
    }
    const short type = to == LockMode::exclusive ? F_WRLCK : to == LockMode::shared ? F_RDLCK : F_UNLCK;
    if (file_.set(type, id)) return true;
    if (RangeLocks::is_held(errno)) return false;
    refuse("No se pueden reservar registros en la carpeta de trabajo.\n" + qt_error_string(errno));
}

bool FileLockBoard::held_elsewhere(LockId id) {
    require_held_files();
    return !file_.is_free(id);
}

bool FileLockBoard::join_line(LockId id) {
    const off_t door = door_of(id);
    if (place_ && place_->door == door) return true;
    require_held_files();
    leave_line();
    if (!file_.set(F_WRLCK, door)) {
        if (RangeLocks::is_held(errno)) return false;
        file_.fail();
    }
    const auto closing = qScopeGuard([&] { file_.set(F_UNLCK, door); });
    // The system names any one held byte of a range, so the search goes on above each found.
    off_t number = 0;
    while (const std::optional<off_t> held = file_.held_within(door + 1 + number, most_places - number))
        number = *held - door;
    // A place may still be held by a workstation that was let in as the search went on.
    while (!file_.set(F_WRLCK, door + 1 + number)) {
        if (!RangeLocks::is_held(errno)) file_.fail();
        require(++number < most_places, "Hay demasiados puestos esperando el mismo registro.");
    }
    place_ = Place{door, number};
    return true;
}

bool FileLockBoard::is_first_in_line() {
    return !place_ || !is_waited_for(place_->door, place_->number);
}

void FileLockBoard::leave_line() noexcept {
    if (!place_) return;
    file_.set(F_UNLCK, place_->door + 1 + place_->number);
    place_.reset();
}

// A range of no bytes would be one to the end of the file.
bool FileLockBoard::is_waited_for(off_t door, off_t before) {
    return before > 0 && !file_.is_free(door + 1, before);
}

FileWritersTurn::FileWritersTurn(const Text& path, std::shared_ptr<HeldFiles> held)
    : held_{std::move(held)}, file_{path, "el archivo de turnos de escritura", noting_in(held_, company_turn_file)} {}

bool FileWritersTurn::join() {
    if (held_) held_->require_unchanged();
    if (!file_.set(F_WRLCK, door)) {
        if (RangeLocks::is_held(errno)) return false;
        file_.fail();
    }
    const auto closing = qScopeGuard([&] { file_.set(F_UNLCK, door); });
    std::uint64_t number = 0;
    if (::pread(file_.descriptor(), &number, sizeof number, 0) != sizeof number || number >= most_places ||
        (number > 0 && file_.is_free(places, static_cast<off_t>(number))))
        number = 0;
    // A place may still be held by a writer that died before it could write the next number.
    while (!file_.set(F_WRLCK, places + static_cast<off_t>(number))) {
        if (!RangeLocks::is_held(errno)) file_.fail();
        require(++number < most_places, "Hay demasiados puestos esperando para escribir en la base de datos.");
    }
    place_ = number;
    in_line_ = true;
    const std::uint64_t next = number + 1;
    if (::pwrite(file_.descriptor(), &next, sizeof next, 0) != sizeof next ||
        ::pwrite(file_.descriptor(), &name_, sizeof name_, name_at(number)) != sizeof name_) {
        const int error = errno;
        leave();
        errno = error;
        file_.fail();
    }
    return true;
}

int FileWritersTurn::ahead() {
    if (place_ == 0 || file_.is_free(places, static_cast<off_t>(place_))) return 0;
    return place_ == 1 || file_.is_free(places, static_cast<off_t>(place_ - 1)) ? 1 : 2;
}

void FileWritersTurn::leave() noexcept {
    file_.set(F_UNLCK, places + static_cast<off_t>(place_));
    in_line_ = false;
}

void FileWritersTurn::set_name(const Text& name) {
    name_text_ = name;
    name_ = NameRecord::of(name);
}

Text FileWritersTurn::whose_turn() {
    std::optional<off_t> first;
    for (off_t end = places + static_cast<off_t>(place_); end > places;) {
        const std::optional<off_t> found = file_.held_within(places, end - places);
        if (!found) break;
        first = found;
        end = *found;
    }
    if (!first) return {};
    NameRecord record;
    if (::pread(file_.descriptor(), &record, sizeof record, name_at(*first - places)) != sizeof record) return {};
    return record.name();
}

}  // namespace qev::engine
