// The accounting console: lists the entries of a journal, and launches every operation on one of them.
#include "accounting/journal/journal_choices.h"
#include "platform/screens/list_panel.h"
#include "programs/accounting_preferences.h"
#include "programs/journal.h"
#include "schema/users.h"

namespace qev::own {
namespace {

constexpr int rights_code = 1014;

// A level asked of ptienepe under rights_code, and the message shown when it is not granted.
struct Right {
    int level;
    const char* refusal;
};
constexpr Right right_to_add{1, "El usuario no tiene permiso para ingresar asientos"};
constexpr Right right_to_modify{2, "El usuario no tiene permiso para modificar el asiento"};
constexpr Right right_to_delete{3, "El usuario no tiene permiso para eliminar el asiento"};
constexpr Right right_to_reverse{5, "El usuario no tiene permiso para extornar el asiento"};

// The three filters are both the fields on top and the bounds of the walk that fills the list.
// Operations on an entry take the current row and hand its number to other programs; the class
// itself writes nothing to the tables.
class Console : public ListPanel<Cabast> {
public:
    explicit Console(Workstation& ws)
        : ListPanel{ws,
                    {.id = "WTrabAsi",
                     .caption = "Consola Contabilidad General",
                     .help_topic = 40324,
                     .header = Header::login,
                     .banner = " Consola de Contabilidad ",
                     .qev_as_a_word = true}} {
        Text single_branch;
        // Read once, when the console opens, before the operations that test the lock date can
        // run.
        pconpref(ws, lock_date_, entry_branch_, single_branch);
        declare_list();
        declare_operations();
    }

private:
    void declare_list() {
        choice(journal_filter_, "Diario  =", journal_choices());
        field(date_filter_, "Fecha >=").same_line();
        field(entry_filter_, "Asiento >=", &Cabast::nro_asient).same_line();
        opens_empty();
        rows([this] {
            // The names are read again at each load, and kept in a map so that a row needs no
            // query of its own.
            user_names_.clear();
            for (const Usuari& user : ws_.db.walk(usuari)) user_names_[user.usuacod] = user.usuanom;
            // from() only sets the starting point: with 5 May and number 100 it starts there, but
            // an entry 40 of 6 May comes later in the order and has to be dropped by the where().
            // through() ends the walk with the journal.
            return ws_.db.walk(cabast, CABDFN)
                .from(journal_filter_, date_filter_, entry_filter_)
                .through(journal_filter_)
                .where(&Cabast::nro_asient, Is::at_least, entry_filter_);
        });

        option_column();
        column(&Cabast::fecha_asie, " Fecha ");
        column(&Cabast::nro_asient, " Número  ");
        column(&Cabast::csucucod, " Sucursal ");
        column(&Cabast::tmn_debe, " Débitos M/N ").mask("99999,999,999.99");
        column(&Cabast::tmn_haber, " Créditos M/N ").mask("99999,999,999.99");
        // An unknown user gives a blank name, since operator[] adds an empty one.
        column(" Usuario ", text(10), [this](const Cabast& entry) { return user_names_[entry.usuacod]; }).capitals();
        column(&Cabast::asto_actua, " Tipo ");
    }

    void declare_operations() {
        // One handler serves both the button and the code typed beside a row.
        const auto offer = [this](const Command& what, char code, Text tooltip, const Handler& work) {
            on(what, work).tooltip(std::move(tooltip));
            option(code, work);
        };
        on(command::add, [this] { add_entry(); }).tooltip("Ingresar Asiento");
        offer({.name = "Modificar", .picture = "Modifica.bmp", .rank = 10}, '1', "Modifica el Item Seleccionado (1)",
              [this] { modify(); });
        offer({.name = "Visualizar", .picture = "Ver.bmp", .rank = 10}, '2', "Ver Información (2)",
              [this] { wverasie(ws_, selected().nro_asient); });
        offer(command::remove, '6', "Elimina Asiento (6)", [this] { remove(); });
        offer({.name = "Extornar", .picture = "extornar.bmp", .rank = 20}, '7',
              "Extornar asiento con la misma fecha (7)", [this] { reverse(); });
        // The number given twice makes a range of one entry. It takes current(), not selected(),
        // so it does not insist on a selected row.
        offer(command::print, '3', "Emite Reportes de Rango ->F3 o (3)",
              [this] { wlscoas(ws_, current().nro_asient, current().nro_asient, current().tipo_diari); });
        on({.name = "Buscar", .picture = "Buscar.bmp"}, [this] {
            wbuscasi(ws_, journal_filter_, date_filter_, entry_filter_);
        }).then(Reload::from_top);
        on({.name = "Activos Fijos", .key = "F11", .bar = Bar::none}, [this] { wtraacfi(ws_); });
        after_options(Reload::no);
        action(command::confirm).hidden();
        action(command::exit).tooltip("Vuelve al Dialogo Anterior");
        action(command::help).tooltip("Ayuda sobre este Dialogo");
    }

