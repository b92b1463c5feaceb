#include "platform/core/settings.h"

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

}  // namespace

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
    Text section;
    for (int number = 1; number <= lines.size(); ++number) {
        const Text line = lines[number - 1].trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.sliced(1).chopped(1).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        require(equals > 0, Text{"No se entiende la línea %1 de %2"}.arg(number).arg(company_settings_file));
        set(section + u'/' + line.first(equals).trimmed(), line.sliced(equals + 1).trimmed());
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
