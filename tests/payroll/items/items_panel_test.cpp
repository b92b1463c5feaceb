// The list of salary items: its filters, and what each option and button opens, refuses and audits.
#include "programs/salary_items.h"
#include "schema/salary_items.h"
#include "schema/users.h"
#include "support/audit_trail.h"
#include "support/screen_words.h"

namespace qev {
namespace {

// One item of each kind that decides an option.
const std::vector<Habyde> items{
    {.cod_hade = 10,
     .des_hade = "SUELDO",
     .tmo_hade = "HAB",
     .tli_hade = "LI ",
     .fiovar_had = "F",
     .form_hade = 1,
     .pcal_hade = 7},
    {.cod_hade = 20, .des_hade = "ANTIGUEDAD", .tmo_hade = "HAB", .tli_hade = "LI ", .fiovar_had = "A", .form_hade = 8},
    {.cod_hade = 30,
     .des_hade = "APORTE JUBILATORIO",
     .tmo_hade = "DES",
     .tli_hade = "LI ",
     .fiovar_had = "A",
     .form_hade = 901},
    {.cod_hade = 40, .des_hade = "FONASA", .tmo_hade = "DES", .tli_hade = "LI ", .fiovar_had = "R", .form_hade = 902},
    {.cod_hade = 50, .des_hade = "IRPF", .tmo_hade = "DES", .tli_hade = "EG ", .fiovar_had = "R", .form_hade = 906},
    {.cod_hade = 60,
     .des_hade = "HORAS EXTRAS",
     .tmo_hade = "HAB",
     .tli_hade = "MES",
     .fiovar_had = "V",
     .form_hade = 80},
};

// Every program that the panel opens notes its call and gives back another code, as one may.
class Calls {
public:
    explicit Calls(Clerk& clerk) {
        // The name is kept as a bare pointer, which holds good because the names passed in are
        // string literals.
        const auto by_code = [this](const char* name) {
            return [this, name](Workstation&, int& item) { note(name, item); };
        };
        const auto with_description = [this](const char* name) {
            return [this, name](Workstation&, int& item, Text& description) {
                note(Text{"%1 %2"}.arg(name, description), item);
            };
        };
        clerk.stand_in(thabyde, by_code("thabyde"));
        clerk.stand_in(thydapo, [this](Workstation&, int& item, Text& kind, int& calculation) {
            note(Text{"thydapo %1 %2"}.arg(kind).arg(calculation), item);
        });
        clerk.stand_in(tirpfep, with_description("tirpfep"));
        clerk.stand_in(tfonasae, with_description("tfonasae"));
        clerk.stand_in(taporte, with_description("taporte"));
        clerk.stand_in(tantig, by_code("tantig"));
        clerk.stand_in(wfichhyd, by_code("wfichhyd"));
        clerk.stand_in(timphyd, by_code("timphyd"));
        clerk.stand_in(wverhod, by_code("wverhod"));
        clerk.stand_in(wveforl, by_code("wveforl"));
    }

