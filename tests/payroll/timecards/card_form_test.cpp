// The time-card form: who may open a card, in each of the caller's modes, and its marks.
#include "programs/timecards.h"
#include "schema/company.h"
#include "schema/employees.h"
#include "schema/folders.h"
#include "schema/premises.h"
#include "schema/timecards.h"
#include "schema/work_catalogs.h"
#include "support/screen_words.h"

namespace qev {
namespace {

class Cards : public testing::Test {
protected:
    Cards() {
        clerk.db.insert(horari, {.cod_horari = 4, .deshorario = "OFICINA", .hxd_horari = Decimal{8}});
        clerk.db.insert(sucu, {2, "SALTO"});
        clerk.db.insert(sector, {3, "VENTAS"});
        clerk.db.insert(seccio, {5, "MOSTRADOR"});
        clerk.db.insert_all(person, {{.cod_per = 7,
                                      .prinom_per = "ANA",
                                      .priape_per = "SOSA",
                                      .cod_local = 2,
                                      .cod_sector = 3,
                                      .cod_seccio = 5,
                                      .cod_horari = 4},
                                     {.cod_per = 8,
                                      .prinom_per = "LUIS",
                                      .cod_local = 2,
                                      .cod_sector = 3,
                                      .cod_seccio = 5,
                                      .cod_horari = 4,
                                      .perinacom = Decimal{1}}});
        clerk.db.insert(folder, {.carptipo = "OBRA", .carpnro = 12});
    }

    Clerk& open(int employee, const Text& date, const Text& mode) {
        employee_ = employee;
        date_ = date.isEmpty() ? Date{} : day(date);
        mode_ = mode;
        return clerk.run([this] { teysxfu(clerk.ws, employee_, date_, mode_); });
    }

    std::vector<Phores> marks_of(int employee, const Text& date) {
        std::vector<Phores> all;
        for (const Phores& mark : clerk.db.walk(phores).matching(employee, day(date))) all.push_back(mark);
        return all;
    }

    Clerk clerk;
    int employee_ = 0;
    Date date_;
    Text mode_;
};

TEST_F(Cards, TakeTheEmployeesDefaultsAndClearWhatTheSituationDoesNotCarry) {
    open(0, "", "INS").type("7\t01/06/2026\t");
    const Pfeces made = clerk.db.find_or_blank(pfeces, 7, day("01/06/2026"));
    EXPECT_EQ(made.hiscodhor, 4);
    EXPECT_EQ(clerk.value("Horario"), "OFICINA");
    clerk.type("e\t8\t0\t\t\t\t\t");
    clerk.type("s\t12\t0\t")
        .choose(" Situación ", "Centro de costos")
        .type("\t\t\t\tobra\t12\t55\t2.5\t\t\t\tsin comentario\t");
    clerk.type("s\t12\t0\t").choose(" Situación ", "Horario").type("\t\t\t\t");
    clerk.type("s\t17\t61\t").expect_error("Campo Minutos de Entrada o Salida fuera del rango");
    clerk.esc();

    const auto marks = marks_of(7, "01/06/2026");
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_EQ((std::tuple{marks[0].peos, marks[0].marelocal, marks[0].maresector, marks[0].mareseccio,
                          marks[0].maresucuco, marks[0].pautoriza, marks[0].mareccstat, marks[0].maresituac}),
              (std::tuple{Text{"E"}, 2, 3, 5, 1, 1, 1, 1}));
    EXPECT_EQ((std::tuple{marks[1].carptipo, marks[1].carpnro, marks[1].marecodpro, marks[1].marememo}),
              (std::tuple{Text{""}, 0, std::int64_t{0}, Text{"sin comentario"}}));
}

}  // namespace
}  // namespace qev
