// Browsing, reporting and purging the audit trail.
#include <QFile>

#include "programs/users.h"
#include "schema/users.h"
#include "support/screen_words.h"

namespace qev {
namespace {

constexpr auto not_for_deleting = "Sólo el Supervisor Puede Borrar la Auditoría";

class Audit : public testing::Test {
protected:
    Audit() {
        const Text here = clerk.ws.name;
        // B's workstation contains this one's name without being equal to it, which tells a text
        // filter from an exact match. D and E are one millisecond apart, on either side of a full
        // second, to show where the report ends. User 5 has no row, so B shows no user name.
        clerk.db.insert_all(audito, {{day("14/03/2026"), "18:00:00:000", 1, here, "Entrada A"},
                                     {day("15/03/2026"), "10:30:00:000", 5, "X" + here, "Salida B"},
                                     {day("16/03/2026"), "09:59:00:000", 1, "OTRO", "Entrada C"},
                                     {day("16/03/2026"), "10:00:00:999", 1, here, "Salida D"},
                                     {day("16/03/2026"), "10:00:01:000", 1, here, "Entrada E"}});
    }

    Clerk clerk;
};

TEST_F(Audit, TheBrowserOpensEmptyAndFiltersEveryRow) {
    EXPECT_TRUE(clerk.launch("waudgral").rows().empty());
    clerk.tab(4);
    // The workstation filter starts with this station's name: it lets B through, and leaves out C,
    // from OTRO.
    EXPECT_EQ(clerk.column(4), (Row{"Entrada A", "Salida B", "Salida D", "Entrada E"}));
    EXPECT_EQ(clerk.column(3), (Row{"SUPERVISOR", "", "SUPERVISOR", "SUPERVISOR"}));

    // Date and hour are tested separately on every row. C, at 09:59 on the 16th, is dropped
    // although its day is later than the 15th.
    clerk.fill("Puesto ::", "").fill("Fecha >=", "150326").fill("Hora >=", "10").key("F5");
    EXPECT_EQ(clerk.column(4), (Row{"Salida B", "Salida D", "Entrada E"}));
    EXPECT_EQ(clerk.fill("Texto  ::", "Salida").key("F5").column(4), (Row{"Salida B", "Salida D"}));
    EXPECT_TRUE(clerk.fill("Texto  ::", "salida").key("F5").rows().empty());
}

TEST_F(Audit, OneUsersOrWorkstationsTrailComesLatestFirst) {
    // Here the workstation must match exactly, so B is absent.
    EXPECT_EQ(clerk.launch("waudpue").column(4), (Row{"Entrada E", "Salida D", "Entrada A"}));
    EXPECT_EQ(clerk.esc().run([&] { waudito(clerk.ws, 5); }).column(4), Row{"Salida B"});
}

TEST_F(Audit, OnlyTheSupervisorPurgesAndThePurgeIsAudited) {
    EXPECT_FALSE(clerk.log_in_as(7).launch("waudgral").sees("Eliminar"));
    // The button is hidden from other users, but the key still works and must be refused too.
    clerk.key("F9").expect_error(not_for_deleting).esc();

    clerk.log_in_as(supervisor).launch("waudgral").key("F9").confirm().expect_error("Verificar Período");
    // Both end days count: B, C, D and E make the 4.
    const Text question = "Borra la auditoría del 15/03/2026 al 16/03/2026 (registros: 4)?";
    clerk.type("150326\t160326").confirm().expect_question(question).no();
    EXPECT_EQ(clerk.db.walk(audito).count(), 5);
    clerk.confirm().expect_question(question).yes();
    // The purge writes its own entry after deleting, so two rows are left.
    EXPECT_EQ(clerk.column(4), (Row{"Entrada A", "Borrado de Auditoría del 15/03/2026 al 16/03/2026 (registros: 4)"}));
}

TEST_F(Audit, TheReportKeepsItsLastSecondAndSpansWholeDaysBetween) {
    // Reduces the last printout to the final letter of each event line, so one short text shows
    // which events were printed and in what order.
    const auto events = [&] {
        Text letters;
        for (const Text& line : clerk.printer.last().lines()) {
            if (line.contains("Entrada ") || line.contains("Salida ")) letters += line.back();
        }
        return letters;
    };
    clerk.launch("wrepaudi").press("Pantalla");
    // The closing second is included whole: D, at 10:00:00:999, is in and E, at 10:00:01:000, is
    // out.
    EXPECT_EQ(events(), "CD");
    clerk.fill("Fecha", "140326").press("Impresora");
    // B, at 10:30 on a day in the middle, is later in its day than the closing time and still
    // printed: the hours bound only the first and last days.
    EXPECT_EQ(events(), "ABCD");

    // Starting from user 2 leaves out user 1, so only B, by user 5, remains.
    clerk.fill("Usuario", "2").ui.will_choose(clerk.settings.path_of("a.csv"));
    clerk.press("Archivo");
    QFile file{clerk.settings.path_of("a.csv")};
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QByteArray exported = file.readAll();
    EXPECT_TRUE(exported.contains("Salida B") && !exported.contains("Entrada")) << exported.constData();

    clerk.click("-", 2).key("F4").esc().press("Pantalla").expect_error("Verificar Rango de Usuarios");
    clerk.fill("Fecha", "170326").press("Pantalla").expect_error("Verificar Período");
}

TEST_F(Audit, TheRecordFormChecksItsRowAndDeletesOnlyForTheSupervisor) {
    // Ctrl+PgDown steps from A to B, whose user 5 does not exist, and then to C, whose workstation
    // has no row.
    clerk.launch("taudito").key("Ctrl+PgDown").tab(2).expect_error("No existe Usuario.");
    clerk.key("Ctrl+PgDown").tab(2).expect_error("No existe Puesto.");
    clerk.log_in_as(7).menu("Eliminar").expect_error(not_for_deleting);
    clerk.log_in_as(supervisor).menu("Eliminar").expect_question(really_delete).yes();
    // With C deleted the form moves on to the next row, D.
    EXPECT_EQ(clerk.value("Hora"), "10:00:00:999");
    EXPECT_FALSE(clerk.db.exists(audito, day("16/03/2026"), "09:59:00:000"));
    EXPECT_EQ(clerk.menu_entries("Acciones"), Row{"Eliminar"});
}

}  // namespace
}  // namespace qev
