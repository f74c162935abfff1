/*
 * Packs a flag and a word into one byte stream and keeps it in the preferences store under one
 * key. On reading, a missing stream and one that fails to decode both come back as nothing.
 */
#include "dialogs/RiserPrefs.h"

#include "app/PrefsStore.h"
#include "platform/BinaryStream.h"

namespace {
const QString kStream = QStringLiteral("name_pos");
}

QByteArray RiserPrefs::encodeNamePos(bool showDimensions, const QString &position) {
    BinaryStream out;
    out.WriteBoolean(showDimensions);
    out.WritePString(position);
    return out.data();
}

std::optional<RiserPrefs::NamePos> RiserPrefs::decodeNamePos(const QByteArray &bytes) {
    try {
        BinaryStream in(bytes);
        NamePos n;
        // The reads must keep the order of the writes in encodeNamePos, since no tags mark the
        // fields.
        n.showDimensions = in.ReadBoolean();
        n.position = in.ReadPString();
        return n;
    } catch (const StreamError &) {
        return std::nullopt;
    }
}

bool RiserPrefs::writeNamePos(bool showDimensions, const QString &position) {
    return PrefsStore::write(kStream, encodeNamePos(showDimensions, position));
}

std::optional<RiserPrefs::NamePos> RiserPrefs::readNamePos() {
    const std::optional<QByteArray> bytes = PrefsStore::read(kStream);
    if (!bytes)
        return std::nullopt;
    return decodeNamePos(*bytes);
}
