// An employee's health insurance, and his health card: each touches its own fields and nothing else.
#include "platform/screens/transaction_form.h"
#include "schema/employees.h"
#include "suite/employees/employee_form.h"

namespace qev::suite {
namespace {

// Opens the form for update on the one employee given, whose code is fixed, so the only fields
// open to change are those the caller adds to the returned level. The level is held by `form`, so
// the reference must not be used after the form is gone.
Level<Person>& employee_record(TransactionForm& form, int employee) {
    auto& top = form.record(person, "UPD");
    top.key(&Person::cod_per, "Código").fixed(employee);
    top.display({}, text(65), [&top] { return display_name(top.row()); }).capitals().same_line();
    form.action(command::select).hidden();
    return top;
}

}  // namespace

// The level has to be complete before run(), so the insurer and the two insurance fields are all
// declared first.
void tpsegsa(Workstation& ws, int employee) {
    TransactionForm form{ws,
                         {.id = "TPSegSa", .caption = "Seguro de Salud", .help_topic = 57, .header = Header::company}};
    auto& top = employee_record(form, employee);
    declare_insurer(ws, top);
    top.field(&Person::segsalud, "Seguro de Salud");
    top.field(&Person::segsaldias, "Días");
    form.run();
}

void tpercsa(Workstation& ws, int employee) {
    TransactionForm form{ws,
                         {.id = "TPerCSa", .caption = "Carné de Salud", .help_topic = 58, .header = Header::company}};
    auto& top = employee_record(form, employee);
    top.field(&Person::carnet_sal, "Carné de Salud");
    top.field(&Person::vto_carnet, "Vencimiento");
    form.run();
}

}  // namespace qev::suite
