// Statements typed by a person, each on a connection of its own, so that nothing that it does to its session outlives
// it. They run as every statement does: the window painted, Esc heard and the server told to stop, a busy database
// waited for, a result read a batch at a time.
#include <QScopeGuard>

#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/tables/engine/server_types.h"
#include "platform/tables/engine/session.h"
#include "platform/tables/engine/stored_form.h"

namespace qev {

using namespace engine;

namespace {

// For every wait of a selection for the server, from its sending to its first rows and from each batch of them to the
// next, kept by the workstation: a setting of the session, which the statement could change, would be no bound.
constexpr std::chrono::minutes rows_deadline{1};
// So that a batch of wide rows stays within some tens of megabytes.
constexpr int cells_in_a_batch = 10'000;
constexpr int most_rows_in_a_batch = 1000;

using server_type::is_whole;

const char* const deadline_passed = "La consulta se detuvo: pasó un minuto sin que el servidor diera sus filas.";

// A number with decimals: a numeric, or a fraction, which comes with all of its digits.
bool has_decimals(int oid) {
    return oid == server_type::numeric || oid == server_type::float4 || oid == server_type::float8;
}

// Each cell as every other read reads a field of its column's type; a truth value is a whole number, 1 or 0. A NULL
// shows blank, and a number that no Decimal holds, such as NaN, as the server wrote it.
Value cell_value(const Dialect& dialect, const QVariant& cell, FieldType type, bool& cut) {
    if (cell.isNull()) return Text{};
    Value value = value_in(dialect, cell, type).value_or(cell.toString());
    if (value.kind() == ValueKind::text && value.text().size() > Database::longest_typed_text) {
        value = value.text().left(Database::longest_typed_text);
        cut = true;
    }
    return value;
}

// The decimals of a number as the server wrote it, if a Decimal holds it.
int decimals_written(const QVariant& cell) {
    const Text text = cell.toString();
    if (cell.isNull() || !Decimal::parse(text)) return 0;
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

Text Database::open_apart(Database& apart, const Settings& settings, const Text& user) {
    require(!is_file(), typed_statements_need_a_server);
    const Text schema = session().fetch({"SELECT current_schema()"}, Pace::quick).at(0).toString();
    Settings addressed = settings;
    if (!is_blank(user)) addressed.set("server/user", user);
    addressed.set("server/schema", schema);
    // Those who wait for its writes are told whose they are, as for any other of the workstation's, and its questions
    // are bound as the workstation's.
    apart.workstation_ = workstation_;
    apart.longest_question_in_a_write = longest_question_in_a_write;
    apart.question_clock = question_clock;
    apart.adopt(std::make_unique<Session>(apart, open_postgresql(ui_, addressed, "qev-sql"), false));
    return schema;
}

bool Database::select_typed(const Settings& settings, const Clock& clock, const Text& sql, bool as_reader,
                            const std::function<void(const TypedColumns&)>& begin,
                            const std::function<bool(const Values&)>& each) {
    Database apart{ui_};
    open_apart(apart, settings, as_reader ? reader_role(settings) : Text{});
    Connection& connection = *apart.session().connection;
    connection.run({"SET default_transaction_read_only = on"});

    bool cut = false;
    apart.snapshot([&] {
        // The server may work for long before the first row, as it declares the cursor: it works out there what the
        // statement computes from constants alone.
        Moment until = clock.now() + rows_deadline;
        connection.set_deadline([&] { return clock.now() >= until; }, deadline_passed);
        const auto lifting = qScopeGuard([&] { connection.set_deadline({}); });
        std::vector<ResultColumn> columns;
        connection.run(
            {.sql = "DECLARE qev_typed NO SCROLL CURSOR FOR " + sql, .planned_for_its_values = true, .alone = true},
            Pace::slow);
        connection.fetch({.sql = "FETCH FORWARD 0 FROM qev_typed", .alone = true}, Pace::quick, &columns);
        TypedColumns heading;
        std::vector<int> types;
        for (const ResultColumn& column : columns) {
            types.push_back(column.type);
            heading.names.push_back(column.name);
            heading.types.push_back(is_whole(column.type)                 ? number(19)
                                    : column.type == server_type::boolean ? number(1)
                                    : has_decimals(column.type)           ? number(30, std::max(0, column.decimals))
                                    : column.type == server_type::date    ? date()
                                                                          : long_text());
        }
        // A number without a declared scale shows as many decimals as the first rows have.
        const std::size_t looked_at =
            std::max(1, std::min(most_rows_in_a_batch, cells_in_a_batch / std::max<int>(1, types.size())));
        const std::size_t width = types.size();
        const Dialect& dialect = apart.session().dialect();
        const auto row_at = [&](const QVariantList& cells, qsizetype at) {
            Values row;
            for (std::size_t column = 0; column < width; ++column)
                row.push_back(
                    cell_value(dialect, cells[at + static_cast<qsizetype>(column)], heading.types[column], cut));
            return row;
        };
        QVariantList first;
        bool begun = false;
        const auto start = [&] {
            if (std::exchange(begun, true)) return true;
            for (qsizetype at = 0; at < first.size(); ++at)
                if (const auto column = static_cast<std::size_t>(at) % width;
                    has_decimals(types[column]) && columns[column].decimals < 0)
                    heading.types[column].decimals =
                        std::max(heading.types[column].decimals, decimals_written(first[at]));
            begin(heading);
            for (qsizetype at = 0; at < first.size(); at += static_cast<qsizetype>(width))
                if (!each(row_at(first, at))) return false;
            first.clear();
            return true;
        };
        if (columns.empty()) {
            start();
            return;
        }
        // What the person typed is sent as typed, and its texts are cut as they come.
        const Statement batch{.sql = Text{"FETCH FORWARD %1 FROM qev_typed"}.arg(looked_at),
                              .alone = true,
                              .longest_text = Database::longest_typed_text};
        bool wanted = true;
        for (bool more = true; more && wanted; until = clock.now() + rows_deadline) {
            const QVariantList cells = connection.fetch(batch, Pace::slow);
            more = static_cast<std::size_t>(cells.size()) == looked_at * width;
            for (qsizetype at = 0; wanted && at < cells.size(); at += static_cast<qsizetype>(width)) {
                if (begun) {
                    wanted = each(row_at(cells, at));
                } else {
                    for (std::size_t column = 0; column < width; ++column)
                        first.push_back(cells[at + static_cast<qsizetype>(column)]);
                    if (static_cast<std::size_t>(first.size()) == looked_at * width) wanted = start();
                }
            }
        }
        if (wanted) start();
    });
    return cut;
}

std::int64_t Database::change_typed(const Settings& settings, const Text& sql,
                                    const std::function<void(Database&)>& also) {
    if (in_transaction()) throw std::logic_error{"a typed change would wait for this workstation's own transaction"};
    Database apart{ui_};
    const Text schema = open_apart(apart, settings, {});
    std::int64_t written = 0;
    apart.transaction([&] {
        Transactions& transactions = apart.session().transactions;
        written = transactions.write({.sql = sql, .alone = true}, Pace::slow);
        // What the change did to its session holds until the connection ends, but not for what follows it here.
        transactions.write({"SET LOCAL search_path TO " + identifier(schema)});
        transactions.write({"SET LOCAL ROLE NONE"});
        also(apart);
    });
    return written;
}

}  // namespace qev
