#include "platform/core/settings.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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

// The names that the server is asked for as they are written, where one letter more, or a capital, is another
// database, user or schema: a misspelt schema would be made, a new empty company.
bool is_server_name(const Text& section, const Text& key) {
    return section == "server" &&
           std::ranges::any_of(std::array{"database", "user", "schema", "lector"},
                               [&](const char* name) { return key.compare(name, Qt::CaseInsensitive) == 0; });
}

bool is_amount(const Text& section, const Text& key) {
    return section == "remuneraciones" && key.compare("salario_minimo", Qt::CaseInsensitive) == 0;
}

// What is wrong with a server's name, blank when nothing is. A plain name, as the server takes one unquoted, and as
// it can go on a command line that the set-up advises.
Text fault_of_server_name(const Text& name) {
    constexpr int longest = 63;  // the server's own bound
    static const QRegularExpression plain{"^[a-z_][a-z0-9_]*$"};
    if (plain.match(name).hasMatch()) {
        return name.size() > longest ? Text{"pasa de %1 letras"}.arg(longest) : Text{};
    }
    if (plain.match(name.toLower()).hasMatch())
        return "tiene mayúsculas: escríbalo en minúsculas, ya que el servidor tomaría " + cut(name, longest_name) +
               " por otro nombre que " + cut(name.toLower(), longest_name);
    return "no es un nombre simple: sólo puede tener letras minúsculas sin acento, dígitos y _, y no empezar con un "
           "dígito";
}

// The amount that was meant, where its separators leave no doubt, as QEV writes it; blank where they do. Points
// between thousands, and a comma before one or two decimals, as amounts are written in Uruguay: 23.600 is 23600, and
// 23.600,50 is 23600.50. A comma before three digits (23,600) may be either side's thousands, or decimals.
Text amount_meant(const Text& amount) {
    static const QRegularExpression uruguayan{R"(^(\d{1,3}(?:\.\d{3})+|\d+)(?:,(\d{1,2}))?$)"};
    const QRegularExpressionMatch found = uruguayan.match(amount);
    if (!found.hasMatch()) return {};
    Text whole = found.captured(1);
    whole.remove(u'.');
    return found.hasCaptured(2) ? whole + u'.' + found.captured(2) : whole;
}

// What is wrong with an amount, blank when nothing is. The point is only the decimal sign, with two decimals at
// most: 23.600 is no twenty-three thousand six hundred, nor 23.60. The advice keeps the amount that was meant.
Text fault_of_amount(const Text& amount) {
    static const QRegularExpression written{R"(^\d+(\.\d{1,2})?$)"};
    if (written.match(amount).hasMatch()) return {};
    const Text meant = amount_meant(amount);
    const Text advice = meant.isEmpty()         ? Text{}
                        : meant.contains(u'.') ? Text{" (escriba %1, con el punto como signo decimal y sin separar "
                                                      "los miles)"}
                                                     .arg(meant)
                                               : Text{" (escriba %1, o %1.00, sin separar los miles)"}.arg(meant);
    return "no es un importe escrito como lo lee QEV, con el punto sólo para los decimales y dos a lo sumo" + advice;
}

// What is wrong with the value of `key` in `section`, blank when nothing is.
Text fault_of_value(const Text& section, const Text& key, const Text& value) {
    static const QRegularExpression comment{R"(\s[;#])"};
    if (comment.match(value).hasMatch())
        return "el dato " + key +
               " lleva un comentario después de su valor: QEV lo leería como parte del valor. Escriba el comentario "
               "en una línea aparte, que empiece con ; o #";
    if (value.startsWith(u'"') || value.startsWith(u'\''))
        return "el valor del dato " + key + " está entre comillas: QEV lo leería con ellas. Escríbalo sin comillas";
    if (section == "server" && value.isEmpty())
        return "el dato " + key + " está en blanco: indique su valor, o quite la línea";
    if (is_server_name(section, key))
        if (const Text fault = fault_of_server_name(value); !fault.isEmpty())
            return "el dato " + key + ' ' + cut(value, longest_name) + ' ' + fault;
    // The server keeps such schemas for itself, and its user may make nothing in them: pg_temp is one of each
    // session, dropped as it disconnects, and a company made there would be a new, empty one at every start.
    if (section == "server" && key.compare("schema", Qt::CaseInsensitive) == 0 &&
        (value.startsWith("pg_") || value == "information_schema"))
        return "el dato " + key + ' ' + cut(value, longest_name) +
               " es uno de los esquemas que el servidor guarda para sí, information_schema y los que empiezan con pg_ "
               "(el de pg_temp se borra al desconectarse cada puesto): elija otro nombre";
    if (is_amount(section, key) && !value.isEmpty())
        if (const Text fault = fault_of_amount(value); !fault.isEmpty())
            return "el dato " + key + ' ' + cut(value, longest_name) + ' ' + fault;
    return {};
}

