// The paid holidays: fixed ones end at their header, variable ones take their dates.
#include "programs/salary_items.h"
#include "schema/salary_items.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// Month and day lead the key of fconfe, so matching on the two yields the dates of one holiday;
// the rows are copied so that a caller can count them.
std::vector<Fconfe> dates_of(Database& db, int month, int day) {
    std::vector<Fconfe> all;
    for (const Fconfe& row : db.walk(fconfe).matching(month, day)) all.push_back(row);
    return all;
}

TEST(PaidHolidays, AFixedOneEndsAtItsHeaderAndAVariableOneTakesItsDates) {
    Clerk clerk;
    clerk.launch("tdifepe");
    EXPECT_EQ(clerk.mode(), "Insertar");
    // The last tab leaves the kind at its default F. That stores the header at once and clears the
    // form for the next holiday, which is why the focus is back on Mes with 0.
    clerk.type("1\t1\taño nuevo\t\t");
    EXPECT_EQ(clerk.focus(), "Mes");
    EXPECT_EQ(clerk.value("Mes"), "0");
    const Difepe fixed = clerk.db.find_or_blank(difepe, 1, 1);
    EXPECT_EQ((std::tuple{fixed.perfdet, fixed.perffiova}), (std::tuple{Text{"AÑO NUEVO"}, Text{"F"}}));

    // Space turns the kind from F to V. The header is already stored at this point, before a date
    // has been typed.
    clerk.type("3\t2\tcarnaval\t").key("Space").tab();
    EXPECT_EQ(clerk.db.find_or_blank(difepe, 3, 2).perffiova, "V");
    // The third date repeats the first, so no third row is stored: the cursor goes to row 0, where
    // 03/03/2025 already stands, and the count stays at two.
    clerk.type("03/03/2025\t").type("16/02/2026\t").type("03/03/2025\t");
    EXPECT_EQ(clerk.current_row(), 0);
    clerk.esc();
    EXPECT_EQ(dates_of(clerk.db, 3, 2).size(), 2U);

    // Typing the key of a stored holiday loads it for change, with its dates in order and one
    // blank row after them.
    clerk.fill("Mes", "3").tab().type("2\t");
    EXPECT_EQ(clerk.mode(), "Modificar");
    EXPECT_EQ(clerk.value("Detalle"), "CARNAVAL");
    EXPECT_EQ(clerk.column(0), (Row{"03/03/2025", "16/02/2026", ""}));
}

TEST(PaidHolidays, RefuseAnEmptyDateAndDaysOutOfRangeButNotThe31stOfFebruary) {
    Clerk clerk;
    clerk.launch("tdifepe").type("13\t").expect_error("Campo Mes Feriado Pago fuera del rango");
    clerk.fill("Mes", "2").tab().type("32\t").expect_error("Campo Dia Feriado Pago fuera del rango");
    // The day is checked against 1 to 31 alone and not against the month, so the 31st of February
    // is stored.
    clerk.fill("Día", "31").tab().type("\t").key("Space").tab();
    EXPECT_TRUE(clerk.db.exists(difepe, 2, 31));
    // A character typed and erased leaves the date empty but the row touched, and a touched row
    // must hold a valid date.
    clerk.type("1").key("Backspace").tab().expect_error("Fecha no válida");
    EXPECT_TRUE(dates_of(clerk.db, 2, 31).empty());
}

TEST(PaidHolidays, GoWithTheirDatesOnceNoOtherWorkstationHoldsOne) {
    Clerk clerk;
    clerk.db.insert_all(difepe, {{4, 17, "V", "JUEVES SANTO"}, {5, 1, "F", "DIA DE LOS TRABAJADORES"}});
    clerk.db.insert_all(fconfe, {{4, 17, day("17/04/2025")}, {4, 17, day("02/04/2026")}});
    Clerk other{clerk.folder};
    clerk.launch("tdifepe");
    EXPECT_EQ(clerk.value("Detalle"), "JUEVES SANTO");
    clerk.press("Eliminar").expect_question("Eliminar toda la informacion en  Dia Feriado ?");
    // One held date out of two is enough to stop the whole deletion: both dates are still there
    // while the lock lasts.
    RecordLock held = other.db.try_lock(fconfe, {Value{4}, Value{17}, Value{day("02/04/2026")}});
    clerk.yes().expect_error("FCONFE   reservado por otro");
    EXPECT_EQ(dates_of(clerk.db, 4, 17).size(), 2U);
    // The message stands once more after the release; once it is answered the deletion goes
    // through, dates and header together, and the form moves on to the next holiday, 5/1.
    held.release();
    clerk.expect_error("FCONFE   reservado por otro");
    EXPECT_TRUE(dates_of(clerk.db, 4, 17).empty());
    EXPECT_FALSE(clerk.db.exists(difepe, 4, 17));
    EXPECT_EQ(clerk.value("Detalle"), "DIA DE LOS TRABAJADORES");
}

TEST(PaidHolidays, TwoWorkstationsInsertingOneHolidayLeaveOneRow) {
    Clerk clerk;
    clerk.launch("tdifepe").type("8\t25\tdeclaratoria\t");
    // The key was free when it was typed, so the form is still inserting. The row that slips in
    // here is met only on storing, and it keeps its own text.
    clerk.db.insert(difepe, {8, 25, "F", "INDEPENDENCIA"});
    clerk.tab().expect_error("Ya existe el registro");
    EXPECT_EQ(clerk.db.find_or_blank(difepe, 8, 25).perfdet, "INDEPENDENCIA");
    EXPECT_EQ(clerk.db.rows(difepe).count(), 1);
}

TEST(PaidHolidays, AreChosenFromTheFirstAtOrAfterWhatThePromptGives) {
    Clerk clerk;
    clerk.db.insert_all(difepe, {{1, 1, "F", "AÑO NUEVO"}, {7, 18, "F", "JURA"}, {8, 25, "F", "INDEPENDENCIA"}});
    // The prompt receives the key on the form. From 1/1 it gives 7/18, which exists; from 7/18 it
    // gives 7/19, which does not, so the form takes the next holiday, 8/25.
    clerk.stand_in(wdifepe, [](Workstation&, int& month, int& day) {
        month = 7;
        day = day == 1 ? 18 : 19;
    });
    clerk.launch("tdifepe").press("Seleccionar");
    EXPECT_EQ(clerk.value("Detalle"), "JURA");
    clerk.press("Seleccionar");
    EXPECT_EQ(clerk.value("Detalle"), "INDEPENDENCIA");
}

}  // namespace
}  // namespace qev
