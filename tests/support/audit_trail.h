// What the audit holds, for a test to compare with what the user did.
#pragma once

#include <vector>

#include "platform/tables/database.h"
#include "schema/users.h"

namespace qev {

// The text of every audit line, oldest first.
inline std::vector<Text> audit_trail(Database& db) {
    std::vector<Text> texts;
    for (const Audito& row : db.walk(audito)) texts.push_back(row.auditexto);
    return texts;
}

}  // namespace qev
