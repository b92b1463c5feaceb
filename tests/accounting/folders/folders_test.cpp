// Folders and their classes.
#include "schema/folders.h"

#include "programs/folders.h"
#include "schema/journal.h"
#include "support/screen_words.h"
#include "support/small_books.h"

namespace qev {
namespace {

TEST(Classes, HaveDefaultsAndStayWhileAFolderHasThem) {
    Clerk clerk;
    // Only the number and the name are typed, so the four letters after OBRAS in the joined text
    // below, S, C, C and S, are the form's own defaults.
    clerk.launch("tclases").type("5\tobras").confirm();
    const Clases stored = clerk.db.find_or_blank(clases, 5);
    EXPECT_EQ(stored.clasnom + stored.claslotap + stored.clas1stape + stored.clas2ndape + stored.clastskap,
              "OBRASSCCS");

    clerk.db.insert(folder, {.carptipo = "OBRA", .carpnro = 1, .carpclase = 5});
    clerk.type("5\t").press("Eliminar").expect_error(in_use("Carpeta"));

    // This row is stored behind the form's back with a value that the form does not accept. The
    // form complains as it loads the row, and confirming stores S in its place. No folder has
    // class 6, so it can then be deleted.
    clerk.db.insert(clases, {6, "", "N", "T", "N", 0, "", ""});
    clerk.type("6\t").expect_error("Abre Tareas? fuera de rango").confirm();
    EXPECT_EQ(clerk.db.find(clases, 6)->clastskap, "S");
    clerk.press("Eliminar").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(clases, 6));
}

TEST(Folders, AreListedByExactTypeAndKeptFromTheList) {
    Clerk clerk;
    // AB and ABC share their first letters, so a filter that matched by prefix would let folder 7
    // into the list of AB.
    clerk.db.insert_all(folder, {{.carptipo = "AB", .carpnro = 5, .carpdes1 = "OBRA SUR"},
                                 {.carptipo = "AB", .carpnro = 10, .carpdes1 = "TALLER"},
                                 {.carptipo = "ABC", .carpnro = 7, .carpdes1 = "OBRA ESTE"}});
    clerk.launch("wcarpet").key("F4").press("Editar").expect_error("Debe Seleccionar Auxiliar").press("Elegir");
    EXPECT_EQ(clerk.rows(), (Rows{{"AB", "2"}, {"ABC", "1"}}));
    clerk.enter().key("F6").type("ab\t5\t").expect_error("Ya existe el registro");
    clerk.fill("Número", "8\tobra norte").confirm();
    // Numbers sort by value: as text, 10 would come before 5.
    EXPECT_EQ(clerk.column(2), (Row{"5", "8", "10"}));

    // Folder 5 is below the starting number and TALLER lacks the text, which leaves the new folder
    // 8.
    clerk.fill("Nro >=", "6\tobra\t").type("1\n").type("obra del puerto").confirm();
    EXPECT_EQ(clerk.rows(), (Rows{{"", "AB", "8", "OBRA DEL PUERTO"}}));
    // The deletion is made from within the folder's form, which then closes and gives way to the
    // list. The filters still apply, so the list is empty although folders 5 and 10 are stored.
    clerk.press("Editar").press("Eliminar").expect_question(really_delete).yes();
    EXPECT_EQ(clerk.caption(), "Trabajar con Carpetas");
    EXPECT_TRUE(clerk.rows().empty());
}

// The filter is typed in capitals, and looks for its text in the description as stored.
TEST(Folders, TheDescriptionFilterLooksForItsTextAsStored) {
    Clerk clerk;
    // Direct storage keeps the small letters of folder 2, which the form would have turned into
    // capitals.
    clerk.db.insert_all(folder, {{.carptipo = "AB", .carpnro = 1, .carpdes1 = "OBRA SUR"},
                                 {.carptipo = "AB", .carpnro = 2, .carpdes1 = "puente viejo"},
                                 {.carptipo = "AB", .carpnro = 3, .carpdes1 = "PUENTE NUEVO"},
                                 {.carptipo = "AB", .carpnro = 4, .carpdes1 = "CAMIÓN"}});
    clerk.launch("wcarpet").type("ab\t");
    // So "puente" finds folder 3 and not 2. The blank before OBRA matches nothing, since these
    // descriptions begin with the word, and an empty filter lets all four through.
    const std::pair<const char*, Row> cases[] = {
        {"puente", {"3"}}, {"CAMION", {}}, {"camión", {"4"}}, {" SUR", {"1"}},
        {"A SU", {"1"}},   {" OBRA", {}},  {"E N  ", {"3"}},  {"", {"1", "2", "3", "4"}},
    };
    for (const auto& [filter, numbers] : cases) {
        SCOPED_TRACE(filter);
        EXPECT_EQ(clerk.fill("Desc ::", filter).key("F5").column(2), numbers);
    }
}

TEST(Folders, OneWithJournalLinesHasABalanceAndStays) {
    Clerk clerk;
    store_small_books(clerk.db);
    clerk.db.insert(folder, {.carptipo = "OBRA", .carpnro = 1, .carpdes1 = "GALPON"});
    clerk.db.walk(linast).set_all(&Linast::carptipo, Text{"OBRA"});
    // All the lines get the folder's type, but just those with accounts from 502 upward get its
    // number, so the balance has to go by both.
    clerk.db.walk(linast, LINAIMFA).from(502).set_all(&Linast::carpnro, 1);
    clerk.launch("wcarpet").type("obra").key("F5").key("F3");
    EXPECT_EQ(clerk.rows().at(0), (Row{"502.00  ALQUILERES", "2,500.50", "0.00", "2,500.50", "50.01"}));
    EXPECT_EQ(clerk.rows().size(), 2);
    clerk.esc().press("Editar").press("Eliminar");
    clerk.expect_error(in_use("Renglón de Asiento"));
}

TEST(FixedAssetView, DoesNotHoldUpItsCaller) {
    Clerk clerk;
    bool returned = false;
    clerk.run([&] {
        wveracfi(clerk.ws);
        // This is reached while the window is still open: the call shows it and returns at once.
        // The checks after the run therefore still find the window and have to close it.
        returned = true;
    });
    EXPECT_TRUE(returned);
    EXPECT_TRUE(clerk.enter().sees("REVISAR"));
    EXPECT_EQ(clerk.esc().caption(), "");
}

}  // namespace
}  // namespace qev
