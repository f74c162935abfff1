// The library's lists in the store are what the store lists at the moment of writing: another
// copy of the program writing meanwhile, a store that was locked when this one started, or a
// list cut short never costs an entry; only the user's Delete takes one out.
#include "LibraryFixture.h"
#include "dialogs/GroupSaveSheet.h"
#include "dialogs/ImportDeleteDialog.h"
#include "library/PrefsMessages.h"
#include "library/SaveInLibrary.h"
#include "library/UserLibrary.h"

#include <QLineEdit>
#include <QPushButton>

using LibraryMergeTest = LibraryFixture;

namespace {

QStringList groupsInStore() {
    const auto bytes = PrefsStore::read(QStringLiteral("groupfile"));
    return bytes ? LibraryStreams::readList(*bytes).names : QStringList{QStringLiteral("<none>")};
}

} // namespace

// The user saves a group through its sheet, as from the menu.
class GroupSaving : public LibraryMergeTest {
  protected:
    static void saveGroup(const QString &name) { saveGroupThroughSheet(name); }
    // Another copy of the program on the same store saves a group: its entry and its list, as
    // that copy knows the list.
    static void anotherCopySaves(const QString &name, QStringList itsList) {
        itsList.prepend(QString());
        ASSERT_TRUE(
            PrefsStore::writeAll({{name, LibraryFixture::entry(LibraryFixture::solid(10, 10))},
                                  {QStringLiteral("groupfile"), LibraryStreams::listBytes(true, itsList)}}));
    }
};

TEST_F(GroupSaving, AGroupAnotherCopySavedMeanwhileStaysListed) {
    anotherCopySaves(QStringLiteral("A"), {QStringLiteral("A")});
    stage();
    startUp(*app);
    anotherCopySaves(QStringLiteral("FromTwo"), {QStringLiteral("A"), QStringLiteral("FromTwo")});
    saveGroup(QStringLiteral("FromOne"));
    EXPECT_EQ(groupsInStore(), (QStringList{"A", "FromTwo", "FromOne"}));
    EXPECT_TRUE(PrefsStore::read(QStringLiteral("FromTwo")));
    // deleting one of this copy's groups leaves the other copy's listed
    CommandDispatch::choose(LibraryMenus::menu(Entry::GroupDelete)->Item(0));
    ImportDeleteDialog *ask = window<ImportDeleteDialog>();
    ASSERT_TRUE(ask);
    ask->acceptButton->click();
    EXPECT_EQ(groupsInStore(), (QStringList{"A", "FromTwo"}));
    EXPECT_FALSE(PrefsStore::read(QStringLiteral("FromOne")));
}

TEST_F(GroupSaving, AStoreLockedAtStartKeepsItsLibraryAndListsItOnceFree) {
    anotherCopySaves(QStringLiteral("GroupA"), {QStringLiteral("GroupA")});
    anotherCopySaves(QStringLiteral("GroupB"), {QStringLiteral("GroupA"), QStringLiteral("GroupB")});
    theirImportAndStage();
    stage();
    ScriptedDialogs dialogs;
    whileStoreHeld([this] {
        startUp(*app);
        PrefsMessages::reportProblemOnce();
    });
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.shown[0].contains("defaults are used for now")) << dialogs.shown[0].toStdString();
    EXPECT_TRUE(LibraryMenus::captions(Entry::Group).isEmpty()) << "nothing was read";
    saveGroup(QStringLiteral("GroupC"));
    EXPECT_EQ(groupsInStore(), (QStringList{"GroupA", "GroupB", "GroupC"}));
    // the lock gone, this run's library is what the store holds, in every menu
    QStringList groups = LibraryMenus::captions(Entry::Group);
    groups.sort();
    EXPECT_EQ(groups, (QStringList{"GroupA", "GroupB", "GroupC"}));
    EXPECT_EQ(LibraryMenus::captions(Entry::GroupDelete).size(), 3);
    EXPECT_EQ(LibraryMenus::captions(Entry::Import), QStringList{"Theirs"});
    EXPECT_EQ(LibraryMenus::captions(Entry::StageGet), QStringList{"Club"});
    EXPECT_EQ(UserLibrary::current().stageSpecs.value(1), QStringLiteral("20+10"));
}

TEST_F(GroupSaving, AListCutShortKeepsTheNamesBeforeTheCut) {
    anotherCopySaves(QStringLiteral("A"), {QStringLiteral("A")});
    anotherCopySaves(QStringLiteral("B"), {QStringLiteral("A"), QStringLiteral("B")});
    const QByteArray whole = LibraryStreams::listBytes(
        true, {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Cello")});
    ASSERT_TRUE(PrefsStore::write(QStringLiteral("groupfile"), whole.left(whole.size() - 2)));
    stage();
    startUp(*app);
    EXPECT_EQ(LibraryMenus::captions(Entry::Group), (QStringList{"B", "A"})) << "what can be read is offered";
    saveGroup(QStringLiteral("D"));
    EXPECT_EQ(groupsInStore(), (QStringList{"A", "B", "D"}));
}

// Imports and stage floors are written the same way.
TEST_F(LibraryMergeTest, ImportAndStageListsKeepWhatAnotherCopyListed) {
    ASSERT_TRUE(PrefsStore::writeAll({{"importfile", LibraryStreams::listBytes(true, {QString(), "Theirs"})},
                                      {"Theirs", entry(solid(10, 10))}}));
    stage();
    ScriptedDialogs dialogs;
    startUp(*app);
    ASSERT_TRUE(
        PrefsStore::write("importfile", LibraryStreams::listBytes(true, {QString(), "Theirs", "Later"})));
    QString name = QStringLiteral("Mine");
    SaveInLibrary::import(solid(12, 12), name, nullptr);
    EXPECT_EQ(LibraryStreams::readList(stream("importfile")).names, (QStringList{"Theirs", "Later", "Mine"}));

    ASSERT_TRUE(PrefsStore::write("stagefile", LibraryStreams::listBytes(true, {QString(), "Club"})));
    Plot plot;
    plot.floor = solid(40, 20);
    SaveInLibrary::floor(plot, EditHistory::current(), QStringLiteral("Hall"), nullptr);
    EXPECT_EQ(LibraryStreams::readList(stream("stagefile")).names, (QStringList{"Club", "Hall"}));
    Library::removeStage(QStringLiteral("Hall"));
    EXPECT_EQ(LibraryStreams::readList(stream("stagefile")).names, QStringList{"Club"});
}