    Text made;

private:
    // The code is noted before it is raised by one. The log therefore shows what the panel passed
    // and the audit what it got back: item 10 gives "timphyd 10" and "Imputación de 11".
    void note(const Text& call, int& item) {
        made += (made.isEmpty() ? "" : "; ") + call + ' ' + Text::number(item);
        item += 1;
    }
};

// An empty trail becomes an empty text, which is what an act without an audit expects.
Text audited(Database& db) {
    const std::vector<Text> trail = audit_trail(db);
    return QStringList{trail.begin(), trail.end()}.join("; ");
}

// The row counts from 0 in the list of items above. An act that leaves out the audit expects an
// empty trail, and one that leaves out the error expects no box.
struct Act {
    int row;
    const char* does;  // an option typed on the row, or a button
    const char* calls;
    const char* audit = "";
    const char* error = nullptr;
};

// Kind alone does not decide option 2: items 20 and 30 are both of kind A, yet the first opens
// thydapo and the second is refused. For option 3 the two items of kind R part ways, 40 to
// tfonasae and 50 to tirpfep, while kind A goes to taporte. Buttons are listed beside the typed
// options because they must lead to the same program and audit text.
const Act acts[] = {
    {0, "1", "thabyde 10"},
    {0, "2", "thydapo F 7 10", "Código Aporte 11"},
    {1, "2", "thydapo A 0 20", "Código Aporte 21"},
    {2, "2", "", "", "Verificar Opción (F)ijo, (V)ariable o (A)porte"},
    {3, "2", "", "", "Verificar Opción (F)ijo, (V)ariable o (A)porte"},
    {0, "3", "", "", "Verificar Opción Código debe ser un (A)porte o (R)etención"},
    {1, "3", "taporte ANTIGUEDAD 20", "Parametro de 21"},
    {2, "3", "taporte APORTE JUBILATORIO 30", "Parametro de 31"},
    {3, "3", "tfonasae FONASA 40", "Parametro de 41"},
    {4, "3", "tirpfep IRPF 50", "Parametro de 51"},
    {1, "4", "tantig 20", "Antiguedad de 21"},
    {5, "4", "", "", "Verificar Opción Código deber ser de Antiguedad"},
    {0, "5", "wfichhyd 10"},
    {0, "6", "timphyd 10", "Imputación de 11"},
    {0, "7", "wverhod 10"},
    {0, "9", "", "", "Verificar Opción"},
    {0, "x", "", "", "Verificar Opción"},
    {1, "F6", "thabyde 0"},
    {1, "1=Editar Haberes y Descuentos", "thabyde 20"},
    {1, "2=Aportes Asociados a Habreres y Descuentos", "thydapo A 0 20", "Código Aporte 21"},
    {3, "3=Prametro de Aportes o Retenciones", "tfonasae FONASA 40", "Parametro de 41"},
    {1, "4=Antigüedad", "tantig 20", "Antiguedad de 21"},
    {1, "5=Emite Fichas de Haberes y Descuentos", "wfichhyd 20"},
    {1, "6 = Imputación Contable", "timphyd 20", "Imputación de 21"},
    {1, "7=Ver Haber o Descuento", "wverhod 20"},
};

// A new clerk for each act keeps the calls and the audit trail of one from running into the next.
TEST(SalaryItemPanel, OpensEachFileOnlyForItsKindsAndAuditsTheCodeThatCameBack) {
    for (const Act& act : acts) {
        SCOPED_TRACE(Text{"%1 %2"}.arg(act.row).arg(act.does).toStdString());
        Clerk clerk;
        Calls calls{clerk};
        clerk.db.insert_all(habyde, items);
        // Column 0 is where options are typed. The click also makes the row current, which the
        // buttons go by.
        clerk.launch("wtrahyd").click_cell(act.row, 0);
        clerk.act(act.does);
        if (act.error) clerk.expect_error(act.error);
        EXPECT_EQ(calls.made, act.calls);
        EXPECT_EQ(audited(clerk.db), act.audit);
        // The option is wiped from its cell whether it ran or was refused. The parentheses matter
        // here: they build a row of six empty texts, one for each item.
        EXPECT_EQ(clerk.column(0), Row(items.size(), ""));
    }
}

TEST(SalaryItemPanel, RunsTheOptionsOfEveryRowInTurnAndKeepsTheRow) {
    Clerk clerk;
    Calls calls{clerk};
    clerk.db.insert_all(habyde, items);
    // Four rows get an option before the line break starts the pass: 1 on item 10, 9 on item 20, 6
    // on item 30 and 7 on item 40. The 9 is refused, but the rows below it are still served.
    clerk.launch("wtrahyd").click_cell(0, 0).type("1").key("Down").type("9").key("Down").type("6");
    clerk.key("Down").type("7\n").expect_error("Verificar Opción");
    EXPECT_EQ(calls.made, "thabyde 10; timphyd 30; wverhod 40");
    EXPECT_EQ(audited(clerk.db), "Imputación de 31");
    // The pass goes through the rows from the top, yet the cursor ends on the row where it was
    // started.
    EXPECT_EQ(clerk.current_row(), 3);
    EXPECT_EQ(clerk.column(0), Row(items.size(), ""));

    // A click on the formula column opens the formula and not the item: row 2 is item 30, and
    // wveforl receives its formula 901.
    clerk.click_cell(2, 6);
    EXPECT_EQ(calls.made, "thabyde 10; timphyd 30; wverhod 40; wveforl 901");
}

// With no current row the item passed is 0. Viewing refuses that, but the accounting option takes
// it: timphyd gets 0 and hands back 1, and 1 is what the audit names.
TEST(SalaryItemPanel, OnAnEmptyListViewsNothingButImputesItemZero) {
    Clerk clerk;
    Calls calls{clerk};
    clerk.launch("wtrahyd");
    EXPECT_EQ(clerk.status(), "No hay registros que cumplan la condicion");
    clerk.press("7=Ver Haber o Descuento").expect_error("Debe Seleccionar un Haber o Descuento");
    clerk.press("6 = Imputación Contable");
    EXPECT_EQ(calls.made, "timphyd 0");
    EXPECT_EQ(audited(clerk.db), "Imputación de 1");
}

TEST(SalaryItemPanel, TheAbsentFilesWriteNoAudit) {
    Clerk clerk;
    clerk.db.insert_all(habyde, items);
    clerk.launch("wtrahyd").click_cell(0, 0).type("6\n").expect_error("Programa no instalado: timphyd");
    EXPECT_EQ(audited(clerk.db), "");
}

TEST(SalaryItemPanel, FiltersBySubstringsExactInCaseAndCountsLeadingBlanks) {
    Clerk clerk;
    auto all = items;
    // Item 70 is in mixed case and its type AMS has the M in the middle, so it tells apart an
    // exact match, a match at the start and a match anywhere.
    all.push_back(
        {.cod_hade = 70, .des_hade = "Horas nocturnas", .tmo_hade = "HAB", .tli_hade = "AMS", .fiovar_had = "V"});
    clerk.db.insert_all(habyde, all);
    clerk.launch("wtrahyd");
    EXPECT_EQ(clerk.column(1), (Row{"10", "20", "30", "40", "50", "60", "70"}));
    // "HORAS" finds item 60 but not "Horas nocturnas", as the description is compared with its
    // case.
    clerk.fill("Detalle     ::", "HORAS").key("F5");
    EXPECT_EQ(clerk.column(1), Row{"60"});
    // The leading blank counts: " EXTRAS" is found inside "HORAS EXTRAS", while " SUELDO" is not
    // found, because nothing stands before the word in item 10.
    clerk.fill("Detalle     ::", " EXTRAS").key("F5");
    EXPECT_EQ(clerk.column(1), Row{"60"});
    clerk.fill("Detalle     ::", " SUELDO").key("F5");
    EXPECT_EQ(clerk.column(1), Row{});
    // The liquidation filter takes a small letter as a capital and looks anywhere in the type, so
    // "m" finds both MES and AMS. The kind filter below does not, and "v" finds nothing.
    clerk.fill("Detalle     ::", "").fill("Liquidación  ::", "m").key("F5");
    EXPECT_EQ(clerk.column(1), (Row{"60", "70"}));
    clerk.fill("Liquidación  ::", "").fill("Tipo  ::", "v").key("F5");
    EXPECT_EQ(clerk.column(1), Row{});
    // The filters add up. Items 60 and 70 are both HAB and V, and starting from code 61 leaves
    // only 70.
    clerk.fill("Tipo  ::", "V").choose("Movimiento  ::", "Haber").fill("Código >=", "61").key("F5");
    EXPECT_EQ(clerk.column(1), Row{"70"});
    clerk.fill("Tipo  ::", "").choose("Movimiento  ::", "Descuento").fill("Código >=", "0").key("F5");
    EXPECT_EQ(clerk.column(1), (Row{"30", "40", "50"}));
    clerk.fill("Código >=", "999").key("F5");
    EXPECT_EQ(clerk.status(), "No hay registros que cumplan la condicion");
}

TEST(SalaryItemPanel, ThePromptsOfTheFiltersStartEmpty) {
    Clerk clerk;
    clerk.db.insert_all(habyde, items);
    // This answers 40 only when it is handed 0. The filter holds 20 at that time, so getting 40
    // shows that the prompt is not given the filter's value; the type's prompt is checked likewise
    // with a blank.
    clerk.stand_in(wselhade, [](Workstation&, int& item) { item = item == 0 ? 40 : -1; });
    clerk.stand_in(wtiliq, [](Workstation&, Text& type) { type = is_blank(type) ? "EG " : "???"; });
    clerk.launch("wtrahyd").fill("Código >=", "20").click("Código >=").key("F4");
    EXPECT_EQ(clerk.value("Código >="), "40");
    // The click into the list leaves the filter, and that alone reloads the rows for the chosen
    // EG, without F5.
    clerk.fill("Liquidación  ::", "LI").click("Liquidación  ::").key("F4").click_cell(0, 1);
    EXPECT_EQ(clerk.column(1), Row{"50"});
}

}  // namespace
}  // namespace qev
