// Reads the time clock's file of marks into the raw marks: those of the period that are not there already.
//
// The file is read twice, each time a line at a time in memory that does not grow with it. The first reading only
// checks it, so that a line that cannot be read adds nothing; the second stores its marks a batch at a time, each batch
// in a transaction of its own, and no file is read while a transaction is open.
#include <map>
#include <set>
#include <variant>

#include <QFile>

#include "payroll/timecards/raw_marks.h"
#include "platform/core/outside_file.h"
#include "platform/core/settings.h"
#include "platform/tables/database.h"
#include "programs/timecards.h"

namespace qev::suite {
namespace {

const Text file_name = "reloj.txt";
const Text heading = "fecha;hora;tecla;funcionario;autoriza";
constexpr std::size_t batch = 50'000;
// Longer than any mark, even one with blanks around its fields; a longer line is damage, and is not read whole.
constexpr qint64 longest_line = 200;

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

// Hours and, after a point, one or two digits of minutes: 8.05 is 8:05 and 8.5 is 8:50. Answers the hundredths.
std::optional<std::int64_t> hundredths_of(const Text& text) {
    if (text.contains(u' ')) return std::nullopt;
    const qsizetype point = text.indexOf(u'.');
    const auto hours = whole_number(point < 0 ? text : text.left(point), 9);
    if (!hours) return std::nullopt;
    if (point < 0) return std::int64_t{*hours} * 100;
    const Text minutes = text.mid(point + 1);
    const auto digits = whole_number(minutes, 2);
    if (!digits) return std::nullopt;
    return std::int64_t{*hours} * 100 + (minutes.size() == 1 ? *digits * 10 : *digits);
}

// A control character, such as a NUL, would not show.
Text quoted(Text field) {
    for (QChar& character : field)
        if (character.category() == QChar::Other_Control) character = u'?';
    return u'"' + field + u'"';
}

// A line: date dd/mm/yyyy, time hh.mm, key letter, employee and authoriser, separated by semicolons. Answers the mark,
// or what is wrong with it.
std::variant<Reloj, Text> mark_of(const Text& line) {
    const QStringList fields = line.split(';');
    if (fields.size() != 5)
        return Text{"tiene %1 campos, y una marca tiene 5 separados por punto y coma"}.arg(fields.size());
    const Text date_text = fields[0].trimmed(), time_text = fields[1].trimmed(), key = fields[2].trimmed().toUpper();
    const QStringList day = date_text.split('/');
    const auto year = day.size() == 3 && day[2].size() == 4 ? whole_number(day[2], 4) : std::nullopt;
    const auto month = day.size() == 3 ? whole_number(day[1], 2) : std::nullopt;
    const auto of_month = day.size() == 3 ? whole_number(day[0], 2) : std::nullopt;
    const Date date = year && month && of_month ? date_from_ymd(*year, *month, *of_month) : Date{};
    if (date.is_empty()) return "la fecha " + quoted(date_text) + " no es un día del calendario escrito dd/mm/aaaa";
    const auto hundredths = hundredths_of(time_text);
    if (!hundredths) return "la hora " + quoted(time_text) + " no es horas, un punto y dos cifras de minutos";
    if (*hundredths >= 100 * 100) return "la hora " + quoted(time_text) + " pasa de 99.99";
    if (key.size() > 1) return "la tecla " + quoted(key) + " tiene más de un carácter";
    const auto employee = whole_number(fields[3]);
    if (!employee) return "el funcionario " + quoted(fields[3].trimmed()) + " no es un número entero de 0 a 999999";
    const auto authoriser = whole_number(fields[4]);
    if (!authoriser) return "la autorización " + quoted(fields[4].trimmed()) + " no es un número entero de 0 a 999999";
    return Reloj{.xreldia = date,
                 .xreltecla = key,
                 .xrelhora = Decimal::from_units(*hundredths, 2),
                 .xrelpers = *employee,
                 .xrelauto = *authoriser};
}

// The marks of the file, one at a time. A line that is not UTF-8, a first line that is not the heading, a line that
// is not a mark and one longer than any mark cannot be read, and are refused by their number and what is wrong. A
// byte-order mark before the heading is no part of it.
class ClockFile {
public:
    // Up to `end` bytes, when given: what an earlier reading found.
    explicit ClockFile(const Text& path, qint64 end = -1) : path_{path}, end_{end} {
        open_outside_file(file_, path, "el archivo del reloj");
    }

