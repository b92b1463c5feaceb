/*
 * Fills a workplace with a made-up company and a year of its journal. The chart is pure arithmetic
 * on an index, so any step can find the heading of a posting code without a query, while dates,
 * accounts and amounts come from one seeded generator. `build` sets the workplace up and logs in,
 * stores the company and the chart in one transaction, and then adds the entries load by load,
 * which need the codes, rates and branches stored before them.
 */
#include "large_book.h"

#include <algorithm>
#include <random>

#include "accounting/journal/posting.h"
#include "app/setup.h"
#include "programs/startup.h"
#include "schema/accounting_preferences.h"
#include "schema/chart.h"
#include "schema/company.h"
#include "schema/currencies.h"
#include "schema/premises.h"
#include "schema/users.h"

namespace qev::bench::large_book {
namespace {

// Bounds how many entries are held in memory before they are stored.
constexpr int entries_per_load = 10'000;
constexpr int sectors = 3;
constexpr int days_late = 10;  // entries are typed this late at most, so their numbers are not in date order

// Five chapters of three sub-chapters of three headings of two sub-headings of nine accounts. With the titles
// they are 965, which the balance matrix can hold.
int heading_code(int index) {
    // Index 200 gives chapter 2, sub-chapter 1, heading 3, sub-heading 1 and account 3, so
    // 210301003. Each index below `headings` has a code of its own.
    return (index / 162 + 1) * 100'000'000 + (index / 54 % 3 + 1) * 10'000'000 + (index / 18 % 3 + 1) * 100'000 +
           (index / 9 % 2 + 1) * 1'000 + index % 9 + 1;
}

int heading_of_posting_code(int index) {
    // Multiplies before it divides, which spreads the codes evenly, two or three to a heading:
    // index 800 falls on heading 800 * 810 / 2000 = 324, whose code is 310101001.
    return heading_code(index * headings / posting_codes);
}

bool is_result(int heading) {
    return chapter_of(heading) > last_balance_sheet_chapter;
}

bool is_in_dollars(int heading) {
    return !is_result(heading) && heading % 1'000 == 9;
}

Decimal dollar_rate(Date day) {
    // 39.000 on the first day and 0.007 more each day, so 39.217 on 1 February, 31 days later.
    return Decimal::from_units(39'000 + (day - first_day) * 7, 3);
}

void add_chart(Database& db) {
    for (int index = 0; index < headings; ++index) {
        const int code = heading_code(index);
        // Dividing and multiplying by the level clears the digits below it: 210301001 has the
        // titles 200000000, 210000000, 210300000 and 210301000. The first of each nine accounts
        // adds them, and since sub-headings share the higher ones, some are already there.
        for (const int level : {100'000'000, 10'000'000, 100'000, 1'000})
            if (const int title = code / level * level; index % 9 == 0)
                db.insert_if_missing(rubros, {title, "TITULO " + Text::number(title), national_currency, "N"});
        const bool restated = is_in_dollars(code) || (chapter_of(code) < 3 && index % 9 == 0);
        db.insert(rubros, {code, "CUENTA " + Text::number(code),
                           is_in_dollars(code) ? dollar_currency : national_currency, restated ? "S" : "N"});
    }
    for (int index = 0; index < posting_codes; ++index)
        db.insert(imputa, {posting_code(index), heading_of_posting_code(index)});
}

void add_company(Database& db) {
    db.insert_if_missing(empres, {company_key, "Gran Empresa S.A."});
    for (int code = 1; code <= branches; ++code) db.insert_if_missing(sucu, {code, "SUCURSAL " + Text::number(code)});
    for (int code = 1; code <= sectors; ++code) {
        db.insert(sector, {code, "SECTOR " + Text::number(code)});
        db.insert(seccio, {code, "SECCION " + Text::number(code)});
        db.insert(seksec, {code, code});
    }
    // One day past the year, because the next one opens on that day and needs a rate too.
    for (Date day = first_day; day <= last_day + 1; day = day + 1)
        db.insert(cotiza, {dollar_currency, day, dollar_rate(day)});
    db.remove(conpre, preferences_key);
    db.insert(conpre, {.con_finali = last_day, .con_mes = 1, .con_inicio = last_day + 1, .sucuunic = "N"});
    // These four codes fall on headings 324, 486, 648 and 648, so in chapters 3, 4, 5 and 5.
    db.insert_all(conaut, {{preferences_key, year_result_slot, posting_code(800)},
                           {preferences_key, revaluation_gain_slot, posting_code(1200)},
                           {preferences_key, revaluation_loss_slot, posting_code(1600)},
                           {preferences_key, difference_slot, posting_code(1601)}});
}

// Draws everything from one stream, so an added, dropped or moved call of `below` changes all that
// follows it.
class Bookkeeper {
public:
    explicit Bookkeeper(unsigned seed) : random_{seed} {}

    Entry entry_number(int index, int count) {
        const int days = last_day - first_day + 1;
        // Spreads the entries over the year and ten days more: number 125,000 of 250,000 is typed
        // on day 187, 7 July, and dated up to nine days before. The clamp brings what falls
        // outside back to the first or last day.
        const Date typed = first_day + static_cast<int>(std::int64_t{index} * (days + days_late) / count);
        const Date day = std::clamp(typed - below(days_late), first_day, last_day);
        Entry entry{{.fecha_asie = day, .tipo_diari = 1 + below(5), .csucucod = 1 + below(branches)}};
        entry.header.usuacod = supervisor;
        // Each pair debits and credits the same amount, from 1.00 to 20,000.99, so the entry
        // balances in `imp_mn`.
        for (int pair = 0; pair < 2; ++pair) {
            const Decimal amount = Decimal::from_units(100 + below(2'000'000), 2);
            for (const char* side : {debit_side, credit_side}) entry.lines.push_back(line(entry.header, side, amount));
        }
        entry.footer = {{.pie_concep = "Movimiento de prueba " + Text::number(index + 1)}};
        return entry;
    }

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }

    Linast line(const Cabast& header, const char* side, Decimal amount) {
        const int account = below(posting_codes);
        const int heading = heading_of_posting_code(account);
        // A balance sheet account has sector 0 and draws no number for it.
        const int sector_code = is_result(heading) ? 1 + below(sectors) : 0;
        // 1,000.00 at a rate of 39.217 is 25.50.
        const Decimal dollars = amount.divided_by(dollar_rate(header.fecha_asie), 2, Rounding::half_away_from_zero);
        return {.cod_imputa = posting_code(account),
                .imp_mn = amount,
                .imp_me = is_in_dollars(heading) ? dollars : amount,
                .debe_haber = side,
                .fec_cotiza = header.fecha_asie,
                .dol_ajusta = dollars,
                .rengsucu = header.csucucod,
                .line_conce = "Concepto " + Text::number(below(1000)),
                .asto_compr = "FAC A " + Text::number(below(1'000'000)),
                .cod_sector = sector_code,
                .cod_seccio = sector_code};
    }

    std::mt19937 random_;
};

}  // namespace

// The dates depend on `count` as well as on the seed, since any count is spread over the whole
// year. A count of zero gives no entries and divides nothing.
std::vector<Entry> some_entries(int count, unsigned seed) {
    Bookkeeper bookkeeper{seed};
    std::vector<Entry> made;
    for (int index = 0; index < count; ++index) made.push_back(bookkeeper.entry_number(index, count));
    return made;
}

void build(Trial& trial) {
    Database& db = trial.ws.db;
    set_up(trial.ws);
    plogin(trial.ws, supervisor);
    db.transaction([&] {
        add_company(db);
        add_chart(db);
    });
    Bookkeeper bookkeeper{2002};
    const int count = trial.scaled(entries);
    // The inner loop advances `index`, and the one bookkeeper carries its stream from load to
    // load, so the size of a load does not change the entries.
    for (int index = 0; index < count;) {
        std::vector<Entry> load;
        while (index < count && load.size() < entries_per_load) load.push_back(bookkeeper.entry_number(index++, count));
        add_entries(db, load);
    }
}

Seconds sum_monthly_balances(Trial& trial) {
    return trial.plain_sql(
        Text{"SELECT cod_imputa, SUM(rubmnd - rubmnc), SUM(rubmed - rubmec), SUM(rubdad - rubdac) "
             "FROM cosame WHERE rubfecha BETWEEN %1 AND %2 GROUP BY cod_imputa"}
            .arg(trial.literal(first_day), trial.literal(last_day)));
}

}  // namespace qev::bench::large_book
