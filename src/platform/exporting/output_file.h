// A file that is written under a temporary name: until `commit`, whatever was at its path stays as it was. Every
// export, printout to a file and selection saved goes through it, so none replaces a file of the company.
#pragma once

#include <QSaveFile>

#include "platform/core/settings.h"
#include "platform/core/ui.h"

namespace qev {

inline constexpr char check_disk_space[] = "Verifique el espacio en el disco.";

// Whatever goes wrong is a Failure that names the file. `company` is the settings of the company whose files it may
// not replace.
class OutputFile {
public:
    OutputFile(const Settings& company, const Text& path);

    void write(const QByteArray& bytes);
    QIODevice& device() { return file_; }
    Text path() const { return file_.fileName(); }
    void commit();

private:
    [[noreturn]] void fail(const Text& advice) const;

    QSaveFile file_;
};

// A path that the user has chosen, ending in this extension. If adding it names another file that exists, the user
// is asked; blank when that one is to be kept.
Text with_extension(Ui& ui, const Text& path, const Text& extension);

}  // namespace qev
