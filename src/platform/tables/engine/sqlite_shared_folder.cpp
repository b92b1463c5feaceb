/*
 * Gives the files made beside a company's database the group and permissions of that database, and
 * tells a refused user what to change. Opening goes through open_serving_as, which open_file calls
 * for SQLite's own files once make_sqlite_files_serve_as_their_database has put it in place of
 * SQLite's open. Refusals go through refuse_read_only, which throws the text that
 * what_shuts_out_this_user finds by testing the folder, then the database, then the files beside
 * it. Both halves read the state of the disk anew at each call and keep none of it; only the
 * outcome of the replacement is remembered.
 */
#include "platform/tables/engine/sqlite_shared_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "platform/core/company_files.h"
#include "platform/tables/database.h"

namespace qev::engine {
namespace {

// The files that the workstations make and delete beside qev.sqlite.
constexpr const char* company_files_made[] = {company_log_file, company_log_index_file, company_journal_file,
                                              company_locks_file, company_turn_file};

// What SQLite adds to a database's name for the files that it makes beside it.
constexpr const char* sqlite_suffixes[] = {"-wal", "-shm", "-journal"};

// A user that the system has no entry for is told by number, so the message still says whose the
// file is.
Text user_name(uid_t user) {
    if (const passwd* found = ::getpwuid(user)) return Text::fromLocal8Bit(found->pw_name);
    return Text::number(user);
}

Text group_name(gid_t group) {
    if (const struct group* found = ::getgrgid(group)) return Text::fromLocal8Bit(found->gr_name);
    return Text::number(group);
}

// Goes from the owner's three bits to the group's and the others': 0640 gives "rw-r-----". Bits
// above these nine are not shown.
Text permissions(mode_t mode) {
    Text said;
    for (int shift = 6; shift >= 0; shift -= 3) {
        said += (mode >> shift) & 4 ? 'r' : '-';
        said += (mode >> shift) & 2 ? 'w' : '-';
        said += (mode >> shift) & 1 ? 'x' : '-';
    }
    return said;
}

// One item stands alone, and three become "a, b y c". The split needs at least two items, so fewer
// are joined as they are.
Text listed(const QStringList& items) {
    if (items.size() < 2) return items.join("");
    return items.mid(0, items.size() - 1).join(", ") + " y " + items.back();
}

// In place of SQLite's open.
int open_file(const char* path, int flags, int mode) {
    // Only an open that may make a file needs the database's ways, so the others go straight to
    // the system.
    if (flags & O_CREAT) {
        const std::size_t length = std::strlen(path);
        for (const char* suffix : sqlite_suffixes) {
            const std::size_t added = std::strlen(suffix);
            // The database's path is what remains without the suffix: "/c/qev.sqlite-wal" is
            // served as "/c/qev.sqlite". The path must be longer than the suffix, or no database
            // name would be left.
            if (length > added && std::strcmp(path + length - added, suffix) == 0)
                return open_serving_as(path, flags, static_cast<mode_t>(mode),
                                       std::string{path, length - added}.c_str());
        }
    }
    return ::open(path, flags, mode);
}

}  // namespace

// Tries to open what exists, and only then to make it, so as to know which of the two happened. A
// caller that passes O_EXCL skips the first try, and still gets EEXIST when the file is there.
int open_serving_as(const char* path, int flags, mode_t mode, const char* database) {
    if (!(flags & O_CREAT)) return ::open(path, flags, mode);
    // Only a file that this call makes is given the database's ways: one found is as its maker left it.
    int opened = flags & O_EXCL ? -1 : ::open(path, flags & ~O_CREAT, mode);
    // Any error but a missing file is the caller's to see, with errno as open left it.
    if (opened >= 0 || (!(flags & O_EXCL) && errno != ENOENT)) return opened;
    // With O_EXCL a success proves that this call made the file; without it, a file that another
    // workstation made in between could have its group and permissions changed here.
    opened = ::open(path, flags | O_EXCL, mode);
    if (opened < 0) {
        // Made by another in the meantime.
        if (errno == EEXIST && !(flags & O_EXCL)) return ::open(path, flags & ~O_CREAT, mode);
        return opened;
    }
    struct stat served {};
    // With no regular file at `database`, the new file keeps what the system gave it, and the
    // opening still succeeds.
    if (::stat(database, &served) == 0 && S_ISREG(served.st_mode)) {
        const int error = errno;
        // A group that the maker does not belong to is not his to give: the file keeps his.
        static_cast<void>(::fchown(opened, static_cast<uid_t>(-1), served.st_gid));
        // Undoes what the umask took: beside a database of 0664, a umask of 077 would have left
        // the file at 0600. The mask 0666 leaves out the execute and set-id bits.
        static_cast<void>(::fchmod(opened, served.st_mode & 0666));
        // Failures of the two calls above are not the caller's, who was given an open file, so
        // errno goes back to what it was.
        errno = error;
    }
    return opened;
}

// The static is filled on the first call, once even if several threads arrive together, and later
// calls repeat that first answer, a false one included.
bool make_sqlite_files_serve_as_their_database() {
    static const bool made = [] {
        sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
        // A VFS has xSetSystemCall only from version 3 of its structure, so the version must be
        // tested before the member is read.
        if (!files || files->iVersion < 3 || !files->xSetSystemCall) return false;
        return files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(&open_file)) == SQLITE_OK;
    }();
    return made;
}

