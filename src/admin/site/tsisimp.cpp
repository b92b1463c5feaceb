// The site's configuration: the renewal of passwords, the suite's subsystems in use, and their defaults by branch.
#include "platform/screens/transaction_form.h"
#include "programs/company.h"
#include "programs/site.h"
#include "schema/company.h"
#include "schema/site.h"

namespace qev::own {
namespace {

// The first text of each pair is the code kept in siscod, the second is what the user reads. The
// functions below compare with "VEN", "COM" and "STK", so changing one of those codes here means
// changing it there too.
const std::vector<Choice> subsystems{{"VEN", "Circuito de Ventas"},
                                     {"COM", "Circuito de Compras"},
                                     {"CON", "Contabilidad Central"},
                                     {"CYF", "Caja y Fondos"},
                                     {"SYJ", "Sueldos y Jornales"},
                                     {"CEX", "Comercio Exterior"},
                                     {"GER", "Consultas Gerenciales"},
                                     {"MAN", "Mantenimiento General"},
                                     {"INF", "Información General"},
                                     {"POS", "Puesto de Ventas"},
                                     {"PRD", "Producción"},
                                     {"STK", "Stock y Costos"},
                                     {"REL", "Reloj de Pesonal"},
                                     {"RET", "Retenciones por Compras"},
                                     {"SME", "Servicio Médico"},
                                     {"PCO", "Plaza de Comidas"}};

// Only for purchases and sales is the stock flag a real choice; for the other subsystems
// force_stock_flag decides it.
bool may_update_stock(const Text& subsystem) {
    return subsystem == "COM" || subsystem == "VEN";
}

// Wider than the rule above by "STK", which needs a default warehouse although its stock flag is
// not open to choice.
bool needs_warehouse(const Text& subsystem) {
    return may_update_stock(subsystem) || subsystem == "STK";
}

// Leaves the flag of "VEN" and "COM" as it was set and fixes the others: "STK" gets "S", and
// "CON", for example, gets "N".
void force_stock_flag(Sisimp& row) {
    if (!may_update_stock(row.siscod)) row.sisactstoc = row.siscod == "STK" ? "S" : "N";
}

// Returns the level so that the branch defaults can be declared beneath it.
LevelFrame& declare_subsystem(TransactionForm& form, LevelFrame& site) {
    auto& level = form.level(sisimp, &site);
    Sisimp& row = level.row();
    level.key(&Sisimp::siscod, "Sistema").choices(subsystems).listed("Sistema fuera de rango");
    level.field(&Sisimp::sisactstoc, "Actualiza Stock")
        .yes_or_no()
        .listed("Campo Se Actualiza Stock fuera del rango", "Se Actualiza Stock fuera de rango")
        .enabled_if([&row] { return may_update_stock(row.siscod); });
    level.initial_key("VEN");
    level.on_new([&row] {
        // The order matters: "S" is the default for a new row, and the call after it corrects the
        // subsystems that have no choice. A new "VEN" keeps "S"; a new "CON" ends with "N".
        row.sisactstoc = "S";
        force_stock_flag(row);
    });
    // Applied to stored rows as well: a "CON" row saved with "S" shows "N" once loaded.
    level.on_load([&row] { force_stock_flag(row); });
    level.deletion_asks_for_all(" Circuito ");
    // The branch defaults belong to their subsystem and are deleted with it, after the question
    // about the whole set.
    level.deletion_takes(sisuc);
    return level;
}

// The key here is the branch alone; the subsystem comes from the parent level, and its code in the
// row decides whether a warehouse is wanted.
void declare_branch_defaults(TransactionForm& form, LevelFrame& subsystem) {
    form.note("Preferencias por Sucursal").heading();
    auto& level = form.level(sisuc, &subsystem);
    const Sisuc& row = level.row();
    level.key(&Sisuc::sucucod, "Sucursal")
        .prompt(wselsucu)
        .refers_to(sucu, "No existe Sucursal.")
        .shows(sucu, &Sucu::sucunom);
    level.field(&Sisuc::imprcod, "Impresora por Defecto")
        .prompt(wselimpr)
        .refers_to(impres, "No existe Impresora.")
        .shows(impres, &Impres::imprnombre);
    // The warehouse depends on the subsystem. Under "STK", "VEN" or "COM" a 0 is refused by the
    // rule; under "CON" the field is disabled and 0 is accepted. That is why the reference is
    // checked only when the field is not blank.
    level.field(&Sisuc::cod_deposi, "Depósito por Defecto")
        .enabled_if([&row] { return needs_warehouse(row.siscod); })
        .prompt(wseldepo)
        .refers_unless_blank(deposi, "No existe Deposito.")
        .at_least(0, "Campo Depósito fuera del rango")
        .rule([&row] { require(row.cod_deposi != 0 || !needs_warehouse(row.siscod), "Debe Indicarse Depósito"); })
        .shows(deposi, &Deposi::des_deposi);
}

}  // namespace

void tsisimp(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TSisImp", .caption = "Sistemas Implementados", .help_topic = 32, .header = Header::login}};
    auto& site = form.level(implim);
    site.field(&Implim::sisdiaspwd, "Cantidad de dias para renovar la contraseña")
        .at_least(0, "Campo Dias renovación de contraseña fuera del rango");
    // The site's row cannot be deleted while subsystems are recorded under it.
    site.refuse_deletion_while(sisimp, {&Sisimp::global}, " Circuito ");
    // The inner call runs first, since its result is the argument of the outer one. The levels are
    // thus declared from the outside in: site, subsystem, branch.
    declare_branch_defaults(form, declare_subsystem(form, site));
    form.run();
}

}  // namespace qev::own
