// The liquidation console: lists the liquidations, and launches every step and report of the one chosen.
#include "payroll/liquidation/present.h"
#include "platform/core/date.h"
#include "platform/core/services.h"
#include "platform/screens/list_panel.h"
#include "programs/employees.h"
#include "programs/liquidation.h"
#include "programs/salary_items.h"
#include "programs/startup.h"
#include "schema/liquidation.h"

namespace qev::own {
namespace {

constexpr int operations_menu = 1500;
constexpr int reports_menu = 1510;
constexpr int rounding_slot = 14;  // the item of the advances' rounding

constexpr Command operations{.name = "Operaciones", .picture = "Opera.bmp", .key = "F3", .rank = 20};
constexpr Command reports{.name = "Reportes Liquidación", .picture = "reportes.bmp", .key = "F12", .rank = 91};

// The liquidation that the menus act on: the current row's, as the steps leave it.
struct Liquidation {
    // The steps get the type and date by reference, so one that changes them changes what the next
    // option works on.
    Text type;
    Date date;
    // Copied from the row together with the other two; report 3 alone passes it on.
    Date payment;

    // The type alone decides; neither date is looked at.
    bool is_selected() const { return !type.isEmpty(); }
    // The type without blanks, a blank and the date: "LI 31/01/02".
    Text named() const { return type.trimmed() + ' ' + date_to_text(date); }
};

// The list, its filters and the two menus work on one row at a time: selected() copies that row
// into a Liquidation, and the menus pass the copy from option to option. The callbacks declared
// here capture this, so the console must stay where it is until run() returns.
class Console : public ListPanel<Litife> {
public:
    explicit Console(Workstation& ws)
        : ListPanel{ws,
                    {.id = "WTraLiq",
                     .caption = "Consola de Liquidaciones",
                     .help_topic = 40175,
                     .header = Header::login,
                     .banner = " Consola de Liquidaciones ",
                     .qev_as_a_word = true}} {
        declare_list();
        declare_events();
    }

private:
    void declare_list() {
        // The field is kept because the choose action, declared later, compares it with the one
        // the cursor is in.
        type_field_ = &field(type_filter_, "Tipo ::", &Litife::liq_tipo).capitals().prompt_from_zero(wtiliq);
        field(date_filter_, "Fecha >=").same_line();
        // The codes are those that is_listed tests. "T" has no test of its own there and lets both
        // kinds through.
        choice(state_filter_, "Estado =", {{"N", "Sin Bloquear"}, {"S", "Bloqueadas"}, {"T", "Todas"}}).same_line();
        opens_empty_until_first_filter_is_left();
        // The walk itself has no bounds; the three filters act row by row in is_listed.
        rows([this] { return ws_.db.walk(litife, LITI); });
        only([this](const Litife& row) { return is_listed(row); });

        option_column();
        column(&Litife::liq_tipo, " Tipo ").capitals();
        column(&Litife::fech_liq, " Fecha Liq. ");
        column(&Litife::fechapago, " Pago  ");
        column(" Detalle ", text(40), [](const Litife& row) { return row.liqdetalle.left(40); }).help(40175);
        column(&Litife::litifebloq, " Bloqueo ");
    }

    // The type filter is a piece of the type, anywhere in it; a block still to come counts as one.
    bool is_listed(const Litife& row) const {
        // With "LI" in the filter, both "LI" and "RLI" are listed.
        if (!contains(row.liq_tipo, type_filter_)) return false;
        // The filter's own date is included: 31/01/02 keeps a row of that day and drops one of
        // 30/01/02.
        if (row.fech_liq < date_filter_) return false;
        // Only the presence of a block date counts here, not whether it has arrived. A row with a
        // block date still to come is left out under "N", although require_unblocked lets its
        // steps run until that day.
        if (state_filter_ == "N") return row.litifebloq.is_empty();
        if (state_filter_ == "S") return !row.litifebloq.is_empty();
        return true;
    }

