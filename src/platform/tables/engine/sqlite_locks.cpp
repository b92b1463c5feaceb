#include "platform/tables/engine/sqlite_locks.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QFile>
#include <QScopeGuard>

#include "platform/core/failure.h"
#include "platform/core/outside_file.h"
#include "platform/tables/engine/trouble.h"

namespace qev::engine {
namespace {

struct flock bytes(off_t at, off_t count) {
    struct flock range {};
    range.l_whence = SEEK_SET;
    range.l_start = at;
    range.l_len = count;
    return range;
}

}  // namespace

RangeLocks::~RangeLocks() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool RangeLocks::set(short type, off_t at, off_t count) {
    struct flock range = bytes(at, count);
    range.l_type = type;
    return ::fcntl(descriptor(), F_OFD_SETLK, &range) == 0;
}

bool RangeLocks::is_held(int error) {
    return error == EAGAIN || error == EACCES;
}

std::optional<off_t> RangeLocks::held_within(off_t at, off_t count) {
    struct flock range = bytes(at, count);
    range.l_type = F_WRLCK;
    if (::fcntl(descriptor(), F_OFD_GETLK, &range) != 0)
        refuse("No se pueden consultar las reservas de la carpeta de trabajo.\n" + qt_error_string(errno));
    if (range.l_type == F_UNLCK) return std::nullopt;
    return range.l_start;
}

int RangeLocks::descriptor() {
    if (descriptor_ >= 0) return descriptor_;
    const QByteArray path = QFile::encodeName(path_);
    const int opened = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (opened < 0) fail();
    struct stat status {};
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(opened);
        refuse_unlike_a_file(path_, what_);
    }
    ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
    return descriptor_ = opened;
}

void RangeLocks::fail() const {
    const int error = errno;
    if (error == ENOSPC || error == EFBIG || error == EDQUOT) raise(Trouble::disk_full, {});
    if (error == EACCES || error == EPERM || error == EROFS) raise(Trouble::read_only, {});
    refuse_opening(path_, what_, error);
}

FileLockBoard::FileLockBoard(const Text& path) : file_{path, "el archivo de reservas"} {}

bool FileLockBoard::change(LockId id, LockMode from, LockMode to) {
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
    return !file_.is_free(id);
}

bool FileLockBoard::join_line(LockId id) {
    const off_t door = door_of(id);
    if (place_ && place_->door == door) return true;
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

FileWritersTurn::FileWritersTurn(const Text& path) : file_{path, "el archivo de turnos de escritura"} {}

bool FileWritersTurn::join() {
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
        ::pwrite(file_.descriptor(), name_.data(), name_.size(), name_at(number)) != std::ssize(name_)) {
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
    const QByteArray bytes = name.toUtf8().left(name_size - 1);
    name_.assign(name_size, '\0');
    name_[0] = static_cast<char>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), name_.begin() + 1);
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
    std::array<char, name_size> name{};
    if (::pread(file_.descriptor(), name.data(), name.size(), name_at(*first - places)) != name_size) return {};
    return Text::fromUtf8(name.data() + 1, std::min<int>(static_cast<unsigned char>(name[0]), name_size - 1));
}

FileReadings::FileReadings(const Text& path) : file_{path, "el archivo de turnos de escritura"} {}

// A user who may only read the folder cannot tell his readings, which nobody then waits for.
void FileReadings::begin(const Text& name) noexcept {
    try {
        if (!slot_) {
            std::uint64_t slot = 0;
            while (!file_.set(F_WRLCK, bytes + static_cast<off_t>(slot))) {
                if (!RangeLocks::is_held(errno) || ++slot == most_readers) return;
            }
            slot_ = slot;
        }
        std::array<char, record_size> record{};
        const QByteArray encoded = name.toUtf8().left(name_size - 1);
        record[0] = static_cast<char>(encoded.size());
        std::copy(encoded.begin(), encoded.end(), record.begin() + 1);
        const std::int64_t since = std::chrono::steady_clock::now().time_since_epoch().count();
        std::memcpy(record.data() + name_size, &since, sizeof since);
        [[maybe_unused]] const ssize_t written =
            ::pwrite(file_.descriptor(), record.data(), record.size(), record_at(*slot_));
    } catch (...) {
    }
}

void FileReadings::end() noexcept {
    if (!slot_) return;
    const std::int64_t none = 0;
    [[maybe_unused]] const ssize_t written =
        ::pwrite(file_.descriptor(), &none, sizeof none, record_at(*slot_) + name_size);
}

std::optional<FileReadings::Reading> FileReadings::oldest() {
    std::optional<Reading> oldest;
    // The system names any one held byte of a range, so the bytes on either side of it are looked at apart.
    std::vector<std::pair<off_t, off_t>> ranges{{bytes, bytes + static_cast<off_t>(most_readers)}};
    while (!ranges.empty()) {
        const auto [from, end] = ranges.back();
        ranges.pop_back();
        const std::optional<off_t> held = from < end ? file_.held_within(from, end - from) : std::nullopt;
        if (!held) continue;
        ranges.push_back({from, *held});
        ranges.push_back({*held + 1, end});
        std::array<char, record_size> record{};
        if (::pread(file_.descriptor(), record.data(), record.size(),
                    record_at(static_cast<std::uint64_t>(*held - bytes))) != record_size)
            continue;
        std::int64_t since = 0;
        std::memcpy(&since, record.data() + name_size, sizeof since);
        const Moment began{Moment::duration{since}};
        if (since == 0 || (oldest && oldest->since <= began)) continue;
        oldest = Reading{
            Text::fromUtf8(record.data() + 1, std::min<int>(static_cast<unsigned char>(record[0]), name_size - 1)),
            began, static_cast<std::uint64_t>(*held - bytes)};
    }
    return oldest;
}

}  // namespace qev::engine
