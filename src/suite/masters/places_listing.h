// The listing of countries, departments or localities.
#pragma once

#include "masters/geography/places.h"
#include "platform/printing/launcher.h"
#include "platform/printing/listing.h"
#include "platform/tables/database.h"

namespace qev::suite {

// Asks for the medium first.
template <class Row>
void list_places(Workstation& ws, const Text& title, const Places<Row>& places) {
    const auto output = ask_output(ws, title);
    if (!output) return;
    Listing<Row> listing{ws, title, *output};
    listing.column("Código", places.code);
    listing.column("Nombre", places.name);
    listing.column("Código MTSS", places.ministry_code);
    listing.run(ws.db.walk(places.table));
}

}  // namespace qev::suite
