/*
 * Opens and reads files that come from outside the company's own data, and words the refusals in
 * Spanish. A path is first compared with the engine's files, then opened without waiting, and only
 * a regular file is handed on to QFile. Reading whole files adds a size limit, tested before and
 * after the read. Each refusal throws a Failure, so a caller that gets control back has an open
 * file or its complete bytes.
 */
#include "platform/core/outside_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"

namespace qev {
namespace {

Text capitalised(const Text& what) {
    return what.left(1).toUpper() + what.mid(1);
}

Text in_units(qint64 bytes) {
    constexpr qint64 mega = 1024 * 1024;
    // Whole units, rounded down: 1536 KB is shown as 1 MB.
    return bytes >= mega ? Text::number(bytes / mega) + " MB" : Text::number(bytes / 1024) + " KB";
}

}  // namespace

void refuse_opening(const Text& path, const Text& what, int error) {
    switch (error) {
    case ENOENT:
    // The cases need no break, because refuse throws.
    case ENOTDIR: refuse("No se encontró " + what + u' ' + path);
    case EACCES:
    case EPERM: refuse("No hay permiso para leer " + what + u' ' + path);
    // A link that is not followed, or links that lead back to themselves.
    case ELOOP: refuse(capitalised(what) + u' ' + path + " es un enlace simbólico y no un archivo común: no se abre.");
    case EISDIR:
    case ENXIO: refuse_unlike_a_file(path, what);
    default: refuse("No se pudo abrir " + what + u' ' + path + ": " + Text::fromLocal8Bit(std::strerror(error)));
    }
}

void require_utf8_line(QByteArrayView line, qint64 number, const Text& of) {
    if (!line.isValidUtf8()) refuse_line(number, of, "no es texto UTF-8");
}

void refuse_line(qint64 number, const Text& of, const Text& wrong) {
    // Spanish joins "de" and "el": "el archivo" becomes "del archivo", while "la lista" becomes
    // "de la lista".
    const Text from = of.startsWith("el ") ? "del " + of.sliced(3) : "de " + of;
    refuse("No se puede leer la línea " + Text::number(number) + u' ' + from + ": " + wrong + ".");
}

void refuse_unlike_a_file(const Text& path, const Text& what) {
    refuse(capitalised(what) + u' ' + path +
           " no es un archivo común, sino una carpeta, una tubería o un dispositivo: no se lee.");
}

void open_outside_file(QFile& file, const Text& folder, const Text& path, const Text& what) {
    // This must come before the open: merely closing a descriptor of the database would drop the
    // locks that this process holds on it.
    require(company_file_named_by(folder, path, CompanyFiles::engine).isEmpty(),
            capitalised(what) + u' ' + path + " es uno de los archivos de la base de datos de la empresa: no se abre.");
    // Without O_NONBLOCK, opening a pipe waits until somebody writes to it.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // errno is passed on at once, before another call can change it.
    if (descriptor < 0) refuse_opening(path, what, errno);
    struct stat status {};
    // Asks the descriptor and not the path, so the answer is about the file actually opened, even
    // if the path has since been replaced.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        refuse_unlike_a_file(path, what);
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // From here QFile closes the descriptor; if its open fails, it is still ours to close.
    if (!file.open(descriptor, QFile::ReadOnly, QFile::AutoCloseHandle)) {
        ::close(descriptor);
        refuse("No se pudo abrir " + what + u' ' + path + ": " + file.errorString());
    }
}

QByteArray read_outside_file(const Text& folder, const Text& path, const Text& what, qint64 most) {
    QFile file;
    open_outside_file(file, folder, path, what);
    const Text too_long = capitalised(what) + u' ' + path + " pasa de " + in_units(most) + ": no se lee.";
    // Refuses a file known to be too long before any of it is read into memory.
    require(file.size() <= most, too_long);
    // It may grow while it is read.
    const QByteArray bytes = file.read(most + 1);
    // An empty file is no error and gives empty bytes; only a failed read is refused.
    if (bytes.isEmpty() && file.error() != QFile::NoError)
        refuse("No se pudo leer " + what + u' ' + path + ": " + file.errorString());
    // One byte more than allowed was asked for, so a file that grew past the limit is refused
    // instead of being silently cut.
    require(bytes.size() <= most, too_long);
    return bytes;
}

}  // namespace qev
