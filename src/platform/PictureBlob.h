#pragma once
// The stored form of a picture: PNG bytes. In a stream a stored picture is its Int32
// byte length followed by those bytes; length 0 means no picture. Decoding refuses
// anything but PNG and any picture larger than maxSide pixels a side, so a hostile
// file cannot make us allocate without bound.
#include "platform/BinaryStream.h"
#include "platform/Picture.h"

#include <QByteArray>
#include <optional>

namespace PictureBlob {

constexpr int maxSide = 8192;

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
