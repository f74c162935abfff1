/*
 * Encodes settings as the bytes of their named streams and hands them to the preferences store;
 * the two writes that may set a damaged store aside then have the user told of it.
 */
#include "library/PrefsWrites.h"

#include "app/PrefsStore.h"
#include "library/PrefsMessages.h"
#include "platform/BinaryStream.h"

namespace {
QByteArray booleans(std::initializer_list<bool> values) {
    BinaryStream out;
    for (bool v : values)
        out.WriteBoolean(v);
    return out.data();
}
} // namespace

bool PrefsWrites::writeConcur(bool agreed) {
    // Accepting the licence is a choice the user makes, so a damaged store is set aside for it.
    const bool written = PrefsStore::write(QStringLiteral("concur"), booleans({agreed}), true);
    // Called whether or not the write succeeded, and after it, since the write is what sets the
    // store aside.
    PrefsMessages::tellSetAside();
    return written;
}

QByteArray PrefsWrites::colorBytes(const QColor &c) {
    // QRgb packs a colour as 0xAARRGGBB, so 0xFFFF8000 gives 255, 128 and 0 below; the masks drop
    // the alpha, which is not stored.
    const QRgb v = c.rgb();
    BinaryStream out;
    out.WriteInt32(std::int32_t((v >> 16) & 255));
    out.WriteInt32(std::int32_t((v >> 8) & 255));
    out.WriteInt32(std::int32_t(v & 255));
    return out.data();
}

bool PrefsWrites::writeSettings(bool metric, bool scaleToStage, bool eightLines, bool useSubcolumns,
                                bool listOff, const QColor &selectColor) {
    const bool written =
        PrefsStore::writeAll({{QStringLiteral("metrics"), booleans({metric})},
                              {QStringLiteral("sts"), booleans({scaleToStage})},
                              {QStringLiteral("inputs"), booleans({eightLines, useSubcolumns, listOff})},
                              {QStringLiteral("color"), colorBytes(selectColor)}},
                             {}, true);
    PrefsMessages::tellSetAside();
    return written;
}

bool PrefsWrites::writeSts(bool scaleToStage) {
    return PrefsStore::write(QStringLiteral("sts"), booleans({scaleToStage}));
}
