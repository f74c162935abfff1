// Reading the picture table, and the synthesised sound.
#include "core_sound.h"
#include "core_table.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace art;

// The header is found by column name after the "#" line, and the two rows differ in their endings:
// the first ends in a bare line feed, the second in CR LF.
TEST(Table, ReadsRowsAfterCommentAndHeader) {
    const QByteArray tsv =
        "# made from the catalogue\n"
        "file\tkind\titem_label\tview\trole\tcategory\tmenu_caption\tnote\n"
        "keyboardist.png\ttransparent\tKeyboardist|StandingKeyboardist\tfront\titem\tperson\tMore\t\n"
        "Straight_VocalR .png\ttransparent\tStraight_Vocal\tR\titem\tmicrophone/stand\t\t\r\n";
    const TableResult r = parseTable(tsv);
    ASSERT_TRUE(r.error.isEmpty()) << qPrintable(r.error);
    ASSERT_EQ(r.items.size(), 2u);
    // The label cell holds "Keyboardist|StandingKeyboardist"; the item takes the part before the
    // bar.
    EXPECT_EQ(r.items[0].label, QStringLiteral("Keyboardist"));
    EXPECT_EQ(r.items[0].category, QStringLiteral("person"));
    EXPECT_EQ(r.items[1].file, QStringLiteral("Straight_VocalR .png")); // the blank is part of the name
    EXPECT_EQ(r.items[1].view, QStringLiteral("R"));
}

// Each case must come back with an error text: no bytes at all, a header lacking needed columns,
// and file names holding a path. A picture name has to be a plain name, so both "../x.png" and
// "d/x.png" are refused.
TEST(Table, RefusesBadTables) {
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"missing column", "file\tkind\n a.png\topaque\n"},
        {"path in name",
         "file\tkind\titem_label\tview\trole\tcategory\n../x.png\topaque\tX\tfront\titem\tperson\n"},
        {"sub-folder",
         "file\tkind\titem_label\tview\trole\tcategory\nd/x.png\topaque\tX\tfront\titem\tperson\n"},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(parseTable(c.bytes).error.isEmpty()) << c.name;
    EXPECT_FALSE(readTable(QStringLiteral("/nonexistent/catalogue.tsv")).error.isEmpty());
}

TEST(Sound, TuningUpIsAShortSoftPcmWave) {
    const QByteArray wav = tuningUpWav();
    // Fatal, because the checks below read header fields at fixed offsets and need those 44 bytes.
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    const char *d = wav.constData();
    // The RIFF size counts what follows it, so it is the file size less the 8 bytes of tag and
    // size.
    EXPECT_EQ(qFromLittleEndian<quint32>(d + 4), quint32(wav.size() - 8));
    EXPECT_EQ(qFromLittleEndian<quint16>(d + 20), 1); // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(d + 34), 16);
    const quint32 dataBytes = qFromLittleEndian<quint32>(d + 40);
    EXPECT_EQ(dataBytes, quint32(wav.size() - 44));
    // Two bytes a sample in one channel: 44100 data bytes at a rate of 22050 would give 1.0
    // second.
    const double seconds = dataBytes / 2.0 / qFromLittleEndian<quint32>(d + 24);
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(seconds, 3.0);
    int peak = 0;
    for (quint32 i = 0; i < dataBytes; i += 2)
        peak = qMax(peak, qAbs(int(qFromLittleEndian<qint16>(d + 44 + i))));
    EXPECT_GT(peak, 2000);      // audible
    EXPECT_LT(peak, 32767 / 2); // soft, and never clipped
}
