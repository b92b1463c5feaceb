/*
 * Keeps appended bytes in a temporary file and gives them back by position, with size_ as the end
 * of what was written whole.
 */
#include "platform/core/scratch_file.h"

#include <QTemporaryFile>

#include "platform/core/failure.h"

namespace qev {

ScratchFile::ScratchFile()
    : ScratchFile{"No se pudo usar un archivo temporal. Verifique el espacio en el disco.",
                  "No se pudo usar un archivo temporal. Verifique el espacio en el disco."} {}
ScratchFile::ScratchFile(Text cannot_write, Text cannot_read)
    : cannot_write_{std::move(cannot_write)}, cannot_read_{std::move(cannot_read)} {}
// Defaulted here, where QTemporaryFile is a complete type; the header only declares it.
ScratchFile::ScratchFile(ScratchFile&&) noexcept = default;
ScratchFile& ScratchFile::operator=(ScratchFile&&) noexcept = default;
ScratchFile::~ScratchFile() = default;

qint64 ScratchFile::append(QByteArrayView bytes) {
    if (!file_) {
        file_ = std::make_unique<QTemporaryFile>();
        require(file_->open(), cannot_write_);
    }
    // Appending 10 bytes and then 5 answers 0 and 10. size_ grows only after a full write, so a
    // failed one is written over by the next.
    const qint64 at = size_;
    require(file_->seek(at) && file_->write(bytes.data(), bytes.size()) == bytes.size() && file_->flush(),
            cannot_write_);
    size_ += bytes.size();
    return at;
}

QByteArray ScratchFile::read(qint64 at, qint64 count) const {
    // With 15 bytes held, read(10, 5) succeeds and read(10, 6) is refused.
    const QByteArray bytes = file_ && at + count <= size_ && file_->seek(at) ? file_->read(count) : QByteArray{};
    require(bytes.size() == count, cannot_read_);
    return bytes;
}

}  // namespace qev
