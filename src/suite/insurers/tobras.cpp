// A construction work: its name, its department and the letter of its state.
#include "programs/geography.h"
#include "schema/geography.h"
#include "schema/insurers.h"
#include "suite/masters/named_record.h"

namespace qev::suite {

void tobras(Workstation& ws, int work) {
    TransactionForm form{ws, {.id = "TObras", .caption = "Obras", .help_topic = 40179, .header = Header::company}};
    // The mode is left blank here, since the caller gives just the work.
    auto& top = named_record(form, obras, &Obras::obrcod, &Obras::obrnomin, {work, {}}, 1);
    top.field(&Obras::cod_dep, "Departamento")
        .prompt(wseldpto)
        .refers_to(depart, "No existe Departamento.")
        .shows(depart, &Depart::des_dep);
    // Takes exactly one letter: "A" passes, while "", "AB" and "1" are refused. The size is tested
    // first because front() may not be called on an empty text.
    top.field(&Obras::obrestado, "Estado").capitals().rule([&] {
        const Text& state = top.row().obrestado;
        require(state.size() == 1 && state.front().isLetter(), "Campo Estado fuera del rango");
    });
    form.run();
}

}  // namespace qev::suite
