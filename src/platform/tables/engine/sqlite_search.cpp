#include "platform/tables/engine/sqlite_search.h"

#include <sqlite3.h>
#include <string_view>

#include <QVarLengthArray>

namespace qev::engine {
namespace {

constexpr char function_name[] = "search_form_contains";

// Reads the UTF-8 that SQLite keeps, as it keeps it. Every character with a search form of its own lies below U+0800,
// in one byte or two, and so does its form, never in more bytes: the form is never longer than the text.
void search_form_contains_call(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* const text = sqlite3_value_text(arguments[0]);
    const auto* const sought = reinterpret_cast<const char*>(sqlite3_value_text(arguments[1]));
    if (!text || !sought) return sqlite3_result_null(context);
    const int length = sqlite3_value_bytes(arguments[0]);
    QVarLengthArray<char, 256> form;
    form.reserve(length);
    for (int at = 0; at < length; ++at) {
        const unsigned char byte = text[at];
        const bool in_two = (byte & 0xE0u) == 0xC0u && at + 1 < length && (text[at + 1] & 0xC0u) == 0x80u;
        if (byte >= 0x80 && !in_two) {
            form.push_back(static_cast<char>(byte));
            continue;
        }
        char32_t character = byte;
        if (in_two) character = ((byte & 0x1Fu) << 6) | (text[++at] & 0x3Fu);
        const char32_t plain = in_search_form(character);
        if (plain < 0x80) {
            form.push_back(static_cast<char>(plain));
        } else {
            form.push_back(static_cast<char>(0xC0u | (plain >> 6)));
            form.push_back(static_cast<char>(0x80u | (plain & 0x3Fu)));
        }
    }
    const std::string_view whole{form.constData(), static_cast<std::size_t>(form.size())};
    const std::string_view part{sought, static_cast<std::size_t>(sqlite3_value_bytes(arguments[1]))};
    sqlite3_result_int(context, whole.find(part) != std::string_view::npos ? 1 : 0);
}

}  // namespace

bool add_search_function(sqlite3* native) {
    return sqlite3_create_function_v2(native, function_name, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                      nullptr, search_form_contains_call, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Text search_form_contains(const Text& column, const Text& mark) {
    return Text{function_name} + u'(' + column + u',' + mark + u')';
}

}  // namespace qev::engine
