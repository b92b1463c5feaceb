// A liquidation's header and its block date, the view of its employees, and a slot of the payroll preferences.
#include "platform/core/date.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/transaction_form.h"
#include "programs/liquidation.h"
#include "programs/salary_items.h"
#include "programs/startup.h"
#include "schema/employees.h"
#include "schema/liquidation.h"
#include "schema/payroll_preferences.h"
#include "schema/salary_items.h"

namespace qev::suite {

// Opens the header of the liquidation given, or of a new one, and hands the key back through type
// and date.
void tlitife(Workstation& ws, Text& type, Date& date, int /*user*/) {
    TransactionForm form{ws,
                         {.id = "TLiTiFe", .caption = "Liquidaciones", .help_topic = 75, .header = Header::company}};
    auto& top = form.level(litife);
    // A reference to the form's own row, so the write handler below sees the values as they stand
    // when it runs.
    const Litife& row = top.row();
    top.key(&Litife::liq_tipo, "Tipo")
        .fixed_or_new(type)
        .capitals()
        .prompt(wtiliq)
        .refers_to(liqtip, "No existe Tipo de Liquidación.");
    top.key(&Litife::fech_liq, "Fecha").fixed_or_new(date).required("La fecha no puede ser nula");
    top.field(&Litife::fechapago, "Pago");
    top.field(&Litife::liqdetalle, "Detalle").capitals();
    // Employee lines are stored under the same type and date; deleting the header first would
    // leave them without one.
    top.refuse_deletion_while(sueuni, {&Sueuni::liq_tipo, &Sueuni::fech_liq}, " SueUni ");
    // A new liquidation gets its key in the form, so the caller learns it only from here.
    top.on_write([&](const Litife*) {
        type = row.liq_tipo;
        date = row.fech_liq;
    });
    form.action(command::select).hidden();
    form.run();
}

// Lifting or moving a block undoes a protection, so each change leaves its audit row.
void tlitifeb(Workstation& ws, Text& type, Date& date, Date& block, int user) {
    // Checked first, because the form below only updates a row and has no way to add a missing
    // one.
    require(ws.db.exists(litife, type, date), "No existe la Liquidación.");
    TransactionForm form{
        ws, {.id = "TLiTiFeB", .caption = "Bloqueo de la Liquidación", .help_topic = 75, .header = Header::company}};
    // The block of this one liquidation, and nothing else: no other row to move to, and no deletion.
    auto& top = form.record(litife, "UPD");
    Litife& row = top.row();
    top.key(&Litife::liq_tipo, "Tipo").fixed(type);
    top.key(&Litife::fech_liq, "Fecha").fixed(date);
    top.field(&Litife::liqdetalle, "Detalle").display_only();
    top.field(&Litife::litifebloq, "Bloqueo");
    // Puts the caller's date in place of the stored one once the row is loaded. The form thus
    // opens with the proposed block, which the user can still change before saving.
    top.on_load([&] { row.litifebloq = block; });
    top.on_write([&](const Litife*) {
        // Set before the audit text is built, which reads the new date from it. The caller gets
        // the date that was saved, not the one it proposed.
        block = row.litifebloq;
        paudit(ws, user, "Bloqueo Liq. " + row.liq_tipo + ' ' + date_to_text(row.fech_liq) + ' ' + date_to_text(block));
    });
    form.action(command::select).hidden();
    form.run();
}

// A view only: what the user picks in the panel is not passed on.
void wverliqf(Workstation& ws, Text& type, Date& date, int /*user*/) {
    PromptPanel<Person> panel{
        ws, {.id = "WVerLiqF", .caption = "Funcionarios en Liquidación " + type + ' ' + date_to_text(date)}};
    panel.rows([&] {
        std::vector<Person> liquidated;
        // Starts at -1 so that a first line with code 0 is not taken for a repeat.
        int last = -1;
        for (const Sueuni& line : ws.db.walk(sueuni, SUEU).matching(type, date)) {
            // An employee has several lines but is shown once. Only neighbours are compared, so
            // the index must keep an employee's lines together: 5, 5, 8 gives 5 and 8, while 5, 8,
            // 5 would show 5 twice.
            if (line.cod_per == last) continue;
            last = line.cod_per;
            // Lines whose employee is no longer on file are passed over.
            if (const auto employee = ws.db.find(person, line.cod_per)) liquidated.push_back(*employee);
        }
        return liquidated;
    });
    panel.column(&Person::cod_per, "Código");
    panel.column(&Person::priape_per, "Apellido");
    panel.column(&Person::prinom_per, "Nombre");
    panel.choose();
}

// Gives the salary item set in a slot of the preferences, or 0 when the slot has no row. Callers
// must take 0 as not set.
void pgethodd(Workstation& ws, int slot, int& item) {
    const auto found = ws.db.find(hdpref, 0, slot);
    item = found ? found->cod_hade : 0;
}

void after_employee_update(Workstation& /*ws*/, int& /*employee*/) {}

}  // namespace qev::suite
