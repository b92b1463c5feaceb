// Reads the time clock's file of marks into the raw marks: those of the period that are not there already.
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

// What tells one mark from another: the same mark read twice is added once.
using Sameness = std::tuple<Date, std::int64_t, Text, int>;
Sameness sameness_of(const Reloj& mark) {
    return {mark.xreldia, mark.xrelhora.rounded(2, Rounding::half_away_from_zero).units(), mark.xreltecla,
            mark.xrelpers};
}

// A drive is a letter, which qev.ini may map to a folder under [drives]; without an entry it is the working folder.
Text folder_of(const Workstation& ws, const Text& drive) {
    const Text letter = drive.trimmed().toUpper();
    require(letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z', "Verificar unidad de disco");
    return ws.settings.path_of(ws.settings.value("drives/" + letter));
}

std::optional<int> whole_number(const Text& text) {
    bool read = false;
    const int number = text.trimmed().toInt(&read);
    return read && number >= 0 && number <= 999999 ? std::optional{number} : std::nullopt;
}

// A line: date dd/mm/yyyy, time hh.mm, key letter, employee and authoriser, separated by semicolons.
std::optional<Reloj> mark_of(const Text& line) {
    const QStringList fields = line.split(';');
    if (fields.size() != 5) return std::nullopt;
    const QStringList day = fields[0].trimmed().split('/');
    if (day.size() != 3 || day[2].size() != 4) return std::nullopt;
    const Date date = date_from_ymd(day[2].toInt(), day[1].toInt(), day[0].toInt());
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

std::vector<Reloj> read_marks(const Text& path) {
    QFile file{path};
    require(file.open(QFile::ReadOnly), "No se encontró el archivo del reloj " + path);
    std::vector<Reloj> marks;
    int number = 0;
    while (!file.atEnd()) {
        const Text line = Text::fromUtf8(file.readLine()).remove('\r').remove('\n');
        ++number;
        if (number == 1 && line.trimmed().compare(heading, Qt::CaseInsensitive) == 0) continue;
        if (line.trimmed().isEmpty()) continue;
        const auto mark = number == 1 ? std::nullopt : mark_of(line);
        require(mark.has_value(), "No se puede leer la línea " + Text::number(number) + " del archivo del reloj");
        marks.push_back(*mark);
    }
    return marks;
}

}  // namespace

void xrimport(Workstation& ws, Date& from, Date& to, Text& drive) {
    const std::vector<Reloj> read = read_marks(folder_of(ws, drive) + '/' + file_name);
    std::int64_t added = 0;
    ws.db.transaction([&] {
        added = 0;
        std::set<Sameness> stored;
        std::map<Date, int> last_number;
        for (const Reloj& mark : ws.db.walk(reloj).from(from).through(to)) {
            stored.insert(sameness_of(mark));
            last_number[mark.xreldia] = std::max(last_number[mark.xreldia], mark.xrelnro);
        }
        std::vector<Reloj> fresh;
        for (Reloj mark : read) {
            if (mark.xreldia < from || mark.xreldia > to || !stored.insert(sameness_of(mark)).second) continue;
            mark.xrelnro = ++last_number[mark.xreldia];
            fresh.push_back(mark);
        }
        ws.db.insert_all(reloj, fresh);
        added = static_cast<std::int64_t>(fresh.size());
    });
    ws.ui.show_status_message("Marcas del reloj agregadas: " + Text::number(added));
}

}  // namespace qev::suite
