// What every program of QEV does before anything else.
#pragma once

namespace qev {

// A limit on the size of files (ulimit -f) would end the process by a signal, without a word, in the middle of a
// write. Ignored, it makes the write fail instead, which is then said and undone like one on a full disk. Programs
// started from here inherit it.
void take_file_size_limits_as_errors();

// The toolkit says in English, as it starts, what it finds amiss with the user's folders (no XDG_RUNTIME_DIR, as
// under su or cron), which is nothing to the company nor to its administrator. Whatever else it says still goes to the
// standard error.
void keep_the_toolkits_words_about_folders_out();

}  // namespace qev
