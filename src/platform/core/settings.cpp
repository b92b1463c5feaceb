#include "platform/core/settings.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QSysInfo>

#include "platform/core/company_files.h"
#include "platform/core/failure.h"
#include "platform/core/outside_file.h"

namespace qev {

namespace {

// Far more than any site's settings.
constexpr qint64 longest_settings = 1024 * 1024;
// Of a name that QEV does not read, as the refusal quotes it.
constexpr int longest_name = 30;

const SettingsSection* section_named(const Text& name) {
    const auto sections = settings_sections();
    const auto found = std::ranges::find_if(
        sections, [&](const SettingsSection& section) { return name.compare(section.name, Qt::CaseInsensitive) == 0; });
    return found == sections.end() ? nullptr : &*found;
}

bool reads(const SettingsSection& section, const Text& key) {
    if (section.keys.empty()) return key.size() == 1 && key[0].toLower() >= u'a' && key[0].toLower() <= u'z';
    return std::ranges::any_of(section.keys,
                               [&](const char* name) { return key.compare(name, Qt::CaseInsensitive) == 0; });
}

// Said with every line that QEV does not read, so that the administrator sees what he meant to write.
Text what_qev_reads() {
    QStringList sections;
    for (const SettingsSection& section : settings_sections()) {
        QStringList keys;
        for (const char* key : section.keys) keys << key;
        sections << Text{"[%1] "}.arg(section.name) +
                        (keys.isEmpty() ? Text{"una letra de unidad, de la A a la Z"} : keys.join(", "));
    }
    return "Las secciones y los datos que lee son:\n" + sections.join(u'\n');
}

[[noreturn]] void refuse_unread_line(int number, const Text& wrong) {
    refuse_line(number, company_settings_file, wrong + ". " + what_qev_reads());
}

}  // namespace

std::span<const SettingsSection> settings_sections() {
    static const SettingsSection sections[]{
        {"server", {"host", "port", "database", "user", "schema", "lector"}},
        {"support", {"web", "address", "telephone", "email"}},
        {"drives", {}},
        {"backup", {"carpeta", "despues"}},
        {"bps", {"validador"}},
        {"remuneraciones", {"salario_minimo"}},
    };
    return sections;
}

Settings::Settings(const Text& folder) : folder_{QDir{folder}.absolutePath()} {
    const Text path = path_of(company_settings_file);
    // A link that leads nowhere, or back to itself, is no missing file: it was put there to be read.
    if (const QFileInfo file{path}; !file.exists() && !file.isSymLink()) return;
    const QByteArray bytes = read_outside_file(folder_, path, "el archivo de configuración", longest_settings);
    // An editor may have saved it in UTF-16, which its byte-order mark tells; else it is UTF-8, line by line, and the
    // folders that it names keep their accents.
    const QStringConverter::Encoding encoding =
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8);
    if (encoding == QStringConverter::Utf8)
        for (qint64 number = 1; const QByteArray& line : bytes.split('\n'))
            require_utf8_line(line, number++, company_settings_file);
    QStringDecoder decoder{encoding};
    const QStringList lines = Text{decoder(bytes)}.split(u'\n');
    const SettingsSection* section = nullptr;
    for (int number = 1; number <= lines.size(); ++number) {
        const Text line = lines[number - 1].trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const Text name = line.sliced(1).chopped(1).trimmed();
            section = section_named(name);
            if (!section) refuse_unread_line(number, "QEV no lee una sección [" + cut(name, longest_name) + "]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        require(equals > 0, Text{"No se entiende la línea %1 de %2"}.arg(number).arg(company_settings_file));
        const Text key = line.first(equals).trimmed();
        if (!section) refuse_unread_line(number, "el dato " + cut(key, longest_name) + " no está en ninguna sección");
        if (!reads(*section, key))
            refuse_unread_line(number,
                               Text{"QEV no lee un dato %1 en [%2]"}.arg(cut(key, longest_name), Text{section->name}));
        set(Text{section->name} + u'/' + key, line.sliced(equals + 1).trimmed());
    }
}

Text Settings::path_of(const Text& name) const {
    return QDir::cleanPath(QDir{folder_}.absoluteFilePath(name));
}

Text Settings::value(const Text& key, const Text& fallback) const {
    const auto found = values_.find(key.toLower());
    return found == values_.end() ? fallback : found->second;
}

void Settings::set(const Text& key, const Text& value) {
    values_[key.toLower()] = value;
}

Text Settings::environment(const Text& name) const {
    return value("environment/" + name, qEnvironmentVariable(name.toLatin1().constData()));
}

Text workstation_name() {
    const Text host = QSysInfo::machineHostName().section(u'.', 0, 0);
    return without_trailing_blanks(cut(in_capitals(qEnvironmentVariable("QEV_PUESTO", host).trimmed()), 10));
}

Text resource_file(const Text& name) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/qev/" + name);
}

}  // namespace qev
