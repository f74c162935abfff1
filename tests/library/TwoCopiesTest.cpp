// Two copies of the program on one preferences store. The other copy is this test program run
// again as a process of its own (AnotherCopy below), driving its own App through the same
// windows; where the moment between two steps matters, the other copy's write is made through a
// second handle on the store.
#include "LibraryFixture.h"
#include "app/Document.h"
#include "dialogs/GroupSaveSheet.h"
#include "dialogs/ImportDeleteDialog.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "library/Library.h"
#include "library/SaveInLibrary.h"
#include "library/UserLibrary.h"

#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>

namespace {

const char *const kRole = "BL_ANOTHER_COPY"; // what the other copy does: "save:NAME" or "delete:NAME"
const char *const kConfig = "BL_ANOTHER_COPY_CONFIG"; // the configuration folder both copies use

QStringList listed(const char *list) {
    const auto bytes = PrefsStore::read(QString::fromLatin1(list));
    return bytes ? LibraryStreams::readList(*bytes).names : QStringList();
}

// Opens the menu bar's top menu that holds the menu of `kind`, as a click on it does, and
// closes it again.
void openTopMenuOf(LibraryMenus::Entry kind) {
    MenuItem *item = LibraryMenus::menu(kind);
    ASSERT_TRUE(item);
    while (item->Parent())
        item = item->Parent();
    ASSERT_TRUE(item->menu());
    item->menu()->popup(QPoint(0, 0));
    QApplication::processEvents();
    item->menu()->hide();
    QApplication::processEvents();
}

} // namespace

// Copy B: started by the tests below with kRole set; skipped in an ordinary run.
class AnotherCopy : public LibraryFixture {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty(kRole))
            GTEST_SKIP() << "run by the two-copies tests as the other copy";
        // The store both copies share, never cleared here.
        qputenv("XDG_CONFIG_HOME", qgetenv(kConfig));
        PrefsStore::resetForTesting();
        StageSession::freshState();
        app = Program::create_app();
        installInsertCommands(Document::open());
    }
    void TearDown() override {
        if (!app)
            return;
        // The shared store stays for the copy that started this one.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        LibraryFixture::TearDown();
    }
};

TEST_F(AnotherCopy, Acts) {
    stage();
    startUp(*app);
    ScriptedDialogs dialogs;
    const QString role = qEnvironmentVariable(kRole);
    const QString name = role.section(QLatin1Char(':'), 1);
    if (role.startsWith(QLatin1String("save:"))) {
        saveGroupThroughSheet(name, {selectedItem(100), selectedItem(200)});
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('\n').toStdString();
        EXPECT_TRUE(listed("groupfile").contains(name));
    } else {
        const QStringList entries = LibraryMenus::captions(Entry::GroupDelete);
        const int at = int(entries.indexOf(name));
        ASSERT_GE(at, 0) << entries.join(',').toStdString();
        CommandDispatch::choose(LibraryMenus::menu(Entry::GroupDelete)->Item(at));
        ImportDeleteDialog *ask = window<ImportDeleteDialog>();
        ASSERT_TRUE(ask);
        ask->acceptButton->click();
        QApplication::processEvents();
        EXPECT_FALSE(listed("groupfile").contains(name));
    }
}

class TwoCopies : public LibraryFixture {
  protected:
    // Runs copy B to its end on this test's store: "save:NAME" saves a group of two items
    // through Groups > Save Group..., "delete:NAME" deletes one through Groups > Delete.
    static void otherCopy(const QString &role) {
        QProcess b;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kRole), role);
        env.insert(QString::fromLatin1(kConfig), qEnvironmentVariable("XDG_CONFIG_HOME"));
        b.setProcessEnvironment(env);
        b.setProcessChannelMode(QProcess::MergedChannels);
        b.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=AnotherCopy.Acts")});
        ASSERT_TRUE(b.waitForFinished(60000)) << role.toStdString();
        const QByteArray out = b.readAll();
        ASSERT_TRUE(b.exitStatus() == QProcess::NormalExit && b.exitCode() == 0) << out.toStdString();
        ASSERT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
    }
    // Stage > Create, 30 x 20: the "Save Stage" sheet.
    StageSaveSheet *createStage() {
        trigger("StageCreate");
        StageAlignSheet *align = window<StageAlignSheet>();
        EXPECT_TRUE(align);
        if (!align)
            return nullptr;
        align->acceptButton->click();
        QApplication::processEvents();
        StageSizeSheet *size = window<StageSizeSheet>();
        EXPECT_TRUE(size);
        if (!size)
            return nullptr;
        size->widthField->setText(QStringLiteral("30"));
        size->depthField->setText(QStringLiteral("20"));
        size->acceptButton->click();
        QApplication::processEvents();
        return window<StageSaveSheet>();
    }
};