    void declare_events() {
        without_menu();
        option('1', [this] { edit_selected(); });
        option('2', [this] { view_selected(); });
        unknown_option_says("Verificar Opción");
        serves_current_row_only();
        // Whatever the code, the row's liquidation becomes the filters.
        after_options([this] {
            // After an option on "LI" of 31/01/02, the next reading of the rows keeps types
            // containing "LI" from that date on.
            type_filter_ = current().liq_tipo;
            date_filter_ = current().fech_liq;
        });

        on(command::add, [this] { add_liquidation(); }).tooltip("Ingreso de Liquidación -> F6").then(Reload::from_top);
        on(command::edit, [this] { edit_selected(); })
            .tooltip("1=Editar Generación de Liquidación")
            .then(Reload::from_top);
        on(command::view, [this] { view_selected(); }).tooltip("2=Visualizar Funcionarios en Liquidación");
        on(operations, [this] { run_operations(); }).tooltip("Operaciones -> F3");
        on(command::choose,
           [this] {
               // In any other field the key does nothing, since the type is the one filter with a
               // prompt.
               if (cursor_field() == type_field_) run_prompt();
           })
            .picture("Selecci1.bmp")
            .tooltip("Seleccionar Tipo de Liquidación -> F4");
        action(command::exit).tooltip("Vuelve al Dialogo Anterior");
        action(command::reload).tooltip("Refrescar Pantalla");
        on(reports, [this] { run_reports(); }).tooltip("Emite Reportes de Liquidación -> F12");
        action(command::confirm).tooltip("Confirmar");
        action(command::help).tooltip("Ayuda sobre este Dialogo");
    }

    Liquidation selected() const {
        const Litife row = current();
        // The order must follow the members of Liquidation: type, date, payment. The last two are
        // both dates, so the compiler would not notice a swap.
        return {row.liq_tipo, row.fech_liq, row.fechapago};
    }
    // For actions that make no sense without a row: callers use the result without testing it
    // again. The menus start from selected() instead, because some of their options need no
    // liquidation.
    Liquidation require_selected() const {
        const Liquidation liquidation = selected();
        require(liquidation.is_selected(), "Debe Seleccionar Liquidación");
        return liquidation;
    }

    void edit_selected() {
        // A copy is handed over, so the editor cannot reach the list's row or the filters through
        // it.
        Liquidation liquidation = require_selected();
        tlitife(ws_, liquidation.type, liquidation.date, context().user);
    }
    void view_selected() {
        Liquidation liquidation = require_selected();
        wverliqf(ws_, liquidation.type, liquidation.date, context().user);
    }
    void add_liquidation() {
        // Both filters are emptied first because they are themselves the arguments of the editor,
        // which must start with no liquidation. The command then reloads from the top by whatever
        // they hold.
        type_filter_.clear();
        date_filter_ = Date{};
        tlitife(ws_, type_filter_, date_filter_, context().user);
    }

    // A menu of the selected liquidation's steps or reports, again after each one until the user leaves it. A step
    // may leave the liquidation on another, which the next option is then about.
    void run_menu(const OptionMenu& chooser, int menu, void (Console::*run)(int, Liquidation&)) {
        // Nothing is required yet: each option checks for itself whether it needs a liquidation.
        // It is read once, before the loop, so later rounds follow the steps and not the list's
        // row.
        Liquidation liquidation = selected();
        int user = context().user;
        Text user_name = context().user_name;
        // The starting value matches no case of either menu. Afterwards the chooser is handed the
        // option it returned last.
        for (int option = 99;;) {
            chooser(ws_, menu, option, user, user_name);
            // Zero or below is how the user leaves; this is the loop's normal way out.
            if (option <= 0) return;
            attempt(ws_.ui, [&] { (this->*run)(option, liquidation); });
        }
    }
    // Both menus share one loop; the member pointer says which switch gets the option.
    void run_operations() { run_menu(wolimenu, operations_menu, &Console::run_operation); }
    void run_reports() { run_menu(wrlimenu, reports_menu, &Console::run_report); }

