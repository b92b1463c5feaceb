// The payroll preferences and their slots.
#include "programs/payroll_preferences.h"
#include "schema/payroll_preferences.h"
#include "schema/salary_items.h"
#include "schema/site.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Works the payroll preferences as two levels of one form: a single settings row and, once that is
// confirmed, the list of numbered slots that name salary items. Confirming moves the focus from
// the settings to the slots; a first Esc goes back and loads the row again, a second closes the
// form. Because workstations share the one row, several checks are about who inserts it, who holds
// it and who finds it taken. Other tests store values that the lists do not know and follow them
// through opening, confirming and reloading.
constexpr auto rounding = "Valor Redondeo Recibo";

class PayrollPreferences : public testing::Test {
protected:
    PayrollPreferences() {
        db.insert_all(habyde, {{.cod_hade = 10, .des_hade = "sueldo", .form_hade = 1},
                               {.cod_hade = 20, .des_hade = "licencia", .form_hade = 30},
                               {.cod_hade = 30, .des_hade = "irpf", .form_hade = 906}});
    }

    Syjpre stored() { return db.find_or_blank(syjpre, payroll_preferences_key); }
    Rows slots() {
        Rows all;
        // The rows come in slot order, so the expected pairs follow the slot numbers and not the
        // order of entry: a 4 added when 1 and 5 exist appears between them.
        for (const Hdpref& slot : db.walk(hdpref))
            all.push_back({Text::number(slot.prefhabyde), Text::number(slot.cod_hade)});
        return all;
    }

    Clerk clerk;
    Database& db = clerk.db;
};

TEST_F(PayrollPreferences, AnEmptyTableConfirmsIntoOneRowWithItsDefaults) {
    clerk.launch("tprefer");
    EXPECT_EQ(clerk.mode(), "Insertar");
    EXPECT_EQ(clerk.value("Se procesan Horas Obras"), "Si");
    EXPECT_EQ(clerk.value("Promedio Retibución Jornalero %"), "30 - 6 Meses");
    EXPECT_EQ(clerk.value("Reloj de Otro Proveedor"), "No tiene");
    EXPECT_EQ(clerk.value("Tope AFAP en Vacacional"), "Sin Tope AFAP");
    clerk.press("Eliminar").esc();
    EXPECT_FALSE(db.walk(syjpre).any());

    clerk.launch("tprefer").confirm();
    ASSERT_EQ(db.walk(syjpre).count(), 1);
    const Syjpre row = stored();
    EXPECT_EQ((Row{row.vacirp, row.procobras, row.ctrdili, row.hexlic, row.ajfred_pre, row.recibo_pre,
                   row.apred_pred.text()}),
              (Row{"S", "S", "S", "N", ">", "G", "30.00"}));
}

TEST_F(PayrollPreferences, OneWorkstationAtATimeAndTheRowIsNeverDeleted) {
    db.insert(syjpre, {.ajfred_pre = ">",
                       .apred_pred = Decimal{50},
                       .recibo_pre = "A4",
                       .procobras = "N",
                       .mintoen = 7,
                       .ctrdili = "S",
                       .vacirp = "C",
                       .hexlic = "M",
                       .fictapper = 1.125_d});
    Clerk other{clerk.folder};
    clerk.launch("tprefer");
    EXPECT_EQ(clerk.mode(), "Modificar");
    // The row stays locked for as long as the first form is open, so a second one reports it and
    // closes.
    other.launch("tprefer").expect_error("Registro  reservado por otro");
    EXPECT_EQ(other.caption(), "");

    clerk.press("Eliminar").expect_error("No se permite eliminar");
    clerk.fill("Ultimo Número de Vale", "123").confirm().esc().esc();
    const Syjpre row = stored();
    EXPECT_EQ(row.ulnrvape, 123);
    EXPECT_EQ((Row{Text::number(row.mintoen), row.fictapper.text(), row.vacirp, row.recibo_pre}),
              (Row{"7", "1.125", "C", "A4"}));
    other.launch("tprefer");
    EXPECT_EQ(other.mode(), "Modificar");
}

