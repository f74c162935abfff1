#pragma once
// The stored form of a picture: PNG bytes. In a stream a stored picture is its Int32
// byte length followed by those bytes; length 0 means no picture. Decoding refuses
// anything but PNG and any picture larger than maxSide pixels a side, so a hostile
// file cannot make us allocate without bound.
#include "platform/BinaryStream.h"
#include "platform/Picture.h"

#include <QByteArray>
#include <QSet>
#include <QSize>
#include <QString>
#include <optional>

namespace PictureBlob {

constexpr int maxSide = 8192;

// The most pixels the pictures of one plot may hold once decoded, each distinct picture
// counted once: some seven full-screen stage floors on a 4K screen, far more than any real
// plot holds, and at 4 bytes a pixel a quarter of a gigabyte at most. Opening a document,
// pasting and importing a picture all keep to it.
constexpr qint64 kPlotPixelBudget = 64LL * 1024 * 1024;

// The budget in the words of a message: "64 million pixels".
QString budgetInWords();

// Pixels of distinct pictures counted against kPlotPixelBudget.
class PixelBudget {
  public:
    // Counts `pixels` for the picture known by `key` unless that key was counted before.
    // False, counting nothing, when they would take the total beyond the budget.
    bool admit(qint64 key, qint64 pixels);
    bool admit(const Picture &picture);
    // Counts a picture that is there already (unless counted before), whatever the total.
    void add(const Picture &picture);
    qint64 used() const { return used_; }

  private:
    qint64 used_ = 0;
    QSet<qint64> keys_;
};

// The width and height a PNG's header gives, or nothing when the bytes are no PNG.
std::optional<QSize> pngSize(const QByteArray &bytes);

// PNG bytes of the picture's pixels; empty for a null picture.
QByteArray encode(const Picture &picture);

// The picture the bytes hold (Transparent 0), or nothing when they are not a PNG
// within the size limit or do not decode. `error` receives the reason.
std::optional<Picture> decode(const QByteArray &bytes, QString *error = nullptr);

// Writes Int32 length + PNG bytes (0 and nothing else for a null picture).
void writeStored(BinaryStream &stream, const Picture &picture);

// Reads a stored picture. Throws StreamError when the length is negative or more than
// the bytes left; gives nothing for length 0 or bytes that do not decode (the bytes are
// consumed either way, so the fields after it still line up).
std::optional<Picture> readStored(BinaryStream &stream);

} // namespace PictureBlob
