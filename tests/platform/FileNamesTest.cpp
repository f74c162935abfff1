// File names as bytes: any name the system can hold comes back as the same bytes after
// decoding and encoding, and a UTF-8 name reads as Qt reads it.
#include "platform/FileNames.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A name is shown as the desktop shows it: valid text as it is, a byte that is no UTF-8 as the
// replacement character (where the kept character would show as "?").
TEST(FileNames, ANameShowsItsOddBytesAsTheDesktopDoes) {
    const std::pair<QByteArray, QString> cases[] = {
        {"gig.bnx", QStringLiteral("gig.bnx")},
        {"caf\xC3\xA9 \xF0\x9F\x8E\xB8.bnx", QStringLiteral("caf\u00E9 \U0001F3B8.bnx")},
        {"plot_\xE9t\xE9.bnx", QStringLiteral("plot_\uFFFDt\uFFFD.bnx")},
        {"caf\xE9.bnx", QStringLiteral("caf\uFFFD.bnx")},
    };
    for (const auto &[bytes, shown] : cases)
        EXPECT_EQ(FileNames::display(FileNames::decode(bytes)), shown) << bytes.toStdString();
}

TEST(FileNames, AnyBytesRoundTripAndUtf8ReadsAsQtReadsIt) {
    struct Case {
        const char *what;
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"plain", "gig.bnx", true},
        {"UTF-8 accents and an emoji", "caf\xC3\xA9 \xF0\x9F\x8E\xB8.bnx", true},
        {"Latin-1 bytes", "name_\xFF\xFE_\xE9.bnx", false},
        {"a lone continuation byte", "a\x80z", false},
        {"a sequence cut short at the end", "plot\xE2\x82", false},
        {"an overlong slash",
         "a\xC0\xAF"
         "b",
         false},
        {"an encoded surrogate", "x\xED\xA0\x80y", false},
        {"beyond Unicode", "\xF4\x90\x80\x80", false},
        {"every high byte",
         [] {
             QByteArray all;
             for (int b = 0x80; b <= 0xFF; ++b)
                 all.append(char(b));
             return all;
         }(),
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = FileNames::decode(c.bytes);
        EXPECT_EQ(FileNames::encode(name), c.bytes);
        if (c.utf8)
            EXPECT_EQ(name, QFile::decodeName(c.bytes));
        else
            EXPECT_NE(QFile::encodeName(QFile::decodeName(c.bytes)), c.bytes) << "Qt alone would lose it";
    }
    // A character outside the basic plane whose low half looks like an escaped byte stays itself.
    const QString astral = QString::fromUtf8("\xF0\x90\x82\x80"); // U+10080: surrogates D800 DC80
    EXPECT_EQ(FileNames::encode(astral), astral.toUtf8());
}

} // namespace
