// The runs that rewrite the journal. Each floor is the plain SQL that leaves the same rows.
#include "accounting/journal/entry_set.h"
#include "accounting/journal/monthly_balances.h"
#include "accounting/maintenance/slots.h"
#include "large_book.h"

namespace qev::bench {
namespace {

using large_book::first_day;
using large_book::last_day;
using large_book::posting_code;

// Written out, so it has to follow `first_day` and `last_day` if the book changes year.
const Text of_the_year = "fecha_asie BETWEEN '2025-01-01' AND '2025-12-31'";
const Text of_june = "fecha_asie BETWEEN '2025-06-01' AND '2025-06-30'";
// Ends in WHERE, so a condition must come right after it.
const Text lines = " FROM cabast JOIN linast USING (nro_asient) WHERE ";

// Goes to the first of the month, a month on and a day back, so that any length of month works: 10
// February 2025 gives 1 February, 1 March and then 28 February. The engines share no syntax for
// this.
Text month_end_of_entry(const Trial& trial) {
    return trial.engine == Engine::sqlite ? "date(fecha_asie, 'start of month', '+1 month', '-1 day')"
                                          : "(date_trunc('month', fecha_asie) + interval '1 month - 1 day')::date";
}

// As rows of `cosame`.
Text sums_of_lines(const Text& month_end, const Text& condition) {
    // The groups are given by position: six sums come first, so 7, 8 and 9 are the posting code,
    // the month's end and the branch. A change in the number of sums would shift them.
    return Text{"SELECT %1, cod_imputa, %2 AS rubfecha, rengsucu AS sucucod"}.arg(movement_sums, month_end) + lines +
           condition + " GROUP BY 7, 8, 9";
}

Text add_balances(const Text& sums) {
    return into_balances + sums + adding_to_stored_balances + ';';
}

Text recompute_totals_where(const Text& condition) {
    // The last comparison leaves alone the entries whose totals already agree, so only the wrong
    // ones are written.
    return Text{R"(
        UPDATE cabast SET tmn_debe = rubmnd, tmn_haber = rubmnc, tda_debe = rubdad, tda_haber = rubdac
        FROM (SELECT nro_asient AS entry, %1 FROM linast WHERE %2 GROUP BY nro_asient) sums WHERE nro_asient = entry
        AND (tmn_debe, tmn_haber, tda_debe, tda_haber) <> (rubmnd, rubmnc, rubdad, rubdac);)"}
        .arg(movement_sums, condition);
}

Seconds in_one_transaction(const Trial& trial, const Text& statements) {
    // One commit for all the statements, rather than one for each.
    return trial.plain_sql("BEGIN;" + statements + "COMMIT;");
}

// The preparation clears the debit total of one entry in a hundred, so that there is something to
// correct. As with the other cases here, `writes` gives the run and the floor a copy each.
const Case totals{
    .name = "recompute the year's totals",
    .writes = true,
    .prepare = [](Trial& trial) { trial.plain_sql("UPDATE cabast SET tmn_debe = 0 WHERE nro_asient % 100 = 0"); },
    .run = [](Trial& trial) { return timed([&] { precaca(trial.ws, first_day, last_day); }); },
    .floor = [](Trial& trial) { return trial.plain_sql(recompute_totals_where("TRUE")); },
};

const Case month{
    .name = "rebuild a month's balances",
    .writes = true,
    .run = [](Trial& trial) { return timed([&] { presaco(trial.ws, date_from_ymd(2025, 6, 1)); }); },
    .floor =
        [](Trial& trial) {
            // The month's balances, dated on its last day, go first. Otherwise the new sums would
            // be added on top of them.
            return in_one_transaction(trial, "DELETE FROM cosame WHERE rubfecha = '2025-06-30';" +
                                                 add_balances(sums_of_lines(month_end_of_entry(trial), of_june)));
        },
};

// Moves the balances of code 1001 onto 1002. The sums are taken while the lines still carry the
// old code, so they must come before the update of `linast`, which would leave nothing to find.
// The old balances are then deleted, since their amounts now stand under the new code.
Seconds replace_in_sql(Trial& trial) {
    const Text old_code = trial.literal(posting_code(1)), new_code = trial.literal(posting_code(2));
    const Text is_old = "cod_imputa = " + old_code;
    const Text sums = sums_of_lines(month_end_of_entry(trial), is_old + " AND " + of_the_year);
    return in_one_transaction(
        trial, add_balances(Text{"SELECT rubmnd, rubmed, rubdad, rubmnc, rubmec, rubdac, %1, rubfecha, sucucod "
                                 "FROM (%2) sums WHERE TRUE"}
                                .arg(new_code, sums)) +
                   Text{"DELETE FROM cosame WHERE %1; UPDATE linast SET cod_imputa = %2 WHERE %1 AND EXISTS "
                        "(SELECT 1 FROM cabast WHERE cabast.nro_asient = linast.nro_asient AND %3);"}
                       .arg(is_old, new_code, of_the_year));
}

const Case replacement{
    .name = "replace a posting code",
    .writes = true,
    .run =
        [](Trial& trial) {
            return timed([&] { premimpu(trial.ws, posting_code(1), posting_code(2), first_day, last_day); });
        },
    .floor = replace_in_sql,
};

Seconds delete_in_sql(Trial& trial) {
    // The 3 has to be the journal that the run passes as `sales_journal`.
    const Text chosen = "tipo_diari = 3 AND " + of_the_year;
    // The order matters. Balances are reduced while the lines that they sum still exist, and lines
    // and footers go before the headers, through which they are found.
    return in_one_transaction(trial, Text{R"(
        UPDATE cosame SET rubmnd = cosame.rubmnd - gone.rubmnd, rubmnc = cosame.rubmnc - gone.rubmnc,
                          rubmed = cosame.rubmed - gone.rubmed, rubmec = cosame.rubmec - gone.rubmec,
                          rubdad = cosame.rubdad - gone.rubdad, rubdac = cosame.rubdac - gone.rubdac
        FROM (%1) gone
        WHERE (cosame.cod_imputa, cosame.rubfecha, cosame.sucucod) = (gone.cod_imputa, gone.rubfecha, gone.sucucod);
        DELETE FROM linast WHERE nro_asient IN (SELECT nro_asient FROM cabast WHERE %2);
        DELETE FROM pieast WHERE nro_asient IN (SELECT nro_asient FROM cabast WHERE %2);
        DELETE FROM cabast WHERE %2;)"}
                                         .arg(sums_of_lines(month_end_of_entry(trial), chosen), chosen));
}

const Case deletion{
    .name = "delete a year of one journal",
    .writes = true,
    .run = [](Trial& trial) { return timed([&] { pelxraas(trial.ws, first_day, last_day, sales_journal); }); },
    .floor = delete_in_sql,
};

// In two steps through numbers that the book does not reach, since the keys are unique.
Seconds renumber_in_sql(Trial& trial) {
    // New numbers follow the date and, within a day, the old number. An entry that goes from 7 to
    // 5 passes through 500005, because 5 may still be held by a row not yet updated.
    Text script = R"(
        CREATE TEMPORARY TABLE numbers (old_number integer PRIMARY KEY, new_number integer);
        INSERT INTO numbers SELECT nro_asient, ROW_NUMBER() OVER (ORDER BY fecha_asie, nro_asient) FROM cabast;
        ANALYZE numbers;
        UPDATE numast SET ult_asto = (SELECT COUNT(*) FROM numbers);)";
    // The second text is the start of an assignment that the template completes. For `cabast` it
    // becomes two, so the old number is kept in both `nroasan` and `annroas`. The right-hand sides
    // read the row as it was before the update, so they still see the old number.
    for (const auto& [table, noted] : {std::pair{"cabast", "nroasan = nro_asient, annroas"},
                                       std::pair{"linast", "lnroasan"}, std::pair{"pieast", "pnroasan"}})
        script +=
            Text{
                "UPDATE %1 SET %2 = nro_asient, nro_asient = new_number + 500000 FROM numbers "
                "WHERE old_number = nro_asient; UPDATE %1 SET nro_asient = nro_asient - 500000;"}
                .arg(table, noted);
    return in_one_transaction(trial, script);
}

const Case renumbering{
    .name = "renumber every entry",
    .writes = true,
    .run = [](Trial& trial) { return timed([&] { prenast(trial.ws); }); },
    .floor = renumber_in_sql,
};

// Stores the rows of the temporary table `made`, which has the fields that matter of `linast`.
Text post_made_lines(const Trial& trial) {
    const Text made = "nro_asient IN (SELECT nro_asient FROM made)";
    const Text fields = "nro_asient, nro_renglo, cod_imputa, rengsucu, fechaasien, debe_haber, imp_mn";
    // The lines go in first, because the totals are summed from `linast`. The balances come from
    // `made` itself, with the whole amount in the first sum and zero in the other five. The join
    // supplies the date of the entry, so its header must be stored by now.
    return Text{"INSERT INTO linast (%1) SELECT %1 FROM made;"}.arg(fields) + recompute_totals_where(made) +
           add_balances(Text{"SELECT SUM(imp_mn), 0, 0, 0, 0, 0, cod_imputa, %1, rengsucu "
                             "FROM made JOIN cabast USING (nro_asient) GROUP BY 7, 8, 9"}
                            .arg(month_end_of_entry(trial)));
}

Seconds adjust_in_sql(Trial& trial) {
    // Credits less debits, which is what a debit line needs to balance the entry: credits of
    // 100.01 against debits of 100.00 give 0.01. Where the debits are larger, the line is a debit
    // of a negative amount.
    const Text difference = "SUM(CASE WHEN debe_haber = 'D' THEN -imp_mn ELSE imp_mn END)";
    // HAVING keeps the entries that do not balance, and each gets one line after its last, so a
    // fifth after four. The entry has one branch, and MAX is just a way to name it beside the
    // groups.
    return in_one_transaction(
        trial,
        Text{"CREATE TEMPORARY TABLE made AS SELECT nro_asient, MAX(nro_renglo) + 1 AS nro_renglo, "
             "%1 AS cod_imputa, MAX(csucucod) AS rengsucu, fecha_asie AS fechaasien, 'D' AS debe_haber, "
             "%2 AS imp_mn %3 tipo_diari = 3 AND %4 GROUP BY fecha_asie, nro_asient HAVING %2 <> 0; ANALYZE made;"}
                .arg(trial.literal(posting_code(1601)), difference, lines, of_the_year) +
            post_made_lines(trial));
}

const Case adjustment{
    .name = "adjust a year of one journal",
    .writes = true,
    .prepare =
        [](Trial& trial) {
            // Puts one entry in fifty out of balance by a cent, or there would be nothing to
            // adjust.
            trial.plain_sql("UPDATE linast SET imp_mn = imp_mn + " + trial.literal(0.01_d) +
                            " WHERE nro_asient % 50 = 0 AND nro_renglo = 2");
        },
    .run =
        [](Trial& trial) {
            return timed(
                [&] { pajusasi(trial.ws, first_day, last_day, posting_code(1601), 0, 0, sales_journal, 10, "BENCH"); });
        },
    .floor = adjust_in_sql,
};

// One line of entry `number` for each balance of the year's lines that meet `condition`.
Text lines_from_balances(int number, const Text& condition, const Text& further_groups) {
    // Creates `made`, so a script can use it once, and `post_made_lines` must follow to store the
    // lines. Each is a debit of debits less credits, so a credit balance comes out negative: 300
    // against 500 gives -200. `further_groups` is either empty or starts with a comma, as it
    // continues the GROUP BY.
    return Text{R"(
        INSERT INTO cabast (nro_asient, fecha_asie) VALUES (%1, '2025-12-31');
        CREATE TEMPORARY TABLE made AS
        SELECT %1 AS nro_asient, ROW_NUMBER() OVER () AS nro_renglo, cod_imputa, rengsucu,
               MAX(fecha_asie) AS fechaasien, 'D' AS debe_haber,
               SUM(CASE WHEN debe_haber = 'D' THEN imp_mn ELSE -imp_mn END) AS imp_mn,
               SUM(CASE WHEN debe_haber = 'D' THEN imp_me ELSE -imp_me END) AS imp_me,
               SUM(CASE WHEN debe_haber = 'D' THEN dol_ajusta ELSE -dol_ajusta END) AS dol_ajusta
        %2 %3 AND %4 GROUP BY rengsucu, cod_imputa %5;
        ANALYZE made;)"}
        .arg(Text::number(number), lines, of_the_year, condition, further_groups);
}

const Case restatement{
    .name = "exchange differences of the year",
    .writes = true,
    .run =
        [](Trial& trial) {
            Workstation& ws = trial.ws;
            return timed([&] {
                // One transaction around both programs, as the floor has around its script.
                ws.db.transaction([&] {
                    pcondifc(ws, first_day, last_day, last_day, last_day + 1);
                    prevbuyc(ws, first_day, last_day, last_day, last_day + 1,
                             slot_account(ws.db, revaluation_gain_slot), slot_account(ws.db, revaluation_loss_slot));
                });
            });
        },
    .floor =
        [](Trial& trial) {
            // The accounts that `large_book` stored with an "S": those in dollars, and the first
            // of each nine in chapters 1 and 2.
            const Text marked =
                "cod_imputa IN (SELECT cod_imputa FROM imputa JOIN rubros USING (cod_rubro) WHERE dif_cambio = 'S')";
            return in_one_transaction(trial,
                                      lines_from_balances(highest_entry_number, marked, "") + post_made_lines(trial));
        },
};

// Makes two entries from one table. The closing lines are numbered one below the highest, and the
// opening copies them out of `made` to the credit side, under the highest number and the next
// day's date. It takes only headings below 400000000, so chapters 1 to 3. Both sets are then
// posted together, which is why the copy stands between the two calls.
Seconds close_in_sql(Trial& trial) {
    const Text opening = Text{R"(
        INSERT INTO cabast (nro_asient, fecha_asie) VALUES (%1, '2026-01-01');
        INSERT INTO made SELECT %1, nro_renglo, cod_imputa, rengsucu, '2026-01-01', 'H', imp_mn, imp_me, dol_ajusta
        FROM made JOIN imputa USING (cod_imputa) WHERE cod_rubro < 400000000;)"}
                             .arg(highest_entry_number);
    // The further groups split a balance by sector, section and the two `carp` fields, so there
    // are more lines than balances by code and branch.
    return in_one_transaction(
        trial, lines_from_balances(highest_entry_number - 1, "TRUE", ", cod_sector, cod_seccio, carptipo, carpnro") +
                   opening + post_made_lines(trial));
}

const Case closing{
    .name = "close the year",
    .writes = true,
    .run = [](Trial& trial) { return timed([&] { pcieape(trial.ws, first_day, last_day, last_day, last_day + 1); }); },
    .floor = close_in_sql,
};

// Has to stay below the cases that it copies, since objects at this level are initialized in the
// order of the file. The order within the list does not affect the results, as each case works on
// its own copies.
const Cases cases{totals, month, replacement, deletion, renumbering, adjustment, restatement, closing};

}  // namespace
}  // namespace qev::bench