    void require_right(const Right& right) {
        // Starts as refused, so the right holds only if ptienepe sets it.
        int allowed = 0;
        ptienepe(ws_, rights_code, right.level, allowed);
        require(allowed != 0, right.refusal);
    }

    Cabast selected() const {
        // An empty date marks that no row is current.
        require(!current().fecha_asie.is_empty(), "Debe seleccionar un asiento");
        return current();
    }

    // The row may be stale: whoever changes the entry tests the lock date again, on the stored header.
    Cabast selected_to_change(const Right& right) {
        // Rights come first, so a user without them is told so even with nothing selected.
        require_right(right);
        const Cabast entry = selected();
        require(entry.fecha_asie >= lock_date_, "Fecha Menor a Bloqueo");
        return entry;
    }

    void add_entry() {
        require_right(right_to_add);
        reload();
        // A filter that names no journal counts as 0, and then wtipodi asks for one; still 0
        // afterwards means none was chosen.
        int journal = journal_name(journal_filter_).isEmpty() ? 0 : journal_filter_;
        if (journal == 0) wtipodi(ws_, journal);
        require(journal != 0, "No se Confirmó Diario a Ingresar");

        Date day;
        wpidefch(ws_, ws_.today(), "del Asiento", day);
        // Leaving the date empty ends quietly, unlike the missing journal.
        if (day.is_empty()) return;
        // Both ends are allowed: with a lock date of 1 June and today 15 June, 31 May and 16 June
        // are refused.
        require(lock_date_ <= day && day <= ws_.today(), "La Fecha Indicada no es Válida");

        int number = 0;
        pgenras(ws_, number);
        pgrcaas(ws_, number, day, journal, entry_branch_);
        // Even an editor that fails to open must leave no empty header behind.
        attempt(ws_.ui, [&] { wasvernw(ws_, number); });
        presras(ws_, number);
        // Set last, so a refusal or an abandoned date leaves the filter as it was; afterwards the
        // list follows the journal just used.
        journal_filter_ = journal;
    }

    void modify() {
        // A copy, taken before reload() can change the current row.
        const Cabast entry = selected_to_change(right_to_modify);
        reload();
        wasvernw(ws_, entry.nro_asient);
    }

    void remove() {
        const Cabast entry = selected_to_change(right_to_delete);
        reload();
        wastosup(ws_, entry.nro_asient, entry.tipo_diari);
    }

    void reverse() {
        const Cabast entry = selected_to_change(right_to_reverse);
        const MessageBox question{.text = "¿Realmente desea extornar el asiento seleccionado?",
                                  .title = options().caption,
                                  .icon = MessageBox::Icon::question,
                                  .buttons = {Answer::yes, Answer::no},
                                  .default_answer = Answer::no};
        if (ws_.ui.show_message_box(question) != Answer::yes) return;
        reload(Reload::keeping_row);
        pastoext(ws_, entry.nro_asient, context().user);
    }

    int journal_filter_ = general_journal;
    // ws_ belongs to the base, which is built before this initialiser runs.
    Date date_filter_ = ws_.today();
    int entry_filter_ = 0;
    Date lock_date_;
    int entry_branch_ = 0;
    std::map<int, Text> user_names_;
};

}  // namespace

void wtrabasi(Workstation& ws) {
    Console{ws}.run();
}

}  // namespace qev::own
