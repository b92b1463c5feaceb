#include "platform/exporting/export.h"

#include <exception>

#include "platform/core/services.h"
#include "platform/exporting/export_library.h"

namespace qev {
namespace {

constexpr auto interrupted = "Exportación interrumpida: no se guardó ningún archivo";

class ExportedRows final : public RowSink {
public:
    ExportedRows(Workstation& ws, const Destination& destination, const ExportOptions& options,
                 const DataColumns& columns)
        : ui_{ws.ui}, library_{ws} {
        library_.xbegin(destination);
        library_.xheader(options.header);
        library_.xtitle(options.title);
        library_.xcomment(options.comment);
        for (const DataColumn& column : columns) {
            library_.xnewatt(column.caption, column.type);
            readers_.push_back(column.read);
        }
        library_.xend();
        ui_.show_status_message(options.status_message);
    }

    // Cut short from below, by a failure or by a cancel that the tables heard, it leaves no file either, and says so
    // in place of what it was doing.
    ~ExportedRows() override {
        if (std::uncaught_exceptions() > uncaught_at_start_ && std::exchange(status_shown_, false)) {
            ui_.show_status_message(interrupted);
        }
        clear_status();
    }

    bool add(const void* row) override {
        library_.xappe();
        for (std::size_t column = 0; column < readers_.size(); ++column) {
            if (std::optional<Value> value = readers_[column](row)) library_.xreplace(column, std::move(*value));
        }
        return !(cancelled_ || ui_.check_user_cancel(cancelled_));
    }

    // A cancelled export leaves no file: part of the rows would pass for all of them.
    void finish() override {
        if (cancelled_) return library_.xuse();
        // What the export says at its end, such as where the file went, stays on the line.
        clear_status();
        library_.xexport();
        library_.xuse();
    }

private:
    // Whether it ended or failed, the line no longer says that it is working; after Esc, it says so instead.
    void clear_status() {
        if (std::exchange(status_shown_, false) && !cancelled_) ui_.show_status_message({});
    }

    Ui& ui_;
    ExportLibrary library_;
    std::vector<RowReader> readers_;
    bool cancelled_ = false;
    bool status_shown_ = true;
    const int uncaught_at_start_ = std::uncaught_exceptions();
};

}  // namespace

Text issued_by(Workstation& ws) {
    Text company;
    pgetnemp(ws, company);
    const Moment now = ws.clock.now();
    return company.trimmed() + " - Emitido el " + date_to_text(now.date) + " a la Hora " + now.time_text();
}

std::unique_ptr<RowSink> open_export(Workstation& ws, const Destination& destination, const ExportOptions& options,
                                     const DataColumns& columns) {
    return std::make_unique<ExportedRows>(ws, destination, options, columns);
}

}  // namespace qev
