// Asks whether to renumber all the entries.
#include <algorithm>
#include <array>

#include "accounting/maintenance/run_panel.h"
#include "platform/tables/database.h"
#include "programs/journal_maintenance.h"
#include "schema/site.h"

namespace qev::own {
namespace {

// These subsystems keep entry numbers in their own documents.
bool numbers_are_used_elsewhere(Database& db) {
    // One registered subsystem is enough, and the search stops at the first found. A new subsystem
    // that stores entry numbers must be added here, or renumbering would leave its documents
    // pointing at other entries.
    return std::ranges::any_of(std::array{"VEN", "COM", "STK", "CYF", "PRD"},
                               [&](const char* subsystem) { return db.exists(sisimp, site_key, subsystem); });
}

}  // namespace

void wrenast(Workstation& ws) {
    const Text operation = "Renumerar Asientos";
    Text consent = "N";

    RunPanel panel{ws, {.id = "WRenAst", .caption = "Renumera Asientos", .help_topic = 40307}};
    panel.field(consent, "Confirme", text(1)).yes_or_no();
    panel.runs([&] {
        // Closes before the answer is read, so the panel goes away on N as well.
        panel.close();
        if (consent != "S") return;
        // Tested outside audited, so a refusal leaves no audit line.
        if (numbers_are_used_elsewhere(ws.db)) {
            ws.ui.show_message_box({"No se permite renumerar, tiene comprobantes asociados de otros sistemas",
                                    operation, MessageBox::Icon::stop});
        } else {
            panel.audited(operation, [&] { prenast(ws); });
        }
    });
    panel.run();
}

}  // namespace qev::own
