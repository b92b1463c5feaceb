/*
 * Builds journal entries in few words and checks the stored books against their own lines. The
 * check works by subtraction: it loads the stored totals and monthly balances, takes every line
 * off them and reports what does not come to zero. Another helper turns whole tables into text,
 * and the last one uses that to prove that a change cut short at any of its writes leaves no
 * trace. They read the database as it stands, so they are called after the change under test.
 */
#include "support/books.h"

#include <array>
#include <map>

#include "schema/users.h"

namespace qev {

Linast debit(Decimal posting_code, Decimal national, Decimal dollars, Decimal foreign) {
    // Mind the order: dollars come before the foreign amount in the parameters. The entry's number
    // and the line's date keep their defaults here.
    return {.cod_imputa = posting_code,
            .imp_mn = national,
            .imp_me = foreign,
            .debe_haber = debit_side,
            .dol_ajusta = dollars,
            .rengsucu = 1};
}

Linast credit(Decimal posting_code, Decimal national, Decimal dollars, Decimal foreign) {
    Linast line = debit(posting_code, national, dollars, foreign);
    line.debe_haber = credit_side;
    return line;
}

Linast in_branch(int branch, Linast line) {
    line.rengsucu = branch;
    return line;
}

Entry entry_of(const Text& date, std::vector<Linast> lines, int journal) {
    // The header is in branch 1 whatever branches the lines are in.
    return {{.fecha_asie = day(date), .tipo_diari = journal, .csucucod = 1}, std::move(lines)};
}

// A header with no lines and zero totals passes disagreements(), so it has to be looked for
// separately.
std::vector<int> without_lines(Database& db) {
    std::vector<int> found;
    for (const Cabast& header : db.walk(cabast))
        if (!db.walk(linast).matching(header.nro_asient).any()) found.push_back(header.nro_asient);
    return found;
}

std::vector<Text> disagreements(Database& db) {
    std::vector<Text> found;
    const auto note = [&](const char* what, int number) { found.push_back(what + Text::number(number)); };

    // What is stored, less the lines, must come to nothing.
    std::map<int, Cabast> headers;
    // These are copies: the subtractions below do not touch the database.
    for (const Cabast& header : db.walk(cabast)) headers[header.nro_asient] = header;
    std::map<std::tuple<Decimal, Date, int>, std::array<Decimal, 6>> balances;
    for (const Cosame& row : db.walk(cosame))
        balances[{row.cod_imputa, row.rubfecha, row.sucucod}] = {row.rubmnd, row.rubmed, row.rubdad,
                                                                 row.rubmnc, row.rubmec, row.rubdac};
    for (const Linast& line : db.walk(linast)) {
        if (!headers.contains(line.nro_asient)) {
            note("stray line of ", line.nro_asient);
            // Without a header there is no date to find the month by. The line is not taken off,
            // so a stored balance that includes it is reported as well.
            continue;
        }
        Cabast& header = headers[line.nro_asient];
        if (line.fechaasien != header.fecha_asie) note("line date of ", line.nro_asient);
        const bool is_credit = line.debe_haber != "D";
        (is_credit ? header.tmn_haber : header.tmn_debe) -= line.imp_mn;
        (is_credit ? header.tda_haber : header.tda_debe) -= line.dol_ajusta;
        // Places 0 to 2 hold the debits and 3 to 5 the credits, each as national, foreign and
        // dollars, the order in which the loop below walks them. A balance that is not stored
        // starts at zero here, so a debit of 100 leaves -100 and is reported.
        Decimal* side = &balances[{line.cod_imputa, end_of_month(header.fecha_asie), line.rengsucu}][is_credit ? 3 : 0];
        for (const Decimal amount : {line.imp_mn, line.imp_me, line.dol_ajusta}) *side++ -= amount;
    }

    for (const Pieast& footer : db.walk(pieast))
        if (!headers.contains(footer.nro_asient)) note("stray footer of ", footer.nro_asient);
    for (const auto& [number, rest] : headers)
        if (std::array{rest.tmn_debe, rest.tmn_haber, rest.tda_debe, rest.tda_haber} != std::array<Decimal, 4>{})
            note("totals of ", number);
    for (const auto& [key, rest] : balances) {
        const auto& [code, month_end, branch] = key;
        if (rest != std::array<Decimal, 6>{})
            found.push_back(Text{"balance of %1 at %2 in %3"}.arg(code.text(), date_to_text(month_end)).arg(branch));
    }
    return found;
}

std::vector<Text> contents(Database& db, std::initializer_list<const TableSchema*> tables) {
    std::vector<Text> rows;
    for (const TableSchema* table : tables) {
        const std::shared_ptr<void> row = table->blank_row();
        // One row is filled again at each step, so its values are turned into text before the
        // next.
        for (Cursor cursor = db.rows(*table).cursor(); cursor.next(row.get());) {
            // The table's name comes first, so equal values in two tables do not look like the
            // same row.
            rows.emplace_back(table->name());
            for (const Value& value : table->values_of(row.get())) rows.back() += u'|' + value.plain_text();
        }
    }
    return rows;
}

int fail_each_write(Database& db, const std::function<void()>& change) {
    const auto books = [&] { return contents(db, {&cabast, &linast, &pieast, &cosame, &numast, &audito}); };
    const std::vector<Text> before = books();
    for (int allowed = 0;; ++allowed) {
        int writes = 0;
        // Lets `allowed` writes pass and fails the next one: with 0, the very first.
        db.before_write = [&] { require(writes++ != allowed, "Disco lleno"); };
        const Text failure = failure_of(change);
        // Removed before the next round, since it refers to a counter that ends with this one.
        db.before_write = nullptr;
        // The failing write was never reached, so the change got through. One with three writes
        // fails at 0, 1 and 2, and at 3 it ends with writes equal to allowed and answers 3.
        if (writes <= allowed) {
            EXPECT_EQ(failure, "(no failure)");
            // A change that does nothing would pass all the rest, so it has to show in the books.
            EXPECT_NE(books(), before);
            return allowed;
        }
        EXPECT_EQ(books(), before) << "after failing write " << allowed + 1;
    }
}

}  // namespace qev
