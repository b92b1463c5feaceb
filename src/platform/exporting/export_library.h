// A row set, fed column by column and row by row. Programs use it through Export and Listing.
//
// Rows go to the disk as they come, which is why the destination is named at the start.
#pragma once

#include "platform/exporting/destination.h"
#include "platform/exporting/written_apart.h"

class QTemporaryFile;

namespace qev {

class ExportLibrary {
public:
    explicit ExportLibrary(Workstation& ws);
    ~ExportLibrary();

    // Declaring.
    void xbegin(const Destination& destination);
    void xheader(const Text& line) { layout_.header = line; }
    void xtitle(const Text& line) { layout_.title = line; }
    void xcomment(const Text& line) { layout_.comment = line; }
    void xnewatt(const Text& name, FieldType type) { layout_.attributes.push_back({name, type}); }
    void xend();

    // Appends a row of empty cells, and sets one of them. Columns count from 0.
    void xappe();
    void xreplace(std::size_t column, Value&& value) { row_->at(column) = std::move(value); }

    // Puts the file in its place, and says where on the status line, or opens it in the spreadsheet application. Where
    // no program opens spreadsheets, the clerk is asked where to keep it.
    void xexport();
    // Releases the row set. One that was not exported leaves no trace.
    void xuse();

private:
    void keep_spreadsheet(const Text& path);

    Workstation& ws_;
    Text format_;
    RowSetLayout layout_;
    std::unique_ptr<QTemporaryFile> for_spreadsheet_;
    std::unique_ptr<OutputFile> file_;
    std::unique_ptr<WrittenApart> writer_;
    ExportRow* row_ = nullptr;
};

}  // namespace qev
