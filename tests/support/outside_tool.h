// For reading our files with programs that are not ours.
#pragma once

#include <QProcess>

#include "support/testing.h"

namespace qev {

// What the program writes. Its failing fails the test.
inline Text output_of_tool(const Text& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return Text::fromUtf8(process.readAllStandardOutput());
}

}  // namespace qev
