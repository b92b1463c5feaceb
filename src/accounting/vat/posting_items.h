// The four kinds of tax amount for which a VAT code names an account.
#pragma once

#include <array>

namespace qev {

struct PostingItem {
    const char* code;
    const char* name;
};

inline constexpr std::array<PostingItem, 4> posting_items{
    {{"IV", "IVA VENTAS"}, {"IC", "IVA COMPRAS"}, {"CV", "COFIS VENTAS"}, {"CC", "COFIS COMPRAS"}}};

}  // namespace qev
