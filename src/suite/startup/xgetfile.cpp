// Asks for a file to open.
#include "programs/startup.h"

namespace qev::suite {

// Splits the filter at its first colon into a description and a suggested name, whose extension
// becomes the pattern: "Texto:datos.txt" offers "Texto (*.txt)" besides all files.
void xgetfile(Workstation& ws, const Text& filter, Text& path) {
    const Text description = filter.section(':', 0, 0);
    const Text name = filter.section(':', 1);
    path = ws.ui.choose_file({.caption = description,
                              .suggestion = name,
                              .filter = description + " (*." + name.section('.', -1) + ");;Todos los archivos (*)"});
}

}  // namespace qev::suite