// B saves the group "Beta" after A started; A's floor saved as "Beta" is refused with a word,
// and B's group is what the store keeps.
TEST_F(TwoCopies, ANameAnotherCopyTookIsRefusedAndItsEntryKept) {
    stage();
    startUp(*app);
    otherCopy(QStringLiteral("save:Beta"));
    const QByteArray groupBeta = stream("Beta");
    ASSERT_TRUE(LibraryStreams::readPictureEntry(groupBeta));

    ScriptedDialogs dialogs;
    StageSaveSheet *sheet = createStage();
    ASSERT_TRUE(sheet);
    sheet->nameField->setText(QStringLiteral("Beta"));
    sheet->acceptButton->click();
    QApplication::processEvents();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0], LibraryNames::takenRefusal());
    EXPECT_TRUE(sheet->isVisible()) << "another name can be given";
    EXPECT_EQ(stream("Beta"), groupBeta);
    EXPECT_EQ(listed("groupfile"), QStringList{"Beta"});
    EXPECT_TRUE(listed("stagefile").isEmpty());
    EXPECT_TRUE(LibraryMenus::captions(Entry::StageGet).isEmpty());
    EXPECT_EQ(LibraryMenus::captions(Entry::Group), QStringList{"Beta"}) << "A knows the group now";

    sheet->nameField->setText(QStringLiteral("Hall"));
    sheet->acceptButton->click();
    QApplication::processEvents();
    EXPECT_EQ(listed("stagefile"), QStringList{"Hall"});
    EXPECT_EQ(stream("Beta"), groupBeta);
}

// What B saves shows in A's menus when they open; what B deletes leaves them, and an entry B
// deleted while A's menu was open is dropped when chosen, with a word.
TEST_F(TwoCopies, TheMenusListWhatTheOtherCopySavedOrDeleted) {
    stage();
    startUp(*app);
    otherCopy(QStringLiteral("save:Gamma"));
    EXPECT_TRUE(LibraryMenus::captions(Entry::Group).isEmpty());
    openTopMenuOf(Entry::Group);
    EXPECT_EQ(LibraryMenus::captions(Entry::Group), QStringList{"Gamma"});
    EXPECT_EQ(LibraryMenus::captions(Entry::GroupDelete), QStringList{"Gamma"});

    otherCopy(QStringLiteral("delete:Gamma"));
    openTopMenuOf(Entry::Group);
    EXPECT_TRUE(LibraryMenus::captions(Entry::Group).isEmpty());
    EXPECT_TRUE(LibraryMenus::captions(Entry::GroupDelete).isEmpty());

    otherCopy(QStringLiteral("save:Delta"));
    openTopMenuOf(Entry::Group);
    ASSERT_EQ(LibraryMenus::captions(Entry::Group), QStringList{"Delta"});
    otherCopy(QStringLiteral("delete:Delta"));
    ScriptedDialogs dialogs;
    CommandDispatch::choose(LibraryMenus::menu(Entry::Group)->Item(0));
    QApplication::processEvents();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(
        dialogs.shown[0],
        QStringLiteral(
            "\u201CDelta\u201D is no longer in your library: another copy of Bandlayouter deleted it."));
    EXPECT_FALSE(Document::open().pending.placing);
    EXPECT_TRUE(LibraryMenus::captions(Entry::Group).isEmpty());
    EXPECT_TRUE(LibraryMenus::captions(Entry::GroupDelete).isEmpty());
}

