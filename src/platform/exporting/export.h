// An export is a list of columns over typed rows, written as they come.
//
//   Export<Balance> sheet{ws, {file, format}};
//   sheet.column("Rubro", &Balance::cod_imputa, number(7, 2));
//   sheet.column("Descripcion", &Balance::name, text(30));
//   sheet.run(balances);
//
// If anything fails before the end, the file that was there stays as it was.
#pragma once

#include "platform/exporting/columns.h"
#include "platform/exporting/destination.h"

namespace qev {

struct ExportOptions {
    // The lines above the captions of a spreadsheet; blank ones are left out.
    Text header, title, comment;
    Text status_message = "Exportando Datos...Por Favor Espere";
};

// The usual header: "COMPANY - Emitido el dd/mm/yy a la Hora hh:mm:ss".
Text issued_by(Workstation& ws);

std::unique_ptr<RowSink> open_export(Workstation& ws, const Destination& destination, const ExportOptions& options,
                                     const DataColumns& columns);

template <class Row>
class Export final : public Tabulation<Row> {
public:
    Export(Workstation& ws, Destination destination, ExportOptions options = {})
        : ws_{ws}, destination_{std::move(destination)}, options_{std::move(options)} {}

private:
    std::unique_ptr<RowSink> open(const DataColumns& columns) override {
        return open_export(ws_, destination_, options_, columns);
    }

    Workstation& ws_;
    Destination destination_;
    ExportOptions options_;
};

}  // namespace qev
