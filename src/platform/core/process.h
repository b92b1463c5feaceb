// What every program of QEV does before anything else.
#pragma once

namespace qev {

// A limit on the size of files (ulimit -f) would end the process by a signal, without a word, in the middle of a
// write. Ignored, it makes the write fail instead, which is then said and undone like one on a full disk. Programs
// started from here inherit it.
void take_file_size_limits_as_errors();

}  // namespace qev
