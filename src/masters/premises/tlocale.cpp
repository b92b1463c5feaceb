// Premises: what a branch has as a place of work.
#include "masters/geography/place_fields.h"
#include "masters/premises/pictures.h"
#include "platform/screens/transaction_form.h"
#include "programs/premises.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/premises.h"
#include "schema/work_catalogs.h"

namespace qev::own {
namespace {

// Edits the rows of Locale, whose code must be that of an existing branch from 1 to 99. The name,
// address and telephone are read from the branch and only displayed. tlocale has declare_fields
// lay out the form and then attaches the events, which share the photograph, the row and one flag.
// These are locals of tlocale, in use until form.run returns.
constexpr int form_topic = 147;
constexpr auto open_state = "A";
constexpr auto closed_state = "C";

// The order of the declarations matters: same_line and the place helpers work from the field
// declared last. A `fixed_code` of 0 leaves the key open, and another value fixes it.
void declare_fields(TransactionForm& form, Level<Locale>& top, int fixed_code) {
    // `member` is captured by value because the display calls the inner function after from_branch
    // has returned.
    const auto from_branch = [&](Text label, Text Sucu::*member) -> Field& {
        return top.display(std::move(label), type_of(member), [&form, &top, member] {
            return form.workstation().db.find_or_blank(sucu, top.row().cod_local).*member;
        });
    };
    top.key(&Locale::cod_local, "Local")
        .fixed_unless_zero(fixed_code)
        .prompt(wselloca)
        .refers_to(sucu, "No existe Sucursal.")
        .between(1, 99, "Campo Local fuera del rango");
    from_branch({}, &Sucu::sucunom).capitals().same_line();
    from_branch("Dirección", &Sucu::sucudir).capitals();
    top.field(&Locale::nrokm_loca, "Kilometro");
    top.field(&Locale::pisap_loca, "Piso/Apto.").same_line();
    top.field(&Locale::locacodpo, "Código Postal").same_line().help(form_topic);
    as_department(form, top.field(&Locale::cod_dep, "Departamento"));
    // as_locality returns the code field, so this lower limit applies to this form alone.
    as_locality(form, top.field(&Locale::codlocloc, "Localidad")).at_least(1, "Campo CodlocLoc fuera del rango");
    from_branch("Telefono", &Sucu::sucutel);
    top.field(&Locale::fax_local, "Fax").same_line();
    top.field(&Locale::enc_local, "Encargado").capitals();
    top.field(&Locale::locaemail, "E-Mail").help(form_topic);
    top.field(&Locale::locafini, "Fecha Inicio").help(form_topic);
    top.field(&Locale::locaffin, "Fecha Fin").same_line().help(form_topic);
    top.field(&Locale::locaestado, "Estado")
        .choices({{open_state, "Si está Abierta"}, {closed_state, "Si está Cerrada"}})
        .help(form_topic);
}

// Blank when the premises has none.
Text picture_of(Workstation& ws, int premises) {
    Text name;
    pbscofs(ws, premises, {}, name);
    // Without this test a blank name would still be joined to `fotos/` and give a path that names
    // no picture.
    return is_blank(name) ? Text{} : picture_path(ws.settings, name);
}

}  // namespace

void tlocale(Workstation& ws, int premises) {
    TransactionForm form{ws,
                         {.id = "TLocale",
                          .caption = "Locales",
                          .help_topic = form_topic,
                          .header = Header::login,
                          .qev_as_a_word = true}};
    auto& top = form.level(locale);
    Locale& row = top.row();
    declare_fields(form, top, premises);
    Note& photograph = form.note({});
    top.select_with(wselloca);

    bool to_be_edited = false;  // not the row that the form opens on, nor one about to be deleted
    // A new premises starts as open, and the flag is set so that the next load is checked.
    top.on_new([&] {
        to_be_edited = true;
        photograph.picture(picture_of(ws, row.cod_local));
        row.locaestado = open_state;
    });
    top.on_load([&] {
        // Reads the flag and sets it in one step. The load on which the form opens finds false,
        // and later ones find true unless a deletion has cleared it.
        const bool warns = std::exchange(to_be_edited, true);
        photograph.picture(picture_of(ws, row.cod_local));
        // With a state of "X", an unchecked load leaves the row alone, while a checked one goes on
        // to set "A" and show the message. The photograph is set above, so it is refreshed in both
        // cases.
        if (!warns || row.locaestado == open_state || row.locaestado == closed_state) return;
        row.locaestado = open_state;
        ws.ui.show_error_box("LocaEstado fuera de rango");
    });
    // Keeps the load that comes with the deletion from altering the state of a row about to go, or
    // from warning about it.
    top.before_deletion([&] { to_be_edited = false; });

    top.refuse_deletion_while(platra, {&Platra::cod_local}, " PlaTra ");
    top.refuse_deletion_while(secloc, {&Secloc::cod_local}, " Sector en Local ");
    top.refuse_deletion_while(person, {&Person::cod_local}, " Funcionarios ");
    form.run();
}

}  // namespace qev::own
