// qev-gallery DIR [PROGRAM...], for developers: opens every registered screen on a temporary sample company and saves
// its picture, and saves as PDF every different report that a panel or a direct call gives. Boxes go to stdout.
#include <deque>
#include <iostream>
#include <set>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>

#include "app/bindings.h"
#include "app/setup.h"
#include "platform/printing/document.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer.h"
#include "platform/screens/desktop.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/view.h"
#include "platform/screens/widgets/message_window.h"
#include "programs/startup.h"
#include "schema/chart.h"
#include "schema/folders.h"
#include "schema/journal.h"
#include "schema/users.h"

namespace qev {
namespace {

// For the programs that would refuse blank arguments, or have nothing to show with them.
std::vector<Text> arguments_for(Workstation& ws, const Text& program) {
    // The last line of the sample's journal supplies an account and an entry that exist together.
    // With no lines, a blank Linast stands in.
    const Linast line = ws.db.walk(linast).last().value_or(Linast{});
    const Text account = line.cod_imputa.text();
    const Text entry = Text::number(line.nro_asient);
    // Programs that take the same arguments share a row, their names parted by spaces. The first
    // row with the name wins.
    const struct {
        const char* programs;
        std::vector<Text> arguments;
    } table[] = {
        {"tppais tploc wpasuc wselss wselsl tsectlo waudito wrights wfavman teyccar", {"1"}},
        {"wqev", {"10", "0", "1"}},
        {"tpmoned wcotizax tusuari wdelusua wcopperm", {"2"}},
        {"tmenus3 wrights2", {"10"}},
        {"tpdep tsucurs", {"1", "UPD"}},
        {"tdaycot", {"2", date_to_long_text(ws.today())}},
        {"tpuesto waudpue", {ws.name}},
        {"tpplan", {Text::number(ws.db.find_or_blank(imputa, line.cod_imputa).cod_rubro)}},
        {"wmayorpa wcualmay wpases wsaldos wsaldmen wcualbal", {account}},
        {"wbalcarp", {ws.db.walk(folder).last().value_or(Folder{}).carptipo, "1"}},
        {"wasvernw wverasie", {entry}},
        {"wlscoas", {entry, entry, Text::number(ws.db.find_or_blank(cabast, line.nro_asient).tipo_diari)}},
        {"tfaltas wverinas", {"2", date_to_long_text(ws.today() - 3), "UPD"}},
        {"tinasi wvercina", {"1"}},
        {"tproxfe", {date_to_long_text(ws.today())}},
    };
    for (const auto& row : table) {
        // The split makes whole names match: "wright" would not be found in the row that has
        // "wrights".
        if (Text{row.programs}.split(' ').contains(program)) return row.arguments;
    }
    return {};
}

// Finds an action by its label. The screen still owns it, and null means that the screen has no
// such command, which idle() uses to tell what kind of screen it has.
Action* action_of(const Screen& screen, const Command& command) {
    for (const auto& action : screen.actions()) {
        if (action->look.label == command.name) return action.get();
    }
    return nullptr;
}

// Keeps the order of the screen's controls, on which fill_period relies to tell the first date
// from the second.
std::vector<Field*> typed_fields(const Screen& screen) {
    std::vector<Field*> fields;
    for (const auto& control : screen.controls()) {
        if (auto* field = dynamic_cast<Field*>(control.get()); field && field->takes_focus()) fields.push_back(field);
    }
    return fields;
}

// The values that a user could switch the field to: with choices 1, 2 and 3 and 2 set, they are 1
// and 3. A field with no choices that isn't a check box gives none, so print_variants leaves it
// alone.
std::vector<Value> other_values(const Field& field) {
    if (field.form().editor == Field::Editor::check_box) return {field.value() == Value{"S"} ? "N" : "S"};
    std::vector<Value> values;
    for (const Choice& choice : field.form().choices) {
        if (choice.value != field.value()) values.push_back(choice.value);
    }
    return values;
}

// This year, to the end of this month, in the first two dates.
void fill_period(const Screen& screen) {
    const Date today = screen.workstation().today();
    // On 15 May the period runs from 1 January to 31 May.
    std::deque period{date_from_ymd(today.year(), 1, 1), end_of_month(today)};
    for (Field* field : typed_fields(screen)) {
        // Fields of other kinds are passed over without using up a date, and a third date keeps
        // what it had.
        if (period.empty() || field->form().type.kind != ValueKind::date) continue;
        field->set(period.front());
        period.pop_front();
    }
}

// A desktop whose user only looks, and a printer that only writes files.
class Gallery final : public Desktop, public Printer {
public:
    explicit Gallery(const Text& folder) : folder_{folder} { main_window().show(); }

