// The company's record: its address, its tax number and its registration at the social-security bank.
#include "masters/geography/place_fields.h"
#include "platform/screens/transaction_form.h"
#include "schema/company.h"
#include "schema/work_catalogs.h"

namespace qev::own {
namespace {

// Shared by the form and by the fields that ask for help on it, so they all lead to the same
// topic.
constexpr int form_topic = 129;

// Declares the fields of the first page on the level that tempres owns; their order here is the
// order of the form.
void declare_address(TransactionForm& form, Level<Empres>& top) {
    top.field(&Empres::des_empres, "Nombre").capitals().help(form_topic);
    top.field(&Empres::dir_empres, "Dirección").help(form_topic);
    top.field(&Empres::nrokm_empr, "Puerta/Km.").help(form_topic);
    // A country is required: 0 is refused and 1 is the lowest code accepted.
    as_country(form, top.field(&Empres::cod_pais, "País")).at_least(1, "Campo País fuera del rango");
    as_department(form, top.field(&Empres::cod_dep, "Departamento"));
    // Unlike the country, the locality may stay at 0; only a negative code is out of range.
    as_locality(form, top.field(&Empres::cod_loc, "Localidad"))
        .at_least(0, "Campo Localidad fuera del rango")
        .help(form_topic);
    top.field(&Empres::tel_empres, "Teléfonos").help(form_topic);
    top.field(&Empres::fax_empres, "Fax").same_line().help(form_topic);
    top.field(&Empres::email_empr, "E-mail").help(form_topic);
    top.field(&Empres::ruc_empres, "R.U.T.");
}

// Works on the same level as declare_address, so both pages edit one company record.
void declare_social_security(TransactionForm& form, Level<Empres>& top) {
    top.field(&Empres::bps_empres, "Inscripción");
    // This column holds the control digit of the registration, whatever its name suggests, and so
    // shares the line with it.
    top.field(&Empres::pisoapto_e, "Digito Control").same_line().help(form_topic);
    top.field(&Empres::bpsfeci, "Fecha");
    form.note("Datos de contacto (Gestoría o Empresa)").heading();
    top.field(&Empres::gestoria_e, "Gestoría");
    top.field(&Empres::cdomicilio, "Domicilio").shown_width(50);
    top.field(&Empres::ctelefono_, "Teléfono");
    top.field(&Empres::cfaxcelula, "Fax-Celular").same_line();
    top.field(&Empres::cpersona_e, "Persona de Contacto con BPS");
    top.field(&Empres::cemail_emp, "E-mail");
}

}  // namespace

void tempres(Workstation& ws) {
    TransactionForm form{ws,
                         {.id = "TEmpres",
                          .caption = "Empresa",
                          .help_topic = form_topic,
                          .header = Header::login,
                          .qev_as_a_word = true}};
    // Must stay a reference: the fields have to be declared on the form's own level, not on a copy
    // of it.
    auto& top = form.level(empres);
    form.page("Datos");
    declare_address(form, top);
    // Each page is opened before its fields are declared, so moving this call would move fields to
    // the other page.
    form.page("BPS");
    declare_social_security(form, top);
    // A company whose code is still used in platra cannot be deleted, which would leave those rows
    // without their company.
    top.refuse_deletion_while(platra, {&Platra::cod_empres}, " PlaTra ");
    form.action(command::exit).tooltip("Vuelve al Diálogo Anterior");
    form.action(command::select).tooltip(" Seleccionar");
    form.run();
}

}  // namespace qev::own
