// The record editors of the tables whose rows have a code and a name.
#pragma once

#include "masters/geography/places.h"
#include "platform/screens/transaction_form.h"

namespace qev::suite {

// What the caller asks for. A blank mode with code 0, as from a list's Agregar, opens on a new row.
struct EditRequest {
    int code = 0;
    Text mode;
};

// Declares the code and the name; the caller adds the other fields.
template <class Row>
Level<Row>& named_record(TransactionForm& form, const Table<Row>& table, int Row::*code, Text Row::*name,
                         const EditRequest& request, int lowest_new_code) {
    Level<Row>& top = form.record(table, request.mode);
    Field& key = top.key(code, "Código").rule([&top, code, lowest_new_code] {
        require(!top.is_new() || top.row().*code >= lowest_new_code, "Campo Código fuera del rango");
    });
    const bool names_a_row = !is_blank(request.mode) && request.mode != "INS";
    names_a_row ? key.fixed(request.code) : key.fixed_or_new(request.code);
    top.field(name, "Nombre").capitals().required("Debe indicar el nombre");
    top.refuse_deletion_while_used();
    form.action(command::select).hidden();
    return top;
}

template <class Row>
void edit_place(Workstation& ws, ScreenOptions options, const Places<Row>& places, const EditRequest& request) {
    options.header = Header::company;
    TransactionForm form{ws, std::move(options)};
    auto& top = named_record(form, places.table, places.code, places.name, request, 0);
    top.field(places.ministry_code, "Código MTSS").at_least(0, "Campo Código MTSS fuera del rango");
    form.run();
}

}  // namespace qev::suite