    // The program, its kind and its settings are noted before the call, because idle() and
    // deliver() read them while it runs. The printed set starts empty for each program, so a
    // report that two programs give is saved for both.
    void visit(Workstation& ws, const Registry::Entry& program) {
        program_ = program.name;
        kind_ = program.kind;
        company_ = &ws.settings;
        printed_.clear();
        attempt(*this, [&] { ws.programs.call(ws, program_, arguments_for(ws, program_)); });
        // A modeless screen is still open.
        if (active() && !active()->is_done()) idle();
    }

    bool found_faults = false;

    void deliver(std::shared_ptr<const Document> document, Output, const Text&) override {
        // Documents count as the same when their page count and the text of their first page
        // agree; later pages are not compared. The variants of a panel often repeat a report, and
        // this keeps one PDF of each.
        Text first_page = Text::number(document->page_count());
        for (const Mark& mark : document->page(1)) first_page += mark.text;
        if (printed_.insert(first_page).second) save_as_pdf(*this, *company_, *document);
    }
    std::vector<Text> installed_printers() const override { return {}; }
    Text choose_printer() override { return {}; }
    Text choose_file(const FileRequest& request) override {
        // The name is counted up here, so each request for a PDF gets a file of its own. Other
        // requests get an empty answer.
        return request.filter.contains("pdf") ? next_file(".pdf") : Text{};
    }
    bool open_outside(const Text&) override { return true; }
    void keep_alive() override {}

private:
    // Plays the user for the active window, which must exist. A box is reported and closed, and a
    // screen is filled, pictured, printed if it can be, and then confirmed or closed. Each path
    // ends by asking the window to go on, or the program would wait for ever.
    void idle() override {
        QApplication::sendPostedEvents();
        Window& window = *active();
        if (const auto* box = dynamic_cast<MessageWindow*>(&window)) {
            std::cout << program_.toStdString() << ": " << box->box().text.simplified().toStdString() << std::endl;
            // Other boxes are only printed. Once set, the flag stays, and main() then ends with a
            // failure.
            found_faults = found_faults || box->box().text.startsWith("Error interno");
            return window.request_close();
        }
        Screen* const screen = active_screen(*this);
        if (!screen) return window.request_close();

        fill(*screen);
        // Delivers what filling the screen has posted, so that the picture shows the new contents.
        QApplication::sendPostedEvents();
        // The question of the medium is a step on the way to a report, so it is confirmed without
        // a picture, unless wmedio itself is being visited.
        const bool asks_for_medium = screen->options().id == Text{"WMedio"} && program_ != "wmedio";
        if (asks_for_medium) return press(*screen, command::confirm);
        // The picture comes before the variants, which change the fields.
        window.grab().save(next_file(".png"));
        if (action_of(*screen, command::to_screen)) print_variants(*screen);
        // A report that asks its question first prints with the answer that it proposes.
        const bool asks_first =
            kind_ == ProgramKind::report && Text{screen->options().id}.toUpper() == program_.toUpper();
        if (asks_first && action_of(*screen, command::confirm)) return press(*screen, command::confirm);
        screen->event([screen] { screen->close(); });
    }

