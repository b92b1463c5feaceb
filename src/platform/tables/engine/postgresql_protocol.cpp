/*
 * Turns libpq results into spooled cells and server errors into the program's troubles, and
 * readies statement texts and bound values for the server. Rows go from take_rows or a Batches
 * loop through spool_rows, which settles once per column how its texts are read and hands each
 * cell that is not NULL to put_cell. Batches uses its connection in turns: send puts out a
 * request, and take drains all of its results before the next one goes. Its first error is kept
 * and never cleared, so later takes answer none.
 */
#include "platform/tables/engine/postgresql_protocol.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include <QDate>

#include "platform/tables/engine/row_spool.h"
#include "platform/tables/engine/server_types.h"

namespace qev::engine {
namespace {

// The cells of every row of a result come as the server wrote them: a text, in the client's encoding, UTF-8, but for
// a whole number, a truth value and a date, which are read here, and the digits of a number with decimals. The user's
// side makes values of the rest.
enum class Sent { whole, truth, fraction, date, padded, utf8, latin1 };

Sent sent_kind(int type) {
    if (server_type::is_whole(type)) return Sent::whole;
    switch (type) {
    case server_type::boolean: return Sent::truth;
    case server_type::float4:
    case server_type::float8: return Sent::fraction;
    case server_type::date: return Sent::date;
    case server_type::bpchar: return Sent::padded;
    case server_type::numeric: return Sent::latin1;
    default: return Sent::utf8;
    }
}

// Digits from `at` on, `count` of them; -1 unless they all are.
int digits_at(const char* text, int at, int count) {
    // Nothing here checks the text's length, so the caller must know that `count` characters
    // follow `at`.
    int number = 0;
    for (const char* digit = text + at; digit < text + at + count; ++digit) {
        if (*digit < '0' || *digit > '9') return -1;
        number = number * 10 + (*digit - '0');
    }
    return number;
}

// The day of a date in ISO form; a day that is no date (an infinity) is an invalid one.
qint64 julian_day(const char* text, int length) {
    // The usual ten characters are read without a general parser: "2024-03-15" gives 2024, 3 and
    // 15 from positions 0, 5 and 8. Longer years, dates with an era and "infinity" fall through to
    // Qt's parser.
    if (length == 10 && text[4] == '-' && text[7] == '-') {
        const int year = digits_at(text, 0, 4), month = digits_at(text, 5, 2), day = digits_at(text, 8, 2);
        if (year >= 0 && month >= 0 && day >= 0) return QDate{year, month, day}.toJulianDay();
    }
    return (length == 0 ? QDate{} : QDate::fromString(Text::fromLatin1(text, length), Qt::ISODate)).toJulianDay();
}

void put_cell(RowSpool& spool, Sent kind, const char* text, int length) {
    switch (kind) {
    case Sent::whole: {
        qint64 number = 0;
        // A text that does not parse, or does not fit 64 bits, leaves the number at 0.
        std::from_chars(text, text + length, number);
        return spool.put_integer(number);
    }
    case Sent::truth: return spool.put_integer(*text == 't' ? 1 : 0);
    // All of its digits, without an exponent, so that it reads as a number with decimals does.
    case Sent::fraction: {
        // Room for any double in fixed notation: the largest has 309 digits, and the smallest take
        // some 330 characters with their leading zeros. "1e+20" becomes a 1 and twenty zeros.
        char digits[400];
        const auto written =
            std::to_chars(digits, digits + sizeof digits, std::strtod(text, nullptr), std::chars_format::fixed);
        if (written.ec != std::errc{}) return spool.put_latin1(text, length);
        return spool.put_latin1(digits, static_cast<int>(written.ptr - digits));
    }
    case Sent::date: return spool.put_date(julian_day(text, length));
    // The blanks that pad a char(n) are not part of its value, as a cast to text says too.
    case Sent::padded:
        while (length > 0 && text[length - 1] == ' ') --length;
        return spool.put_utf8(text, length);
    case Sent::utf8: return spool.put_utf8(text, length);
    case Sent::latin1: return spool.put_latin1(text, length);
    }
}

// Answers whether more rows are wanted.
bool spool_rows(const PGresult* result, RowSpool& spool) {
    const int columns = PQnfields(result);
    spool.set_columns(columns);
    std::vector<Sent> kinds;
    for (int column = 0; column < columns; ++column)
        kinds.push_back(sent_kind(static_cast<int>(PQftype(result, column))));
    for (int row = 0; row < PQntuples(result); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (PQgetisnull(result, row, column))
                spool.put_null();
            else
                put_cell(spool, kinds[column], PQgetvalue(result, row, column), PQgetlength(result, row, column));
        }
        // The refused row has been put whole by now; only the rows after it are skipped.
        if (!spool.end_row()) return false;
    }
    return true;
}

// Both the FETCH text and the test for a full batch use this number; if they differed, the end of
// a cursor would be misjudged.
constexpr int rows_in_a_batch = 1000;

}  // namespace

ServerError error_of(PGconn* native, const PGresult* result) {
    const Text message = Text::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(native)).trimmed();
    const Text state = result ? Text::fromUtf8(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : Text{};
    const Text source = result ? Text::fromUtf8(PQresultErrorField(result, PG_DIAG_SOURCE_FUNCTION)) : Text{};
    // ServerError::failed looks only at the state, so an error without a code needs one; 08006
    // also makes diagnose answer that the connection is lost.
    return {message, state.isEmpty() ? "08006" : state, source};
}

