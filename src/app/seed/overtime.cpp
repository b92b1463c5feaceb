// The sample company's overtime, and last month's file of its time clock, ready to be imported.
#include "schema/overtime.h"

#include <QFile>

#include "app/seed/seed.h"
#include "platform/core/settings.h"
#include "platform/tables/database.h"
#include "schema/employees.h"
#include "schema/payroll_preferences.h"

namespace qev {
namespace {

// A line for each entry and exit of the staff still at work, on the working days of the month before `today`.
QByteArray clock_file(Workstation& ws, Date today) {
    QByteArray lines = "fecha;hora;tecla;funcionario;autoriza\n";
    const Date first = start_of_month(add_months(today, -1)), last = end_of_month(first);
    const std::vector<Person> staff = ws.db.walk(person).where(&Person::fecegr_per, Date{}).all();
    for (Date day = first; day <= last; day = day + 1) {
        const int weekday = day.weekday();  // 1 is Sunday
        if (weekday == 1) continue;
        for (const Person& employee : staff) {
            const bool office = employee.cod_horari == 1;
            if (office && weekday == 7) continue;
            // A few minutes early or late, the same every time the sample is made.
            const int late = (employee.cod_per * 7 + day.day()) % 11;
            const auto mark = [&](int hour, int minutes, const char* key) {
                lines += QString{"%1;%2.%3;%4;%5;0\n"}
                             .arg(date_to_long_text(day))
                             .arg(hour)
                             .arg(minutes, 2, 10, QChar{'0'})
                             .arg(key)
                             .arg(employee.cod_per)
                             .toUtf8();
            };
            mark(office ? 8 : 7, 50 + late % 10, "A");
            mark(office ? 18 : 14, late, "B");
        }
    }
    return lines;
}

}  // namespace

void sample_overtime(Workstation& ws) {
    Database& db = ws.db;
    const Date day = ws.today() - 2;
    db.insert_if_missing(profec, {3, day, 1, "BA", "C", Decimal{2}});
    db.insert_if_missing(prohor, {3, day, "E", 14, 30, 1, 2, 3});
    db.insert_if_missing(prohor, {3, day, "S", 16, 30, 1, 2, 3});
    // The sample's clock is of the provider whose file the import reads.
    db.walk(syjpre)
        .matching(payroll_preferences_key)
        .where(&Syjpre::proctrarj, Text{})
        .set_all(&Syjpre::proctrarj, "C");
    QFile file{ws.settings.path_of("reloj.txt")};
    if (!file.exists() && file.open(QFile::WriteOnly)) file.write(clock_file(ws, ws.today()));
}

}  // namespace qev
