// A remittance of salary advances: its header, its deletion and its printout.
#include "platform/printing/listing.h"
#include "platform/screens/transaction_form.h"
#include "programs/currencies.h"
#include "programs/liquidation.h"
#include "programs/salary_items.h"
#include "schema/currencies.h"
#include "schema/liquidation.h"
#include "schema/salary_items.h"

namespace qev::suite {
namespace {

// Statuses from this value up count as closed, since the checks below ask for a lower one. A
// remittance at -1 or 1 can be changed or deleted; at 2 or 99 it cannot.
constexpr int closed_status = 2;

}  // namespace

// The status is read as stored: a remittance closed since the caller listed it stays closed.
void tvalperr(Workstation& ws, Date& date, int& number, int /*user*/, Date& /*held_date*/, int& /*held_number*/) {
    // A remittance that is not stored yet passes, so that the same form can add it.
    if (const auto stored = ws.db.find(revape, date, number))
        require(stored->vpstatus < closed_status, "No se Permite Modificar una Remesa Cancelada");
    TransactionForm form{
        ws, {.id = "TValPeRr", .caption = "Remesa de Adelantos", .help_topic = 170, .header = Header::company}};
    auto& top = form.level(revape);
    Revape& row = top.row();
    top.key(&Revape::vpfecha, "Fecha").fixed_or_new(date).required("La fecha no puede ser nula");
    top.key(&Revape::vpnro, "Número").fixed_or_new(number);
    top.field(&Revape::liq_tipo, "Liquidación")
        .capitals()
        .prompt(wtiliq)
        .refers_to(liqtip, "No existe Tipo de Liquidación.");
    top.field(&Revape::cod_hade, "Descuento").prompt(wselhade).refers_to(habyde, "No existe Haber o Descuento.");
    top.field(&Revape::cod_moneda, "Moneda").prompt(wselmone).refers_to(moneda, "No existe Moneda.");
    top.field(&Revape::vptotal, "Importe");
    // The range takes in the closed statuses, so this form can close a remittance. Once that is
    // saved, the check above refuses to open it again.
    top.field(&Revape::vpstatus, "Status").between(-1, 99, "Campo Status fuera del rango");
    // A new remittance starts at the lowest status allowed, well below closed.
    top.on_new([&] { row.vpstatus = -1; });
    // Returns the key that was saved, which for a new remittance the caller did not have.
    top.on_write([&](const Revape*) {
        date = row.vpfecha;
        number = row.vpnro;
    });
    form.action(command::select).hidden();
    form.run();
}

// Takes the lock, then reads the status again, then deletes. The order matters: a status read
// before the lock could be changed by someone else before the deletion.
void pelimrem(Workstation& ws, Date& date, int& number, int /*user*/) {
    // Declared outside the transaction, so the record stays reserved until the deletion has been
    // completed.
    const RecordLock lock = ws.db.try_lock(revape, {Value{date}, Value{number}});
    require(static_cast<bool>(lock), "Registro  reservado por otro");
    ws.db.transaction([&] {
        const auto stored = ws.db.find(revape, date, number);
        // Already gone, as when someone else deleted it after the caller listed it; that counts as
        // done and raises no error.
        if (!stored) return;
        // Checked inside the transaction, on the row just read, so that the decision and the
        // deletion rest on the same state.
        require(stored->vpstatus < closed_status, "No se Permite Eliminar una Remesa Cancelada");
        ws.db.remove(revape, date, number);
    });
}

// Date and number are the whole key, so the listing has one row, or none if the remittance does
// not exist.
void radpectr(Workstation& ws, Date& date, int& number, Output output) {
    Listing<Revape> listing{ws, "Remesa de Adelantos", output};
    listing.column("Fecha", &Revape::vpfecha);
    listing.column("Número", &Revape::vpnro);
    listing.column("Liquidación", &Revape::liq_tipo);
    listing.column("Descuento", &Revape::cod_hade);
    listing.column("Moneda", &Revape::cod_moneda);
    listing.column("Importe", &Revape::vptotal);
    listing.column("Status", &Revape::vpstatus);
    listing.run(ws.db.walk(revape).matching(date, number));
}

}  // namespace qev::suite
