// Replaces a posting code in the lines of a period's entries. The balances follow exactly those lines.
#include <algorithm>
#include <map>

#include "accounting/maintenance/batch_run.h"
#include "platform/tables/database.h"
#include "programs/journal_maintenance.h"

namespace qev::own {
namespace {

constexpr int marker_branch = -8;  // its balances never move

// The old code's lines of one month and branch.
struct Share {
    Movements moving;
    // Set when old-code lines lie in the same month but outside the period; the old balance row
    // must then survive.
    bool some_stay = false;
};

using Shares = std::map<std::pair<Date, int>, Share>;  // by month end and branch

Shares shares_of(Database& db, Decimal code, Date from, Date to) {
    Shares shares;
    const std::string sql = std::string{"SELECT fecha_asie, rengsucu, "} + movement_sums +
                            " FROM linast JOIN cabast USING (nro_asient) WHERE cod_imputa = ?"
                            " AND fecha_asie BETWEEN ? AND ? GROUP BY fecha_asie, rengsucu";
    // Whole months are read although only part of one may be replaced, since the days outside the
    // period show whether the old balance keeps lines. A period from 10 to 20 March reads 1 to 31
    // March.
    const SqlValues values{stored_as(&Linast::cod_imputa, code), start_of_month(from), end_of_month(to)};
    db.select(sql.c_str(), values, [&](const SqlRow& row) {
        const Date day = row.date(0);
        Share& share = shares[{end_of_month(day), row.integer(1)}];
        // With that period, a line of 100 on the 5th only sets the flag, while one of 40 on the
        // 15th is added to moving. An old balance of 140 then ends at 100, and the new one gains
        // 40.
        if (day < from || day > to) {
            share.some_stay = true;
        } else {
            const Movements sums = movements_at(row, 2);
            share.moving.debit += sums.debit;
            share.moving.credit += sums.credit;
        }
    });
    return shares;
}

// Works on a copy, so the caller keeps the stored row to pass to update. Negated amounts take
// movements away.
Cosame plus(Cosame row, const Amounts& debit, const Amounts& credit) {
    row.rubmnd += debit.national;
    row.rubmed += debit.foreign;
    row.rubdad += debit.dollars;
    row.rubmnc += credit.national;
    row.rubmec += credit.foreign;
    row.rubdac += credit.dollars;
    return row;
}

bool has_movements(const Cosame& row) {
    return Amounts{row.rubmnd, row.rubmed, row.rubdad} != Amounts{} ||
           Amounts{row.rubmnc, row.rubmec, row.rubdac} != Amounts{};
}

// A row with nothing left in it goes, and hands over the amounts that do not come from the journal.
void move_balance(Database& db, Decimal old_code, Decimal new_code, Date month_end, int branch, const Share& share) {
    const auto& [debit, credit] = share.moving;
    const std::optional<Cosame> source = db.find(cosame, old_code, month_end, branch);
    const std::optional<Cosame> target = db.find(cosame, new_code, month_end, branch);
    Cosame grown = plus(target.value_or(Cosame{new_code, month_end, branch}), debit, credit);
    if (source) {
        const Cosame rest = plus(*source, -debit, -credit);
        // The old row stays if lines remain under it or if its movements do not come to zero. When
        // it stays and nothing moves, neither row is written.
        if (share.some_stay || has_movements(rest)) {
            if (debit == Amounts{} && credit == Amounts{}) return;
            db.update(cosame, *source, rest);
        } else {
            // plus leaves these five fields alone, so rest still holds their stored values.
            for (const auto amount :
                 {&Cosame::rubipmd, &Cosame::rubipmc, &Cosame::rubipmh, &Cosame::rubmhd, &Cosame::rubmhc})
                grown.*amount += rest.*amount;
            db.remove(cosame, old_code, month_end, branch);
        }
    }
    if (target)
        db.update(cosame, *target, grown);
    else
        db.insert(cosame, grown);
}

void move_balances(Database& db, Decimal old_code, Decimal new_code, Date from, Date to) {
    Shares shares = shares_of(db, old_code, from, to);
    // Adds an empty share for balance rows whose month and branch have no lines under the old
    // code, so that their other amounts can pass on too; try_emplace leaves shares already summed
    // as they are.
    for (const Cosame& row : db.walk(cosame).from(old_code, from).through(old_code, end_of_month(to)))
        shares.try_emplace({row.rubfecha, row.sucucod});
    const std::vector<MonthSlice> months = months_with_entries(db, from, to);
    for (const auto& [key, share] : shares) {
        const auto [month_end, branch] = key;
        if (branch != marker_branch && !month_end.is_empty() &&
            std::ranges::count(months, month_end, &MonthSlice::month_end) > 0)
            move_balance(db, old_code, new_code, month_end, branch, share);
    }
}

}  // namespace

void premimpu(Workstation& ws, Decimal old_code, Decimal new_code, Date from, Date to) {
    // With equal codes, move_balance would read one row as both source and target.
    if (old_code == new_code) return;
    run_holding(ws, {&linast, &cabast, &cosame}, [&] {
        // Must run before the update, because shares_of finds the lines by the old code and would
        // find none afterwards.
        move_balances(ws.db, old_code, new_code, from, to);
        ws.db.execute(
            "UPDATE linast SET cod_imputa = ? WHERE cod_imputa = ? AND EXISTS "
            "(SELECT 1 FROM cabast WHERE cabast.nro_asient = linast.nro_asient AND fecha_asie BETWEEN ? AND ?)",
            {stored_as(&Linast::cod_imputa, new_code), stored_as(&Linast::cod_imputa, old_code), from, to});
    });
}

}  // namespace qev::own
