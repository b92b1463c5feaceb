/*
 * Works the site settings form, the printer form, the dictionary grid and the pre-editor from the
 * keyboard, checking messages, focus and stored rows. The settings form nests three tables: one
 * implim row, sisimp rows by subsystem and sisuc rows by subsystem and branch. Each level is
 * stored as the clerk moves on to the next, and a level can be deleted from above only once the
 * rows that block it are gone.
 */
#include "programs/site.h"

#include "schema/company.h"
#include "schema/site.h"
#include "support/screen_words.h"

namespace qev {
namespace {

constexpr auto days = "Cantidad de dias para renovar la contraseña";

class Site : public testing::Test {
protected:
    Site() {
        clerk.db.insert_all(sucu, {{1, "CENTRO"}, {3, "SALTO"}});
        clerk.db.insert(impres, {1, "LASER", "OFICINA"});
    }

    // Joins each subsystem's code with its stock flag, so VEN with N reads VENN.
    Row subsystems() {
        Row all;
        for (const Sisimp& row : clerk.db.walk(sisimp)) all.push_back(row.siscod + row.sisactstoc);
        return all;
    }

    Clerk clerk;
};

TEST_F(Site, ThreeLevelsAreWrittenOneAfterTheOther) {
    clerk.launch("tsisimp").type("90\t").tab().expect_error("Sistema fuera de rango");
    EXPECT_EQ(clerk.db.find(implim, 0).value().sisdiaspwd, 90);

    clerk.choose("Sistema", "Contabilidad Central").type("\t2\t").expect_error("No existe Sucursal.");
    // With the printer accepted, the branch row is written and the form clears for another, which
    // is why the branch reads 0 again.
    clerk.fill("Sucursal", "1").tab(2).expect_error("No existe Impresora.").type("1\t");
    EXPECT_EQ((Row{clerk.focus(), clerk.value("Sucursal")}), (Row{"Sucursal", "0"}));

    EXPECT_EQ(clerk.esc().value("Sistema"), "Circuito de Ventas");
    // Sales needs a default warehouse for its branch, while the accounting branch above was stored
    // without one.
    clerk.tab().choose("Actualiza Stock", "No").type("\t3\t1\t\t").expect_error("Debe Indicarse Depósito");
    clerk.fill("Depósito por Defecto", "9").tab().expect_error("No existe Deposito.");
    // F6 inside the prompt adds warehouse 7 on the spot, and Enter then brings it back into the
    // field.
    clerk.key("F4").key("F6").type("7\tgalpón\n").enter().tab();
    clerk.esc().choose("Sistema", "Stock y Costos").tab();
    EXPECT_EQ(subsystems(), (Row{"CONN", "STKS", "VENN"}));
    EXPECT_EQ(clerk.db.find(sisuc, 0, "VEN", 3).value().cod_deposi, 7);
    EXPECT_TRUE(clerk.db.exists(sisuc, 0, "CON", 1));

    // The first clerk still has the form open and holds the record, so a second one on the same
    // folder is refused and its form closes.
    Clerk second{clerk.folder};
    EXPECT_EQ(second.launch("tsisimp").expect_error("Registro  reservado por otro").caption(), "");
}

TEST_F(Site, EachLevelIsNavigatedChangedAndDeleted) {
    clerk.db.insert(implim, {0, "", 30});
    clerk.db.insert(impres, {2, "MATRIZ"});
    clerk.db.insert_all(sisimp, {{0, "CON", "N"}, {0, "VEN", "S"}});
    clerk.db.insert_all(sisuc, {{0, "CON", 1, 0, 1}, {0, "CON", 3, 0, 1}});
    clerk.launch("tsisimp").press("Eliminar").expect_error(in_use("Circuito"));
    // These keys reach CON and its last branch, 3, whose printer changes from 1 to 2.
    clerk.tab().key("Ctrl+PgUp").tab().key("Ctrl+End").type("\t2\t");
    EXPECT_EQ(clerk.db.find(sisuc, 0, "CON", 3).value().imprcod, 2);
    clerk.press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ(clerk.db.walk(sisuc).count(), 1);

    clerk.esc();
    // Both subsystems get the question about all their information, even VEN, which has no
    // branches.
    for (int left = 2; left > 0; --left)
        clerk.press("Eliminar").expect_question("Eliminar toda la informacion en  Circuito ?").yes();
    clerk.esc().press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ((Row{clerk.value(days), clerk.mode()}), (Row{"0", "Insertar"}));
    EXPECT_FALSE(clerk.db.walk(implim).any() || clerk.db.walk(sisimp).any() || clerk.db.walk(sisuc).any());
}

TEST_F(Site, AStoredValueOutsideItsListIsReportedAndChangedOnlyByAWrite) {
    clerk.db.insert(implim, {});
    clerk.db.insert(sisimp, {0, "VEN", "?"});
    clerk.launch("tsisimp").expect_error("Se Actualiza Stock fuera de rango");
    // The form falls back to showing Si for the unknown flag, but the row keeps its question mark
    // until the clerk tabs through and the form writes S.
    EXPECT_EQ((Row{clerk.value("Actualiza Stock"), subsystems().front()}), (Row{"Si", "VEN?"}));
    clerk.tab(2).expect_error("Se Actualiza Stock fuera de rango").tab();
    EXPECT_EQ(subsystems(), Row{"VENS"});
}

TEST_F(Site, APrinterNeedsItsSystemName) {
    clerk.launch("timpres").type("0\t").expect_error("El Código de Impresora no Puede ser Nulo");
    clerk.fill("Código de Impresora", "2").tab().confirm().expect_error("Impresora Desconocida");
    EXPECT_EQ(clerk.focus(), "Emulación");
    // Sets what the printer dialog will answer, so the confirmation refused above can now store a
    // system name.
    clerk.printer.will_choose = "Contaduria";
    clerk.back_tab().confirm();
    EXPECT_EQ(clerk.db.find(impres, 2).value().imprcomcap, "Contaduria");

    // A branch that uses printer 1 blocks its deletion, though not its renaming. Printer 2 is used
    // by no branch and can go.
    clerk.db.insert(sisuc, {0, "CON", 1, 0, 1});
    clerk.key("Ctrl+Home").type("\tcaja").confirm().press("Eliminar");
    clerk.expect_error(in_use("Pref. Sucursal Circuito"));
    clerk.press("Seleccionar").key("Down").enter().press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ(clerk.db.walk(impres).last().value().imprnombre, "CAJA");
}

TEST_F(Site, TheDictionaryIsAGridAlone) {
    clerk.launch("tkqevdef").type("5\tFecha\t{|| date()}\t8\tN\t").type("2\tTotal").confirm();
    EXPECT_EQ(clerk.column(0), (Row{"5", "2", ""}));
    // Typing starts again on the row of code 5, and Down moves to code 2, which is the one
    // deleted.
    clerk.type("5\t\t\t10").key("Down").press("Eliminar").expect_question(really_delete).yes().esc();
    const std::vector<Qevdef> left = clerk.db.walk(qevdef).all();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().code_block, "{|| date()}");
}

TEST_F(Site, ThePreEditorNamesTheDictionaryOfTheKind) {
    clerk.launch("wxedit").confirm().expect_error("Debe Indicarse Archivo a Editar");
    clerk.type("factura\n\n").expect_error("Programa no instalado: xeditfmt");
    Text opened;
    // The substitute joins its two arguments with nothing between, so the blank in the expected
    // text belongs to one of them.
    clerk.stand_in(xeditfmt,
                   [&](Workstation&, const Text& format, const Text& dictionary) { opened = format + dictionary; });
    clerk.choose("Tipo", "Comprob. de Venta").enter();
    EXPECT_EQ((Row{opened, clerk.caption()}), (Row{"FACTURA QEVDEF", ""}));
}

}  // namespace
}  // namespace qev
