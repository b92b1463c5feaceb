/*
 * Sets process-wide handling of one signal and of the toolkit's messages.
 */
#include "platform/core/process.h"

#include <csignal>
#include <iostream>

#include <QString>
#include <QtGlobal>

namespace qev {

void take_file_size_limits_as_errors() {
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

QtMessageHandler toolkits_own = nullptr;

void without_words_about_folders(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Only warnings with this prefix are dropped; the rest goes to the earlier handler, or to
    // standard error without one.
    if (type == QtWarningMsg && message.startsWith("QStandardPaths: ")) return;
    if (toolkits_own) {
        toolkits_own(type, context, message);
    } else {
        std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
    }
}

}  // namespace

void keep_the_toolkits_words_about_folders_out() {
    // On a second call the handler replaced is our own: kept as toolkits_own, it would call itself
    // without end.
    if (QtMessageHandler before = qInstallMessageHandler(without_words_about_folders);
        before != without_words_about_folders)
        toolkits_own = before;
}

}  // namespace qev
