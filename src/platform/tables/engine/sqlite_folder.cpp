#include "platform/tables/engine/sqlite_folder.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"
#include "platform/core/outside_file.h"

namespace qev::engine {
namespace {

// As the kernel's headers number them.
struct NetworkKind {
    long type;
    const char* name;
};
constexpr std::array network_kinds{
    NetworkKind{0x6969, "NFS"},       NetworkKind{0x517B, "SMB"},        NetworkKind{0xFF534D42, "CIFS"},
    NetworkKind{0xFE534D42, "SMB2"},  NetworkKind{0x01021997, "9p"},     NetworkKind{0x5346414F, "AFS"},
    NetworkKind{0x6B414653, "AFS"},   NetworkKind{0x00C36400, "Ceph"},   NetworkKind{0x73757245, "Coda"},
    NetworkKind{0x564C, "NCP"},       NetworkKind{0x0BD00BD0, "Lustre"}, NetworkKind{0x01161970, "GFS2"},
    NetworkKind{0x7461636F, "OCFS2"},
};
constexpr long fuse_type = 0x65735546;
// FUSE file systems that reach another machine; the others, such as one of a local disk, are this machine's.
constexpr std::array network_fuse{"sshfs",     "rclone",    "s3fs",     "gcsfuse", "gvfsd-fuse", "curlftpfs", "davfs",
                                  "glusterfs", "ceph-fuse", "smbnetfs", "juicefs", "goofys",     "cifs",      "nfs"};

// The FUSE subtype of the mount that holds `folder`, from the mount table: the last mount whose point is the folder or
// one of its parents.
Text fuse_subtype_of(const Text& folder) {
    QFile table{"/proc/self/mountinfo"};
    if (!table.open(QFile::ReadOnly)) return {};
    Text found;
    qsizetype longest = -1;
    for (const QByteArray& line : table.readAll().split('\n')) {
        // ID PARENT MAJOR:MINOR ROOT POINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPER-OPTIONS
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size()) continue;
        // The mount table writes a blank in a name as \040.
        const Text point = Text::fromUtf8(fields[4]).replace("\\040", " ");
        const bool holds = folder == point || point == "/" || folder.startsWith(point + u'/');
        if (!holds || point.size() < longest) continue;
        longest = point.size();
        const Text type = Text::fromUtf8(fields[dash + 1]);
        found = type.startsWith("fuse.") ? type.mid(5) : Text{};
    }
    return found;
}

[[noreturn]] void refuse_side_file(const Text& path, const Text& what, const struct stat& status) {
    if (S_ISLNK(status.st_mode)) refuse_opening(path, what, ELOOP);
    refuse_unlike_a_file(path, what);
}

// SQLite opens the file, its log and the log's index, and may need a file for a large sort; the engine's own
// descriptions of the file and of the index, which hold SQLite's locks (sqlite_descriptions.h), the record locks,
// the writers' turn and the file's header, read apart, come besides.
constexpr int handles_needed = 11;

// Where a SQLite database's header keeps the application's number, big-endian, and how the header begins.
constexpr off_t application_number_at = 68;
constexpr std::uint32_t never_opened_copy = 0x51455643;  // "QEVC"
constexpr char header_start[] = "SQLite format 3";       // with its zero
constexpr off_t header_bytes = 100;

// A descriptor of a file, closed as it goes. The engine's locks on the company's files are held through its own
// descriptions of them (sqlite_descriptions.h), which closing another leaves alone.
struct Descriptor {
    // The first of `modes` in which the file opens.
    Descriptor(const Text& path, std::initializer_list<int> modes) {
        for (const int mode : modes)
            if ((number = ::open(QFile::encodeName(path).constData(), mode | O_CLOEXEC | O_NOFOLLOW)) >= 0) return;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
    int number = -1;
};

// Where SQLite's unix layer locks the log's index for as long as a connection has it open: shared by each, and
// exclusive for the first, which sets the index up.
constexpr off_t index_in_use_at = 128;

// Whether a connection, of any process, has the log's index at `path` open.
bool index_in_use(const Text& path) {
    const Descriptor index{path, {O_RDONLY}};
    if (index.number < 0) return false;
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = index_in_use_at;
    range.l_len = 1;
    return ::fcntl(index.number, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

// On the disk before anything that follows.
bool write_application_number(const Descriptor& database, std::uint32_t number) {
    std::array<uchar, 4> bytes{};
    qToBigEndian(number, bytes.data());
    return ::pwrite(database.number, bytes.data(), bytes.size(), application_number_at) ==
               static_cast<ssize_t>(bytes.size()) &&
           ::fdatasync(database.number) == 0;
}

Text error_text(int error) {
    return Text::fromLocal8Bit(std::strerror(error));
}

}  // namespace

Text network_file_system(long type, const Text& subtype) {
    for (const NetworkKind& kind : network_kinds)
        if (kind.type == type) return kind.name;
    if (type != fuse_type) return {};
    for (const char* network : network_fuse)
        if (subtype == network || subtype.startsWith(Text{network} + u'.')) return subtype;
    return {};
}

std::pair<long, Text> file_system_of(const Text& folder) {
    struct statfs status {};
    if (::statfs(QFile::encodeName(folder).constData(), &status) != 0) return {};
    const auto type = static_cast<long>(status.f_type);
    return {type, type == fuse_type ? fuse_subtype_of(QFileInfo{folder}.canonicalFilePath()) : Text{}};
}

void require_local_folder(const Text& folder, const std::pair<long, Text>& kind) {
    const Text network = network_file_system(kind.first, kind.second);
    require(network.isEmpty(),
            "La carpeta " + folder + " está en un disco de la red (" + network +
                "). Una base de datos SQLite sólo se usa en la máquina que tiene su disco: para trabajar desde "
                "varias máquinas, use el servidor PostgreSQL.");
}

void require_usable_side_files(const Text& folder) {
    // SQLite looks for a rollback journal left behind even in write-ahead mode, and its open of a pipe waits for ever.
    // A link in place of the database would be followed, and its log and index made beside the target, where neither
    // these checks nor that of the folder's file system look.
    const QDir files{folder};
    for (const auto& [name, what] : {std::pair{company_database_file, "la base de datos"},
                                     std::pair{company_journal_file, "el diario de reversión de la base de datos"},
                                     std::pair{company_log_file, "el registro de la base de datos"},
                                     std::pair{company_log_index_file, "el índice del registro de la base de datos"}}) {
        const Text path = files.filePath(name);
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode))
            refuse_side_file(path, what, status);
    }
    std::array<int, handles_needed> tried{};
    tried.fill(-1);
    int error = 0;
    for (int& handle : tried)
        if ((handle = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) < 0 && error == 0) error = errno;
    for (const int handle : tried)
        if (handle >= 0) ::close(handle);
    require(error != EMFILE && error != ENFILE,
            "No se puede abrir la base de datos " + files.filePath(company_database_file) +
                ": este programa ya tiene abiertos tantos archivos como se le permite. Aumente el límite de "
                "archivos abiertos (ulimit -n) o cierre otros programas.");
}

DatabaseHeader header_of(int descriptor) {
    std::array<char, application_number_at + 4> header{};
    if (::pread(descriptor, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size())) return {};
    if (std::memcmp(header.data(), header_start, sizeof header_start) != 0) return {};
    return {true, qFromBigEndian<std::uint32_t>(header.data() + application_number_at) == never_opened_copy};
}

void mark_as_copy(const Text& path) {
    const Descriptor copy{path, {O_RDWR}};
    if (copy.number < 0 || !write_application_number(copy, never_opened_copy))
        refuse("No se pudo escribir en la copia " + path + '.', error_text(errno));
}

FileAsFound accept_copy_put_back(const Text& folder, bool written_over,
                                 const std::function<void()>& between_the_looks) {
    const QDir files{folder};
    const Text path = files.filePath(company_database_file);
    const Text log = files.filePath(company_log_file), index = files.filePath(company_log_index_file);
    const Descriptor database{path, {O_RDWR, O_RDONLY}};
    if (database.number < 0) return FileAsFound::usable;
    // The log and its index first, then the mark: a workstation that opens the copy meanwhile clears the mark before
    // it opens the index or writes anything into the log, so a mark still there once the log was seen holding
    // something, or the index in use, was there all along.
    struct stat log_status {};
    const bool log_holds = ::stat(QFile::encodeName(log).constData(), &log_status) == 0 && log_status.st_size > 0;
    const bool index_used = index_in_use(index);
    if (between_the_looks) between_the_looks();
    // The company's file, once a log holds anything, has its header in the file: SQLite writes it there as it makes
    // the file the log's. Shorter, it is being written; so is a file seen written over until its header is there.
    struct stat database_status {};
    if ((log_holds || index_used || written_over) && ::fstat(database.number, &database_status) == 0 &&
        database_status.st_size < header_bytes)
        return FileAsFound::being_written;
    if (!header_of(database.number).marked) return FileAsFound::usable;
    if (log_holds)
        refuse(
            Text{"El archivo %1 es una copia de seguridad que se puso en lugar de la base de datos sin borrar el "
                 "registro %2 que tiene al lado: es del archivo que la copia reemplazó, y leída con él la copia "
                 "quedaría dañada o con datos que no son suyos. No se abrió ni se cambió nada. Con todos los "
                 "puestos cerrados, borre %3 y, si está, %4, el índice de ese registro, y vuelva a abrir la "
                 "empresa."}
                .arg(path, company_log_file, log, index));
    // Put in place of a file that a workstation still has open, beside that file's index: read with it, the copy
    // would be read through a log that is not there.
    if (index_used)
        refuse(
            Text{"El archivo %1 es una copia de seguridad que se puso en lugar de la base de datos mientras un "
                 "puesto seguía abierto: el índice del registro %2 que tiene al lado es del archivo que la copia "
                 "reemplazó, y ese puesto lo sigue usando. No se abrió ni se cambió nada. Cierre QEV en todos los "
                 "puestos, borre ese índice y, si está, %3, y vuelva a abrir la empresa."}
                .arg(path, index, log));
    // Whoever may not write the file reads it as it is, and writes no log beside it.
    if ((::fcntl(database.number, F_GETFL) & O_ACCMODE) != O_RDWR) return FileAsFound::keeping_the_mark;
    if (!write_application_number(database, 0))
        refuse("No se pudo abrir la base de datos " + path +
                   ", una copia de seguridad puesta en su lugar: no se pudo escribir en ella. Verifique la carpeta y "
                   "sus permisos.",
               error_text(errno));
    return FileAsFound::usable;
}

}  // namespace qev::engine
