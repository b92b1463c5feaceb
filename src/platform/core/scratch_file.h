// Bytes set aside on the disk while what holds them would not fit in memory: a recording's pages, a result's rows, an
// outside file's records. They are appended, and read back by where they stand; the file goes with the object.
#pragma once

#include <memory>

#include <QByteArray>

#include "platform/core/text.h"

class QTemporaryFile;

namespace qev {

class ScratchFile {
public:
    // What the user is told when the temporary folder cannot take the bytes, or give them back; by default, that the
    // disk may be full.
    ScratchFile();
    ScratchFile(Text cannot_write, Text cannot_read);
    ScratchFile(ScratchFile&&) noexcept;
    ScratchFile& operator=(ScratchFile&&) noexcept;
    ~ScratchFile();

    // Answers where they stand.
    qint64 append(QByteArrayView bytes);
    QByteArray read(qint64 at, qint64 count) const;
    qint64 size() const { return size_; }

private:
    Text cannot_write_, cannot_read_;
    std::unique_ptr<QTemporaryFile> file_;  // made with the first bytes
    qint64 size_ = 0;
};

}  // namespace qev
