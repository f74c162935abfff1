#pragma once
// The byte layouts of the user library's streams in the preferences store: the list
// streams ("stagefile", "importfile", "groupfile": a Boolean, an Int32 count, that many
// PStrings) and the entry streams (a stored picture, and for a stage floor its spec).
// Pure functions over bytes; reading throws StreamError on a stream shorter than its layout.
#include "platform/BinaryStream.h"
#include "platform/Picture.h"
#include "platform/VirtualVolume.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

namespace LibraryStreams {

struct List {
    bool flag = false; // the leading Boolean (the library has held entries of this kind)
    QStringList names; // the names, oldest first (no placeholder)
};

// A list stream; `names` holds the placeholder at index 0, which is not written.
QByteArray listBytes(bool flag, const QStringList &namesWithPlaceholder);
// Reads the leading Boolean and, when it is true, the count and exactly that many names.
List readList(const QByteArray &bytes);
// The same, where a list cut short or damaged gives the names read before the damage.
List readReadable(const QByteArray &bytes);
// The list stream to store when the store holds `stored` now (nothing: no list yet): every
// name it lists (as far as it can be read), but those in `removed` (the user deleted them),
// then those of `added` it does not list yet. What another program listed meanwhile stays:
// an entry leaves the list only by the user's Delete. The leading Boolean stays as stored,
// true once a name is added. Nothing (leave the stream alone) when nothing is added and the
// stored Boolean is false or there is no list.
std::optional<QByteArray> mergedList(const std::optional<QByteArray> &stored, const QStringList &added,
                                     const QStringList &removed = {});
// The same for the list stream `list` as `store` holds it now (inside a VirtualVolume::update).
std::optional<QByteArray> mergedListIn(const VirtualVolume &store, const QString &list,
                                       const QStringList &added, const QStringList &removed = {});

// One stored picture (Int32 length, PNG bytes); a stage floor's stream adds its spec.
QByteArray pictureEntry(const QByteArray &encodedPicture);
QByteArray stageEntry(const QByteArray &encodedPicture, const QString &spec);

struct StageEntry {
    std::int32_t length = 0;
    std::optional<Picture> picture;
    QString spec;
};
StageEntry readStageEntry(const QByteArray &bytes);
// The picture of an import or group stream; nothing when it does not decode.
std::optional<Picture> readPictureEntry(const QByteArray &bytes);

} // namespace LibraryStreams
