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

// The rows of a spreadsheet's first sheet, a line each, as type:value between bars.
inline std::string spreadsheet_rows(const Text& path) {
    const Text script = R"(
import sys, openpyxl
sys.stdout.reconfigure(encoding="utf-8")
for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():
    print("|".join("" if c.value is None else f"{c.data_type}:{c.value}" for c in row).rstrip("|"))
)";
    return output_of_tool("/usr/bin/python3", {"-c", script, path}).toStdString();
}

}  // namespace qev
