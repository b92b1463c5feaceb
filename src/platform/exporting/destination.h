// Where the rows of a report go: to a printout or, when there is a format, to an export.
#pragma once

#include "platform/core/program.h"

namespace qev {

struct Destination {
    Destination(Output printout) : output{printout} {}
    // "XLS" and "CSV" write the file; "MSE" needs none, and opens the spreadsheet application.
    Destination(Text export_file, Text export_format, Output otherwise = Output::file)
        : file{std::move(export_file)}, format{std::move(export_format)}, output{otherwise} {}

    bool is_export() const { return !is_blank(format); }

    Text file;
    Text format;
    Output output;
};

}  // namespace qev
