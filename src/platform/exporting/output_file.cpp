#include "platform/exporting/output_file.h"

#include <sys/stat.h>

#include <QFileInfo>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"

namespace qev {

namespace {

// The file goes in under a new name at the end, and a device or a pipe would be replaced by a plain file.
bool is_special(const Text& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

OutputFile::OutputFile(const Settings& company, const Text& path) : file_{path} {
    const Text replaced = company_file_named_by(company.folder(), path, CompanyFiles::with_settings);
    require(replaced.isEmpty(), "No se puede escribir en " + path + ": reemplazaría " + replaced +
                                    ", un archivo de la empresa. Elija otro nombre.");
    require(!is_special(path),
            "No se puede escribir en " + path + ": no es un archivo común. Elija un nombre nuevo o el de un archivo.");
    if (!file_.open(QIODevice::WriteOnly)) fail("Verifique la carpeta y sus permisos.");
}

void OutputFile::write(const QByteArray& bytes) {
    if (file_.write(bytes) != bytes.size()) fail(check_disk_space);
}

void OutputFile::commit() {
    // QSaveFile::commit does not notice a failure to write the last of its buffer.
    if (!file_.flush() || !file_.commit()) fail(check_disk_space);
}

void OutputFile::fail(const Text& advice) const {
    refuse("No se pudo escribir el archivo " + file_.fileName() + ". " + advice);
}

Text with_extension(Ui& ui, const Text& path, const Text& extension) {
    if (is_blank(path) || path.endsWith("." + extension, Qt::CaseInsensitive)) return path;
    const Text whole = path + "." + extension;
    const bool keep = QFileInfo::exists(whole) && !ui.ask_confirmation("Ya existe " + whole + ". ¿Desea reemplazarlo?");
    return keep ? Text{} : whole;
}

}  // namespace qev
