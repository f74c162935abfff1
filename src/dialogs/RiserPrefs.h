#pragma once
// The riser dialog's one stored setting, the stream "name_pos": a Boolean (Show Dimensions)
// and the label position word, "above" or "below".
#include <QByteArray>
#include <QString>
#include <optional>

namespace RiserPrefs {
struct NamePos {
    bool showDimensions = false;
    QString position;
};
QByteArray encodeNamePos(bool showDimensions, const QString &position);
// Nothing when the bytes are truncated.
std::optional<NamePos> decodeNamePos(const QByteArray &bytes);
// Writes the stream into the preferences store; false when the store could not be had.
bool writeNamePos(bool showDimensions, const QString &position);
// The stored stream, when there is one.
std::optional<NamePos> readNamePos();
} // namespace RiserPrefs