    // The screen must have the command, since the answer of action_of is used without a check for
    // null.
    static void press(Screen& screen, const Command& command) {
        screen.event([&] { screen.perform(*action_of(screen, command)); });
    }

    static void fill(Screen& screen) {
        // The dates are filled only on a screen that can print to the screen; others are pictured
        // with their own.
        if (action_of(screen, command::to_screen)) screen.event([&] { fill_period(screen); });
        const auto* list = dynamic_cast<ListFrame*>(&screen);
        if (list && list->is_empty()) press(screen, command::reload);
    }

    // As the panel opens, and then with each other value of each choice.
    static void print_variants(Screen& screen) {
        // Choices vary one at a time, not in combination: a field of three values and a check box
        // give 1 + 2 + 1 = 4 printings, not 6.
        press(screen, command::to_screen);
        for (Field* field : typed_fields(screen)) {
            const Value usual = field->value();
            for (const Value& other : other_values(*field)) {
                field->set(other);
                press(screen, command::to_screen);
            }
            // Back to its first value before the next field varies, so that each variant differs
            // from the opening state in one field.
            field->set(usual);
        }
    }

    // "wmayor.pdf", "wmayor-2.pdf"...
    Text next_file(const Text& extension) {
        // Pictures and PDFs of a program are counted apart, and a count starts at 0, so the first
        // file is number 1 and gets no suffix.
        const int number = ++written_[program_ + extension];
        return folder_.absoluteFilePath(program_ + (number > 1 ? "-" + Text::number(number) : Text{}) + extension);
    }

    QDir folder_;
    Text program_;
    ProgramKind kind_ = ProgramKind::form;
    const Settings* company_ = nullptr;  // of the program shown
    std::map<Text, int> written_;
    std::set<Text> printed_;
};

// A report that only its panel can call comes from that panel.
bool can_be_shown(const Registry::Entry& program) {
    if (program.origin == Registry::Origin::absent) return false;
    if (program.kind == ProgramKind::report) return program.launchable;
    // What remains is the forms, the panels and the prompts.
    return program.kind != ProgramKind::exporter && program.kind != ProgramKind::procedure;
}

void visit_programs(Gallery& gallery, const std::set<Text>& only) {
    // Declared first so that it is destroyed last: the folder goes only after the database in it
    // is closed.
    const QTemporaryDir company;
    const Settings settings{company.path()};
    const Registry programs = all_programs();
    SystemClock clock;
    Database db{gallery};
    // The gallery is passed twice, as the desktop and as the printer, so both screens and
    // documents come back to it.
    Workstation ws{"GALERIA", db, gallery, gallery, clock, settings, programs};
    db.create_local(settings);
    set_up(ws);
    // The sample must be loaded before the visits, as arguments_for takes its account and entry
    // from it.
    load_sample(ws);
    plogin(ws, supervisor);
    paudit(ws, supervisor, "Entrada QEV");

    for (const Registry::Entry& program : programs.entries()) {
        if (can_be_shown(program) && (only.empty() || only.contains(program.name))) gallery.visit(ws, program);
    }
}

}  // namespace
}  // namespace qev

int main(int argc, char** argv) {
    if (argc < 2 || !QDir{}.mkpath(argv[1])) {
        std::cerr << "usage: qev-gallery DIR [PROGRAM...]\n";
        return EXIT_FAILURE;
    }
    int only_the_name = 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application{only_the_name, argv};
    qev::Gallery gallery{argv[1]};
    // With only DIR given, argc is 2 and the range of names is empty, which visit_programs takes
    // as every program that can be shown.
    const bool ended = qev::attempt(gallery, [&] { qev::visit_programs(gallery, {argv + 2, argv + argc}); });
    return ended && !gallery.found_faults ? EXIT_SUCCESS : EXIT_FAILURE;
}
