// Asks for the file of an export. Its extension tells the format.
#include "platform/core/workstation.h"
#include "platform/exporting/output_file.h"

namespace qev::suite {

// Offers the caller's file as the suggestion, then clears it before looking at the answer. A blank
// answer therefore returns an empty file and leaves the format as it was.
void wexpxls(Workstation& ws, Text& file, Text& format) {
    const Text chosen = ws.ui.choose_file({.purpose = FileRequest::Purpose::save,
                                           .caption = "Exportar a un archivo",
                                           .suggestion = file,
                                           .filter = "Planilla de cálculo (*.xlsx);;Texto separado por comas (*.csv)"});
    file.clear();
    if (is_blank(chosen)) return;
    const bool csv = chosen.endsWith(".csv", Qt::CaseInsensitive);
    // SALES.CSV is kept as typed, since case is ignored; a name without .csv goes through
    // with_extension and counts as "XLS".
    file = csv ? chosen : with_extension(ws.ui, chosen, "xlsx");
    format = csv ? "CSV" : "XLS";
}

}  // namespace qev::suite