    std::optional<Reloj> next() {
        // A file cut short since the first reading ends where it ends.
        while (!file_.atEnd() && (end_ < 0 || file_.pos() < end_)) {
            QByteArray bytes = file_.readLine(longest_line + 1);
            if (bytes.isEmpty() && file_.error() != QFile::NoError)
                refuse("No se pudo leer el archivo del reloj " + path_ + ": " + file_.errorString());
            ++number_;
            // Cut at the bound, and more follows it.
            if (!bytes.endsWith('\n') && !file_.atEnd())
                refuse_line(Text{"tiene más de %1 caracteres"}.arg(longest_line));
            if (number_ == 1 && bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
            if (!QByteArrayView{bytes}.isValidUtf8()) refuse_line("no es texto UTF-8");
            const Text line = Text::fromUtf8(bytes).remove('\r').remove('\n');
            if (number_ == 1) {
                if (line.trimmed().compare(heading, Qt::CaseInsensitive) == 0 || line.trimmed().isEmpty()) continue;
                refuse_line("la primera línea debe ser el encabezado " + heading);
            }
            if (line.trimmed().isEmpty()) continue;
            std::variant<Reloj, Text> mark = mark_of(line);
            if (const Text* wrong = std::get_if<Text>(&mark)) refuse_line(*wrong);
            return std::get<Reloj>(std::move(mark));
        }
        return std::nullopt;
    }

    qint64 position() const { return file_.pos(); }

private:
    [[noreturn]] void refuse_line(const Text& wrong) const {
        refuse("No se puede leer la línea " + Text::number(number_) + " del archivo del reloj: " + wrong + ".");
    }

    QFile file_;
    Text path_;
    qint64 end_;
    int number_ = 0;
};

// The stored marks of the days of a batch, each known by what it first held, read in the batch's transaction.
class StoredDays {
public:
    explicit StoredDays(Database& db) : db_{db} {}

    // Whether `mark` is new, and then its number within its day.
    bool take(Reloj& mark) {
        auto found = days_.find(mark.xreldia);
        if (found == days_.end()) found = days_.emplace(mark.xreldia, read(mark.xreldia)).first;
        Day& stored = found->second;
        if (!stored.marks.insert(sameness_of(mark)).second) return false;
        mark.xrelnro = ++stored.last_number;
        return true;
    }

private:
    struct Day {
        std::set<Sameness> marks;
        int last_number = 0;
    };

    Day read(Date date) {
        Day day;
        for (const Reloj& mark : db_.walk(reloj).matching(date)) {
            day.marks.insert(first_sameness_of(mark));
            day.last_number = std::max(day.last_number, mark.xrelnro);
        }
        return day;
    }

    Database& db_;
    std::map<Date, Day> days_;
};

// Stores the marks that are new, and answers how many.
std::int64_t store(Database& db, const std::vector<Reloj>& marks) {
    std::int64_t added = 0;
    db.transaction([&] {
        StoredDays stored{db};
        std::vector<Reloj> fresh;
        fresh.reserve(marks.size());
        for (Reloj mark : marks)
            if (stored.take(mark)) fresh.push_back(std::move(mark));
        db.insert_all(reloj, fresh);
        added = static_cast<std::int64_t>(fresh.size());
    });
    return added;
}

}  // namespace

void xrimport(Workstation& ws, Date& from, Date& to, Text& drive) {
    const Text path = folder_of(ws, drive) + '/' + file_name;
    qint64 checked = 0;
    {
        ClockFile file{path};
        while (file.next()) continue;
        checked = file.position();
    }
    std::int64_t added = 0;
    ClockFile file{path, checked};
    std::vector<Reloj> marks;
    marks.reserve(batch);
    for (;;) {
        std::optional<Reloj> mark = file.next();
        if (mark && mark->xreldia >= from && mark->xreldia <= to) marks.push_back(std::move(*mark));
        if (marks.size() == batch || (!mark && !marks.empty())) {
            added += store(ws.db, marks);
            marks.clear();
        }
        if (!mark) break;
    }
    ws.ui.show_status_message("Marcas del reloj agregadas: " + Text::number(added));
}

}  // namespace qev::suite
