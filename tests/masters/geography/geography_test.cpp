// The lists of countries, departments and localities, with their editors and listings.
#include "programs/geography.h"

#include "schema/geography.h"
#include "schema/premises.h"
#include "support/screen_words.h"

namespace qev {
namespace {

TEST(Geography, CountriesAndLocalitiesAreAddedEditedAndPrinted) {
    for (const char* program : {"wpaises", "wlocalid"}) {
        SCOPED_TRACE(program);
        // A new clerk for each program gives each pass its own empty tables; the first Editar
        // depends on that.
        Clerk clerk;
        clerk.launch(program).press("Editar").expect_error("No se encontro el registro");
        clerk.key("F6").type("7\t\t").expect_error("Debe indicar el nombre").type("siete\t70\n");
        clerk.key("F6").type("7\t").expect_error("Ya existe el registro").fill("Código", "9").type("\tnueve\t90\n");

        // These lists have no option 6, so row 0 only gives an error. Row 1 is still handled and
        // its editor opens to take the new name.
        clerk.click_cell(0, 0).type("6").key("Down").type("1\n").expect_error("Opción Desconocida").type("otro\t\n");
        EXPECT_EQ(clerk.rows(), (Rows{{"", "7", "SIETE", "70"}, {"", "9", "OTRO", "90"}}));
        EXPECT_EQ(clerk.current_row(), 1);

        clerk.key("F3").enter();
        EXPECT_EQ(clerk.printer.last().line_with("OTRO"), "9 | OTRO | 90");
    }
}

TEST(Geography, DepartmentsAreListedUpToThirtyAndDeletedUnlessInUse) {
    Clerk clerk;
    // Code 30 is the last one listed and 31 stays hidden. The locality row makes 29 undeletable.
    clerk.db.insert_all(depart, {{0, "SIN DATO"}, {29, "USADO"}, {30, "LIBRE"}, {31, "OCULTO"}});
    clerk.db.insert(locale, {.cod_local = 1, .cod_dep = 29});
    clerk.launch("wdeparta");
    EXPECT_EQ(clerk.column(1), (Row{"0", "29", "30"}));

    clerk.press("Editar").expect_error("Debe Seleccionar un Departamento");
    // One Enter runs three marks: 0 is renamed, 29 is refused because it is in use, and 30 is
    // deleted after the question.
    clerk.click_cell(0, 0).type("1").key("Down").type("6").key("Down").type("6\n").type("ninguno\t\n");
    clerk.expect_error(in_use("LOCALE")).expect_question(really_delete).yes();
    EXPECT_EQ(clerk.column(2), (Row{"NINGUNO", "USADO"}));

    // An unknown option is dropped in silence, and nothing is read again.
    clerk.db.insert(depart, {5, "NUEVO"});
    clerk.type("x\n");
    // Two blank option cells mean that the mark was cleared and that department 5 has not joined
    // the rows.
    EXPECT_EQ(clerk.column(0), (Row{"", ""}));
}

}  // namespace
}  // namespace qev
