/*
 * Carries an export from its declared columns to a finished file. xbegin settles the destination,
 * the declaring calls fill the layout, xend builds the writer from both, and xappe then provides
 * the row that xreplace fills. xexport completes the file and, for MSE, passes the workbook to the
 * spreadsheet application or to a file the user chooses. xuse drops the state, so that the same
 * object can begin again.
 */
#include "platform/exporting/export_library.h"

#include <utility>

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

// Defined here because the header only forward-declares the types held by two of the pointers, and
// deleting them needs the complete types.
ExportLibrary::~ExportLibrary() = default;

void ExportLibrary::xbegin(const Destination& destination) {
    // Empties the layout too, so titles and columns must be declared after xbegin.
    xuse();
    format_ = in_capitals(destination.format.trimmed());
    if (format_ == "MSE") {
        for_spreadsheet_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath("qev-XXXXXX.xlsx"));
        require(for_spreadsheet_->open(), "No se pudo crear el archivo temporal de la planilla");
        file_ = std::make_unique<OutputFile>(ws_.settings, for_spreadsheet_->fileName());
        // Closing keeps the temporary file and its name. The workbook is written under yet another
        // name and takes this one at the commit.
        for_spreadsheet_->close();
        return;
    }
    require(format_ == "XLS" || format_ == "CSV", "Formato de exportación desconocido: " + format_);
    require(!is_blank(destination.file), "Debe indicarse el archivo de la exportación");
    file_ = std::make_unique<OutputFile>(ws_.settings, ws_.settings.path_of(without_trailing_blanks(destination.file)));
}

void ExportLibrary::xend() {
    // Uses the layout as it stands now, so the columns must all be declared by this point.
    writer_ =
        std::make_unique<WrittenApart>(format_ == "CSV" ? csv_writer(*file_, layout_) : xlsx_writer(*file_, layout_));
}

void ExportLibrary::xappe() {
    row_ = &writer_->new_row(layout_.attributes.size());
}

void ExportLibrary::xexport() {
    // Waits for the writing thread and throws what failed there, so the commit is not reached with
    // rows missing.
    writer_->close();
    file_->commit();
    if (!for_spreadsheet_) return ws_.ui.show_status_message("Archivo guardado en " + file_->path());
    const Text path = for_spreadsheet_->fileName();
    if (!ws_.ui.open_outside(path)) return keep_spreadsheet(path);
    // Must come before the reset, which would otherwise delete the file that the application is
    // about to read.
    for_spreadsheet_->setAutoRemove(false);
    for_spreadsheet_.reset();
    handed_out().push_back(path);
}

// Nothing here opens spreadsheets: the clerk keeps the file where he says, as an export to a file would have it. The
// temporary one goes, whatever he answers.
void ExportLibrary::keep_spreadsheet(const Text& path) {
    const Text chosen = ws_.ui.choose_file({.purpose = FileRequest::Purpose::save,
                                            .caption = "No hay en este equipo un programa que abra planillas: "
                                                       "guardar la planilla como",
                                            .suggestion = ws_.settings.path_of("planilla.xlsx"),
                                            .filter = "Planilla de cálculo (*.xlsx)"});
    const Text kept = with_extension(ws_.ui, chosen, "xlsx");
    if (is_blank(kept)) return ws_.ui.show_status_message("No se guardó la planilla");
    QFile made{path};
    require(made.open(QIODevice::ReadOnly), "No se pudo leer la planilla " + path);
    OutputFile file{ws_.settings, kept};
    while (!made.atEnd()) file.write(made.read(1 << 20));
    file.commit();
    ws_.ui.show_status_message("Planilla guardada en " + kept);
}

void ExportLibrary::xuse() {
    // The writer goes first: its destructor waits for a thread that may still be writing to the
    // file.
    writer_.reset();
    file_.reset();
    for_spreadsheet_.reset();
    layout_ = {};
    row_ = nullptr;
}

}  // namespace qev