// A [server] that names no server, or no database on it, is a mistake, never a company of the folder's own: taken as
// no server, the set-up would make one, which the workstation would open from then on.
void refuse_half_a_server(int line, const std::map<Text, int>& given) {
    const std::pair<const char*, const char*> needed[]{
        {"host",
         "el nombre o la dirección del servidor (en la máquina del servidor, la carpeta de su socket, como "
         "/var/run/postgresql)"},
        {"database", "la base de datos de la empresa en el servidor"},
    };
    QStringList missing;
    for (const auto& [key, what] : needed)
        if (!given.contains(Text{"server/"} + key)) missing << Text{"el dato %1, %2"}.arg(key, what);
    if (missing.isEmpty()) return;
    refuse_line(line, company_settings_file,
                "la sección [server] no dice dónde está la empresa: le falta " + missing.join(", y le falta ") +
                    ". Agregue " + (missing.size() > 1 ? "ambos" : "ese dato") +
                    ", o quite la sección si la empresa no está en un servidor");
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
    // Where each section and key was given first: given twice, which of the two QEV reads is no guess to leave.
    std::map<Text, int> given;
    const auto once = [&](int number, const Text& what, const Text& named) {
        const auto [first, new_one] = given.try_emplace(named.toLower(), number);
        if (!new_one)
            refuse_line(
                number, company_settings_file,
                Text{"%1 ya se indicó en la línea %2: cada sección y cada dato se escriben una sola vez"}.arg(what).arg(
                    first->second));
    };
    for (int number = 1; number <= lines.size(); ++number) {
        const Text line = lines[number - 1].trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                refuse_line(number, company_settings_file,
                            "una sección se escribe sola en su línea, entre corchetes, como [server]; un comentario va "
                            "en una línea aparte, que empiece con ; o #");
            const Text name = line.sliced(1).chopped(1).trimmed();
            section = section_named(name);
            if (!section) refuse_unread_line(number, "QEV no lee una sección [" + cut(name, longest_name) + "]");
            once(number, Text{"la sección [%1]"}.arg(section->name), Text{section->name});
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            refuse_line(number, company_settings_file,
                        "no es una sección entre corchetes, ni un dato con su nombre, = y su valor, ni un comentario");
        const Text key = line.first(equals).trimmed();
        if (!section) refuse_unread_line(number, "el dato " + cut(key, longest_name) + " no está en ninguna sección");
        if (!reads(*section, key))
            refuse_unread_line(number,
                               Text{"QEV no lee un dato %1 en [%2]"}.arg(cut(key, longest_name), Text{section->name}));
        const Text value = line.sliced(equals + 1).trimmed();
        if (const Text fault = fault_of_value(Text{section->name}, key, value); !fault.isEmpty())
            refuse_line(number, company_settings_file, fault);
        once(number, Text{"el dato %1 de [%2]"}.arg(key.toLower(), Text{section->name}),
             Text{section->name} + u'/' + key);
        set(Text{section->name} + u'/' + key, value);
    }
    if (const auto server = given.find("server"); server != given.end()) refuse_half_a_server(server->second, given);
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

bool Settings::names_a_server() const {
    return !is_blank(value("server/host")) || !is_blank(value("server/database"));
}

Text Settings::server_schema() const {
    const Text named = value("server/schema");
    return is_blank(named) ? Text{"public"} : named;
}

Text Settings::look_alike() const {
    const QDir in{folder_};
    if (QFileInfo{in.filePath(company_settings_file)}.exists()) return {};
    for (const Text& name : in.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const Text lower = name.toLower();
        if (lower == company_settings_file || lower.startsWith(Text{company_settings_file} + u'.')) return name;
    }
    return {};
}

Text Settings::environment(const Text& name) const {
    return value("environment/" + name, qEnvironmentVariable(name.toLatin1().constData()));
}

WorkstationName workstation_named(const std::optional<Text>& variable, const Text& host) {
    constexpr int longest = 10;  // as the workstation's row holds it
    const Text whole = (variable ? *variable : host.section(u'.', 0, 0)).trimmed();
    WorkstationName named{without_trailing_blanks(cut(in_capitals(whole), longest)), {}};
    if (whole.size() <= longest) return named;
    const char* const advice =
        variable ? "Ese nombre es el de la variable QEV_PUESTO, %1, cortado a %2 letras: si QEV no está abierto con "
                   "ella en esta máquina, lo está en otro puesto cuya QEV_PUESTO empieza igual. Dé a cada puesto una "
                   "QEV_PUESTO propia, de %2 letras a lo sumo."
                 : "Ese nombre es el de esta máquina, %1, cortado a %2 letras: si QEV no está abierto en ella, lo está "
                   "en otra cuyo nombre empieza igual. Dé a cada máquina un nombre propio, de %2 letras a lo sumo, con "
                   "la variable QEV_PUESTO.";
    named.cut_advice = Text{advice}.arg(whole, Text::number(longest));
    return named;
}

WorkstationName this_workstation() {
    return workstation_named(
        qEnvironmentVariableIsSet("QEV_PUESTO") ? std::optional{qEnvironmentVariable("QEV_PUESTO")} : std::nullopt,
        QSysInfo::machineHostName());
}

Text workstation_name() {
    return this_workstation().name;
}

Text resource_file(const Text& name) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/qev/" + name);
}

}  // namespace qev
