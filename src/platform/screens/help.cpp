#include "platform/screens/help.h"

#include <map>

#include <QFile>

namespace qev {
namespace {

std::map<int, Text> read_topics(QFile& file) {
    std::map<int, Text> topics;
    std::vector<int> current;
    while (!file.atEnd()) {
        const Text line = Text::fromUtf8(file.readLine());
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

Text help_text(const Settings& settings, std::vector<int> topics) {
    const Text local = settings.path_of("APPHLP.HLP");
    QFile file{QFile::exists(local) ? local : resource_file("APPHLP.HLP")};
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const std::map<int, Text> known = read_topics(file);
        std::erase(topics, 0);
        topics.push_back(0);
        for (const int topic : topics) {
            if (const auto found = known.find(topic); found != known.end()) return found->second;
        }
    }
    return "No se encontró el archivo de ayuda APPHLP.HLP.";
}

}  // namespace qev
