// Reading the store at start-up: every setting, the saved stages, the kept imports and the
// groups, with their menu entries newest first.
#include "LibraryFixture.h"
#include "app/PrefsStore.h"
#include "library/UserLibrary.h"

#include "library/PrefsWrites.h"
#include "program/StartupPrefs.h"

using StartupTest = LibraryFixture;

TEST_F(StartupTest, NoStoreLeavesEveryDefaultAndCreatesNothing) {
    startUp(*app);
    EXPECT_FALSE(PrefsStore::prefs().metric);
    EXPECT_EQ(Plot::current().bandHeight(), 153) << "the plot's own ten lines";
    EXPECT_EQ(PrefsStore::prefs().selectColor, QColor(Qt::black));
    // The name lists keep an empty place at index 0, so a library without stages still holds one
    // empty name.
    EXPECT_EQ(UserLibrary::current().stageNames, QStringList{QString()});
    EXPECT_FALSE(QFile::exists(PrefsStore::path()));
}

TEST_F(StartupTest, SettingsStreams) {
    // name_pos carries a flag and then a string behind its length byte, 5 for "above". The literal
    // is split because a hex escape takes in every hex digit that follows, so \x05 joined to
    // "above" would swallow the a and the b.
    ASSERT_TRUE(PrefsStore::writeAll({{"metrics", bools({true})},
                                      {"concur", bools({true})},
                                      {"sts", bools({true})},
                                      {"name_pos", bools({true}) + QByteArray("\x05"
                                                                              "above")},
                                      {"show", bools({true})},
                                      {"color", PrefsWrites::colorBytes(QColor(0, 0, 255))}}));
    startUp(*app);
    EXPECT_TRUE(PrefsStore::prefs().metric);
    EXPECT_TRUE(app->agreed);
    EXPECT_TRUE(PrefsStore::prefs().scaleToStage);
    EXPECT_TRUE(PrefsStore::prefs().scaleToStageStored);
    EXPECT_TRUE(PrefsStore::prefs().riserShowsDimensions);
    EXPECT_EQ(PrefsStore::prefs().riserLabelPlace, QStringLiteral("above"));
    EXPECT_TRUE(PrefsStore::prefs().storedPlotPrefs.sizeLabelShown);
    EXPECT_EQ(PrefsStore::prefs().selectColor, QColor(0, 0, 255));
}

TEST_F(StartupTest, InputListStyleSetsBandHeightAndStyleWord) {
    // The first flag alone gives a band of 125, the second 130, and the third switches the list
    // off with a band of 0 even when the other two are set. With none set the band is 153 and the
    // style word empty. A stream of only two flags is accepted too.
    struct Case {
        QByteArray inputs;
        int band;
        const char *keepvalue;
        bool listOff;
    } cases[] = {
        {bools({true, false}), 125, "forty8", false},
        {bools({false, true}), 130, "columnar", false},
        {bools({true, true, true}), 0, "no_list", true},
        {bools({false, false, false}), 153, "", false},
    };
    for (const Case &c : cases) {
        StageSession::freshState();
        ASSERT_TRUE(PrefsStore::write("inputs", c.inputs));
        stage();
        // Cleared so that a word left by the case before cannot pass for this one's; the last case
        // expects it empty.
        PrefsStore::prefs().startupListStyle.clear();
        startUp(*app);
        const ProgramPrefs::StoredPlotPrefs &stored = PrefsStore::prefs().storedPlotPrefs;
        EXPECT_EQ(bandHeightFor(stored.listOff, stored.eightLines, stored.subcolumns), c.band) << c.keepvalue;
        EXPECT_EQ(PrefsStore::prefs().startupListStyle, QString::fromLatin1(c.keepvalue));
        EXPECT_EQ(stored.listOff, c.listOff);
        // Reading the store writes no plot: the plot open keeps its own style and band.
        EXPECT_FALSE(Plot::current().listOff || Plot::current().listEightLines ||
                     Plot::current().listSubcolumns);
        EXPECT_EQ(Plot::current().bandHeight(), 153);
    }
}

TEST_F(StartupTest, ColourAsNumbersOrAsACodeString) {
    // A colour is stored either as the bytes colorBytes makes or as text behind its length byte, 8
    // for the eight characters of &cff0000, read as two hex digits each of red, green and blue in
    // either letter case. A text in another form, such as red, gives black.
    struct Case {
        QByteArray bytes;
        QColor expected;
    } cases[] = {
        {PrefsWrites::colorBytes(QColor(255, 0, 0)), QColor(255, 0, 0)},
        {QByteArray("\x08&cff0000"), QColor(255, 0, 0)},
        {QByteArray("\x08&c0000FF"), QColor(0, 0, 255)},
        {QByteArray("\x03red"), QColor(0, 0, 0)},
        {PrefsWrites::colorBytes(QColor(0, 0, 255)).left(6), QColor(Qt::black)}, // cut short: left as it was
    };
    for (const Case &c : cases) {
        // Each case starts from black, so the colour of the one before cannot pass for its own.
        PrefsStore::prefs().selectColor = Qt::black;
        ASSERT_TRUE(PrefsStore::write("color", c.bytes));
        do_prefs(*app);
        EXPECT_EQ(PrefsStore::prefs().selectColor, c.expected) << c.bytes.toHex().toStdString();
    }
}

