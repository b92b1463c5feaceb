// Cuts the text of a menu file into tokens.
//
// Blanks, line ends and commas separate them. A text in double quotes may hold any of those but a line end, a quote
// inside it is written twice, and "" is the empty text. Outside quotes, # begins a comment that ends with the line.
// A number is digits, perhaps with a sign and decimals, and never quoted.
#pragma once

#include <optional>

#include "platform/core/decimal.h"

namespace qev {

struct MenuToken {
    Text text;
    std::optional<Decimal> number;
};

class MenuTokenizer {
public:
    explicit MenuTokenizer(Text text) : text_{std::move(text)} {}

    bool has_more_tokens();
    // A Failure when there is none, or its quote is never closed.
    MenuToken next_token();
    // That the tokenizer has reached, from 1.
    int line() const { return line_; }

private:
    Text read_quoted();

    Text text_;
    qsizetype at_ = 0;
    int line_ = 1;
};

}  // namespace qev