Trouble diagnose(const Text& state, const Text& source) {
    if (state == "42601" && source == "exec_parse_message") return Trouble::several;
    static constexpr std::pair<const char*, Trouble> troubles[] = {
        {"55P03", Trouble::busy},      {"40P01", Trouble::busy},      {"40001", Trouble::busy},
        {"23505", Trouble::duplicate}, {"23514", Trouble::too_wide},  {"22003", Trouble::overflow},
        {"53100", Trouble::disk_full}, {"25006", Trouble::read_only}, {"42501", Trouble::read_only},
        {"XX001", Trouble::damaged},   {"XX002", Trouble::damaged},   {"58030", Trouble::input_output},
        {"08", Trouble::lost},         {"57P", Trouble::lost},        {"25P03", Trouble::stalled},
    };
    // Matched by prefix: 57P01 is a lost connection by "57P", while 57014, a cancelled statement,
    // matches nothing and is `other`.
    for (const auto& [prefix, trouble] : troubles)
        if (state.startsWith(prefix)) return trouble;
    return Trouble::other;
}

std::optional<QByteArray> text_of(const QVariant& cell) {
    if (cell.isNull()) return std::nullopt;
    switch (cell.typeId()) {
    case QMetaType::Bool: return cell.toBool() ? "true" : "false";
    // Seventeen significant digits bring back the same double when the server reads them.
    case QMetaType::Double: return QByteArray::number(cell.toDouble(), 'g', 17);
    case QMetaType::QString:
        // A QVariant that holds a null text is not null itself, so the check above misses it. An
        // empty text that is not null goes as an empty text.
        if (static_cast<const Text*>(cell.constData())->isNull()) return std::nullopt;
        return static_cast<const Text*>(cell.constData())->toUtf8();
    case QMetaType::QDate:
        if (static_cast<const QDate*>(cell.constData())->isNull()) return std::nullopt;
        [[fallthrough]];
    default: return cell.toString().toUtf8();
    }
}

QByteArray numbered(const Text& sql) {
    Text text;
    int next = 0;
    QChar quote;
    for (const QChar letter : sql) {
        // Only the kind of quote that opened a stretch closes it, and a doubled quote closes and
        // reopens it at once. So "a = ? AND b = '?' AND c = ?" becomes "a = $1 AND b = '?' AND c =
        // $2".
        if (letter == u'\'' || letter == u'"') quote = quote.isNull() ? letter : quote == letter ? QChar{} : quote;
        text += letter == u'?' && quote.isNull() ? u'$' + Text::number(++next) : Text{letter};
    }
    return text.toUtf8();
}

void take_rows(const PGresult* result, const Rows& rows) {
    // A heading already filled is left alone, so further results for the same rows do not repeat
    // its columns.
    if (rows.heading && rows.heading->empty()) {
        for (int column = 0; column < PQnfields(result); ++column) {
            const auto type = static_cast<int>(PQftype(result, column));
            const int modifier = PQfmod(result, column);  // the scale in its low half, plus 4
            // For numeric(10,2) the modifier is 10 * 65536 + 2 + 4 = 655366; less 4, its low half
            // is 2. A numeric declared without a scale has -1 and keeps -1 here.
            rows.heading->push_back({Text::fromUtf8(PQfname(result, column)), type,
                                     type == server_type::numeric && modifier >= 4 ? (modifier - 4) & 0xFFFF : -1});
        }
    }
    if (rows.spool) spool_rows(result, *rows.spool);
}

Batches::Batches(PGconn* native, const Text& cursor)
    : native_{native}, next_{Text{"FETCH FORWARD %1 FROM "}.arg(rows_in_a_batch) + cursor} {}

bool Batches::spool_from(const Text& first, RowSpool& spool, const Errands& errands) {
    if (!send(first)) return false;
    for (;;) {
        const Result batch = take();
        if (!batch) return false;
        // A short batch is the last: 2500 rows come as 1000, 1000 and 500. Exactly 2000 rows take
        // a third, empty batch to show the end.
        const bool full = PQntuples(batch.get()) == rows_in_a_batch;
        const bool ahead = full && !errands.waiting() && !spool.abandoned();
        if (ahead && !send(next_)) return false;
        const bool wanted = spool_rows(batch.get(), spool);
        // Once the next batch has been asked for, it must be taken whatever `wanted` says, or the
        // connection would stay busy; so the loop ends only where nothing was sent ahead. False
        // means the end, unwanted rows or a failure, which error() tells apart.
        if (!ahead) return full && wanted;
    }
}

bool Batches::send(const Text& sql) {
    // PQsendQuery takes several statements in one text, which `first` may hold, and returns
    // without waiting for their results.
    if (PQsendQuery(native_, sql.toUtf8().constData())) return true;
    error_ = error_of(native_, nullptr);
    return false;
}

Result Batches::take() {
    Result last{nullptr, &PQclear};
    // libpq accepts no new request until PQgetResult has answered null, so the loop goes on even
    // after an error.
    for (Result result{PQgetResult(native_), &PQclear}; result; result.reset(PQgetResult(native_))) {
        const ExecStatusType status = PQresultStatus(result.get());
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
            // Each good result replaces and frees the one before, so only that of the last
            // statement, the fetch, remains.
            last = std::move(result);
        } else if (!error_.failed()) {
            error_ = error_of(native_, result.get());
        }
    }
    if (error_.failed()) return {nullptr, &PQclear};
    // No result at all, not even a failed one, is taken as a failure of the connection.
    if (!last) error_ = error_of(native_, nullptr);
    if (last && PQresultStatus(last.get()) != PGRES_TUPLES_OK) throw std::logic_error{"a batch that was not sent"};
    return last;
}

}  // namespace qev::engine