// The name is checked in the transaction that writes it: an entry another copy wrote after
// this one last read the store is never replaced, whatever its kind, its case, or a stream
// that no list names.
TEST_F(TwoCopies, AWriteNeverReplacesAnEntryWrittenMeanwhile) {
    struct Case {
        const char *what;
        StreamList theirs; // what the other copy writes just before
    };
    const QByteArray picture = entry(solid(10, 10));
    const Case cases[] = {
        {"a group", {{"Beta", picture}, {"groupfile", LibraryStreams::listBytes(true, {QString(), "Beta"})}}},
        {"an import",
         {{"Beta", picture}, {"importfile", LibraryStreams::listBytes(true, {QString(), "Beta"})}}},
        {"a stage",
         {{"Beta", LibraryStreams::stageEntry(PictureBlob::encode(solid(40, 20)), "2+1")},
          {"stagefile", LibraryStreams::listBytes(true, {QString(), "Beta"})}}},
        {"another case",
         {{"BETA", picture}, {"groupfile", LibraryStreams::listBytes(true, {QString(), "BETA"})}}},
        {"a stream no list names", {{"beta", picture}}},
    };
    struct Writer {
        const char *what;
        std::function<bool()> write; // false: refused (an import's name is refused before it is armed)
    };
    Plot plot;
    plot.floor = solid(40, 20);
    const Writer writers[] = {
        {"stage",
         [&plot] {
             return SaveInLibrary::floor(plot, EditHistory::current(), QStringLiteral("Beta"), nullptr);
         }},
        {"group", [] { return Library::saveGroup(solid(30, 30), QStringLiteral("Beta")); }},
        {"import",
         [] {
             QString name = QStringLiteral("Beta");
             SaveInLibrary::import(solid(12, 12), name, nullptr);
             return false;
         }},
    };
    for (const Writer &w : writers) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(w.what) + " over " + c.what);
            StageSession::closeAll(app);
            app = StageSession::freshApp();
            installInsertCommands(Document::open());
            stage();
            startUp(*app);
            ASSERT_TRUE(PrefsStore::writeAll(c.theirs));
            const std::optional<VirtualVolume> before = PrefsStore::openExisting();
            ASSERT_TRUE(before);
            QStringList names = before->names();
            std::vector<QByteArray> bytes;
            for (const QString &n : std::as_const(names))
                bytes.push_back(*before->read(n));
            ScriptedDialogs dialogs;
            EXPECT_FALSE(w.write());
            const std::optional<VirtualVolume> after = PrefsStore::openExisting();
            ASSERT_TRUE(after);
            EXPECT_EQ(after->names(), names);
            for (size_t i = 0; i < bytes.size(); ++i)
                EXPECT_EQ(*after->read(names[qsizetype(i)]), bytes[i]) << names[qsizetype(i)].toStdString();
        }
    }
}

// A store that another program held as this one started: its library is listed as soon as a
// menu opens on the free store, with no entry saved first, and Stage > Get is enabled.
TEST_F(TwoCopies, AStoreLockedAtStartIsListedWhenAMenuOpens) {
    theirImportAndStage();
    ASSERT_TRUE(PrefsStore::writeAll({{"groupfile", LibraryStreams::listBytes(true, {QString(), "GroupA"})},
                                      {"GroupA", entry(solid(10, 10))}}));
    stage();
    ScriptedDialogs dialogs;
    whileStoreHeld([this] {
        startUp(*app);
        openTopMenuOf(Entry::StageGet);
        EXPECT_TRUE(LibraryMenus::captions(Entry::StageGet).isEmpty()) << "nothing can be read yet";
    });

    openTopMenuOf(Entry::StageGet);
    EXPECT_EQ(LibraryMenus::captions(Entry::StageGet), QStringList{"Club"});
    EXPECT_EQ(LibraryMenus::captions(Entry::StageDelete), QStringList{"Club"});
    EXPECT_EQ(LibraryMenus::captions(Entry::Group), QStringList{"GroupA"});
    EXPECT_EQ(LibraryMenus::captions(Entry::Import), QStringList{"Theirs"});
    CommandDispatch::enableMenuItems();
    EXPECT_TRUE(MenuBar::instance().byName(QStringLiteral("StageGet"))->action()->isEnabled());
}
