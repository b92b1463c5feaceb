// The console over the remittances of salary advances: entry, printout, deletion, reports, and the bank's files.
#include "payroll/liquidation/present.h"
#include "platform/core/date.h"
#include "platform/screens/list_panel.h"
#include "programs/liquidation.h"
#include "programs/startup.h"
#include "schema/liquidation.h"

namespace qev::own {
namespace {

constexpr int reports_menu = 1550;
// Also the starting value of the status filter, so the list opens with unconfirmed remittances
// included.
constexpr int unconfirmed = -1;
// Editing is refused from this status up: -1, 0 and 1 can be changed, 2 and above cannot.
constexpr int closed_status = 2;

constexpr Command bancomat{.name = "Cajero", .picture = "Bancomat.bmp", .key = "F12", .rank = 41};
constexpr Command generate{.name = "Generar", .picture = "Generar.bmp", .key = "F8", .rank = 42};

// The filters are both what the user types and where the actions leave their result: adding,
// editing, removing and generating each set them, and the next reload lists from there. The
// actions work on a copy of the current row and hand its date and number to other programs.
class Console : public ListPanel<Revape> {
public:
    explicit Console(Workstation& ws)
        : ListPanel{ws,
                    {.id = "WTraVaPe",
                     .caption = "Trabajar con  Adelantos",
                     .help_topic = 40188,
                     .header = Header::login,
                     .banner = " Adelantos al Personal ",
                     .qev_as_a_word = true}} {
        declare_list();
        declare_events();
    }

private:
    void declare_list() {
        field(date_filter_, "Fecha >=");
        field(number_filter_, "Número >=", &Revape::vpnro).same_line();
        field(status_filter_, "Status >=", &Revape::vpstatus).same_line();
        opens_empty_until_first_filter_is_left();
        // The number bounds every day's remittances, not only the first day's.
        rows([this] {
            // With 01/02/02 and 5, the walk starts at number 5 of that day. Number 3 of 02/02/02
            // lies after that start, and only the condition on the number drops it.
            return ws_.db.walk(revape, REVA)
                .from(date_filter_, number_filter_)
                .where(&Revape::vpnro, Is::at_least, number_filter_)
                .where(&Revape::vpstatus, Is::at_least, status_filter_);
        });

        option_column();
        column(&Revape::vpfecha, " Fecha ");
        column(&Revape::vpnro, " Numero ");
        column(&Revape::vptotal, " Importe ").mask("999999999.99");
        column(&Revape::liq_tipo, " Liquidación ").capitals();
        column(&Revape::cod_hade, " Descuento ");
        column(&Revape::vpstatus, " Status ");
    }

    void declare_events() {
        without_menu();
        // Every row's code is served, from the top; an unknown one is dropped in silence.
        option('1', [this] { edit_remittance(); });
        option('2', [this] { view(); });
        option('6', [this] { remove(); });
        // An edit moves the filters to its remittance. Reading the rows again between codes would
        // change the list while other rows' codes are still waiting.
        after_options(Reload::no);

        on(command::add, [this] { add(); }).tooltip("Ingreso de Adelantos->F6").then(Reload::from_top);
        on(command::edit, [this] {
            // The commands check for a row first, as they can be given on an empty list; the
            // option codes are typed on a row and call the action directly.
            require_current();
            edit_remittance();
            // By now the filters stand on the edited remittance, so the list is read from there.
            reload(Reload::keeping_row);
        }).tooltip("1=Editar Adelantos al Personal");
        on(command::view, [this] {
            require_current();
            view();
        }).tooltip("Ver Información (2)");
        on(command::remove, [this] {
            require_current();
            remove();
        }).tooltip("6=Elimina una Remesa");
        on(command::print, [this] { run_reports(); }).tooltip("Emite Reporte de Adelantos");
        on(bancomat, [this] {
            Date date = current().vpfecha;
            // Only the date is needed: the export is by day, and the remittance's number is not
            // passed.
            require(!date.is_empty(), "Debe Seleccionar una Fecha");
            wvbcomat(ws_, date, context().user);
        }).tooltip("Exportar a Cajero automático -> F12");
        on(generate, [this] {
            generate_remittance();
        }).tooltip("Generar una Remesa a partir de un archivo externo->F8");
        action(command::choose).tooltip("Seleccionar ->F4").hidden();
        action(command::confirm).tooltip("Confirmar");
        action(command::reload).tooltip("Refrescar Pantalla");
        action(command::help).tooltip("Ayuda sobre este Dialogo");
        action(command::exit).tooltip("Vuelve al Dialogo Anterior");
    }