    // The block is read as stored and against today, so that one set meanwhile, here or elsewhere, counts at once.
    void require_unblocked(const Liquidation& liquidation) const {
        // A liquidation that is not stored has no block, so it passes.
        const auto stored = ws_.db.find(litife, liquidation.type, liquidation.date);
        const Date block = stored ? stored->litifebloq : Date{};
        // The block holds from its own day on: with 10/02/02 stored, a step still runs on 09/02/02
        // and is refused on 10/02/02.
        require(block.is_empty() || ws_.today() < block, "El bloqueo no permite la operación");
    }

    void audit(const Text& text) { paudit(ws_, context().user, text); }

    void run_operation(int option, Liquidation& liquidation) {
        Text& type = liquidation.type;
        Date& date = liquidation.date;
        const int user = context().user;
        // Option 15 takes neither type nor date. A new option that can do without a liquidation
        // has to be added to this test.
        if (option != 9 && option != 15) require(liquidation.is_selected(), "Debe Seleccionar Liquidación");
        // Option 30 must stay out of this list, or a block already in force could no longer be
        // changed from this menu.
        if ((option >= 1 && option <= 8) || option == 12) require_unblocked(liquidation);
        switch (option) {
        case 1:
            require(type == "LI" || type == "EG", "Ingreso Días solo Licencias o Egresos");
            return tlicenc(ws_, type, date);
        case 2: {
            int leaving = type == "EG" ? 1 : 0;
            return wgemofi(ws_, type, date, leaving, user);
        }
        case 3: return integrate_advances(liquidation);
        case 4: return wmovxfu(ws_, type, date, user);
        case 5: return wmovxhd(ws_, type, date, user);
        case 6: return wliqui(ws_, type, date, user);
        case 7: return wrascon(ws_, type, date, user);
        case 8: welimliq(ws_, type, date, user); return reload(Reload::from_top);
        // The text is built after the step, so it names the liquidation as the step left it, and a
        // step that fails leaves no audit row.
        case 9: wexpliq(ws_, type, date); return audit("Exportar Liq. " + liquidation.named());
        case 10: return wbcomat(ws_, type, date, user);
        case 11:
            require(type == "ME" || type == "MQ" || type == "QU", "Esta Liquidación no Requiere Horas");
            winthrl(ws_, type, date);
            return audit("Integra H.R.  " + liquidation.named());
        case 12: return winomret(ws_, type, date);
        case 13: return wgnomret(ws_, type, date);
        case 14: return wpedtick(ws_, type, date);
        case 15: return wcsbrou(ws_);
        case 16:
            require(type == "LI", "Solo se aceptan liquidaciones de licencias");
            return wlbcomat(ws_, type, date, user);
        case 30: return set_block(liquidation);
        default: return;  // an option that the console does not know
        }
    }

    // The menu comes back over the list, which shows the block at once; it is read again when the menu is left.
    void set_block(Liquidation& liquidation) {
        tlitifeb(ws_, liquidation.type, liquidation.date, block_date_, context().user);
        // Found again under the type and date as they stand after the call. If nothing is stored
        // under them, the row on screen stays as it is until the reload.
        if (const auto stored = ws_.db.find(litife, liquidation.type, liquidation.date)) show_again(*stored);
        reload(Reload::keeping_row);
    }

    // Each audit row goes in only once its step is known to be there.
    void integrate_advances(Liquidation& liquidation) {
        Text& type = liquidation.type;
        Date& date = liquidation.date;
        // These two types finish here, before the rounding item is looked up, as their step does
        // not take one.
        if (type == "EG" || type == "REG") {
            require_present(ws_, pintapeg);
            audit("Int.Ade. " + liquidation.named());
            return pintapeg(ws_, type, date);
        }
        // Zero or less means that there is no rounding to do. The item still goes on to the last
        // step in that case.
        int item = 0;
        pgethodd(ws_, rounding_slot, item);
        if (type == "LI" || type == "RLI") {
            // Both programs are checked before either runs, so a missing second one cannot leave
            // the rounding done without the rest. With item 210 the order is two checks, audit,
            // pinaplir, audit, pintapli; with item 0 only pintapli is checked, audited and run.
            if (item > 0) require_present(ws_, pinaplir);
            require_present(ws_, pintapli);
            if (item > 0) {
                audit("Int.Ade.Redondeo " + liquidation.named());
                pinaplir(ws_, type, date, item);
            }
            audit("Int.Ade. " + liquidation.named());
            return pintapli(ws_, type, date, item);
        }
        // All remaining types come here, with the user and the item; no audit row is written on
        // this side.
        wintremu(ws_, type, date, context().user, item);
    }

