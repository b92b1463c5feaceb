#include "platform/core/mounts.h"

#include <optional>
#include <set>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qev {
namespace {

// The tables write a blank, a tab, a line break and a backslash in a path as a backslash and three octal digits.
Text unescaped(const QByteArray& field) {
    QByteArray path;
    for (qsizetype at = 0; at < field.size(); ++at) {
        const QByteArray digits = field.mid(at + 1, 3);
        bool octal = field[at] == '\\' && digits.size() == 3;
        for (const char digit : digits) octal = octal && digit >= '0' && digit <= '7';
        if (!octal) {
            path += field[at];
            continue;
        }
        path += static_cast<char>(digits.toInt(nullptr, 8));
        at += 3;
    }
    return QDir::cleanPath(QFile::decodeName(path));
}

// The `column`th field (from 0) of each line that is no comment; none when the table cannot be read.
std::optional<std::set<Text>> mount_points(const Text& table, int column) {
    QFile file{table};
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    std::set<Text> points;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() <= column || fields.front().startsWith('#')) continue;
        // Swap, for one, is mounted nowhere.
        if (const Text point = unescaped(fields[column]); QDir::isAbsolutePath(point)) points.insert(point);
    }
    return points;
}

// The path that `point`, as the table names it, leads to, since the kernel's table has only such paths.
Text real_path_of(const Text& point) {
    const Text leads_to = QFileInfo{point}.canonicalFilePath();
    return leads_to.isEmpty() ? point : leads_to;
}

// Whether `folder`, canonical, lies under `point`, a real path.
bool holds(const Text& point, const Text& folder) {
    return folder == point || point == "/" || folder.startsWith(point + u'/');
}

}  // namespace

Text missing_mount_of(const Text& folder, const Text& mounted, const Text& expected) {
    const QFileInfo found{folder};
    const Text path = found.exists() ? found.canonicalFilePath() : QDir::cleanPath(found.absoluteFilePath());
    const std::optional<std::set<Text>> now = mount_points(mounted, 4), meant = mount_points(expected, 1);
    if (!now || !meant) return {};
    // Every point that holds the folder lies on its path, so the longest is the deepest.
    struct Point {
        Text listed, real;
    };
    std::optional<Point> deepest;
    for (const Text& point : *meant)
        if (const Text real = real_path_of(point);
            holds(real, path) && (!deepest || real.size() > deepest->real.size()))
            deepest = Point{point, real};
    if (!deepest || now->contains(deepest->listed) || now->contains(deepest->real)) return {};
    return deepest->listed;
}

}  // namespace qev
