// The posting codes and the folders of the sample company. Those named "_dollars" are kept in dollars.
#pragma once

#include "platform/core/decimal.h"

namespace qev::sample_accounts {

// Assets.
inline constexpr Decimal cash = 1101.00_d;
inline constexpr Decimal cash_dollars = 1102.00_d;
inline constexpr Decimal petty_cash = 1103.00_d;
inline constexpr Decimal bank = 1111.00_d;
inline constexpr Decimal bank_dollars = 1112.00_d;
inline constexpr Decimal customers = 1201.00_d;
inline constexpr Decimal customers_dollars = 1202.00_d;
// sample_payment_documents ties this account to deferred cheques in portfolio, and the next one to
// the "CONF" documents in that same status.
inline constexpr Decimal cheques_receivable = 1211.00_d;
inline constexpr Decimal notes_receivable_dollars = 1212.00_d;
// The purchase taxes mirror the sales taxes among the liabilities, digit for digit after the
// first: 1301.00 with 2301.00, 1302.00 with 2302.00 and 1303.00 with 2303.00. sample_vat_codes
// joins each pair under one VAT code.
inline constexpr Decimal purchases_vat_basic = 1301.00_d;
inline constexpr Decimal purchases_vat_minimum = 1302.00_d;
inline constexpr Decimal purchases_cofis = 1303.00_d;
inline constexpr Decimal income_tax_advances = 1304.00_d;
inline constexpr Decimal staff_advances = 1311.00_d;
inline constexpr Decimal goods = 1401.00_d;
inline constexpr Decimal imports_in_transit = 1402.00_d;
inline constexpr Decimal furniture = 1501.00_d;
inline constexpr Decimal vehicles = 1502.00_d;
inline constexpr Decimal computers = 1503.00_d;
// Stands among the assets, whose value it reduces; the expense that builds it up is depreciation,
// 5231.00.
inline constexpr Decimal accumulated_depreciation = 1591.00_d;

// Liabilities.
inline constexpr Decimal suppliers = 2101.00_d;
inline constexpr Decimal suppliers_dollars = 2102.00_d;
// For deferred cheques that the company issues, where cheques_receivable is for those it holds.
inline constexpr Decimal cheques_payable = 2111.00_d;
inline constexpr Decimal bank_loans_dollars = 2201.00_d;
inline constexpr Decimal sales_vat_basic = 2301.00_d;
inline constexpr Decimal sales_vat_minimum = 2302.00_d;
inline constexpr Decimal sales_cofis = 2303.00_d;
inline constexpr Decimal taxes_payable = 2304.00_d;
inline constexpr Decimal salaries_payable = 2311.00_d;
inline constexpr Decimal social_security_payable = 2312.00_d;
inline constexpr Decimal bonus_provision = 2313.00_d;

// Equity.
inline constexpr Decimal capital = 3101.00_d;
inline constexpr Decimal legal_reserve = 3201.00_d;
inline constexpr Decimal retained_earnings = 3301.00_d;
inline constexpr Decimal year_result = 3302.00_d;

// Income.
inline constexpr Decimal sales_basic = 4101.00_d;
inline constexpr Decimal sales_minimum = 4102.00_d;
// No tax account goes with these sales: VAT code 3, the exempt one, has no row in ivas2.
inline constexpr Decimal sales_exempt = 4103.00_d;
// Numbered with the income that it reduces, whereas discounts_taken adds to income.
inline constexpr Decimal discounts_given = 4111.00_d;
inline constexpr Decimal interest_earned = 4201.00_d;
inline constexpr Decimal discounts_taken = 4202.00_d;
inline constexpr Decimal exchange_gain = 4211.00_d;

// Expenses.
inline constexpr Decimal cost_of_sales = 5101.00_d;
inline constexpr Decimal salaries = 5201.00_d;
inline constexpr Decimal social_charges = 5202.00_d;
inline constexpr Decimal bonus_and_leave = 5203.00_d;
inline constexpr Decimal rent = 5211.00_d;
inline constexpr Decimal utilities = 5212.00_d;
inline constexpr Decimal fees = 5213.00_d;
inline constexpr Decimal stationery = 5214.00_d;
inline constexpr Decimal insurance = 5215.00_d;
inline constexpr Decimal freight = 5221.00_d;  // by cost centre
inline constexpr Decimal fuel = 5222.00_d;     // by cost centre
inline constexpr Decimal advertising = 5223.00_d;
inline constexpr Decimal depreciation = 5231.00_d;
inline constexpr Decimal interest_paid = 5301.00_d;
inline constexpr Decimal bank_charges = 5302.00_d;
// Losses are kept apart from exchange_gain, 4211.00, so the two are not netted in one account.
inline constexpr Decimal exchange_loss = 5311.00_d;
inline constexpr Decimal rounding_differences = 5312.00_d;

// The folders of this type are numbered from 1.
inline constexpr const char* cost_centre_type = "CCOS";
// The count is itself a valid folder number: 3 means folders 1, 2 and 3, so a loop over them
// starts at 1 and includes the count.
inline constexpr int cost_centre_count = 3;

}  // namespace qev::sample_accounts
