/*
 * Writes balances as separated text. The journal's lines are summed by sum_lines, summed again by
 * heading and the codes of split_by, and turned one by one into a UTF-8 line that ends in CR LF.
 * The typed name is resolved to a path first, and the output is committed after the last line.
 */
#include "suite/reports/balances_file.h"

#include <QStringList>

#include "platform/exporting/output_file.h"

namespace qev {
namespace {

// A drive letter stands for the folder that qev.ini gives it under [drives] or, failing that, for the working folder.
Text path_of_typed_name(const Settings& settings, const Text& typed) {
    // "A:\QEV.TXT" becomes "A:/QEV.TXT"; the A is looked up as drives/A and the rest is appended
    // to that folder.
    const Text name = typed.trimmed().replace('\\', '/');
    const bool has_drive = name.size() >= 2 && name[0].isLetter() && name[1] == ':';
    if (!has_drive) return settings.path_of(name);
    return settings.path_of(settings.path_of(settings.value("drives/" + name.first(1))) + '/' + name.sliced(2));
}

Text amount_text(Decimal amount, const BalancesFile& file) {
    // 12.34 is written as 1234 in hundredths. Otherwise it stays 12.34, or becomes 12,34 when the
    // point is already the separator.
    if (file.in_hundredths) return amount.times(100, 0, Rounding::half_away_from_zero).text();
    const Text plain = amount.rounded(2, Rounding::half_away_from_zero).text();
    return file.separator == "." ? Text{plain}.replace('.', ',') : plain;
}

Text line_of(const LineSum& sum, const BalancesFile& file) {
    QStringList fields{Text::number(sum.cod_rubro)};
    for (const auto code : file.split_by) fields << Text::number(sum.*code);
    fields << '"' + Text{sum.nom_rubro}.replace('"', "\"\"") + '"';
    for (const Decimal amount : {sum.debits, sum.credits, sum.balance()}) fields << amount_text(amount, file);
    return fields.join(file.separator) + "\r\n";
}

}  // namespace

ReportScope whole_months(int from_month, int from_year, int to_month, int to_year) {
    const Date from = date_from_ymd(from_year, from_month, 1), to = end_of_month(date_from_ymd(to_year, to_month, 1));
    // The end is a month's last day, so March to March passes as 1 to 31 March, while March to
    // February is refused.
    require(from < to, "Verificar Período");
    return {.from = from, .to = to, .from_branch = 0};
}

void write_balances_file(Workstation& ws, const ReportScope& scope, ClosingEntries closing, const BalancesFile& file) {
    // Vectors compare element by element, so the file is ordered by heading and then by each split
    // code in turn.
    const auto heading_and_codes = [&file](const LineSum& sum) {
        std::vector key{sum.cod_rubro};
        for (const auto code : file.split_by) key.push_back(sum.*code);
        return key;
    };
    const Text path = path_of_typed_name(ws.settings, file.name);
    OutputFile output{ws.settings, path};
    for (const LineSum& sum : summed_by(sum_lines(ws.db, {.scope = scope, .closing = closing}), heading_and_codes)) {
        output.write(line_of(sum, file).toUtf8());
    }
    output.commit();
    ws.ui.show_status_message("Archivo generado: " + path);
}

}  // namespace qev
