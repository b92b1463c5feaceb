// What the lists of posting codes share: three filters, the rows that they admit, and the first columns.
#pragma once

#include "accounting/chart/headings.h"
#include "platform/screens/list_panel.h"

namespace qev {

struct AccountFilter {
    Decimal from_code{};
    int from_heading{};
    Text name{};  // contained in the heading's
};

enum class AccountOrder { by_heading, by_posting_code };

using AccountList = ListPanel<Account>;

// Declares the filters and the rows. A heading without posting codes is not listed.
void filter_accounts(AccountList& list, AccountFilter filter = {}, AccountOrder order = AccountOrder::by_heading);
// The posting code, under `code_title`, with its heading's code and name.
void account_columns(AccountList& list, Text code_title = " Imputación ");
// Any other field of the heading.
Field& heading_column(AccountList& list, MemberOf<Rubros> member, Text title);

}  // namespace qev
