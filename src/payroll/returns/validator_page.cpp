/*
 * Reads the configured address, checks its form and hands it to the desktop, stopping with a
 * message if either step fails.
 */
#include "payroll/returns/validator_page.h"

#include <algorithm>

#include "platform/core/failure.h"
#include "platform/core/settings.h"
#include "platform/core/ui.h"

namespace qev {
namespace {

// Any blank or control character refuses the whole address.
bool is_web_address(const Text& address) {
    const bool has_blanks =
        std::ranges::any_of(address, [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
    if (has_blanks) return false;
    for (const char* scheme : {"http://", "https://"}) {
        if (!address.startsWith(scheme, Qt::CaseInsensitive)) continue;
        const Text rest = address.sliced(Text{scheme}.size());
        return !rest.isEmpty() && !rest.startsWith('/');
    }
    return false;
}

}  // namespace

void open_validator_page(Workstation& ws) {
    const Text address = ws.settings.value("bps/validador").trimmed();
    if (address.isEmpty()) return;
    require(is_web_address(address), "Dirección del validador no válida");
    require(ws.ui.open_outside(address), "No se pudo abrir " + address);
}

}  // namespace qev
