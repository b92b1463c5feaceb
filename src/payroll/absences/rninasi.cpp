// The absence codes by code, with the salary item of each: printed or, with a format, exported.
#include "payroll/absences/code_listings.h"
#include "platform/exporting/export.h"
#include "platform/tables/database.h"

namespace qev::own {

// An export opens no print job; a file that cannot be written is reported by the export.
void rninasi(Workstation& ws, const Text& file, const Text& format, Output output) {
    if (is_blank(format)) {
        print_codes(ws, output, CodeOrder::numeric);
        return;
    }
    Export<ListedCode> sheet{
        ws, {file, format, output}, {.header = issued_by(ws), .title = "Reporte de Inasistencias "}};
    sheet.column("Codigo", &ListedCode::codinas, number(3));
    sheet.column("Descripcion", &ListedCode::desinas, text(30));
    sheet.column("Tipo", &ListedCode::kind, text(25));
    sheet.column("Descuenta", &ListedCode::discount, text(20));
    sheet.column("HabDtos", &ListedCode::cod_hade, number(3));
    sheet.column("Detalle", &ListedCode::des_hade, text(25));
    for (const Inasis& row : ws.db.walk(inasis)) {
        if (!sheet.add(listed_code(ws, row))) break;
    }
    sheet.finish();
    ws.ui.show_status_message({});
}

}  // namespace qev::own
