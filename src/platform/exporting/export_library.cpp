#include "platform/exporting/export_library.h"

#include <QDir>
#include <QTemporaryFile>

#include "platform/exporting/output_file.h"

namespace qev {
namespace {

// The files handed to the spreadsheet application, which reads them when it pleases: they go when QEV ends.
std::vector<Text>& handed_out() {
    static struct Files {
        ~Files() {
            for (const Text& file : list) QFile::remove(file);
        }
        std::vector<Text> list;
    } files;
    return files.list;
}

}  // namespace

ExportLibrary::ExportLibrary(Workstation& ws) : ws_{ws} {}

ExportLibrary::~ExportLibrary() = default;

void ExportLibrary::xbegin(const Destination& destination) {
    xuse();
    format_ = in_capitals(destination.format.trimmed());
    if (format_ == "MSE") {
        for_spreadsheet_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath("qev-XXXXXX.xlsx"));
        require(for_spreadsheet_->open(), "No se pudo crear el archivo temporal de la planilla");
        file_ = std::make_unique<OutputFile>(for_spreadsheet_->fileName());
        for_spreadsheet_->close();
        return;
    }
    require(format_ == "XLS" || format_ == "CSV", "Formato de exportación desconocido: " + format_);
    require(!is_blank(destination.file), "Debe indicarse el archivo de la exportación");
    file_ = std::make_unique<OutputFile>(ws_.settings.path_of(without_trailing_blanks(destination.file)));
}

void ExportLibrary::xend() {
    writer_ = format_ == "CSV" ? csv_writer(*file_, layout_) : xlsx_writer(*file_, layout_);
}

void ExportLibrary::xappe() {
    write_pending_row();
    row_.resize(layout_.attributes.size());
}

void ExportLibrary::xexport() {
    write_pending_row();
    writer_->close();
    file_->commit();
    if (!for_spreadsheet_) return;
    const Text path = for_spreadsheet_->fileName();
    for_spreadsheet_->setAutoRemove(false);
    for_spreadsheet_.reset();
    // One that nothing opens is the user's, where the message says.
    require(ws_.ui.open_outside(path),
            "No hay en este equipo un programa que abra planillas.\nLa planilla quedó en " + path);
    handed_out().push_back(path);
}

void ExportLibrary::xuse() {
    writer_.reset();
    file_.reset();
    for_spreadsheet_.reset();
    layout_ = {};
    row_.clear();
}

void ExportLibrary::write_pending_row() {
    if (!row_.empty()) writer_->write(row_);
    row_.clear();
}

}  // namespace qev
