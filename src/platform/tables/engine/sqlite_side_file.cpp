/*
 * Opens a side file on first use, locks ranges of its bytes and packs names into fixed records.
 * Locking and asking both go through descriptor(), which opens the file at most once with success
 * and keeps it until destruction. Failures to open end in fail(), which turns errno into the
 * program's refusals.
 */
#include "platform/tables/engine/sqlite_side_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"
#include "platform/core/outside_file.h"
#include "platform/tables/engine/sqlite_shared_folder.h"
#include "platform/tables/engine/trouble.h"

namespace qev::engine {
namespace {

// Clearing the whole structure matters: locks of an open file description require l_pid to be 0. A
// count of 0 would reach to the end of the file, however far it grows.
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
    // F_OFD_SETLK answers at once instead of waiting for the holder.
    return ::fcntl(descriptor(), F_OFD_SETLK, &range) == 0;
}

bool RangeLocks::is_held(int error) {
    return error == EAGAIN || error == EACCES;
}

// Asks as if to take a write lock, which both read and write locks of others would stop. The
// answer is where the lock found begins, which may be before `at`: with 100 to 109 held, asking
// about 105 gives 100.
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
    const QByteArray database = QFile::encodeName(QFileInfo{path_}.dir().filePath(company_database_file));
    const int opened = open_serving_as(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666,
                                       database.constData());
    if (opened < 0) fail();
    struct stat status {};
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(opened);
        refuse_unlike_a_file(path_, what_);
    }
    ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
    // descriptor_ is not set yet, so the function called must use the descriptor it is given:
    // descriptor() would open the file again.
    if (opened_) opened_(opened);
    return descriptor_ = opened;
}

void RangeLocks::fail() const {
    // Kept first, since later calls may change errno.
    const int error = errno;
    if (error == ENOSPC || error == EFBIG || error == EDQUOT) raise(Trouble::disk_full, {});
    if (error == EACCES || error == EPERM) refuse_read_only(QFileInfo{path_}.absolutePath());
    if (error == EROFS) raise(Trouble::read_only, {});
    refuse_opening(path_, what_, error);
}

NameRecord NameRecord::of(const Text& name) {
    NameRecord record;
    const QByteArray encoded = name.toUtf8().left(size - 1);
    record.bytes[0] = static_cast<char>(encoded.size());
    std::copy(encoded.begin(), encoded.end(), record.bytes.begin() + 1);
    return record;
}

Text NameRecord::name() const {
    // Read as unsigned, a length byte of 200 is cut to 31; as a signed char it would be -56 and
    // pass under the limit.
    return Text::fromUtf8(bytes.data() + 1, std::min<int>(static_cast<unsigned char>(bytes[0]), size - 1));
}

}  // namespace qev::engine