namespace {

// Whether this user belongs to `group`.
bool belongs_to(gid_t group) {
    // The effective group is asked for apart, since getgroups need not include it among the
    // supplementary ones.
    if (::getegid() == group) return true;
    // The first call only counts the groups and the second fills the list. A failure, -1, becomes
    // an empty list rather than a huge size.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// A file or folder, with whose it is.
Text described(const Text& name, const struct stat& status) {
    return Text{"%1 (de %2, del grupo %3, %4)"}.arg(name, user_name(status.st_uid), group_name(status.st_gid),
                                                    permissions(status.st_mode));
}

// qev.sqlite put back by hand with its maker's group or permissions, in a folder that this user's group shares.
Text database_shut_to_this_user(const Text& folder, const struct stat& shared, const struct stat& database) {
    // The commands are to be run inside the folder: "--reference=." copies the folder's own group
    // to the database, and g+rw then lets that group's members write it.
    return Text{
        "Este usuario (%1) no puede escribir en %2, en la carpeta %3, que es del grupo %4 (%5). Que quien lo puso "
        "ahí, o el administrador del equipo, ejecute en esa carpeta:\n    chgrp --reference=. %6\n    chmod g+rw %6"}
        .arg(user_name(::geteuid()), described(company_database_file, database), folder, group_name(shared.st_gid),
             permissions(shared.st_mode), company_database_file);
}

// The files made beside qev.sqlite that this user, who may write it, may not write; blank when there are none.
Text side_files_shut_to_this_user(const Text& folder, const struct stat& database) {
    const QDir place{folder};
    QStringList shut, names;
    for (const char* name : company_files_made) {
        const QByteArray path = QFile::encodeName(place.filePath(name));
        struct stat status {};
        // lstat does not follow links, so a link under one of these names is passed over, as is a
        // file not made yet.
        if (::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        // AT_EACCESS judges by the effective user and group, as an open would, and not by the real
        // ones.
        if (::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) == 0) continue;
        shut << described(name, status);
        names << name;
    }
    if (shut.isEmpty()) return {};
    // Here the database is the reference for both commands, since this user can already write it:
    // files with its group and permissions will serve him too.
    return Text{
        "Este usuario (%1) no puede escribir en %2, en la carpeta %3, donde %4 es del grupo %5 (%6). Que "
        "quien los hizo, o el administrador del equipo, ejecute en esa carpeta:\n    chgrp --reference=%4 %7\n"
        "    chmod --reference=%4 %7"}
        .arg(user_name(::geteuid()), listed(shut), folder, company_database_file, group_name(database.st_gid),
             permissions(database.st_mode), names.join(' '));
}

}  // namespace

// Goes from the outermost obstacle inwards and tells the first one found, because each later
// advice helps only once the earlier obstacle is gone.
Text what_shuts_out_this_user(const Text& folder) {
    const QByteArray folder_path = QFile::encodeName(folder);
    const QByteArray database_path = QFile::encodeName(QDir{folder}.filePath(company_database_file));
    const auto allowed = [](const QByteArray& path, int access) {
        return ::faccessat(AT_FDCWD, path.constData(), access, AT_EACCESS) == 0;
    };
    struct stat shared {};
    struct stat database {};
    // Making or deleting a file in a folder takes both write and search permission. A folder whose
    // status cannot be read goes on to the later tests.
    if (::stat(folder_path.constData(), &shared) == 0 && !allowed(folder_path, W_OK | X_OK))
        return Text{
            "Este usuario (%1) no puede escribir en la carpeta %2. Pida ese permiso al administrador del "
            "equipo."}
            .arg(user_name(::geteuid()), described(folder, shared));
    if (::stat(database_path.constData(), &database) == 0 && S_ISREG(database.st_mode)) {
        if (!allowed(database_path, R_OK | W_OK)) {
            // Handing the file to the folder's group helps only a member of that group, and only
            // when the file is another user's; otherwise the administrator is named instead.
            if (database.st_uid != ::geteuid() && belongs_to(shared.st_gid))
                return database_shut_to_this_user(folder, shared, database);
            return Text{
                "Este usuario (%1) no puede escribir en %2, en la carpeta %3. Pida ese permiso al "
                "administrador del equipo."}
                .arg(user_name(::geteuid()), described(company_database_file, database), folder);
        }
        if (const Text shut = side_files_shut_to_this_user(folder, database); !shut.isEmpty()) return shut;
    }
    // Reached when no test finds the cause, for instance because the permissions were put right
    // after the refusal.
    return Text{
        "Este usuario (%1) no puede escribir en la carpeta %2 o en los archivos de la base de datos que hay "
        "en ella. Pida ese permiso al administrador del equipo."}
        .arg(user_name(::geteuid()), folder);
}

void refuse_read_only(const Text& folder) {
    throw ReadOnly{what_shuts_out_this_user(folder)};
}

}  // namespace qev::engine