TEST_F(PayrollPreferences, OfTwoWorkstationsInsertingTheSecondFindsTheRowStored) {
    Clerk other{clerk.folder};
    clerk.launch("tprefer");
    other.launch("tprefer");
    clerk.confirm();
    // The second insertion finds the row stored, turns to it and meets the lock of the first form,
    // which is still open; hence two messages and a closed form.
    other.confirm().expect_error("Ya existe el registro").expect_error("Registro  reservado por otro");
    EXPECT_EQ(other.caption(), "");
    EXPECT_EQ(db.walk(syjpre).count(), 1);

    clerk.esc().esc();
    // Emptying the table lets both forms open in insertion again. This time clerk closes before
    // other confirms, so the row is there but free, and other goes on in change mode after a
    // single message.
    db.walk(syjpre).remove_all();
    other.launch("tprefer");
    clerk.launch("tprefer");
    clerk.confirm().esc().esc();
    other.confirm().expect_error("Ya existe el registro");
    EXPECT_EQ(db.walk(syjpre).count(), 1);
    EXPECT_EQ(other.mode(), "Modificar");
}

// The row that the form opens on keeps what it holds, and a list that the user leaves takes the entry it shows; the
// loads after a write report and replace.
TEST_F(PayrollPreferences, AStoredValueOutsideItsListStaysAtOpeningAndIsReplacedAtLaterLoads) {
    db.insert(syjpre, {.ajfred_pre = "",
                       .apred_pred = Decimal{30},
                       .recibo_pre = "G",
                       .proctrarj = "X",
                       .procobras = "S",
                       .ctrdili = "S",
                       .vacirp = "Z",
                       .hexlic = "Q"});
    clerk.launch("tprefer");
    // The screen shows a listed entry in place of X, Q and Z, but that is display alone: the row
    // read after the confirmation still has them.
    EXPECT_EQ((Row{clerk.value("Reloj de Otro Proveedor"), clerk.value("Horas Extras para Licencia"),
                   clerk.value("Tope AFAP en Vacacional")}),
              (Row{"No tiene", "12 Meses", "Sin Tope AFAP"}));
    clerk.confirm();
    EXPECT_EQ(clerk.focus(), "Código");
    Syjpre row = stored();
    EXPECT_EQ((Row{row.proctrarj, row.hexlic, row.vacirp, row.ajfred_pre}), (Row{"X", "Q", "Z", ""}));

    // In their own order, the clock's last.
    clerk.esc()
        .expect_error("Ajfred pref fuera de rango")
        .expect_error("Horas Extras Licencia fuera de rango")
        .expect_error("Reloj de Otro Proveedor fuera de rango");
    // Confirming now stores what the reload put in: X becomes empty, Q becomes N and the empty
    // ajfred_pre becomes >. Z had no message and stays.
    clerk.confirm().esc().esc();
    row = stored();
    EXPECT_EQ((Row{row.proctrarj, row.hexlic, row.vacirp, row.ajfred_pre}), (Row{"", "N", "Z", ">"}));
}

TEST_F(PayrollPreferences, AnUnlistedValueTheFormOpensOnStopsTheConfirmationUntilItsListIsLeft) {
    db.insert(syjpre, {.ajfred_pre = ">",
                       .apred_pred = Decimal{80},
                       .recibo_pre = "XX",
                       .procobras = "Q",
                       .ctrdili = "S",
                       .vacirp = "S",
                       .hexlic = "N"});
    // The Q in procobras blocks the confirmation, unlike the unlisted values of the test above;
    // leaving the field with a tab swaps it for the entry shown, S, and the confirmation goes
    // through.
    clerk.launch("tprefer").confirm().expect_error("Campo Se Procesan Horas Obras fuera del rango");
    EXPECT_EQ(clerk.focus(), "Se procesan Horas Obras");
    clerk.tab().confirm();
    EXPECT_EQ(clerk.focus(), "Código");
    const Syjpre row = stored();
    // A setting without a check of its own keeps what it holds.
    EXPECT_EQ((Row{row.procobras, row.recibo_pre, row.apred_pred.text()}), (Row{"S", "XX", "80.00"}));
}

