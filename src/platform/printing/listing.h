// The plain listing: a title and columns over rows, printed or exported. It lays itself out to fit the page.
//
//   Listing<Sector> listing{ws, "Sectores", output};      // or {file, format}, or {file, format, output}
//   listing.column("Código", &Sector::cod_sector);
//   listing.column("Nombre", &Sector::des_sector);
//   listing.run(ws.db.walk(sector));
#pragma once

#include <memory>

#include "platform/exporting/columns.h"
#include "platform/exporting/destination.h"

namespace qev {

struct ListingOptions {
    Text title;
    Destination destination;
    Text subtitle;
    Text group_caption;
    RowReader group;
    bool grand_total = true;
    // Printed after the last row, unless blank, when the listing ends.
    std::function<Text()> closing_note;
};

std::unique_ptr<RowSink> open_listing(Workstation& ws, const ListingOptions& options, const DataColumns& columns);

template <class Row>
class Listing final : public Tabulation<Row> {
public:
    Listing(Workstation& ws, Text title, Destination destination)
        : ws_{ws}, options_{std::move(title), std::move(destination)} {}

    void subtitle(Text text) { options_.subtitle = std::move(text); }
    // Each run of rows with the same value is printed under "caption: value", and followed by its own totals.
    // An export has the value as its first column, and no totals.
    template <SourceOf<Row> Source>
    void group_by(Text caption, Source source) {
        options_.group_caption = std::move(caption);
        options_.group = reader_of<Row>(std::move(source));
    }
    // For groups that cannot be added together, such as currencies.
    void without_grand_total() { options_.grand_total = false; }
    // Said after the last row of a printout: what is known only once the rows are read.
    void closing_note(std::function<Text()> note) { options_.closing_note = std::move(note); }

private:
    std::unique_ptr<RowSink> open(const DataColumns& columns) override { return open_listing(ws_, options_, columns); }

    Workstation& ws_;
    ListingOptions options_;
};

}  // namespace qev