    // A current row without a date stands for no row at all.
    bool has_current() const { return !current().vpfecha.is_empty(); }
    void require_current() const { require(has_current(), "Debe Seleccionar una Remesa"); }

    void add() {
        // The filters are emptied because they are the editor's arguments, which must name no
        // remittance yet. The command reloads by them afterwards.
        date_filter_ = Date{};
        number_filter_ = 0;
        tvalperr(ws_, date_filter_, number_filter_, context().user, held_date_, held_number_);
    }

    // The filters take the remittance edited; the rows change at the next reload.
    void edit_remittance() {
        // A copy, so that the editor works apart from the list's row; the filters are set from it
        // after the call.
        Revape row = current();
        // Tested before the editor opens, on the row as the list holds it.
        require(row.vpstatus < closed_status, "No se Permite Modificar una Remesa Cancelada");
        tvalperr(ws_, row.vpfecha, row.vpnro, context().user, held_date_, held_number_);
        date_filter_ = row.vpfecha;
        number_filter_ = row.vpnro;
    }

    void view() {
        Revape row = current();
        radpectr(ws_, row.vpfecha, row.vpnro, Output::screen);
    }

    void remove() {
        const Answer answer = ws_.ui.show_message_box({.text = "Realmente desea Eliminar",
                                                       .title = "Eliminar Remesa",
                                                       .icon = MessageBox::Icon::exclamation,
                                                       .buttons = {Answer::yes, Answer::no, Answer::cancel},
                                                       .default_answer = Answer::no});
        // No and cancel both end here, and no is the default, so a hasty Enter deletes nothing.
        if (answer != Answer::yes) return;
        Revape row = current();
        pelimrem(ws_, row.vpfecha, row.vpnro, context().user);
        // The filters may still stand on the remittance just removed, after an edit of it. They go
        // back to today and to every number from 0; the status filter is left alone.
        date_filter_ = ws_.today();
        number_filter_ = 0;
        reload(Reload::keeping_row);
    }

    void run_reports() {
        int user = context().user;
        Text user_name = context().user_name;
        // The option is a member, so the menu is handed the last choice again.
        wradmenu(ws_, reports_menu, report_option_, user, user_name);
        // Every number that comes back, that of a chooser left at once included, is checked and audited.
        Revape row = current();
        // Reports 1 and 2 use the row's date and number; 3 to 5 take only the workstation.
        if (report_option_ <= 2) require(has_current(), "Debe Seleccionar Remesa");
        if (report_option_ == 2) require(row.vpstatus != unconfirmed, "La Remesa No Fue Confirmada");
        // In the order of the switch below, option 1 first; a new report has to be added to both.
        const ProgramName* const reports[] = {&radpectr, &wadpeval, &wadpevp, &wctactvp, &wreadptc};
        if (report_option_ >= 1 && report_option_ <= std::ssize(reports))
            require_present(ws_, *reports[report_option_ - 1]);
        // Written after all checks and before the report, so a refused one leaves no row.
        paudit(ws_, context().user,
               "Reporte Adel. " + date_to_text(row.vpfecha) + ' ' + Text::number(row.vpnro) + " Op. " +
                   Text::number(report_option_));
        switch (report_option_) {
        case 1: return radpectr(ws_, row.vpfecha, row.vpnro, Output::screen);
        case 2: return wadpeval(ws_, row.vpfecha, row.vpnro);
        case 3: return wadpevp(ws_);
        case 4: return wctactvp(ws_);
        case 5: return wreadptc(ws_);
        default: return;
        }
    }

    void generate_remittance() {
        // The filters double as arguments. The number is set to 0 first so that the test after the
        // call can tell whether a remittance came back.
        date_filter_ = ws_.today();
        number_filter_ = 0;
        status_filter_ = 0;
        wgeremv(ws_, date_filter_, number_filter_, status_filter_);
        // Still 0 means that none was generated: there is nothing to audit, and the rows are not
        // read again here.
        if (number_filter_ == 0) return;
        paudit(ws_, context().user,
               "Remesa Externa " + date_to_text(date_filter_) + ' ' + Text::number(number_filter_));
        reload(Reload::from_top);
    }

    // This initializer may use ws_ because the base class is constructed before the members.
    Date date_filter_ = ws_.today();
    int number_filter_ = 0;
    int status_filter_ = unconfirmed;
    int report_option_ = 0;
    Date held_date_;  // the editor's, kept between its calls
    int held_number_ = 0;
};

}  // namespace

void wtravape(Workstation& ws) {
    Console{ws}.run();
}

}  // namespace qev::own
