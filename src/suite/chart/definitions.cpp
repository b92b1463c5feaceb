// The programs that keep subtotal definitions and groupings. Either is a code with a description.
#include "platform/printing/listing.h"
#include "platform/screens/list_panel.h"
#include "platform/screens/parameter_panel.h"
#include "platform/screens/transaction_form.h"
#include "programs/chart.h"
#include "schema/chart.h"

namespace qev::suite {
namespace {

// Describes one kind of definition by its table and two members, so that edit and copy are written
// once. The table is held by reference and must outlive this.
template <class Row>
struct Definitions {
    const Table<Row>& table;
    Text Row::*code;
    Text Row::*description;
};

const Definitions<Subtot> subtotals{subtot, &Subtot::subtot, &Subtot::subtdes};
const Definitions<Agrcod> groupings{agrcod, &Agrcod::agrucod, &Agrcod::agrudes};

// A blank code adds a definition and any other changes that one. The options come by value, since
// the header is set on them before they are handed to the form.
template <class Row>
void edit(Workstation& ws, const Definitions<Row>& kind, const Text& code, ScreenOptions options) {
    options.header = Header::company;
    TransactionForm form{ws, std::move(options)};
    auto& top = form.record(kind.table, is_blank(code) ? "INS" : "UPD");
    top.key(kind.code, "Código").capitals().fixed_unless_zero(code).required("Debe ingresar el Código");
    top.field(kind.description, "Descripción").capitals();
    form.run();
}

// The stored row is copied in memory, given a new code and inserted. The original is not touched,
// and columns that the panel does not show carry over as they were.
template <class Row>
void copy(Workstation& ws, const Definitions<Row>& kind, const Text& code, ScreenOptions options) {
    // A blank code is silently ignored, whereas a code with no row raises MissingRow.
    if (is_blank(code)) return;
    std::optional<Row> row = ws.db.find(kind.table, code);
    if (!row) throw MissingRow{};
    // Refers into the copied row, so what is typed in the panel lands in the row to be inserted.
    // Clearing it makes the user type a code.
    Text& new_code = *row.*kind.code;
    new_code.clear();

    ParameterPanel panel{ws, std::move(options)};
    // Shows the argument and not the row's code, which has just been cleared.
    panel.display("Copiar de", type_of(kind.code), [&] { return code; });
    panel.field(new_code, "Nuevo Código", kind.code).capitals().required("Debe ingresar el Código");
    panel.field(*row.*kind.description, "Descripción", kind.description).capitals();
    panel.runs([&] {
        // The panel closes after the insertion, so an insertion that throws does not reach the
        // close.
        ws.db.insert(kind.table, *row);
        panel.close();
    });
    panel.run();
}

}  // namespace

void tsubtot(Workstation& ws, const Text& code) {
    edit(ws, subtotals, code, {.id = "TSubTot", .caption = "SubTotal"});
}

void tagrupa(Workstation& ws, const Text& code) {
    edit(ws, groupings, code, {.id = "TAgrupa", .caption = "Agrupamiento"});
}

void wnewstot(Workstation& ws, const Text& code) {
    copy(ws, subtotals, code, {.id = "WNewSTot", .caption = "Copiar SubTotal"});
}

void wnewagru(Workstation& ws, const Text& code) {
    copy(ws, groupings, code, {.id = "WNewAgru", .caption = "Copiar Agrupamiento"});
}

void pdelstot(Workstation& ws, const Text& code) {
    if (is_blank(code)) return;
    // The lock is held until the function returns, through the question to the user. Existence is
    // tested once it is held, so the answer still stands when the row is removed.
    const RecordLock lock = ws.db.try_lock(subtot, {code});
    require(static_cast<bool>(lock), "Registro  reservado por otro");
    if (!ws.db.exists(subtot, code)) throw MissingRow{};
    if (ws.ui.ask_confirmation("Realmente desea eliminar el SubTotal " + code + "?")) ws.db.remove(subtot, code);
}

void wselstot(Workstation& ws, Text& code) {
    choose_code(ws, {.id = "WSelSTot", .caption = "Seleccionar SubTotal"}, subtot, &Subtot::subtot, &Subtot::subtdes,
                code);
}

// A blank last code means up to the end.
void wtitulos(Workstation& ws, const Text& from_code, const Text& to_code) {
    // The arguments are constant, so the panel edits copies, which the listing reads when it runs.
    Text first = from_code;
    Text last = to_code;
    // Printing and exporting both come here with their own destination, so the columns and the
    // range are the same in both.
    const auto list = [&](const Destination& destination) {
        Listing<Subtot> listing{ws, "SubTotales y Títulos", destination};
        listing.column("Código", &Subtot::subtot);
        listing.column("Descripción", &Subtot::subtdes);
        const auto rest = ws.db.walk(subtot).from(first);
        // From 100 with a blank last code lists 100 and all that follow; with 200 as the last, it
        // stops there.
        listing.run(is_blank(last) ? rest : rest.through(last));
    };

    ParameterPanel panel{ws, {.id = "WTitulos", .caption = "Listado de SubTotales y Títulos"}};
    // The qualifier is needed: a bare wselstot would find the function defined above in this
    // namespace before the one declared in qev.
    panel.field(first, "Código", &Subtot::subtot).capitals().prompt(qev::wselstot);
    panel.up_to(last).prompt(qev::wselstot).tooltip("En blanco, hasta el último");
    panel.prints(list);
    panel.exports([&](const Text& file, const Text& format) { list({file, format}); });
    panel.run();
}

}  // namespace qev::suite
