// The columns and captions that these listings and their exports have in common. An export's captions have no accents.
#pragma once

#include "accounting/reports/account_balances.h"
#include "platform/core/workstation.h"
#include "platform/exporting/columns.h"

namespace qev {

enum class Captions { printed, exported };

template <class Row>
void account_columns(Tabulation<Row>& table, Captions captions) {
    table.column("Rubro", &Row::cod_imputa, number(7, 2));
    table.column(captions == Captions::printed ? "Descripción" : "Descripcion", &Row::nom_rubro, text(30));
}

template <std::derived_from<Turnover> Row>
void debit_and_credit_columns(Tabulation<Row>& table, Captions captions) {
    table.column(captions == Captions::printed ? "Débitos" : "Debitos", &Row::debits, number(14, 2)).total();
    table.column(captions == Captions::printed ? "Créditos" : "Creditos", &Row::credits, number(14, 2)).total();
}

template <std::derived_from<Turnover> Row>
void turnover_columns(Tabulation<Row>& table, Captions captions) {
    debit_and_credit_columns(table, captions);
    table.column("Saldo", &Row::balance, number(14, 2)).total();
}

// "Del 01/01/2026 al 31/01/2026 - Sucursales 1 a 999".
Text scope_caption(Workstation& ws, const ReportScope& scope);
// " - Sectores 1 a 5", to follow it.
Text range_caption(const Text& name, int from, int to);
// "2 SALTO".
Text code_and_name(int code, const Text& name);

}  // namespace qev
