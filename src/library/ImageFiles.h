#pragma once
// Image files chosen by the user as imports and stage floors: the "image files" type and
// reading one into a picture, with a clear reason when it cannot be read.
#include "platform/Picture.h"

#include <QString>
#include <optional>

namespace ImageFiles {
// The open dialog's filter of the "image files" type.
QString filter();
// The file's name up to its first "." (the whole name when it has none).
QString importName(const QString &path);
// The picture in the file, flattened onto white (a picture holds opaque pixels), or nothing
// with `error` set: unreadable, not a picture Qt can decode, or too large to keep.
std::optional<Picture> read(const QString &path, QString *error);
// The message the user gets for a file that could not be read.
QString failureMessage(const QString &path, const QString &error);
} // namespace ImageFiles
