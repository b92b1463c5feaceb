#include "platform/screens/help.h"

#include <map>

#include <QFile>
#include <QFileInfo>

#include "platform/core/failure.h"
#include "platform/core/outside_file.h"

namespace qev {
namespace {

// Some hundred times the help that comes with the program.
constexpr qint64 longest_help = 4 * 1024 * 1024;

std::map<int, Text> read_topics(const QByteArray& bytes) {
    std::map<int, Text> topics;
    std::vector<int> current;
    const QByteArray whole = bytes.endsWith('\n') ? bytes.chopped(1) : bytes;
    for (const QByteArray& bytes_of_line : whole.split('\n')) {
        const Text line = Text::fromUtf8(bytes_of_line).remove(u'\r') + u'\n';
        if (line.startsWith('@')) {
            current.clear();
            for (const Text& number : line.mid(1).simplified().split(' ')) current.push_back(number.toInt());
        } else {
            for (const int topic : current) topics[topic] += line;
        }
    }
    return topics;
}

}  // namespace

// A company's own help, in its folder, is read as any file that comes from outside; the program's own as it is.
Text help_text(const Settings& settings, std::vector<int> topics) {
    const Text local = settings.path_of("APPHLP.HLP");
    QByteArray bytes;
    if (QFileInfo::exists(local)) {
        try {
            bytes = read_outside_file(settings.folder(), local, "el archivo de ayuda", longest_help);
        } catch (const Failure& failure) {
            return failure.message();
        }
    } else if (QFile file{resource_file("APPHLP.HLP")}; file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
    }
    const std::map<int, Text> known = read_topics(bytes);
    std::erase(topics, 0);
    topics.push_back(0);
    for (const int topic : topics) {
        if (const auto found = known.find(topic); found != known.end()) return found->second;
    }
    return "No se encontró el archivo de ayuda APPHLP.HLP.";
}

}  // namespace qev
