// Journal entries, their numerator, and the monthly balances that sum them.
#pragma once

#include "platform/tables/table.h"

namespace qev {

// Values of tipo_diari.
inline constexpr int general_journal = 1;
inline constexpr int cash_journal = 2;
inline constexpr int sales_journal = 3;
inline constexpr int purchases_journal = 4;
inline constexpr int cost_of_sales_journal = 5;

// Values of asto_actua; an ordinary entry's is blank.
inline constexpr char closing_entry_kind[] = "C";  // opening entries too
inline constexpr char exchange_difference_entry_kind[] = "D";

// The values written to debe_haber. On reading, whatever is not a debit is a credit.
inline constexpr char debit_side[] = "D";
inline constexpr char credit_side[] = "H";

inline constexpr int highest_entry_number = 999'999;

// The header of an entry.
struct Cabast {
    int nro_asient{};
    Date fecha_asie{};
    int tipo_diari{};     // journal
    int ultpie{};         // the suite's, only carried
    int nroasan{};        // its number before the latest renumbering
    int annroas{};        // and before the first
    Decimal tmn_debe{};   // totals in national currency: debit
    Decimal tmn_haber{};  // and credit
    Decimal tda_debe{};   // totals in dollars: debit
    Decimal tda_haber{};  // and credit
    int cult_numer{};     // the suite's, only carried
    Text asto_actua{};    // kind
    int csucucod{};       // branch
    int usuacod{};
    int cajaulti{};  // the suite's, only carried
};
extern const Table<Cabast> cabast;
inline constexpr Tag<Cabast> CABA{"CABA"};          // key: nro_asient
inline constexpr Tag<Cabast> CABDFN{"CABDFN"};      // tipo_diari, fecha_asie, nro_asient
inline constexpr Tag<Cabast> CABAFEAS{"CABAFEAS"};  // fecha_asie
inline constexpr Tag<Cabast> CABAUSUA{"CABAUSUA"};  // fecha_asie, nro_asient; the order of renumbering

// A line of an entry.
struct Linast {
    int nro_asient{};
    int nro_renglo{};
    Decimal cod_imputa{};
    Decimal imp_mn{};      // in national currency
    Decimal imp_me{};      // in the account's own currency
    Text debe_haber{};     // side
    Date fec_cotiza{};     // date of the exchange rate
    Decimal dol_ajusta{};  // in dollars
    int sincotauto{};      // the suite's, only carried
    int lnroasan{};        // the entry's number before the latest renumbering
    int rengsucu{};        // branch; it may differ from the header's
    Text line_conce{};     // concept
    Text asto_compr{};     // voucher
    Date fechaasien{};     // always the header's date
    Text carptipo{};       // folder: type
    int carpnro{};         // and number
    int cod_sector{};
    int cod_seccio{};
};
extern const Table<Linast> linast;
inline constexpr Tag<Linast> LINA{"LINA"};  // key: nro_asient, nro_renglo
inline constexpr Tag<Linast> LINNDHI{
    "LINNDHI"};  // nro_asient, debe_haber; the order of the journal books: debits first
inline constexpr Tag<Linast> LINAASIM{"LINAASIM"};  // nro_asient, cod_imputa
inline constexpr Tag<Linast> LINAIMFA{"LINAIMFA"};  // cod_imputa, fechaasien; the order of the ledgers
inline constexpr Tag<Linast> LINNRAN{"LINNRAN"};    // lnroasan
inline constexpr Tag<Linast> LINASESE{"LINASESE"};  // cod_sector, cod_seccio

// A footer line of an entry.
struct Pieast {
    int nro_asient{};
    int pie_asient{};  // its number within the entry
    Text pie_concep{};
    int pnroasan{};  // the entry's number before the latest renumbering
};
extern const Table<Pieast> pieast;
inline constexpr Tag<Pieast> PIEA{"PIEA"};        // key: nro_asient, pie_asient
inline constexpr Tag<Pieast> PIENRAN{"PIENRAN"};  // pnroasan

// A numerator.
struct Numast {
    int num_asto{};
    int ult_asto{};  // last entry number given
    int ultbols{};   // last "bolsa" number given
};
extern const Table<Numast> numast;
inline constexpr Tag<Numast> NUMA{"NUMA"};  // key: num_asto

inline constexpr int general_numerator = 0;  // the only one in use

// The sums of a posting code's lines in one month and branch. Names end in d for debit and c for credit.
struct Cosame {
    Decimal cod_imputa{};
    Date rubfecha{};   // last day of the month
    int sucucod{};     // the lines' branch
    Decimal rubmnd{};  // in national currency
    Decimal rubmnc{};
    Decimal rubmed{};  // in the account's own currency
    Decimal rubmec{};
    Decimal rubdad{};  // in dollars
    Decimal rubdac{};
    Decimal rubmhd{};  // in the homogeneous currency, only carried
    Decimal rubmhc{};
    Decimal rubipmd{};  // typed by hand under "M/N"; no posting changes it
    Decimal rubipmc{};  // the same under "M/C"
    Decimal rubipmh{};  // only carried
};
extern const Table<Cosame> cosame;
inline constexpr Tag<Cosame> COSA{"COSA"};        // key: cod_imputa, rubfecha, sucucod
inline constexpr Tag<Cosame> COSAISF{"COSAISF"};  // cod_imputa, sucucod, rubfecha

}  // namespace qev
