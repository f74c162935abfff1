/*
 * Checks what BinaryStream puts into its byte array and how its one read/write position moves. The
 * layout cases fix the exact bytes of the encoded values, and the round trip shows that the
 * readers undo the writers when called in the same order. The remaining tests cover the edges:
 * writing in the middle and past the end, moving the position or length out of range, cutting long
 * strings, and reading more than is there, which throws StreamError.
 */
#include "platform/BinaryStream.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *h) {
    return QByteArray::fromHex(h);
}

// One write and the whole content it must leave in a new stream, as hex digits.
struct LayoutCase {
    const char *what;
    std::function<void(BinaryStream &)> write;
    const char *bytes;
};

TEST(BinaryStream, LaysOutFieldsBigEndianExceptTheLittleEndianInt32) {
    // Negative integers are two's complement and doubles are IEEE 754: -2.5 is -1.25 x 2^1, so
    // sign and exponent give c00 and the fraction .25 gives the 4 after it. A PString's leading
    // byte counts UTF-8 bytes, not characters, which is why a lone é has length 02.
    const LayoutCase cases[] = {
        {"Int32 1", [](BinaryStream &s) { s.WriteInt32(1); }, "00000001"},
        {"Int32 -2", [](BinaryStream &s) { s.WriteInt32(-2); }, "fffffffe"},
        {"Int32 0x12345678", [](BinaryStream &s) { s.WriteInt32(0x12345678); }, "12345678"},
        {"Int32LE 1", [](BinaryStream &s) { s.WriteInt32LE(1); }, "01000000"},
        {"Double 1.0", [](BinaryStream &s) { s.WriteDouble(1.0); }, "3ff0000000000000"},
        {"Double -2.5", [](BinaryStream &s) { s.WriteDouble(-2.5); }, "c004000000000000"},
        {"Boolean true", [](BinaryStream &s) { s.WriteBoolean(true); }, "01"},
        {"Boolean false", [](BinaryStream &s) { s.WriteBoolean(false); }, "00"},
        {"PString ab", [](BinaryStream &s) { s.WritePString(QStringLiteral("ab")); }, "026162"},
        {"PString empty", [](BinaryStream &s) { s.WritePString(QString()); }, "00"},
        {"PString é", [](BinaryStream &s) { s.WritePString(QStringLiteral("é")); }, "02c3a9"},
    };
    for (const auto &c : cases) {
        BinaryStream s;
        c.write(s);
        EXPECT_EQ(s.data().toHex(), hex(c.bytes).toHex()) << c.what;
    }
}

TEST(BinaryStream, RoundTripsEveryFieldType) {
    BinaryStream out;
    out.WriteInt32(-123456);
    out.WriteInt32LE(987);
    out.WriteDouble(3.25);
    out.WriteBoolean(true);
    out.WriteByte(200);
    out.WritePString(QStringLiteral("Drum kit ü"));
    out.Write("raw");

    // The bytes carry no type marks, so the reads must follow the order of the writes. Raw bytes
    // have no length either: the reader has to know it wants 3. The end is reached only if all 33
    // bytes are used up, 12 of them by the PString (its length, then 11 for the text).
    BinaryStream in(out.data());
    EXPECT_EQ(in.ReadInt32(), -123456);
    EXPECT_EQ(in.ReadInt32LE(), 987);
    EXPECT_EQ(in.ReadDouble(), 3.25);
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_EQ(in.ReadByte(), 200);
    EXPECT_EQ(in.ReadPString(), QStringLiteral("Drum kit ü"));
    EXPECT_EQ(in.Read(3), QByteArray("raw"));
    EXPECT_TRUE(in.EOF_());
}

