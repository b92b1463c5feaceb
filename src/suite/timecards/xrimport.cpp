// Reads the time clock's file of marks into the raw marks: those of the period that are not there already.
//
// The file is read once, a line at a time, each ended by its line end. Its marks are kept, in memory that does not
// grow with it, until the last line has been checked, so that a line that cannot be read adds nothing, and what is
// stored is what was checked. Then they are stored a batch at a time, each batch in a transaction of its own, and no
// file is read while one is open.
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <variant>

#include <QFile>

#include "payroll/timecards/raw_marks.h"
#include "platform/core/outside_file.h"
#include "platform/core/scratch_file.h"
#include "platform/core/settings.h"
#include "platform/tables/database.h"
#include "programs/timecards.h"

namespace qev::suite {
namespace {

const Text file_name = "reloj.txt";
const Text clock_file = "el archivo del reloj";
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
std::optional<int> whole_number(QByteArrayView digits, int most = 6) {
    if (digits.isEmpty() || digits.size() > most) return std::nullopt;
    int number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return number;
}

// A control character, such as a NUL, would not show.
Text quoted(QByteArrayView bytes) {
    Text field = Text::fromUtf8(bytes).trimmed();
    for (QChar& character : field)
        if (character.category() == QChar::Other_Control) character = u'?';
    return u'"' + field + u'"';
}

// Hours and, after a point, one or two digits of minutes: 8.05 is 8:05 and 8.5 is 8:50. Answers the hundredths, or
// what is wrong.
std::variant<int, Text> hundredths_of(QByteArrayView text) {
    const auto wrong = [&](const char* what) { return "la hora " + quoted(text) + what; };
    const qsizetype point = text.indexOf('.');
    const auto hours = whole_number(point < 0 ? text : text.first(point), 9);
    const QByteArrayView minutes = point < 0 ? QByteArrayView{"00"} : text.sliced(point + 1);
    const auto digits = whole_number(minutes, 2);
    if (!hours || !digits) return wrong(" no es horas, un punto y dos cifras de minutos");
    const int of_hour = minutes.size() == 1 ? *digits * 10 : *digits;
    if (*hours >= 100) return wrong(" pasa de 99.99");
    if (of_hour >= 60) return wrong(" tiene más de 59 minutos");
    return *hours * 100 + of_hour;
}

// dd/mm/yyyy, each part maybe with blanks around it, the day and the month maybe of one digit.
Date date_of(QByteArrayView text) {
    const qsizetype first = text.indexOf('/'), second = first < 0 ? -1 : text.indexOf('/', first + 1);
    if (second < 0 || text.indexOf('/', second + 1) >= 0) return {};
    const QByteArrayView year = text.sliced(second + 1).trimmed();
    const auto of_month = whole_number(text.first(first).trimmed(), 2);
    const auto month = whole_number(text.sliced(first + 1, second - first - 1).trimmed(), 2);
    const auto whole_year = year.size() == 4 ? whole_number(year, 4) : std::nullopt;
    return of_month && month && whole_year ? date_from_ymd(*whole_year, *month, *of_month) : Date{};
}

// A line: date dd/mm/yyyy, time hh.mm, key letter, employee and authoriser, separated by semicolons. Answers the mark,
// or what is wrong with it.
std::variant<Reloj, Text> mark_of(QByteArrayView line) {
    std::array<QByteArrayView, 5> fields;
    qsizetype count = 0;
    for (qsizetype start = 0;; ++count) {
        const qsizetype end = line.indexOf(';', start);
        if (count < qsizetype{fields.size()}) fields[count] = line.sliced(start, (end < 0 ? line.size() : end) - start);
        if (end < 0) break;
        start = end + 1;
    }
    if (++count != qsizetype{fields.size()})
        return Text{"tiene %1 campos, y una marca tiene 5 separados por punto y coma"}.arg(count);
    const QByteArrayView date_text = fields[0].trimmed(), time_text = fields[1].trimmed();
    const Date date = date_of(date_text);
    if (date.is_empty()) return "la fecha " + quoted(date_text) + " no es un día del calendario escrito dd/mm/aaaa";
    const std::variant<int, Text> hundredths = hundredths_of(time_text);
    if (const Text* wrong = std::get_if<Text>(&hundredths)) return *wrong;
    const Text key = Text::fromUtf8(fields[2].trimmed()).trimmed().toUpper();
    if (width_of(key) > 1) return "la tecla " + quoted(key.toUtf8()) + " tiene más de un carácter";
    const auto employee = whole_number(fields[3].trimmed());
    if (!employee) return "el funcionario " + quoted(fields[3]) + " no es un número entero de 0 a 999999";
    const auto authoriser = whole_number(fields[4].trimmed());
    if (!authoriser) return "la autorización " + quoted(fields[4]) + " no es un número entero de 0 a 999999";
    return Reloj{.xreldia = date,
                 .xreltecla = key,
                 .xrelhora = Decimal::from_units(std::get<int>(hundredths), 2),
                 .xrelpers = *employee,
                 .xrelauto = *authoriser};
}

// The marks of the file, one at a time, each line read once. A line that is not UTF-8, a first line that is not the
// heading, a line that is not a mark and one longer than any mark cannot be read, and are refused by their number and
// what is wrong. A byte-order mark before the heading is no part of it. Esc is heard every few lines, blank or not.
class ClockFile {
public:
    ClockFile(const Text& folder, const Text& path, Ui& ui) : path_{path}, ui_{ui} {
        open_outside_file(file_, folder, path, clock_file);
    }

