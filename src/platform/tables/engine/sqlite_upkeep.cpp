// The upkeep of a company in a file of this machine: its backup, and no role for whoever may only read.
#include <unistd.h>

#include <QFile>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"
#include "platform/tables/engine/backend.h"
#include "platform/tables/engine/company_upkeep.h"
#include "platform/tables/engine/sqlite_folder.h"

namespace qev::engine {
namespace {

// A file's backup is a copy that SQLite makes in one statement, so that it is of one moment even while others write.
class FileUpkeep final : public CompanyUpkeep {
public:
    explicit FileUpkeep(Connection& connection) : connection_{connection} {}

    // A copy cut short, by a full disk say, would pass for a backup. Damage in the file can make the copy fail for
    // another reason, such as a full disk that is not: a copy that fails, or fails its check, is told as the damage
    // when the file has some. A sound copy, checked, is one of all that the file holds, so the file is not checked
    // besides. The copy is marked as one never yet opened as the company, so that it is never read with a log that is
    // not its own once put back (sqlite_folder.h).
    Text back_up(Transactions& transactions, const Settings& settings, const Text& path,
                 const std::vector<const TableSchema*>& tables) override {
        try {
            transactions.read([&] { connection_.run({"VACUUM INTO ?", {path}}, Pace::slow); });
        } catch (const Failure&) {
            QFile::remove(path);
            require_sound(transactions);
            throw;
        } catch (...) {
            QFile::remove(path);
            throw;
        }
        mark_as_copy(path);
        // Put in place of the company's file, the copy serves whoever that file served.
        serve_as(path, settings.path_of(company_database_file));
        const Text fault = fault_of_sqlite_copy(path, tables);
        if (!fault.isEmpty()) {
            QFile::remove(path);
            require_sound(transactions);
        }
        return fault;
    }

    // A file's tables are read by whoever may read the file; no statement typed by a person runs on it.
    Text reader_role(Transactions&, const Settings&) override { refuse(typed_statements_need_a_server); }
    std::vector<Text> prepare_reader_role(Transactions&, const Settings&) override { return {}; }

private:
    void require_sound(Transactions& transactions) {
        Checked found;
        transactions.read([&] { found = connection_.check(false); });
        if (!found.damage.isEmpty()) refuse(found.damage);
    }

    Connection& connection_;
};

}  // namespace

std::unique_ptr<CompanyUpkeep> file_upkeep(Connection& connection) {
    return std::make_unique<FileUpkeep>(connection);
}

}  // namespace qev::engine
