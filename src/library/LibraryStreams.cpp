#include "library/LibraryStreams.h"

#include "platform/PictureBlob.h"

namespace LibraryStreams {

QByteArray listBytes(bool flag, const QStringList &namesWithPlaceholder) {
    BinaryStream out;
    out.WriteBoolean(flag);
    out.WriteInt32(std::int32_t(std::max<qsizetype>(0, namesWithPlaceholder.size() - 1)));
    for (qsizetype i = 1; i < namesWithPlaceholder.size(); ++i)
        out.WritePString(namesWithPlaceholder[i]);
    return out.data();
}

List readList(const QByteArray &bytes) {
    BinaryStream in(bytes);
    List list;
    list.flag = in.ReadBoolean();
    if (!list.flag)
        return list;
    const std::int32_t count = in.ReadInt32();
    if (count < 0)
        throw StreamError("a negative count of names");
    for (std::int32_t i = 0; i < count; ++i)
        list.names.append(in.ReadPString());
    return list;
}

List readListOrNone(const QByteArray &bytes) {
    try {
        return readList(bytes);
    } catch (const StreamError &) {
        return {};
    }
}

std::optional<QByteArray> rewriteList(const QByteArray &stored, const QStringList &namesWithPlaceholder,
                                      bool onlyWhenFlagged) {
    const bool flag = !stored.isEmpty() && stored.at(0) != 0;
    if (onlyWhenFlagged && !flag)
        return std::nullopt;
    QByteArray bytes = listBytes(true, namesWithPlaceholder);
    bytes[0] = stored.isEmpty() ? char(0) : stored.at(0);
    return bytes;
}

QByteArray pictureEntry(const QByteArray &encodedPicture) {
    BinaryStream out;
    out.WriteInt32(std::int32_t(encodedPicture.size()));
    out.Write(encodedPicture);
    return out.data();
}

QByteArray stageEntry(const QByteArray &encodedPicture, const QString &spec) {
    BinaryStream out(pictureEntry(encodedPicture));
    out.setPosition(out.Length());
    out.WritePString(spec);
    return out.data();
}

StageEntry readStageEntry(const QByteArray &bytes) {
    BinaryStream in(bytes);
    StageEntry entry;
    entry.length = in.ReadInt32();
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
