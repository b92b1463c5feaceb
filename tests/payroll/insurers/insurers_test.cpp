// Health insurers and works, by keyboard from their lists.
#include "schema/insurers.h"

#include "schema/employees.h"
#include "schema/geography.h"
#include "schema/payroll.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Adds, changes and deletes health insurers and adds works, typing into the lists and their forms
// as a user would and then reading the rows shown or stored. An insurer can be deleted once no
// employee has its code, so the test stores such an employee, meets the refusal and removes him
// before trying again. The works test checks that an unknown department and a state outside the
// accepted ones are refused while the form stays open for the correction.
TEST(Insurers, AreAddedChangedAndDeletedUnlessAnEmployeeHasOne) {
    Clerk clerk;
    clerk.launch("wtramut").key("F6").type("4\tmutual del este\tav italia 10\t2600 1\n");
    EXPECT_EQ(clerk.rows(), (Rows{{"", "4", "MUTUAL DEL ESTE"}}));
    const Mutual added = clerk.db.find_or_blank(mutual, 4);
    EXPECT_EQ((Row{added.dir_mutual, added.tel_mutual}), (Row{"AV ITALIA 10", "2600 1"}));

    // Option 1 typed on the row opens the insurer for a change.
    clerk.type("1\n").fill("Nombre", "mutual del oeste").confirm();
    EXPECT_EQ(clerk.column(2), Row{"MUTUAL DEL OESTE"});

    clerk.db.insert(person, {.cod_per = 1, .cod_mutual = 4});
    // Option 6 deletes. Employee 1 has insurer 4, so the refusal comes in place of the question.
    clerk.type("6\n").expect_error(in_use("PERSON"));
    clerk.db.remove(person, 1);
    clerk.type("6\n").expect_question(really_delete).yes();
    EXPECT_FALSE(clerk.db.exists(mutual, 4));

    // The last insurer is gone and the list is empty, so neither button has a row to work on.
    clerk.press("Editar").expect_error("Tiene que seleccinar una mutualista");
    clerk.press("Eliminar").expect_error("Tiene que seleccinar una mutualista");
}

TEST(Works, AreAddedWithADepartmentAndTheirStateInCapitals) {
    Clerk clerk;
    clerk.db.insert(depart, {1, "MONTEVIDEO"});
    // Department 9 is not stored; the one inserted above is 1.
    clerk.launch("wtraobr").key("F6").type("500\tobra sur 2\t9\t").expect_error("No existe Departamento.");
    // The first tab leaves the corrected department, and the 3 then goes into the state, which
    // does not take it.
    clerk.fill("Departamento", "1").type("\t3\t").expect_error("Campo Estado fuera del rango");
    // The small letter is accepted and shown as A in the list.
    clerk.fill("Estado", "a").type("\n").esc();
    EXPECT_EQ(clerk.rows(), (Rows{{"", "500", "OBRA SUR 2", "A"}}));
}

}  // namespace
}  // namespace qev