TEST_F(StartupTest, SavedStagesImportsAndGroupsWithTheirMenus) {
    // The stages differ in width, 40 and 50, so the check on index 2 below shows that Hall's
    // picture landed beside Hall's name.
    const Picture club = solid(40, 30), hall = solid(50, 30, Qt::darkGreen);
    const Picture amp = solid(20, 10, Qt::white);
    // A list stream holds only names, oldest first; the contents of a stage or import are in a
    // stream called by its name.
    ASSERT_TRUE(PrefsStore::writeAll({
        {"stagefile", LibraryStreams::listBytes(true, {QString(), "Club", "Hall", "Arena"})},
        {"Club", LibraryStreams::stageEntry(PictureBlob::encode(club), "20+10")},
        {"Hall", LibraryStreams::stageEntry(PictureBlob::encode(hall), "30+12")},
        // "Arena" has no stream of its own: it keeps an empty place.
        {"importfile", LibraryStreams::listBytes(true, {QString(), "Amp", "Broken"})},
        {"Amp", entry(amp)},
        {"Broken", LibraryStreams::pictureEntry("not a picture")},
        {"groupfile", LibraryStreams::listBytes(true, {QString(), "A", "B"})},
    }));
    stage();
    startUp(*app);
    EXPECT_TRUE(UserLibrary::current().hasFloors);
    EXPECT_EQ(UserLibrary::current().stageCount, 3);
    EXPECT_EQ(UserLibrary::current().stageNames, (QStringList{QString(), "Club", "Hall", "Arena"}));
    // Specs and pictures run parallel to the names, so Arena must take up a place in both;
    // skipping it would shift whatever came after.
    EXPECT_EQ(UserLibrary::current().stageSpecs, (QStringList{QString(), "20+10", "30+12", QString()}));
    ASSERT_EQ(UserLibrary::current().stagePictures.size(), 4u);
    EXPECT_EQ(UserLibrary::current().stagePictures[2].width(), 50);
    EXPECT_TRUE(UserLibrary::current().stagePictures[3].isNull());
    EXPECT_EQ(UserLibrary::current().stageLengths.size(), 4u);
    EXPECT_EQ(LibraryMenus::captions(Entry::StageGet), (QStringList{"Arena", "Hall", "Club"}));
    EXPECT_EQ(LibraryMenus::captions(Entry::StageDelete), (QStringList{"Arena", "Hall", "Club"}));

    EXPECT_TRUE(UserLibrary::current().hasImports);
    EXPECT_EQ(UserLibrary::current().importCount, 2);
    EXPECT_EQ(UserLibrary::current().importNames, (QStringList{QString(), "Amp", "Broken"}));
    EXPECT_EQ(app->impname, UserLibrary::current().importNames);
    ASSERT_EQ(app->imports.size(), 3u);
    EXPECT_EQ(app->imports[1].Transparent(), 1);
    EXPECT_TRUE(app->imports[2].isNull()); // kept in step with its name
    EXPECT_EQ(LibraryMenus::captions(Entry::Import), (QStringList{"Broken", "Amp"}));

    // A and B have no streams of their own, yet the menus list them: at start-up the names are
    // enough.
    EXPECT_TRUE(UserLibrary::current().hasGroups);
    EXPECT_EQ(UserLibrary::current().groupNames, (QStringList{QString(), "A", "B"}));
    EXPECT_EQ(LibraryMenus::captions(Entry::Group), (QStringList{"B", "A"}));
    EXPECT_EQ(LibraryMenus::captions(Entry::GroupDelete), (QStringList{"B", "A"}));
    // The fixed items stay below the entries.
    MenuItem *groups = LibraryMenus::menu(Entry::Group);
    // Two groups and four fixed items make 6, so the last is Item(5).
    EXPECT_EQ(groups->Count(), 6);
    EXPECT_EQ(groups->Item(5)->shownText(), QStringLiteral("Save Group..."));
}

TEST_F(StartupTest, ListsWithAFalseFlagOrCutShortGiveNoEntries) {
    // The length 9 is given because the bytes begin with zeros, where a plain C string would end.
    // The first is the false flag, which rules out the list although it names Zed. The group list
    // has a true flag but stops after six bytes.
    ASSERT_TRUE(
        PrefsStore::writeAll({{"stagefile", QByteArray("\x00\x00\x00\x00\x01\x03Zed", 9)},
                              {"groupfile", LibraryStreams::listBytes(true, {QString(), "A"}).left(6)}}));
    stage();
    startUp(*app);
    EXPECT_FALSE(UserLibrary::current().hasFloors);
    EXPECT_TRUE(LibraryMenus::captions(Entry::StageGet).isEmpty());
    EXPECT_TRUE(LibraryMenus::captions(Entry::Group).isEmpty());
}

TEST_F(StartupTest, TheStageWindowGetsItsShareWhenItOpensLater) {
    // This stage list has a true flag and only the empty place: it names no stage, yet hasFloors
    // must come out true.
    ASSERT_TRUE(PrefsStore::writeAll(
        {{"inputs", bools({true, false})}, {"stagefile", LibraryStreams::listBytes(true, {QString()})}}));
    startUp(*app);
    EXPECT_EQ(StageWindow::existing(), nullptr); // reading opens no window
    stage();
    // startUp ran with no window to act on, so this call has to come after stage() has opened one.
    applyStartupPrefs();
    EXPECT_EQ(PrefsStore::prefs().startupListStyle, QStringLiteral("forty8"));
    EXPECT_TRUE(UserLibrary::current().hasFloors);
}
