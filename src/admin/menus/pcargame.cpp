// Asks for a menu file and loads it, for the supervisor. A file loaded twice gives its options twice.
#include <QFileInfo>

#include "admin/menus/menu_file.h"
#include "programs/startup.h"

namespace qev::own {

void pcargame(Workstation& ws) {
    Text path;
    xgetfile(ws, "Menú de QEV:menu.qev", path);
    if (is_blank(path)) return;
    if (QFileInfo{path}.isFile()) return load_menu_file(ws, path);
    ws.ui.show_message_box({.text = "No existe el archivo", .title = "QEV"});
}

}  // namespace qev::own
