// Reads the time clock's file of marks into the raw marks: those of the period that are not there already. The file is
// read a batch at a time, so that its length costs no memory, in one transaction that a line it cannot read undoes.
#include <map>
#include <set>
#include <tuple>

#include <QFile>

#include "platform/core/settings.h"
#include "platform/tables/database.h"
#include "programs/timecards.h"
#include "schema/timecards.h"

namespace qev::suite {
namespace {

const Text file_name = "reloj.txt";
const Text heading = "fecha;hora;tecla;funcionario;autoriza";
constexpr std::size_t batch = 5'000;

// A drive is a letter, which qev.ini may map to a folder under [drives]; without an entry it is the working folder.
Text folder_of(const Workstation& ws, const Text& drive) {
    const Text letter = drive.trimmed().toUpper();
    require(letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z', "Verificar unidad de disco");
    return ws.settings.path_of(ws.settings.value("drives/" + letter));
}

// Digits alone, and no more of them than `most`: anything else in a field is damage, never part of the number.
std::optional<int> whole_number(const Text& text, int most = 6) {
    const Text digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > most) return std::nullopt;
    int number = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9') return std::nullopt;
        number = number * 10 + digit.digitValue();
    }
    return number;
}

// A line: date dd/mm/yyyy, time hh.mm, key letter, employee and authoriser, separated by semicolons.
std::optional<Reloj> mark_of(const Text& line) {
    const QStringList fields = line.split(';');
    if (fields.size() != 5) return std::nullopt;
    const QStringList day = fields[0].trimmed().split('/');
    if (day.size() != 3 || day[2].size() != 4) return std::nullopt;
    const auto year = whole_number(day[2], 4), month = whole_number(day[1], 2), of_month = whole_number(day[0], 2);
    if (!year || !month || !of_month) return std::nullopt;
    const Date date = date_from_ymd(*year, *month, *of_month);
    const auto time = Decimal::parse(fields[1].trimmed());
    const auto hundredths = time ? time->exactly(2) : std::nullopt;
    const Text key = fields[2].trimmed().toUpper();
    const auto employee = whole_number(fields[3]), authoriser = whole_number(fields[4]);
    if (date.is_empty() || !hundredths || *hundredths < Decimal{} || *hundredths >= Decimal{1000} || key.size() > 1 ||
        !employee || !authoriser) {
        return std::nullopt;
    }
    return Reloj{
        .xreldia = date, .xreltecla = key, .xrelhora = *hundredths, .xrelpers = *employee, .xrelauto = *authoriser};
}

// The marks of the file, one at a time. A line that is not UTF-8, a first line that is not the heading, and a line
// that is not a mark cannot be read, and are refused by their number. A byte-order mark before the heading is no
// part of it.
class ClockFile {
public:
    explicit ClockFile(const Text& path) : file_{path} {
        require(file_.open(QFile::ReadOnly), "No se encontró el archivo del reloj " + path);
    }

    std::optional<Reloj> next() {
        while (!file_.atEnd()) {
            QByteArray bytes = file_.readLine();
            ++number_;
            if (number_ == 1 && bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
            const bool is_text = QByteArrayView{bytes}.isValidUtf8();
            const Text line = Text::fromUtf8(bytes).remove('\r').remove('\n');
            if (is_text && number_ == 1 && line.trimmed().compare(heading, Qt::CaseInsensitive) == 0) continue;
            if (is_text && line.trimmed().isEmpty()) continue;
            const auto mark = is_text && number_ > 1 ? mark_of(line) : std::nullopt;
            require(mark.has_value(), "No se puede leer la línea " + Text::number(number_) + " del archivo del reloj");
            return mark;
        }
        return std::nullopt;
    }

private:
    QFile file_;
    int number_ = 0;
};

// What tells one mark of a day from another: the same mark read twice is added once.
using Sameness = std::tuple<std::int64_t, Text, int>;
Sameness sameness_of(const Reloj& mark) {
    return {mark.xrelhora.rounded(2, Rounding::half_away_from_zero).units(), mark.xreltecla, mark.xrelpers};
}

// The stored marks of the days in use, read from the table as each day is met. A day that a batch of the file did not
// touch is let go: a clock writes its file in order of time, so only a day or two are held at once.
class StoredDays {
public:
    explicit StoredDays(Database& db) : db_{db} {}

    // Whether `mark` is new, and then its number within its day.
    bool take(Reloj& mark) {
        auto found = days_.find(mark.xreldia);
        if (found == days_.end()) found = days_.emplace(mark.xreldia, read(mark.xreldia)).first;
        Day& stored = found->second;
        stored.touched = true;
        if (!stored.marks.insert(sameness_of(mark)).second) return false;
        mark.xrelnro = ++stored.last_number;
        return true;
    }
    // Between batches, once what was taken is stored.
    void forget_untouched() {
        std::erase_if(days_, [](const auto& day) { return !day.second.touched; });
        for (auto& [date, day] : days_) day.touched = false;
    }

private:
    struct Day {
        std::set<Sameness> marks;
        int last_number = 0;
        bool touched = false;
    };

    Day read(Date date) {
        Day day;
        for (const Reloj& mark : db_.walk(reloj).matching(date)) {
            day.marks.insert(sameness_of(mark));
            day.last_number = std::max(day.last_number, mark.xrelnro);
        }
        return day;
    }

    Database& db_;
    std::map<Date, Day> days_;
};

}  // namespace

void xrimport(Workstation& ws, Date& from, Date& to, Text& drive) {
    const Text path = folder_of(ws, drive) + '/' + file_name;
    std::int64_t added = 0;
    ws.db.transaction([&] {
        added = 0;
        StoredDays stored{ws.db};
        ClockFile file{path};
        std::vector<Reloj> fresh;
        fresh.reserve(batch);
        const auto store = [&] {
            ws.db.insert_all(reloj, fresh);
            added += static_cast<std::int64_t>(fresh.size());
            fresh.clear();
            stored.forget_untouched();
        };
        while (std::optional<Reloj> mark = file.next()) {
            if (mark->xreldia < from || mark->xreldia > to || !stored.take(*mark)) continue;
            fresh.push_back(*mark);
            if (fresh.size() == batch) store();
        }
        store();
    });
    ws.ui.show_status_message("Marcas del reloj agregadas: " + Text::number(added));
}

}  // namespace qev::suite
