#include "platform/screens/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include "platform/core/company_files.h"

namespace qev {
namespace {

// The file dialog's details: name, size, kind and last change.
constexpr int last_change_column = 3;

// Each file's kind and icon by its name alone: looking into a file to tell its kind opens and closes it, and closing
// one of the company's files drops the engine's locks on it.
class KindsByName final : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& file) const override { return QFileIconProvider::icon(file.isDir() ? Folder : File); }
    Text type(const QFileInfo& file) const override {
        if (!file.isFile()) return QFileIconProvider::type(file);
        return QMimeDatabase{}.mimeTypeForFile(file, QMimeDatabase::MatchExtension).comment();
    }
};

// The company's own files are nobody's to choose: those of the engine on any road, qev.ini to be written over.
class WithoutCompanyFiles final : public QSortFilterProxyModel {
public:
    WithoutCompanyFiles(QObject* parent, const Text& folder, CompanyFiles which)
        : QSortFilterProxyModel{parent}, folder_{folder}, which_{which} {}

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        return !files ||
               company_file_named_by(folder_, files->filePath(files->index(row, 0, parent)), which_).isEmpty();
    }

private:
    Text folder_;
    CompanyFiles which_;
};

// A name typed to be saved that none of the kinds of file offered takes, such as "qev.sqlite" under "Excel (*.xlsx)",
// is completed with the chosen kind's extension before the dialog asks whether to replace the file: Qt completes only
// a name without any extension, and would ask about a file that is not the one written.
class FileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList chosen = selectedFiles();
        if (acceptMode() == AcceptSave && chosen.size() == 1 && !defaultSuffix().isEmpty() &&
            !QFileInfo{chosen.front()}.isDir() && !is_offered(QFileInfo{chosen.front()}.fileName()))
            selectFile(chosen.front() + u'.' + defaultSuffix());
        QFileDialog::accept();
    }

private:
    bool is_offered(const Text& name) const {
        for (const Text& filter : nameFilters())
            if (QDir::match(patterns_of(filter), name)) return true;
        return false;
    }
    // "Excel (*.xlsx *.xls)" offers *.xlsx and *.xls.
    static QStringList patterns_of(const Text& filter) {
        return filter.section(u'(', -1).section(u')', 0, 0).split(u' ', Qt::SkipEmptyParts);
    }
};

}  // namespace

Text ask_for_file(QWidget& parent, const FileRequest& request) {
    KindsByName kinds;
    FileDialog dialog{&parent, request.caption, QDir::currentPath(), request.filter};
    // The system's own dialog would look into every file that it lists, in this process.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&kinds);
    const bool saving = request.purpose == FileRequest::Purpose::save;
    dialog.setProxyModel(new WithoutCompanyFiles{&dialog, QDir::currentPath(),
                                                 saving ? CompanyFiles::with_settings : CompanyFiles::engine});
    if (request.purpose == FileRequest::Purpose::save) dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (request.purpose == FileRequest::Purpose::folder) dialog.setFileMode(QFileDialog::Directory);
    if (!request.suggestion.isEmpty()) dialog.selectFile(request.suggestion);
    // A file's last change is shown whole, as the program writes it.
    if (auto* const details = dialog.findChild<QTreeView*>("treeView"))
        details->header()->resizeSection(last_change_column,
                                         details->fontMetrics().horizontalAdvance("00/00/0000 00:00") + 16);

    // A name typed without extension takes that of the kind of file chosen.
    const auto follow_filter = [&dialog](const Text& filter) {
        const Text extension = filter.section("*.", 1, 1).section(')', 0, 0).trimmed();
        dialog.setDefaultSuffix(extension.contains('*') ? Text{} : extension);
    };
    if (request.purpose == FileRequest::Purpose::save) {
        QObject::connect(&dialog, &QFileDialog::filterSelected, follow_filter);
        follow_filter(dialog.selectedNameFilter());
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : Text{};
}

}  // namespace qev
