// Documents on disk: refusing what is not a readable document, the hostile corpus, and
// saves that either complete or leave the file exactly as it was.
#include "PlotFixtures.h"
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace DocTest;

namespace {

QString corpus(const char *name) { return QStringLiteral(BL_TEST_DATA_DIR "/document/") + QLatin1String(name); }

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DocumentFile, RefusesWhatIsNotAReadableDocumentNamingTheFile) {
    const char *refused[] = {"not_a_document.bnx", "empty_file.bnx", "foreign_sqlite.bnx", "preferences_store.bnx",
                             "no_thedata.bnx", "missing_file.bnx"};
    for (const char *name : refused) {
        try {
            Doc::openDocument(corpus(name));
            ADD_FAILURE() << name << " was opened";
        } catch (const Doc::DocumentError &e) {
            EXPECT_EQ(e.kind(), Doc::DocumentError::Kind::Open);
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(name))) << e.message().toStdString();
        }
    }
}

TEST(DocumentFile, DamagedDocumentsOpenPartlyAndSayWhichStreams) {
    const std::pair<const char *, const char *> cases[] = {{"truncated_thedata.bnx", "thedata"},
                                                           {"huge_counts.bnx", "thedata"},
                                                           {"negative_lengths.bnx", "thedata"},
                                                           {"corrupt_png.bnx", "thedata"},
                                                           {"oversized_png.bnx", "thedata"}};
    for (const auto &[name, stream] : cases) {
        const Doc::OpenedDocument doc = Doc::openDocument(corpus(name));
        ASSERT_FALSE(doc.read.damaged.isEmpty()) << name;
        EXPECT_EQ(doc.read.damaged.first(), QString::fromLatin1(stream)) << name;
        EXPECT_LE(doc.read.plot.items.size(), 1u) << name;
    }
    const Doc::OpenedDocument png = Doc::openDocument(corpus("corrupt_png.bnx"));
    ASSERT_EQ(png.read.plot.items.size(), 1u);
    EXPECT_TRUE(png.read.plot.items[0].pictureLost);
    EXPECT_EQ(png.read.plot.items[0].nom, QStringLiteral("Amp"));
    EXPECT_EQ(png.read.plot.items[0].left, 10);
}

TEST(DocumentFile, NewDocumentRoundTripsAndResavingLeavesNoStaleBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.bnx"));
    Doc::PlotModel plot = fullPlot();
    {
        VirtualVolume v = Doc::saveAsNew(path, Doc::writeStreams(plot));
        EXPECT_EQ(v.names().join(' '), QStringLiteral("theversion belated thedata is_note rotator thelock thedata1 "
                                                      "thedata2 gridfile show th_list thestage listheight"));
    }
    Doc::OpenedDocument doc = Doc::openDocument(path);
    expectSamePlot(plot, doc.read.plot);
    // Delete two items and the labels, then save into the open document.
    plot.items.resize(1);
    plot.thelist.clear();
    Doc::saveInto(doc.volume, Doc::writeStreams(plot));
    EXPECT_EQ(doc.volume.read(QStringLiteral("thelock"))->size(), 28);
    EXPECT_EQ(doc.volume.read(QStringLiteral("rotator"))->size(), 10);
    EXPECT_EQ(doc.volume.read(QStringLiteral("belated"))->size(), 1);
    EXPECT_TRUE(doc.volume.read(QStringLiteral("th_list"))->isEmpty());
    const Doc::OpenedDocument again = Doc::openDocument(path);
    expectSamePlot(plot, again.read.plot);
    EXPECT_TRUE(again.read.damaged.isEmpty());
}

TEST(DocumentFile, ASaveInterruptedAtAnyStreamLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.bnx"));
    const Doc::PlotModel before = fullPlot();
    Doc::saveAsNew(path, Doc::writeStreams(before));
    const QByteArray onDisk = fileBytes(path);
    Doc::PlotModel after = before;
    after.items.pop_back();
    after.name = QStringLiteral("changed");
    const StreamList streams = Doc::writeStreams(after);
    for (int n = 0; n < int(streams.size()); ++n) {
        {
            VirtualVolume v = VirtualVolume::open(path, VirtualVolume::Kind::Document);
            VirtualVolume::failAfterForTesting(n);
            EXPECT_THROW(Doc::saveInto(v, streams), Doc::DocumentError) << n;
        }
        EXPECT_EQ(fileBytes(path), onDisk) << "interrupted after " << n << " streams";
        // Save As over the same file, interrupted: the target is untouched and no
        // temporary file is left behind.
        VirtualVolume::failAfterForTesting(n);
        EXPECT_THROW(Doc::saveAsNew(path, streams), Doc::DocumentError);
        EXPECT_EQ(fileBytes(path), onDisk);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    VirtualVolume::failAfterForTesting(-1);
}

TEST(DocumentFile, AFileThatCannotBeCreatedIsACreateError) {
    try {
        Doc::saveAsNew(QStringLiteral("/nonexistent-folder/plot.bnx"), Doc::writeStreams(Doc::PlotModel()));
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const Doc::DocumentError &e) {
        EXPECT_EQ(e.kind(), Doc::DocumentError::Kind::Create);
    }
}

TEST(DocumentFile, ExtensionsAndSuggestedNames) {
    EXPECT_EQ(Doc::withDocumentExtension(QStringLiteral("/a/Gig")), QStringLiteral("/a/Gig.bnx"));
    EXPECT_EQ(Doc::withDocumentExtension(QStringLiteral("/a/Gig.STG")), QStringLiteral("/a/Gig.STG"));
    EXPECT_EQ(Doc::withDocumentExtension(QStringLiteral("/a/Gig.png")), QStringLiteral("/a/Gig.png.bnx"));
    struct Case {
        bool saved;
        const char *file, *plot, *expected;
    };
    const Case cases[] = {{false, "x.bnx", "", "Untitled.bnx"},  {false, "", "  Gig ", "Gig .bnx"},
                          {true, " Plan.kvq", "Gig", "Plan.kvq"}, {true, "", "  Gig", "Gig"},
                          {true, "", "", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(Doc::suggestedFileName(c.saved, QString::fromUtf8(c.file), QString::fromUtf8(c.plot)),
                  QString::fromUtf8(c.expected));
}
