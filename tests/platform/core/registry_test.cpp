#include "app/bindings.h"
#include "support/test_station.h"

namespace qev {

// A type with no form as text, used to provoke the refusal of parameter 9.
struct Range {
    int from{}, to{};
};

constexpr Program<void(int& number)> pdouble{"pdouble", ProgramKind::procedure};
constexpr Program<void(int& number)> pquad{"pquad", ProgramKind::procedure};
// The false makes it a program that a menu may not launch.
constexpr Program<void()> phidden{"phidden", ProgramKind::procedure, false};
constexpr Program<void()> pgone{"pgone", ProgramKind::procedure};
// Has one parameter of each kind. Those taken by non-const reference come back as results; step
// and given do not.
constexpr Program<void(int, std::int64_t&, Decimal&, Date&, const Text&, Text&, bool&, Output&, Range&)> pevery{
    "pevery", ProgramKind::procedure};

namespace own {

// The namespace lets the function bear the same name as the constant. Its calls to pdouble go
// through the registry, so it doubles twice with whatever is bound.
void pquad(Workstation& ws, int& number) {
    pdouble(ws, number);
    pdouble(ws, number);
}

void bind_example(Registry& registry) {
    QEV_BIND(pquad);
}

}  // namespace own

namespace {

struct Programs : testing::Test, TestStation {};

TEST_F(Programs, CallOneAnotherThroughWhateverIsBoundNow) {
    own::bind_example(programs);
    int number = 3;
    // The first inner call fails, so number is still 3 and the later run gives 3 * 2 * 2 = 12.
    EXPECT_EQ(failure_of([&] { pquad(ws, number); }), "Programa no instalado: pdouble");

    stand_in(pdouble, [](Workstation&, int& n) { n *= 2; });
    pquad(ws, number);
    EXPECT_EQ(number, 12);

    const Registry copy = programs;
    stand_in(pdouble, [](Workstation&, int& n) { ++n; });
    EXPECT_EQ(programs.call(ws, "pdouble", {"5"}), std::vector<Text>{"6"});
    EXPECT_EQ(copy.call(ws, "pdouble", {"5"}), std::vector<Text>{"10"});
}

TEST_F(Programs, AMenuLaunchesOnlyInstalledLaunchableNames) {
    std::vector<int> calls;
    stand_in(pdouble, [&](Workstation&, int& n) { calls.push_back(n); });
    stand_in(phidden, [&](Workstation&) { calls.push_back(-1); });
    programs.absent(pgone);

    // Blanks around the name and its case are ignored. No argument is given, so the number starts
    // at 0, the one entry found in calls.
    launch(ws, " PDouble ");
    for (const Text name : {"pgone", "PHIDDEN", "pdoubl", "./pdouble", "/bin/sh", ""}) {
        EXPECT_EQ(failure_of([&] { launch(ws, name); }), "Programa no instalado: " + name);
    }
    EXPECT_EQ(calls, std::vector{0});
}

TEST_F(Programs, TakeArgumentsAndGiveResultsAsText) {
    stand_in(pevery, [](Workstation&, int step, std::int64_t& big, Decimal& amount, Date& date, const Text& given,
                        Text& name, bool& flag, Output&, Range&) {
        big += step;
        amount += step;
        date = date + step;
        name += given;
        flag = !flag;
    });
    EXPECT_EQ(programs.call(ws, "pevery", {"1", "9000000000", "-2.50", "31/12/26", "ú", "ñand", "n", "fil"}),
              (std::vector<Text>{"9000000001", "-1.50", "01/01/2027", "ñandú", "S", "FIL"}));
    // Arguments left out start at zero, empty, N and SCR. The empty date plus 1 stays empty, and
    // the omitted Range is not among the results.
    EXPECT_EQ(programs.call(ws, "pevery", {"1"}), (std::vector<Text>{"1", "1", "", "", "S", "SCR"}));
}

TEST_F(Programs, DoNotRunWithABadArgument) {
    // The bodies fail the test if entered, so the arguments must be refused before the program
    // runs.
    stand_in(pevery, [](auto&&...) { FAIL(); });
    stand_in(pdouble, [](auto&&...) { FAIL(); });
    const auto refusal = [&](const char* name, std::vector<Text> arguments) {
        return failure_of([&] { programs.call(ws, name, arguments); });
    };
    EXPECT_EQ(refusal("pdouble", {"1.5"}), "El parámetro 1 debe ser un número entero: 1.5");
    EXPECT_EQ(refusal("pdouble", {"1", "2"}), "Sobran parámetros: el programa recibe 1");
    EXPECT_EQ(refusal("pevery", {"1", "1", "1", "30/02/2026"}), "El parámetro 4 debe ser una fecha: 30/02/2026");
    EXPECT_EQ(refusal("pevery", {"1", "1", "1", "", "", "", "S", "SCR", "1-5"}),
              "El parámetro 9 no se puede dar como texto");
}

}  // namespace
}  // namespace qev
