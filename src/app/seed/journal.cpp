// The numerator, and the sample company's trade from the start of last year, which is closed, until today.
#include <map>
#include <random>

#include "accounting/journal/exchange_rates.h"
#include "accounting/journal/posting.h"
#include "app/seed/sample_accounts.h"
#include "app/seed/seed.h"
#include "platform/tables/database.h"
#include "programs/journal_maintenance.h"
#include "schema/premises.h"
#include "schema/users.h"

namespace qev {
namespace {

using namespace sample_accounts;

constexpr int head_office = 1, salto_branch = 2;
// The week is numbered from Sunday as 1, so Saturday is 7. The rates in the master data count
// their weekends in the same way.
constexpr int monday = 2, tuesday = 3, wednesday = 4, thursday = 5, friday = 6;
// Sector and section, in pairs that the master data allows. Expenses and sales carry them, so that
// results can be told apart by place.
constexpr Seksec accounts_office{1, 1}, treasury{1, 2}, counter{2, 3}, wholesale{2, 4}, warehouse{3, 5}, delivery{3, 6};
constexpr Decimal basic_vat = 0.22_d, minimum_vat = 0.10_d;

// Each pick takes one number from the generator, whatever the length of the list. A longer list
// changes which names appear but leaves the amounts alone.
const std::vector<Text> customer_names{"Almacén Los Aromos",  "Autoservicio El Trébol", "Supermercado Rivadavia",
                                       "Provisión Don Julio", "Hotel Costa Serena",     "Parrillada El Fogón"};
const std::vector<Text> supplier_names{"Molino Tres Cerros", "Conservas del Este", "Lácteos La Pradera",
                                       "Bodega Paso Hondo"};

Decimal share(Decimal amount, Decimal fraction) {
    return amount.times(fraction, 2, Rounding::half_away_from_zero);
}

// Decides whether an amount is read as dollars or as pesos, from this list and not from the
// currency in the chart. A dollar account newly used by Branch has to be added here, or its
// dollars would be booked as pesos.
bool is_in_dollars(Decimal account) {
    return account == cash_dollars || account == bank_dollars || account == customers_dollars ||
           account == suppliers_dollars || account == bank_loans_dollars;
}

// In the account's own currency; a credit is negative.
struct Posting {
    Decimal account;
    Decimal amount;
    Seksec place{};
    // Number of a folder of cost_centre_type; 0 leaves both folder fields of the line blank.
    int cost_centre = 0;
};

struct Voucher {
    int journal;
    Text description;
    const char* series = "";  // none: the entry has no voucher
    // Customer or supplier. When given, it replaces the description on the lines and becomes a
    // second footer row.
    Text party{};
};

// The trade of one branch. It knows its balances, so that it collects what it is owed and pays what it owes.
class Branch {
public:
    // The size comes as a percentage, so 35 is kept as 0.35. Seeding with the branch code gives
    // each branch its own figures, which repeat from one load to the next for the same dates and
    // rates.
    Branch(int code, int size_percent) : code_{code}, size_{Decimal::from_units(size_percent, 2)}, random_(code) {}

