/*
 * Turns the library's name lists and pictures into bytes and back. Lists in memory carry a
 * placeholder at index 0 but lists read from bytes do not, so mergedList puts one in before it
 * compares names and calls listBytes. A stage entry is a picture entry with its spec appended.
 */
#include "library/LibraryStreams.h"

#include "library/LibraryNames.h"
#include "platform/PictureBlob.h"

#include <algorithm>

namespace LibraryStreams {

QByteArray listBytes(bool flag, const QStringList &namesWithPlaceholder) {
    BinaryStream out;
    out.WriteBoolean(flag);
    // The placeholder is not counted: three elements write 2, and a list without even the
    // placeholder writes 0, not -1.
    out.WriteInt32(std::int32_t(std::max<qsizetype>(0, namesWithPlaceholder.size() - 1)));
    for (qsizetype i = 1; i < namesWithPlaceholder.size(); ++i)
        out.WritePString(namesWithPlaceholder[i]);
    return out.data();
}

namespace {
// The list as far as it can be read into `list`; throws StreamError where it is cut or damaged.
void readInto(const QByteArray &bytes, List &list) {
    BinaryStream in(bytes);
    list.flag = in.ReadBoolean();
    // After a false flag nothing more is read, so a count that follows it is ignored.
    if (!list.flag)
        return;
    const std::int32_t count = in.ReadInt32();
    if (count < 0)
        throw StreamError("a negative count of names");
    // Names go straight into the caller's list, so those read before a throw survive for
    // readReadable.
    for (std::int32_t i = 0; i < count; ++i)
        list.names.append(in.ReadPString());
}
} // namespace

List readList(const QByteArray &bytes) {
    List list;
    readInto(bytes, list);
    return list;
}

List readReadable(const QByteArray &bytes) {
    List list;
    try {
        readInto(bytes, list);
    } catch (const StreamError &) {
        // the names before the damage are kept
    }
    return list;
}

std::optional<QByteArray> mergedList(const std::optional<QByteArray> &stored, const QStringList &added,
                                     const QStringList &removed) {
    const List was = stored ? readReadable(*stored) : List{};
    if (added.isEmpty() && !was.flag)
        return std::nullopt;
    QStringList names{QString()}; // the placeholder listBytes leaves out
    auto listed = [&names](const QString &name) { return LibraryNames::indexOf(names, name) > 0; };
    auto goes = [&removed](const QString &name) {
        return std::any_of(removed.begin(), removed.end(),
                           [&](const QString &r) { return LibraryNames::same(r, name); });
    };
    // Stored Amp, Bar, amp with Bar removed and Cab, AMP added gives Amp, Cab: the first spelling
    // stays.
    for (const QString &name : was.names)
        if (!goes(name) && !listed(name))
            names.append(name);
    // `removed` is not consulted here, so a name in both lists ends up listed.
    for (const QString &name : added)
        if (!listed(name))
            names.append(name);
    // Deleting the last name still writes a true flag, with count 0.
    return listBytes(was.flag || !added.isEmpty(), names);
}

std::optional<QByteArray> mergedListIn(const VirtualVolume &store, const QString &list,
                                       const QStringList &added, const QStringList &removed) {
    return mergedList(store.read(list), added, removed);
}

QByteArray pictureEntry(const QByteArray &encodedPicture) {
    BinaryStream out;
    out.WriteInt32(std::int32_t(encodedPicture.size()));
    out.Write(encodedPicture);
    return out.data();
}

QByteArray stageEntry(const QByteArray &encodedPicture, const QString &spec) {
    BinaryStream out(pictureEntry(encodedPicture));
    // The spec must follow the picture bytes, not overwrite them.
    out.setPosition(out.Length());
    out.WritePString(spec);
    return out.data();
}

StageEntry readStageEntry(const QByteArray &bytes) {
    BinaryStream in(bytes);
    StageEntry entry;
    entry.length = in.ReadInt32();
    // The length was only peeked at; readStored needs it again, and leaves the stream where the
    // spec is read.
    in.setPosition(0);
    entry.picture = PictureBlob::readStored(in);
    entry.spec = in.ReadPString();
    return entry;
}

std::optional<Picture> readPictureEntry(const QByteArray &bytes) {
    BinaryStream in(bytes);
    return PictureBlob::readStored(in);
}

} // namespace LibraryStreams
