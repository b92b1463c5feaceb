#include "maintenance/company_backup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include "platform/core/company_files.h"
#include "platform/core/mounts.h"
#include "platform/core/outside_program.h"
#include "platform/core/settings.h"
#include "platform/tables/database.h"

namespace qev {
namespace {

constexpr int most_copies_a_second = 1000;

Text reason_of(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return "no hay permiso para escribir en ella";
    case ENOSPC: return "no queda espacio en el disco";
    case EROFS: return "es de solo lectura";
    default: return Text::fromLocal8Bit(std::strerror(error));
    }
}

// Answers false, with errno, when `to` cannot be taken; EEXIST when somebody has it.
bool take_name(const QByteArray& from, const QByteArray& to) {
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    // A file system without hard links may still rename without replacing.
    if (errno == EEXIST) return false;
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
}

// The copy is written under a name that no dated copy has, and takes its date only once it is checked: a copy cut
// short, by a kill or a limit on the size of files, is never taken for one.
class PartialCopy {
public:
    explicit PartialCopy(const Text& folder) {
        QByteArray name = QFile::encodeName(QDir{folder}.filePath("qev-incompleta-XXXXXX"));
        const int descriptor = mkstemp(name.data());
        if (descriptor < 0)
            refuse("No se pudo crear la copia de seguridad en la carpeta " + folder + ": " + reason_of(errno) + ".");
        ::close(descriptor);
        path_ = QFile::decodeName(name);
    }
    PartialCopy(const PartialCopy&) = delete;
    PartialCopy& operator=(const PartialCopy&) = delete;
    ~PartialCopy() {
        if (!path_.isEmpty()) QFile::remove(path_);
    }

    const Text& path() const { return path_; }

    // Under the first of the names `name` gives that nobody has: taken in one step that never overwrites, so that two
    // copies of the same second are two files.
    Text publish(const std::function<Text(int)>& name) {
        const QByteArray from = QFile::encodeName(path_);
        for (int again = 1; again <= most_copies_a_second; ++again) {
            const Text path = name(again);
            const QByteArray to = QFile::encodeName(path);
            if (take_name(from, to)) {
                path_.clear();
                return path;
            }
            if (errno != EEXIST)
                refuse("No se pudo dar su nombre a la copia " + path + ": " +
                       Text::fromLocal8Bit(std::strerror(errno)) + ".");
        }
        refuse("Hay demasiadas copias de seguridad de este segundo.");
    }

private:
    Text path_;
};

// Letters, digits, - and _ as they are, anything else as _, so that the name is one that any disk and any shell take
// as it is; and no longer than leaves room for the rest of the copy's name.
Text safe_for_a_file_name(const Text& name) {
    constexpr qsizetype longest = 64;
    Text safe;
    for (const QChar each : name.left(longest))
        safe += each.isLetterOrNumber() || each == u'-' || each == u'_' ? each : QChar{u'_'};
    return safe;
}

// The company's name made safe, and the first eight hexadecimal digits of the SHA-256 of what no other company shares:
// names alike, once made safe or cut, or the same name in two folders or two servers, still give two tags, and every
// copy of one company the same.
Text whose_for_a_file_name(const Database::Whose& whose) {
    const Text tag =
        Text::fromLatin1(QCryptographicHash::hash(whose.identity.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
    const Text name = safe_for_a_file_name(whose.name);
    return name.isEmpty() ? tag : name + u'-' + tag;
}

// Dated and whose, as qev-20261228-100000-plata-1a2b3c4d.sqlite, and then .2, .3 for others of the same second:
// copies of several companies may share a folder, and one put back in place of another's would undo that company's
// work. The tag ends whose it is, and a second copy's number follows it after a point, which no company's name keeps,
// so that it never reads as another company's. The date comes first, as it always did: no company's name can make a
// finished copy's begin like one cut short (qev-incompleta-), and a site's program that takes the copies by their
// dated names still finds them.
std::function<Text(int)> dated_names(Workstation& ws, const QDir& folder) {
    const Moment now = ws.clock.now();
    const Date day = now.date;
    const Text stem = Text{"qev-%1%2%3-%4-"}
                          .arg(day.year(), 4, 10, QChar{'0'})
                          .arg(day.month(), 2, 10, QChar{'0'})
                          .arg(day.day(), 2, 10, QChar{'0'})
                          .arg(Text{now.time_text()}.remove(u':')) +
                      whose_for_a_file_name(ws.db.whose(ws.settings));
    const Text extension = ws.db.is_file() ? ".sqlite" : ".dump";
    return [folder, stem, extension](int again) {
        return folder.filePath(again == 1 ? stem + extension : stem + u'.' + Text::number(again) + extension);
    };
}

// A site's own step after the copy, such as taking it off the machine. Run by its full path, never by a shell.
Text site_script(Workstation& ws) {
    const Text script = ws.settings.value("backup/despues").trimmed();
    require(script.isEmpty() || QFileInfo{script}.isAbsolute(),
            "En qev.ini, [backup] despues debe dar la ruta completa del programa.");
    return script;
}

void run_site_script(Workstation& ws, const Text& script, const Text& copy) {
    if (script.isEmpty()) return;
    ws.ui.show_status_message("Ejecutando " + script + " ...");
    const OutsideRun run = run_outside(ws.ui, {script, {copy}});
    require(run.exit_status.has_value(), "La copia " + copy + " está hecha, pero no se pudo ejecutar " + script + ".");
    require(run.succeeded(), "La copia " + copy + " está hecha, pero " + script + " terminó con error " +
                                 Text::number(*run.exit_status) + ".\n" + run.errors);
}

// The folder that qev.ini names is the administrator's, on a disk that may not be plugged in or under a name mistyped:
// made in its place, it would hold the copy on the local disk, said done. Only the working folder's own is made. The
// empty folder where a disk that is not plugged in would be mounted is the local disk's too.
Text copies_folder(const Settings& settings) {
    const Text named = settings.value("backup/carpeta").trimmed();
    const Text folder = settings.path_of(named.isEmpty() ? Text{"copias"} : named);
    if (named.isEmpty()) {
        const bool made = !QFileInfo::exists(folder);
        require(QDir{}.mkpath(folder), "No se pudo crear la carpeta de copias " + folder + ".");
        if (made) serve_as(folder, settings.folder());
        return folder;
    }
    const Text refused = "La carpeta de copias " + folder + ", que qev.ini da en [backup] carpeta, ";
    const QFileInfo found{folder};
    require(found.isDir(), refused + (found.exists() ? Text{"no es una carpeta."}
                                                     : Text{"no existe. Verifique que su disco esté conectado y que el "
                                                            "nombre esté bien escrito."}));
    const Text mount =
        missing_mount_of(folder, settings.system_file("/proc/self/mountinfo"), settings.system_file("/etc/fstab"));
    require(mount.isEmpty(), refused + "está en el disco que se monta en " + mount +
                                 " (/etc/fstab), y ese disco no está montado. Verifique que esté conectado y montado.");
    return folder;
}

}  // namespace

Text back_up_company(Workstation& ws) {
    const Text script = site_script(ws);
    const Text folder = copies_folder(ws.settings);
    PartialCopy copy{folder};
    ws.ui.show_status_message("Copiando la base de datos ...");
    ws.db.back_up(ws.settings, copy.path(), declared_tables());
    const Text path = copy.publish(dated_names(ws, QDir{folder}));
    run_site_script(ws, script, path);
    ws.ui.show_status_message("Copia de seguridad: " + path);
    return path;
}

}  // namespace qev