TEST(BinaryStream, WritesAtThePositionLikeAFile) {
    BinaryStream s(hex("0011223344556677"));
    s.setPosition(2);
    s.WriteInt32(-1); // overwrites in the middle
    EXPECT_EQ(s.Length(), 8);
    EXPECT_EQ(s.Position(), 6);
    EXPECT_EQ(s.data(), hex("0011ffffffff6677"));
    // From position 6 two bytes replace 66 77 and two are appended, so the length grows from 8 to
    // 10.
    s.WriteInt32(0x01020304); // runs past the end and extends
    EXPECT_EQ(s.data(), hex("0011ffffffff01020304"));

    // The writing rule: write from 0, then cut the length to the position reached.
    s.setPosition(0);
    // Writing one byte leaves the nine old ones behind it; only the cut to the position removes
    // them.
    s.WriteBoolean(true);
    s.setLength(s.Position());
    EXPECT_EQ(s.data(), hex("01"));

    // Growing fills with zero bytes. Positions outside 0 to the length are clamped to the nearer
    // end, and a cut below the position pulls it back to the new end.
    s.setLength(3);
    EXPECT_EQ(s.data(), hex("010000"));
    s.setPosition(99);
    EXPECT_EQ(s.Position(), 3);
    s.setPosition(-5);
    EXPECT_EQ(s.Position(), 0);
    s.setPosition(3);
    s.setLength(1);
    EXPECT_EQ(s.Position(), 1);
}

// The length is a single byte, so 255 is the limit. With 254 letters and an é the text has 256
// bytes; cutting at 255 would split the é, so it is dropped whole and 254 remain.
TEST(BinaryStream, PStringIsCutAtACharacterBoundaryTo255Bytes) {
    const QString a254(254, QLatin1Char('a'));
    const QString a253(253, QLatin1Char('a'));
    struct Case {
        const char *what;
        QString in;
        int bytes;
    } cases[] = {
        {"empty", QString(), 0},
        {"255 ASCII", QString(255, QLatin1Char('x')), 255},
        {"300 ASCII", QString(300, QLatin1Char('x')), 255},
        {"2-byte character across 255", a254 + QStringLiteral("é"), 254},
        {"2-byte character ending at 255", a253 + QStringLiteral("é"), 255},
        {"4-byte character across 255", a253 + QString::fromUtf8("\xF0\x9F\x98\x80"), 253},
        {"3-byte characters only", QString(100, QChar(0x20AC)), 255}, // 85 × €
        {"2-byte characters only", QString(200, QChar(0x00E9)), 254},
    };
    for (const auto &c : cases) {
        BinaryStream s;
        s.WritePString(c.in);
        ASSERT_GE(s.Length(), 1) << c.what;
        // Without the cast a length of 255 would read as -1 where char is signed.
        EXPECT_EQ(std::uint8_t(s.data().at(0)), c.bytes) << c.what;
        EXPECT_EQ(s.Length(), 1 + c.bytes) << c.what;
        s.setPosition(0);
        const QString back = s.ReadPString();
        EXPECT_EQ(c.in.left(back.size()), back) << c.what; // nothing mangled, only cut
        EXPECT_EQ(back.toUtf8().size(), c.bytes) << c.what;
    }
}

TEST(BinaryStream, ReadsPastTheEndThrowAndLeaveThePosition) {
    struct Case {
        const char *what;
        const char *bytes;
        std::function<void(BinaryStream &)> read;
    } cases[] = {
        {"Int32 from 3 bytes", "000000", [](BinaryStream &s) { s.ReadInt32(); }},
        {"Int32LE from 0 bytes", "", [](BinaryStream &s) { s.ReadInt32LE(); }},
        {"Double from 7 bytes", "3ff00000000000", [](BinaryStream &s) { s.ReadDouble(); }},
        {"Boolean from 0 bytes", "", [](BinaryStream &s) { s.ReadBoolean(); }},
        {"Byte from 0 bytes", "", [](BinaryStream &s) { s.ReadByte(); }},
        {"PString without its length", "", [](BinaryStream &s) { s.ReadPString(); }},
        {"PString longer than the stream", "0a616263", [](BinaryStream &s) { s.ReadPString(); }},
        {"Read more than is left", "0102", [](BinaryStream &s) { s.Read(3); }},
        {"Read a negative count", "0102", [](BinaryStream &s) { s.Read(-1); }},
    };
    for (const auto &c : cases) {
        BinaryStream s(hex(c.bytes));
        EXPECT_THROW(c.read(s), StreamError) << c.what;
    }
    // A failed fixed-size read consumes nothing.
    BinaryStream s(hex("000000"));
    EXPECT_THROW(s.ReadInt32(), StreamError);
    EXPECT_EQ(s.Position(), 0);
}

} // namespace