    // Once the file has been read: whether its last line lacks its end.
    bool has_unfinished_line() const { return unfinished_; }

    std::optional<Reloj> next() {
        while (const std::optional<QByteArrayView> read = next_line()) {
            ++number_;
            if (number_ % lines_between_polls == 0 && ui_.check_user_cancel(cancelled_)) throw Cancelled{};
            QByteArrayView line = *read;
            if (number_ == 1 && line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
            while (line.endsWith('\r')) line.chop(1);
            require_utf8_line(line, number_, clock_file);
            const QByteArrayView bare = line.trimmed();
            if (number_ == 1) {
                if (bare.isEmpty() || Text::fromUtf8(bare).compare(heading, Qt::CaseInsensitive) == 0) continue;
                refuse_line("la primera línea debe ser el encabezado " + heading);
            }
            if (bare.isEmpty()) continue;
            std::variant<Reloj, Text> mark = mark_of(line);
            if (const Text* wrong = std::get_if<Text>(&mark)) refuse_line(*wrong);
            return std::get<Reloj>(std::move(mark));
        }
        return std::nullopt;
    }

private:
    static constexpr int lines_between_polls = 1024;
    static constexpr qsizetype block = 64 * 1024;

    // Without its end, and valid until the next call. What follows the last line end is a line that the clock is
    // still writing: it is left for the next reading.
    std::optional<QByteArrayView> next_line() {
        for (;;) {
            const qsizetype end = buffer_.indexOf('\n', start_);
            const qsizetype length = (end < 0 ? buffer_.size() : end) - start_;
            if (length > longest_line) {
                ++number_;
                refuse_line(Text{"tiene más de %1 caracteres"}.arg(longest_line));
            }
            if (end >= 0) {
                const QByteArrayView line = QByteArrayView{buffer_}.sliced(start_, length);
                start_ += length + 1;
                return line;
            }
            if (at_end_) {
                unfinished_ = !QByteArrayView{buffer_}.sliced(start_).trimmed().isEmpty();
                return std::nullopt;
            }
            buffer_.remove(0, start_);
            start_ = 0;
            const qsizetype kept = buffer_.size();
            buffer_.resize(kept + block);
            const qint64 got = file_.read(buffer_.data() + kept, block);
            if (got < 0) refuse("No se pudo leer el archivo del reloj " + path_ + ": " + file_.errorString());
            buffer_.resize(kept + got);
            at_end_ = got == 0;
        }
    }

    [[noreturn]] void refuse_line(const Text& wrong) const { qev::refuse_line(number_, clock_file, wrong); }

    QFile file_;
    Text path_;
    Ui& ui_;
    QByteArray buffer_;
    qsizetype start_ = 0;
    bool at_end_ = false;
    bool unfinished_ = false;
    int number_ = 0;
    bool cancelled_ = false;
};

// The marks read, kept until the whole file has been checked: a few megabytes in memory, the rest in a temporary file.
class MarkSpool {
public:
    void add(const Reloj& mark) {
        kept_.push_back({mark.xreldia, static_cast<std::int32_t>(mark.xrelhora.units()), mark.xrelpers, mark.xrelauto,
                         mark.xreltecla.isEmpty() ? char32_t{} : mark.xreltecla.toUcs4().front()});
        if (kept_.size() == in_memory) spill();
    }

