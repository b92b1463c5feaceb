// Chooses one of the folder types in use.
#include "platform/screens/list_panel.h"
#include "schema/folders.h"

namespace qev::suite {
namespace {

// Types are gathered from the folders themselves, so one appears here only while some folder
// carries it.
struct FolderType {
    Text type;
    int folders{};
};

// One row for each type, in order of type, with its count: folders of types A, B and A give A with
// 2 and B with 1.
std::vector<FolderType> types_in_use(Database& db) {
    std::vector<FolderType> types;
    db.select("SELECT carptipo, COUNT(*) FROM folder GROUP BY carptipo ORDER BY carptipo", {}, [&](const SqlRow& row) {
        types.push_back({row.text(0), row.integer(1)});
    });
    return types;
}

}  // namespace

void wselctip(Workstation& ws, Text& type) {
    PromptPanel<FolderType> prompt{ws, {.id = "WSelCTip", .caption = "Seleccionar Tipo de Carpeta"}};
    prompt.rows([&] { return types_in_use(ws.db); });
    prompt.column(&FolderType::type, "Tipo", type_of(&Folder::carptipo));
    prompt.column(&FolderType::folders, "Carpetas", number(9));
    prompt.choose(&FolderType::type, type);
}

}  // namespace qev::suite