    // Must be called for consecutive days in order, since the payments depend on balances left by
    // earlier ones. The first call finds no balances and opens the books. The month is ended last,
    // so that its VAT settlement takes in that day's sales and purchases.
    void work(Date day, const Cotiza& rate, std::vector<Entry>& journal) {
        day_ = day;
        rate_ = rate;
        journal_ = &journal;
        if (balances_.empty()) open_books();
        if (day.day() == 5) pay_running_costs();
        if (day.day() == 20) pay_the_state();
        if (code_ == head_office) trade_in_dollars();
        trade();
        if (day == end_of_month(day)) end_month();
    }

private:
    // Retained earnings take whatever balances the list. At head office with a rate of 40, the
    // peso lines leave 1'730'000 in debit and the net debt of 10'000 dollars takes off 400'000, so
    // 1'330'000 is credited. The loan belongs to head office; the other branch passes 0, which
    // post drops.
    void open_books() {
        post({general_journal, "Saldos iniciales"},
             {{cash, sized(60'000)},
              {bank, sized(1'400'000)},
              {bank_dollars, sized(30'000)},
              {customers, sized(900'000)},
              {goods, sized(2'600'000)},
              {furniture, sized(450'000)},
              {vehicles, sized(1'800'000)},
              {computers, sized(240'000)},
              {accumulated_depreciation, -sized(620'000)},
              {suppliers, -sized(750'000)},
              {bank_loans_dollars, code_ == head_office ? -40'000 : 0},
              {capital, -sized(4'000'000)},
              {legal_reserve, -sized(350'000)}},
             retained_earnings);
    }

    void trade() {
        const int weekday = day_.weekday();
        // On Fridays this runs before the counter sales, so that the day's credit sales are in
        // sold_ when the week is costed.
        if (weekday == monday || weekday == wednesday || weekday == friday) sell_on_credit();
        if (weekday == tuesday) buy();
        if (weekday == wednesday) pay_deliveries();
        if (weekday == thursday) settle_accounts();
        if (weekday == friday) sell_at_the_counter();
    }

    // The reduced VAT is left to the balancing line. With 100'000 at the basic rate and 20'000 at
    // the minimum, VAT is 22'000 and 2'000: the customer owes 144'000 and the last line credits
    // the remaining 2'000.
    void sell_on_credit() {
        const Decimal basic = between(70'000, 170'000), minimum = between(15'000, 60'000);
        const Decimal vat = share(basic, basic_vat), low_vat = share(minimum, minimum_vat);
        post({sales_journal, "Venta a crédito", "FAC", one_of(customer_names)},
             {{customers, basic + minimum + vat + low_vat},
              {sales_basic, -basic, wholesale},
              {sales_minimum, -minimum, wholesale},
              {sales_vat_basic, -vat}},
             sales_vat_minimum);
        sold_ += basic + minimum;
    }

    void sell_at_the_counter() {
        const Decimal net = between(50'000, 110'000), vat = share(net, basic_vat);
        post({cash_journal, "Ventas al contado de la semana", "BOL"}, {{cash, net + vat}, {sales_basic, -net, counter}},
             sales_vat_basic);
        // Follows the takings, because 70% of the cash balance must include them.
        post({cash_journal, "Depósito de la recaudación", "DEP"}, {{bank, whole(share(balance(cash), 0.7_d))}}, cash);
        // Costs the week at 64% of net sales and resets sold_ in the same step, so no sale is
        // costed twice. With 300'000 sold on credit and 80'000 at the counter, the cost is
        // 243'200.
        post({cost_of_sales_journal, "Costo de ventas de la semana"},
             {{cost_of_sales, share(std::exchange(sold_, 0) + net, 0.64_d), warehouse}}, goods);
    }

    void buy() {
        const Decimal basic = between(225'000, 325'000), minimum = between(50'000, 110'000);
        post({purchases_journal, "Compra de mercadería", "FCP", one_of(supplier_names)},
             {{goods, basic + minimum},
              {purchases_vat_basic, share(basic, basic_vat)},
              {purchases_vat_minimum, share(minimum, minimum_vat)}},
             suppliers);
    }

    void settle_accounts() {
        // A debt of 900'000 gives 315'000 collected, of which 1'575 is discount and 313'425
        // reaches the bank. The customers' account is credited with the full 315'000.
        const Decimal collected = whole(share(balance(customers), 0.35_d)), discount = share(collected, 0.005_d);
        post({cash_journal, "Cobranza de la semana", "REC"},
             {{bank, collected - discount}, {discounts_given, discount, wholesale}}, customers);
        // The suppliers' balance is a credit and so negative; the sign is turned to make the
        // payment a debit.
        post({cash_journal, "Pago a proveedores", "OPA"}, {{suppliers, whole(share(-balance(suppliers), 0.35_d))}},
             bank);
    }

    void pay_deliveries() {
        // Salto keeps to folder 2. Head office draws 0 or 1, which gives folder 1 or the last one,
        // never those between.
        const int route = code_ == salto_branch ? 2 : 1 + below(2) * (cost_centre_count - 1);
        const Decimal carriage = between(4'000, 11'000);
        post({cash_journal, "Gastos de reparto", "OPA"},
             {{freight, carriage, delivery, route},
              {fuel, between(5'000, 9'000), delivery, route},
              {purchases_vat_basic, share(carriage, basic_vat)}},
             cash);
    }

    void trade_in_dollars() {
        // Drawn every day, though just the 8th and the 12th use it. Moving it into those cases
        // would take fewer numbers from the generator and change every later figure of head
        // office.
        const Decimal amount = between(3'000, 6'000);
        if (day_.day() == 8) {
            post({purchases_journal, "Importación de mercadería", "IMP", "Alimentos do Sul Ltda."},
                 {{suppliers_dollars, -amount}}, goods);
        } else if (day_.day() == 12) {
            post({sales_journal, "Venta a free shop", "FAC", "Free Shop La Frontera"},
                 {{customers_dollars, amount + 1'500}}, sales_exempt, wholesale);
            // Stock is costed in pesos, so the sale joins sold_ at the day's rate.
            sold_ += in_pesos(amount + 1'500);
        } else if (day_.day() == 24) {
            post({cash_journal, "Cobranza en dólares", "REC", "Free Shop La Frontera"},
                 {{bank_dollars, whole(share(balance(customers_dollars), 0.6_d))}}, customers_dollars);
            post({cash_journal, "Giro al exterior", "OPA", "Alimentos do Sul Ltda."},
                 {{suppliers_dollars, whole(share(-balance(suppliers_dollars), 0.6_d))}}, bank_dollars);
        } else if (day_.day() == 27) {
            // Interest is on the debt before the instalment: on 40'000 it is 200, so the bank pays
            // 1'200 dollars and interest_paid receives the 200 in pesos. The sample spans 24
            // instalments at most, which leaves at least 16'000 owing.
            const Decimal interest = share(-balance(bank_loans_dollars), 0.005_d);
            post({cash_journal, "Cuota del vale bancario", "OPA"},
                 {{bank_loans_dollars, 1'000}, {bank_dollars, -interest - 1'000}}, interest_paid, treasury);
        }
    }

    void pay_running_costs() {
        // Kept in variables because the same amounts are needed again for the VAT, which here
        // covers neither rent nor insurance.
        const Decimal services = between(14'000, 23'000), advice = sized(18'000), publicity = between(4'000, 16'000);
        post({cash_journal, "Gastos del mes", "OPA"},
             {{rent, sized(72'000), warehouse},
              {utilities, services, accounts_office},
              {fees, advice, accounts_office},
              {advertising, publicity, wholesale},
              {insurance, sized(7'400), delivery},
              {purchases_vat_basic, share(services + advice + publicity, basic_vat)}},
             bank);
        // Pays what end_month left owing. In the first January nothing is owed yet, and post
        // writes no entry.
        post({cash_journal, "Pago de sueldos", "OPA"}, {{salaries_payable, -balance(salaries_payable)}}, bank);
    }

    void pay_the_state() {
        post({cash_journal, "Pago a DGI y BPS", "OPA"},
             {{taxes_payable, std::max(-balance(taxes_payable), Decimal{})},
              {social_security_payable, -balance(social_security_payable)}},
             bank);
    }

    void end_month() {
        const Decimal office = sized(95'000), sales = between(105'000, 120'000), stores = sized(88'000);
        // On pay of 300'000, charges are 37'875 and the bonus provision 24'990. With 58'800
        // withheld from the staff, social security is owed 96'675, and the balancing line leaves
        // 241'200 in salaries payable.
        const Decimal pay = office + sales + stores, charges = share(pay, 0.12625_d), bonus = share(pay, 0.0833_d);
        post({general_journal, "Sueldos de " + month_name(day_)},
             {{salaries, office, accounts_office},
              {salaries, sales, wholesale},
              {salaries, stores, warehouse},
              {social_charges, charges, accounts_office},
              {bonus_and_leave, bonus, accounts_office},
              {social_security_payable, -charges - share(pay, 0.196_d)},
              {bonus_provision, -bonus}},
             salaries_payable);
        // In June and December the whole provision is paid, including the part just posted above.
        if (day_.month() % 6 == 0)
            post({cash_journal, "Pago de aguinaldos", "OPA"}, {{bonus_provision, -balance(bonus_provision)}}, bank);

        std::vector<Posting> vat;
        // Reverses each VAT account to zero. With 500'000 on sales and 400'000 on purchases, the
        // balancing line credits taxes_payable with 100'000, which pay_the_state settles on the
        // 20th.
        for (const Decimal account : {sales_vat_basic, sales_vat_minimum, purchases_vat_basic, purchases_vat_minimum})
            vat.push_back({account, -balance(account)});
        post({general_journal, "Liquidación de IVA"}, vat, taxes_payable);
        post({general_journal, "Amortización del mes"}, {{depreciation, sized(22'750), accounts_office}},
             accumulated_depreciation);
        post({cash_journal, "Comisiones bancarias"}, {{bank_charges, between(1'200, 2'600), treasury}}, bank);
    }

    // The last line, on `counterpart`, balances the entry in both currencies.
    void post(const Voucher& voucher, const std::vector<Posting>& postings, Decimal counterpart, Seksec place = {}) {
        Entry entry{{.fecha_asie = day_, .tipo_diari = voucher.journal, .csucucod = code_, .usuacod = supervisor}};
        // The caller's amounts were worked out before this point, so they see the balances as they
        // stood before the entry; line then moves them.
        for (const Posting& posting : postings)
            if (!posting.amount.is_zero()) entry.lines.push_back(line(posting, amounts_of(posting)));
        // Leaves before a number is issued, so an empty entry makes no gap in its series.
        if (entry.lines.empty()) return;
        Amounts rest = -movements_of(entry.lines).balance();
        // The line's own amount has to be in the currency of the counterpart, as it sets the side
        // and moves the balance.
        rest.foreign = is_in_dollars(counterpart) ? rest.dollars : rest.national;
        entry.lines.push_back(line({counterpart, rest.foreign, place}, rest));

        const Text series = voucher.series;
        // The branch gives the hundred thousands: the third FAC of branch 2 is "FAC A 200003". The
        // count runs on over the year end, and a series has room for 99'999 before it meets the
        // next branch's numbers.
        const Text reference =
            series.isEmpty() ? series : series + " A " + Text::number(code_ * 100'000 + ++issued_[series]);
        // Done once the balancing line is in, so that it gets the text and the reference too.
        for (Linast& each : entry.lines) {
            each.line_conce = voucher.party.isEmpty() ? voucher.description : voucher.party;
            each.asto_compr = reference;
        }
        entry.footer = {{.pie_concep = voucher.description}};
        if (!voucher.party.isEmpty()) entry.footer.push_back({.pie_concep = voucher.party});
        journal_->push_back(std::move(entry));
    }

    // Also moves the account's balance, so it must be called exactly once for each line written.
    // The amounts are stored without sign; debe_haber carries it.
    Linast line(const Posting& posting, const Amounts& amounts) {
        balances_[posting.account] += amounts.foreign;
        return {.cod_imputa = posting.account,
                .imp_mn = amounts.national.abs(),
                .imp_me = amounts.foreign.abs(),
                .debe_haber = posting.amount > 0 ? debit_side : credit_side,
                .fec_cotiza = rate_.fecha_coti,
                .dol_ajusta = amounts.dollars.abs(),
                .rengsucu = code_,
                .carptipo = posting.cost_centre ? cost_centre_type : "",
                .carpnro = posting.cost_centre,
                .cod_sector = posting.place.cod_sector,
                .cod_seccio = posting.place.cod_seccio};
    }

    // Gives pesos, own currency and dollars, in that order. At a rate of 40, 1'000 pesos become
    // 1'000, 1'000 and 25, and 100 dollars become 4'000, 100 and 100.
    Amounts amounts_of(const Posting& posting) const {
        const Decimal amount = posting.amount;
        if (is_in_dollars(posting.account)) return {in_pesos(amount), amount, amount};
        return {amount, amount, amount.divided_by(rate_.imp_cotiz, 2, Rounding::half_away_from_zero)};
    }

    Decimal in_pesos(Decimal dollars) const { return share(dollars, rate_.imp_cotiz); }
    // Drops the cents instead of rounding up, so a payment never exceeds its share of the balance.
    static Decimal whole(Decimal amount) { return amount.rounded(0, Rounding::toward_zero); }
    // An account not yet used is created at zero by the lookup, which is why this is not const.
    Decimal balance(Decimal account) { return balances_[account]; }
    Decimal sized(Decimal amount) const { return share(amount, size_); }
    // From 0 to limit - 1; the limit must not be 0. The plain remainder gives the same figures
    // with every standard library, which the standard distributions do not promise.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    // Draws in cents, excluding `most`, and then scales to the branch. From 5'000 to 9'000, a draw
    // of 123'456 makes 6'234.56, or 2'182.10 for a branch of 35%.
    Decimal between(int least, int most) { return sized(least + Decimal::from_units(below((most - least) * 100), 2)); }
    const Text& one_of(const std::vector<Text>& names) { return names[below(names.size())]; }

    int code_;
    Decimal size_;
    std::mt19937 random_;
    std::map<Decimal, Decimal> balances_;  // in each account's own currency
    std::map<Text, int> issued_;           // vouchers, by series
    Decimal sold_;                         // and not yet costed
    Date day_;
    Cotiza rate_;
    // Belongs to the caller of work, which sets it anew each day.
    std::vector<Entry>* journal_ = nullptr;
};

// The branches come by reference and keep their balances, voucher counts and generators for the
// next call. Entries are gathered in date order and added together at the end.
void trade(Database& db, std::vector<Branch>& branches, Date first, Date last) {
    std::vector<Entry> journal;
    for (Date day = first; day <= last; day = day + 1) {
        const Cotiza rate = require_rate(db, dollar_currency, day);
        for (Branch& branch : branches) branch.work(day, rate, journal);
    }
    add_entries(db, journal);
}

// Runs between the two spells of trade, while the journal holds nothing of the new year but what
// closing writes. The final walk puts the supervisor on headers dated `last` or later, as on the
// entries of Branch.
void close_year(Workstation& ws, Date first, Date last) {
    pcondifc(ws, first, last, last, last);
    prevbuyc(ws, first, last, last, last, {exchange_gain}, {exchange_loss});
    pcieape(ws, first, last, last, last + 1);
    ws.db.walk(cabast, CABAFEAS).from(last).set_all(&Cabast::usuacod, supervisor);
}

}  // namespace

void seed_journal(Workstation& ws) {
    ws.db.insert_if_missing(numast, {general_numerator});
}

// Needs the chart, the preferences and the exchange rates in place. The same branches serve both
// years, so this year's collections and payments start from what last year left owing.
void sample_journal(Workstation& ws) {
    const Date this_year = date_from_ymd(ws.today().year(), 1, 1), last_year = add_years(this_year, -1);
    std::vector<Branch> branches{{head_office, 100}, {salto_branch, 35}};
    trade(ws.db, branches, last_year, this_year - 1);
    close_year(ws, last_year, this_year - 1);
    trade(ws.db, branches, this_year, ws.today());
}

}  // namespace qev
