/*
 * Scans the text once from front to back. `has_more_tokens` moves to the start of the next token,
 * and `next_token` relies on that before it reads a word or a quoted text.
 */
#include "admin/menus/menu_tokenizer.h"

#include "platform/core/failure.h"

namespace qev {
namespace {

constexpr QChar quote = u'"';
constexpr QChar comment = u'#';
constexpr QChar line_end = u'\n';

bool separates(QChar character) {
    return character.isSpace() || character == u',';
}

}  // namespace

bool MenuTokenizer::has_more_tokens() {
    for (bool in_comment = false; at_ < text_.size(); ++at_) {
        const QChar character = text_[at_];
        in_comment = character == comment || (in_comment && character != line_end);
        if (!in_comment && !separates(character)) return true;
        // Line ends are counted only here, since neither a word nor a quoted text steps over one.
        if (character == line_end) ++line_;
    }
    return false;
}

MenuToken MenuTokenizer::next_token() {
    require(has_more_tokens(), "el archivo termina antes de sus seis datos");
    if (text_[at_] == quote) return {read_quoted()};

    const qsizetype start = at_;
    while (at_ < text_.size() && !separates(text_[at_]) && text_[at_] != comment) ++at_;
    const Text word = text_.sliced(start, at_ - start);
    return {word, Decimal::parse(word)};
}

Text MenuTokenizer::read_quoted() {
    Text quoted;
    for (++at_; at_ < text_.size() && text_[at_] != line_end; ++at_) {
        // A quote followed by another stands for one quote, so "a""b" gives a"b; followed by
        // anything else, or by the end, it closes the text.
        if (text_[at_] == quote && (++at_ == text_.size() || text_[at_] != quote)) return quoted;
        quoted += text_[at_];
    }
    refuse("falta cerrar las comillas");
}

}  // namespace qev
