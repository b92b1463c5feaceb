/*
 * Finds a picture's icon through a table read once, on the first lookup, which also sets the theme
 * that later lookups by theme name search.
 */
#include "platform/screens/icons.h"

#include <QFile>

#include "platform/core/settings.h"

namespace qev {
namespace {

std::map<Text, Text> read_icon_names() {
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
    QIcon::setThemeName("breeze");

    std::map<Text, Text> names;
    QFile file{resource_file("icons.txt")};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return names;
    while (!file.atEnd()) {
        const QStringList words = Text::fromUtf8(file.readLine()).simplified().split(' ');
        // Blank lines, "#" lines and those without exactly two words are skipped; of duplicates
        // the last wins.
        if (words.size() == 2 && !words[0].startsWith('#')) names[words[0]] = words[1];
    }
    return names;
}

}  // namespace

const std::map<Text, Text>& icon_names() {
    static const std::map<Text, Text> names = read_icon_names();
    return names;
}

QIcon icon_for(const Text& picture) {
    // "Agregar.BMP" is sought as "agregar", so the table's keys must be in small letters to match.
    const auto found = icon_names().find(picture.section('.', 0, 0).trimmed().toLower());
    const Text name = found == icon_names().end() ? "system-run" : found->second;
    return name.endsWith(".svg") ? QIcon{resource_file(name)} : QIcon::fromTheme(name);
}

}  // namespace qev