TEST_F(PayrollPreferences, ARoundingValueIsTestedWhenItChangesAndTheStoredOnePasses) {
    db.insert(syjpre, {.ajred_pref = "ABC",
                       .ajfred_pre = ">",
                       .apred_pred = Decimal{30},
                       .recibo_pre = "G",
                       .procobras = "S",
                       .ctrdili = "S",
                       .vacirp = "S",
                       .hexlic = "N"});
    clerk.launch("tprefer").confirm();
    EXPECT_EQ(clerk.focus(), "Código");
    // ABC passed as it came from the table. Once the field changes it is tested: x1 is refused and
    // 12.5 accepted.
    clerk.esc().fill(rounding, "x1").confirm().expect_error("Verificar Redondeo Recibo");
    clerk.fill(rounding, "abc").confirm();
    EXPECT_EQ(clerk.focus(), "Código");
    clerk.esc().fill(rounding, "12.5").confirm().esc().esc();
    EXPECT_EQ(stored().ajred_pref, "12.5");
}

TEST_F(PayrollPreferences, SlotsNameExistingItemsAndSlotNineteenNeedsTheWithholdings) {
    std::vector<int> leave_calls;
    clerk.stand_in(tcallic, [&](Workstation&, int& slot) {
        leave_calls.push_back(slot);
        // Writing 77 back through the reference must not renumber the slot being stored, which is
        // still 4 in the rows checked below.
        slot = 77;
    });
    db.insert_all(hdpref, {{0, 1, 10}, {0, 5, 20}});
    clerk.launch("tprefer").confirm();
    EXPECT_EQ(clerk.rows(), (Rows{{"1", "10", "SUELDO", "1"}, {"5", "20", "LICENCIA", "30"}, {"", "", "", ""}}));

    EXPECT_EQ(clerk.current_row(), 0);
    // Slot 5 already exists, so typing it over slot 1 moves to the row that holds it instead of
    // renumbering the first.
    clerk.type("5\t");
    EXPECT_EQ(clerk.current_row(), 1);
    EXPECT_EQ(clerk.focus(), "Hab/ Dto.");
    clerk.back_tab().key("Down");
    EXPECT_EQ(clerk.current_row(), 2);
    clerk.type("0\t").expect_error("Campo Haber o Descuento Por Defecto fuera del rango");
    clerk.key("Ctrl+A").type("19\t").expect_error(
        "Para código 19 en sistemas implementados se debe incluir retenciones");
    // Slot 4 is accepted but item 99 does not exist, so the row is not confirmed and tcallic has
    // not been called yet.
    clerk.key("Ctrl+A").type("4\t99").confirm().expect_error("No existe Habyde.");
    EXPECT_TRUE(leave_calls.empty());
    clerk.key("Ctrl+A").type("20").confirm();
    EXPECT_EQ(leave_calls, std::vector<int>{4});
    EXPECT_EQ(slots(), (Rows{{"1", "10"}, {"4", "20"}, {"5", "20"}}));

    clerk.key("Up").press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ(slots(), (Rows{{"1", "10"}, {"5", "20"}}));
    EXPECT_EQ(leave_calls.size(), 1U);

    clerk.esc().esc();
    // RET in sisimp is what slot 19 depends on: with it stored, the number refused earlier is
    // accepted when the form is opened again.
    db.insert(sisimp, {site_key, "RET"});
    clerk.launch("tprefer").confirm().key("Down", 2).type("19\t30").confirm();
    EXPECT_EQ(slots(), (Rows{{"1", "10"}, {"5", "20"}, {"19", "30"}}));
}

TEST_F(PayrollPreferences, TheBasesAreReachedFromBothLevelsAndTheBankPromptOnlyFromItsField) {
    // F4 in the opening field brings up no message, so the first to appear is that of F8; on the
    // bank's field the same F4 calls its prompt.
    clerk.launch("tprefer").key("F4");
    clerk.key("F8").expect_error("Programa no instalado: wtrbbase");
    clerk.click("Banco genérico donde se depositan  los haberes de los funcionarios ").key("F4");
    clerk.expect_error("Programa no instalado: wselbco");
    clerk.confirm().key("F8").expect_error("Programa no instalado: wtrbbase");
    EXPECT_EQ(clerk.focus(), "Código");
    // The missing tcallic is reported, yet the slot stays stored: the write does not depend on
    // that call.
    clerk.type("4\t10").confirm().expect_error("Programa no instalado: tcallic");
    EXPECT_EQ(slots(), (Rows{{"4", "10"}}));
}

}  // namespace
}  // namespace qev
