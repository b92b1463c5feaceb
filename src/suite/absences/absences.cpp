// The view of an absence and the listing of an employee's absences.
#include "programs/absences.h"

#include "platform/printing/launcher.h"
#include "platform/printing/listing.h"
#include "platform/screens/transaction_form.h"
#include "schema/absences.h"
#include "schema/employees.h"

namespace qev::suite {

// Both key parts, the employee and the start date, are fixed from the arguments, so the screen
// shows exactly one absence. The caller must already hold a pair that exists. The last parameter
// has no name because nothing here reads it.
void wverinas(Workstation& ws, int& employee, Date& start, const Text& /*unused*/) {
    TransactionForm form{ws,
                         {.id = "WVerInas", .caption = "Inasistencia", .help_topic = 52, .header = Header::company}};
    auto& top = form.record(faltas, "DSP");
    top.key(&Faltas::cod_per, "Funcionario").fixed(employee).mask("999999").shows(person, &Person::priape_per);
    top.key(&Faltas::fecfaltas, "Desde").fixed(start);
    top.field(&Faltas::hfecfaltas, "Hasta");
    top.field(&Faltas::codinas, "Inasistencia").mask("999").shows(inasis, &Inasis::desinas);
    top.field(&Faltas::faltdtipo, "Unidad").choices({{"D", "Dias"}, {"M", "Meses"}, {"A", "Años"}});
    top.field(&Faltas::faltctipo, "Cantidad").mask("999.99");
    top.field(&Faltas::jeffecnot, "Notificación al Jefe");
    top.field(&Faltas::funfecnot, "al Funcionario");
    top.field(&Faltas::falttipo, "Tipo");
    top.field(&Faltas::faltfctipo, "del");
    form.run();
}

// Employee 0 stands for everybody; another number limits the listing to that employee.
void wcualina(Workstation& ws, int& employee) {
    const Text title = "Inasistencias";
    const auto destination = Launcher{ws}.ask_destination(title);
    // Without a destination there is nowhere to print, so it stops before a listing is set up.
    if (!destination) return;
    Listing<Faltas> listing{ws, title, *destination};
    listing.column("Funcionario", &Faltas::cod_per);
    // The row holds just the number, so the name is looked up for each line. If the person is not
    // on file the lookup yields a blank record, and the absence is still listed.
    listing.column(
        "Nombre", [&ws](const Faltas& row) { return Value{display_name(ws.db.find_or_blank(person, row.cod_per))}; },
        text(40));
    listing.column("Desde", &Faltas::fecfaltas);
    listing.column("Hasta", &Faltas::hfecfaltas);
    listing.column("Código", &Faltas::codinas);
    // A computed column cannot take its type from a member, so it borrows that of the description
    // field.
    listing.column(
        "Inasistencia", [&ws](const Faltas& row) { return Value{ws.db.find_or_blank(inasis, row.codinas).desinas}; },
        type_of(&Inasis::desinas));
    listing.column("Unidad", &Faltas::faltdtipo);
    listing.column("Cantidad", &Faltas::faltctipo);
    listing.column("Tipo", &Faltas::falttipo);
    if (employee == 0) {
        listing.run(ws.db.walk(faltas));
    } else {
        // Narrows the walk by the first part of the key: with 1234, it yields the rows whose
        // cod_per is 1234.
        listing.run(ws.db.walk(faltas).matching(employee));
    }
}

}  // namespace qev::suite