    void run_report(int option, Liquidation& liquidation) {
        Text& type = liquidation.type;
        Date& date = liquidation.date;
        // Reports 11 to 16 and 18 take only the workstation, so they run with nothing chosen.
        if (option <= 10 || option == 17) require(liquidation.is_selected(), "Debe Seleccionar Liquidación");
        const ProgramName* const report = report_of(option);
        // Checked before the audit, so that a report that is not there leaves no row saying it was
        // issued.
        if (report) require_present(ws_, *report);
        audit("Reporte Liqu. " + liquidation.named() + " Op. " + Text::number(option));
        switch (option) {
        case 1: return wlmovxfu(ws_, type, date);
        case 2: return wlmovxhd(ws_, type, date);
        case 3: return wrecibos(ws_, type, date, liquidation.payment);
        case 4: return wpplaliq(ws_, type, date);
        case 5: return wcambio(ws_, type, date);
        case 6: return wprhyd(ws_, type, date);
        case 7: return wrdenoap(ws_, type, date);
        case 8: return wprelss(ws_, type, date);
        case 9: return wpplamoi(ws_, type, date);
        case 10: return wlxcodhd(ws_, type, date);
        case 11: return wplaliq(ws_);
        case 12: return wrhyd(ws_);
        case 13: return wrelss(ws_);
        case 14: return whistfun(ws_);
        case 15: return wacumagu(ws_);
        case 16: return wacumhe(ws_);
        case 17: return net_amounts(liquidation);
        case 18: return wcrdirpf(ws_);
        default: return;
        }
    }

    static const ProgramName* report_of(int option) {
        // The order must match the switch in run_report, option 1 first: option 17 reads position
        // 16, pemiliqc. A new report needs its entry here as well as its case there.
        static const ProgramName* const reports[] = {&wlmovxfu, &wlmovxhd, &wrecibos, &wpplaliq, &wcambio,  &wprhyd,
                                                     &wrdenoap, &wprelss,  &wpplamoi, &wlxcodhd, &wplaliq,  &wrhyd,
                                                     &wrelss,   &whistfun, &wacumagu, &wacumhe,  &pemiliqc, &wcrdirpf};
        // Numbers outside the table give null, and run_report then skips the presence check.
        return option >= 1 && option <= std::ssize(reports) ? reports[option - 1] : nullptr;
    }

    void net_amounts(Liquidation& liquidation) {
        Text medium;
        wmedio(ws_, "Importes Líquidos a Cobrar", "S", medium);
        require(!medium.isEmpty(), "Debe Seleccionar Medio de Emisión");
        if (medium == "PRN" || medium == "SCR") {
            // Neither file name nor format is needed for paper or screen.
            return pemiliqc(ws_, liquidation.type, liquidation.date, "", "",
                            medium == "PRN" ? Output::printer : Output::screen);
        }
        if (medium == "MSE") return pemiliqc(ws_, liquidation.type, liquidation.date, "", "MSE", Output::file);
        // Any other medium becomes a file whose name and format are asked for. Both are members,
        // so the previous answers are handed over again next time.
        wexpxls(ws_, export_file_, export_format_);
        // A blank name issues nothing.
        if (!export_file_.trimmed().isEmpty())
            pemiliqc(ws_, liquidation.type, liquidation.date, export_file_, export_format_, Output::file);
    }

    Text type_filter_;
    Field* type_field_ = nullptr;
    Date date_filter_;
    Text state_filter_ = "N";
    Date block_date_;  // offered again at each block, for as long as the console is open
    Text export_file_, export_format_;
};

}  // namespace

void wtraliq(Workstation& ws) {
    // The temporary lives until run() has returned, which keeps the captured this valid for every
    // callback.
    Console{ws}.run();
}

}  // namespace qev::own