    // Hands over the marks in the order in which they were added, at most `count` at a time.
    void replay(std::size_t count, const std::function<void(const std::vector<Reloj>&)>& take) {
        std::vector<Reloj> some;
        some.reserve(count);
        const auto hand = [&](const Packed& packed) {
            some.push_back(unpacked(packed));
            if (some.size() < count) return;
            take(some);
            some.clear();
        };
        const qint64 most = qint64{sizeof(Packed)} * qint64{in_memory};
        std::vector<Packed> piece;
        for (qint64 at = 0; at < spilled_.size(); at += most) {
            const QByteArray bytes = spilled_.read(at, std::min(most, spilled_.size() - at));
            piece.resize(static_cast<std::size_t>(bytes.size()) / sizeof(Packed));
            std::memcpy(piece.data(), bytes.constData(), piece.size() * sizeof(Packed));
            std::ranges::for_each(piece, hand);
        }
        std::ranges::for_each(kept_, hand);
        if (!some.empty()) take(some);
    }

private:
    struct Packed {
        Date day;
        std::int32_t hundredths, employee, authoriser;
        char32_t key;  // a code point: a character outside the basic plane is two units of UTF-16
    };
    static_assert(std::is_trivially_copyable_v<Packed>);
    static constexpr std::size_t in_memory = 128 * 1024;

    static Reloj unpacked(const Packed& mark) {
        return {.xreldia = mark.day,
                .xreltecla = mark.key == 0 ? Text{} : Text::fromUcs4(&mark.key, 1),
                .xrelhora = Decimal::from_units(mark.hundredths, 2),
                .xrelpers = mark.employee,
                .xrelauto = mark.authoriser};
    }

    void spill() {
        spilled_.append({reinterpret_cast<const char*>(kept_.data()), qsizetype(kept_.size() * sizeof(Packed))});
        kept_.clear();
    }

    std::vector<Packed> kept_;
    ScratchFile spilled_;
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
    MarkSpool marks;
    bool unfinished = false;
    {
        ClockFile file{ws.settings.folder(), folder_of(ws, drive) + '/' + file_name, ws.ui};
        while (const std::optional<Reloj> mark = file.next())
            if (mark->xreldia >= from && mark->xreldia <= to) marks.add(*mark);
        unfinished = file.has_unfinished_line();
    }
    std::int64_t added = 0;
    bool cancelled = false;
    marks.replay(batch, [&](const std::vector<Reloj>& some) {
        if (ws.ui.check_user_cancel(cancelled)) throw Cancelled{};
        added += store(ws.db, some);
    });
    ws.ui.show_status_message(
        "Marcas del reloj agregadas: " + Text::number(added) +
        (unfinished ? ". La última línea del archivo no está terminada: se leerá la próxima vez." : ""));
}

}  // namespace qev::suite
