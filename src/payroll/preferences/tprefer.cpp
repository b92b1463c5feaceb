// The payroll preferences, over the slots that name the salary items the payroll uses for fixed purposes.
#include "platform/screens/transaction_form.h"
#include "programs/payroll_preferences.h"
#include "programs/site.h"
#include "schema/payroll_preferences.h"
#include "schema/salary_items.h"

namespace qev::own {
namespace {

constexpr Command bases{.name = "Bases", .picture = "bases.bmp", .key = "F8", .rank = 30};

// The lists whose stored value is tested as the row is loaded, in the order of their reports.
struct StoredTests {
    // These pointers start null and are filled while the fields are declared, each by one of the
    // three ask_ functions that take the struct. A list added here needs both an assignment there
    // and a place in the array that tprefer passes on.
    Field *works, *rounding_form, *receipt_form, *average_pay, *leave_control, *leave_overtime, *clock;
};

// A rounding value is tested whenever it differs from the one stored, which passes as it stands. The row is loaded
// again after every write, before a setting can be typed into.
void ask_receipt(Workstation& ws, TransactionForm& form, Level<Syjpre>& top, StoredTests& tests) {
    // The row is held by reference, so the handlers below see whichever values the level holds
    // when they run, not those of the moment of declaration.
    Syjpre& row = top.row();
    // The form holds this copy because the two handlers that capture it run after this function
    // has returned; a local would be gone by then.
    Text& kept = form.variable<Text>();
    top.on_load([&kept, &row] { kept = row.ajred_pref; });
    top.field(&Syjpre::ajred_pref, "Valor Redondeo Recibo").capitals().rule([&ws, &row, &kept] {
        if (row.ajred_pref == kept) return;
        // The digit is the answer of pctrlred: 9 refuses the value and any other result passes,
        // including the 0 set here if the call leaves it alone.
        int digit = 0;
        pctrlred(ws, row.ajred_pref, digit);
        require(digit != 9, "Verificar Redondeo Recibo");
    });
    // A blank passes as well, though the list never offers it.
    tests.rounding_form = &top.field(&Syjpre::ajfred_pre, "Forma Redondeo Recibo")
                               .choices({{">", "Aumenta"}, {"L", "Legal"}})
                               .shows_only_its_choices()
                               .reports_unlisted_when_stored("Ajfred pref fuera de rango")
                               .rule([&row] {
                                   require(row.ajfred_pre == ">" || row.ajfred_pre == "L" || is_blank(row.ajfred_pre),
                                           "Campo Ajfred pref fuera del rango");
                               })
                               .same_line();
    // Like the other lists of this form, this one stores the short code and shows the longer text:
    // "GC" is kept in the row while the user reads "Con Cabezal".
    tests.receipt_form =
        &top.field(&Syjpre::recibo_pre, "Formulario de Recibo")
             .choices({{"G", "Impreso"}, {"GC", "Con Cabezal"}, {"FB", "Sin Impresión"}, {"A4", "A4 dos por Hoja"}})
             .shows_only_its_choices()
             .reports_unlisted_when_stored("Formato de Impresión Recibo fuera de rango")
             .same_line();
}

// Declares the first fields of the form and fills three of the tests: works, average_pay and
// clock. A field marked same_line() follows the one declared just before it, so reordering these
// statements also changes the layout.
void ask_works_vouchers_and_clock(Level<Syjpre>& top, StoredTests& tests) {
    tests.works =
        &top.field(&Syjpre::procobras, "Se procesan Horas Obras")
             .yes_or_no()
             .shows_only_its_choices()
             .listed("Campo Se Procesan Horas Obras fuera del rango", "Se Procesan Horas Obras fuera de rango");
    top.field(&Syjpre::ulnrvape, "Ultimo Número de Vale")
        .same_line()
        .at_least(0, "Campo Ultimo Número de Vale fuera del rango");
    top.field(&Syjpre::forpagobps, "BROU Nro. Interno Crédito Social");
    // The stored value is the percentage alone; the months are only part of the text shown.
    // Choosing "50 - 12 Meses" stores 50.
    tests.average_pay =
        &top.field(&Syjpre::apred_pred, "Promedio Retibución Jornalero %")
             .choices({{Decimal{30}, "30 - 6 Meses"}, {Decimal{50}, "50 - 12 Meses"}, {Decimal{80}, "80 - 24 Meses"}})
             .shows_only_its_choices()
             .reports_unlisted_when_stored("BROU Promedio Retribución fuera de rango")
             .same_line();
    tests.clock = &top.field(&Syjpre::proctrarj, "Reloj de Otro Proveedor")
                       .choices({{"", "No tiene"}, {"C", "CINNEL"}, {"A", "AVANCE"}})
                       .shows_only_its_choices()
                       .reports_unlisted_when_stored("Reloj de Otro Proveedor fuera de rango");
}

// Fills the last two tests, leave_control and leave_overtime, among plain amounts that are
// checked, at most, for not being negative.
void ask_contributions_and_leave(Level<Syjpre>& top, StoredTests& tests) {
    // Never tested against its list: a stored value stays until the user leaves the list.
    top.field(&Syjpre::vacirp, "Tope AFAP en Vacacional")
        .choices({{"S", "Sin Tope AFAP"}, {"C", "Con Tope AFAP"}})
        .shows_only_its_choices();
    top.field(&Syjpre::tipoaporta, "Tipo de Aportación").mask("99999").same_line();
    top.field(&Syjpre::dcempco, "Digito Control  ATYR").mask("9").same_line();
    top.field(&Syjpre::recmutual, "Cuota Mutual")
        .mask("99,999.99")
        .at_least(0, "Campo Valor Cuaota Mutualista fuera del rango");
    top.field(&Syjpre::compcarne, "Comp. Carne").mask("999,999.99").same_line();
    top.field(&Syjpre::fictprop, "Ficto Propina").mask("999999.99").same_line();
    top.field(&Syjpre::mindesc, "% Mínimo a Percibir")
        .mask("99.99")
        .at_least(0, "Campo % Mínimo Líquido a Percibir fuera del rango");
    top.field(&Syjpre::mindescayg, "% Mínimo a Percibir Art. A y G")
        .mask("99.99")
        .at_least(0, "Campo MinDescAyG fuera del rango")
        .same_line();
    tests.leave_control =
        &top.field(&Syjpre::ctrdili, "Control dias Licencia")
             .yes_or_no()
             .shows_only_its_choices()
             .listed("Campo Control Dias de Licencia fuera del rango", "Control Dias de Licencia fuera de rango");
    tests.leave_overtime = &top.field(&Syjpre::hexlic, "Horas Extras para Licencia")
                                .choices({{"N", "12 Meses"},
                                          {"S", "Dias Trabajados Formulas 2 y 3"},
                                          {"M", "Dias Trabajados Formulas 2, 3 y 30"}})
                                .shows_only_its_choices()
                                .reports_unlisted_when_stored("Horas Extras Licencia fuera de rango")
                                .same_line();
    // The column holds the bank picked through wselbco. Zero passes, since only negative values
    // are refused, so the bank may be left unset.
    top.field(&Syjpre::minimonaci, "Banco genérico donde se depositan  los haberes de los funcionarios ")
        .mask("999,999.99")
        .prompt(wselbco)
        .tooltip("Seleccionar Banco")
        .at_least(0, "Campo No se usa fuera del rango");
}

// Slot 19 only while the suite's withholdings are in use; the leave slots and two others have a file of their own.
void ask_slots(Workstation& ws, Level<Hdpref>& slots, bool withholdings) {
    Hdpref& row = slots.row();
    slots.key(&Hdpref::prefhabyde, " Código ")
        .mask("99")
        .between(1, 99, "Campo Haber o Descuento Por Defecto fuera del rango")
        .rule([&row, withholdings] {
            // The flag is captured by value, so the answer stays the same for as long as the form
            // is open. With withholdings not in use, 18 and 20 pass and 19 is refused.
            require(row.prefhabyde != withholdings_slot || withholdings,
                    "Para código 19 en sistemas implementados se debe incluir retenciones");
        });
    slots.field(&Hdpref::cod_hade, " Hab/ Dto. ")
        .mask("999")
        .refers_to(habyde, "No existe Habyde.")
        .at_least(0, "Campo Codigo de haberes y descuentos fuera del rango");
    // The item is looked up anew from the code now in the row, so both displays follow what is
    // typed. A code without an item gives a blank record instead of a failure. The displays copy
    // this lambda, as it is local to the function.
    const auto item = [&ws, &row] { return ws.db.find_or_blank(habyde, row.cod_hade); };
    slots.display(" Detalle ", type_of(&Habyde::des_hade), [item] { return item().des_hade; }).capitals();
    slots.display(" Formula ", type_of(&Habyde::form_hade), [item] { return item().form_hade; }).mask("999");

    // The slot that comes back is not taken: a stored row keeps its key, and a new one's was checked.
    slots.before_write([&ws, &row] {
        // The call receives this copy, so whatever it leaves in its argument cannot alter the key
        // about to be written.
        int slot = row.prefhabyde;
        // Six slots need details beyond the item code, and their form opens before the row is
        // written: slot 9 goes to tcallic, slot 18 to tapprqu, and slot 5 straight to the write.
        // Through attempt, a failure in that form does not stop the write.
        switch (slot) {
        case 4:
        case 9:
        case 10:
        case 12: attempt(ws.ui, [&] { tcallic(ws, slot); }); break;
        case 6:
        case 18: attempt(ws.ui, [&] { tapprqu(ws, slot); }); break;
        default: break;
        }
    });
}

}  // namespace

void tprefer(Workstation& ws) {
    TransactionForm form{
        ws, {.id = "TPrefer", .caption = "Preferencias Remuneraciones", .help_topic = 167, .header = Header::login}};
    // Filled by pifsist for "RET". Only the value 1 counts as in use when the slots are declared
    // below; 0 or any other number keeps slot 19 closed.
    int withholdings = 0;
    pifsist(ws, "RET", withholdings);
    form.action(command::confirm).tooltip("Confirma la Información Ingresada");
    form.action(command::exit).tooltip("Vuelve al Diálogo Anterior");
    form.action(command::remove).tooltip("Elimina Información");
    form.action(command::help).tooltip("Ayuda sobre este Dialogo");
    form.on(bases, [&] { wtrbbase(ws); }).tooltip("Base Contributivas -> F8");

    auto& top = form.level(syjpre);
    top.tests_stored_choices_after_the_first_load();
    Syjpre& row = top.row();
    // The three calls that follow must all come before the list of tests is handed over, because
    // until then some of these pointers are still null.
    StoredTests tests{};
    ask_works_vouchers_and_clock(top, tests);
    ask_receipt(ws, form, top, tests);
    ask_contributions_and_leave(top, tests);
    // The order here is that of the reports, not that of the screen: the clock is declared among
    // the first fields but tested last.
    top.tests_stored_choices_in({tests.works, tests.rounding_form, tests.receipt_form, tests.average_pay,
                                 tests.leave_control, tests.leave_overtime, tests.clock});
    // A new record starts with a listed code in each of these fields: 30 is the "30 - 6 Meses"
    // choice and "N" the "12 Meses" one. The clock and the amounts get no default here.
    top.on_new([&] {
        row.ajfred_pre = ">";
        row.apred_pred = Decimal{30};
        row.recibo_pre = "G";
        row.procobras = "S";
        row.ctrdili = "S";
        row.vacirp = "S";
        row.hexlic = "N";
    });
    // Refuses every deletion of the preferences record, whatever it contains. The guard belongs to
    // this level; the grid of slots is given none.
    top.deletion_guard([] { refuse("No se permite eliminar"); });

    form.note("Preferencias :").heading();
    // The grid hangs from the preferences level, so that level has to exist first.
    auto& slots = form.grid(hdpref, &top);
    ask_slots(ws, slots, withholdings == 1);
    form.run();
}

}  // namespace qev::own
