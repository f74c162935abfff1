// Custom groups: composed from the selection, saved, placed again and deleted.
#include "LibraryFixture.h"
#include "app/Document.h"
#include "dialogs/LibraryChoices.h"
#include "document/PlotState.h"
#include "library/UserLibrary.h"

#include "dialogs/GroupSaveSheet.h"
#include "dialogs/ImportDeleteDialog.h"
#include "insert/LoadInWindow.h"
#include "menus/CommandDispatch.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using GroupTest = LibraryFixture;

namespace {
// Makes a stage item without going through the library or the mouse. Position and size are set by
// hand and the picture has the same size, so the bounds of a group can be worked out from the
// arguments.
InstrumentPtr placed(int x, int y, int w, int h, bool selected) {
    auto item = std::make_shared<StageItem>();
    item->p = LibraryFixture::solid(w, h);
    item->left = x;
    item->top = y;
    item->width = w;
    item->height = h;
    item->selected = selected;
    item->label = QStringLiteral("Amp");
    return item;
}
} // namespace

TEST_F(GroupTest, SaveOpenAndDeleteAGroup) {
    StageWindow &w = stage();
    // The two selected items span x from 100 to 330 and y from 100 to 180, which gives the 230 x
    // 80 checked below. The third is not selected; if it were counted, the group would start at
    // 0,0 and measure 330 x 180.
    Plot::current().items = {placed(100, 100, 50, 40, true), placed(300, 160, 30, 20, true),
                             placed(0, 0, 10, 10, false)};
    ASSERT_TRUE(CommandDispatch::run("CustomSaveGroup"));
    GroupSaveSheet *sheet = window<GroupSaveSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->gpic.width(), 230);
    EXPECT_EQ(sheet->gpic.height(), 80);
    EXPECT_EQ(sheet->size(), QSize(240, 200));
    EXPECT_EQ(sheet->nameField->selectedText(), "Save As");

    ScriptedDialogs dialogs;
    // The text the field starts with is no name, in any case of its letters, and is refused just
    // like an empty field.
    for (const char *name : {"Save As", "save as", ""}) {
        sheet->nameField->setText(name);
        sheet->acceptButton->click();
        EXPECT_EQ(dialogs.shown.last(), "Please enter a name to save this group as.");
    }
    sheet->nameField->setText("Risers");
    sheet->acceptButton->click();
    // The list of names starts with an empty string, so the first group is at index 1, while in
    // the menu it is Item(0).
    EXPECT_EQ(UserLibrary::current().groupNames, (QStringList{QString(), "Risers"}));
    EXPECT_EQ(stream("groupfile"), LibraryStreams::listBytes(true, UserLibrary::current().groupNames));
    EXPECT_EQ(LibraryStreams::readPictureEntry(stream("Risers"))->width(), 230);
    EXPECT_EQ(LibraryMenus::captions(Entry::Group), QStringList{"Risers"});

    // A second group of the same name, in any case, is refused.
    ASSERT_TRUE(CommandDispatch::run("CustomSaveGroup"));
    sheet = window<GroupSaveSheet>();
    ASSERT_TRUE(sheet);
    sheet->nameField->setText("RISERS");
    sheet->acceptButton->click();
    EXPECT_EQ(dialogs.shown.last(),
              "That name is already being used for a group. Please enter a different name");
    sheet->rejectButton->click();

    // Clears the mark, so that the check of changed() after arming speaks of the arming alone.
    PlotState::markSaved();
    CommandDispatch::choose(LibraryMenus::menu(Entry::Group)->Item(0));
    EXPECT_TRUE(Document::open().pending.placing);
    EXPECT_EQ(Document::open().pending.pick_name, "Risers");
    EXPECT_TRUE(Document::open().pending.custom());
    // Arming a group changes nothing yet: only the placing click records and marks it.
    EXPECT_FALSE(PlotState::changed());
    EXPECT_FALSE(EditHistory::current().culprit().contains("Risers"));
    // The placing click records the placed group under its own label and marks the plot.
    QTest::mouseClick(w.stageCanvas, Qt::LeftButton, {}, QPoint(400, 300));
    // The three items set at the start and the group just placed, which is added at the back.
    ASSERT_EQ(Plot::current().items.size(), 4u);
    EXPECT_TRUE(Plot::current().items.back()->isagroup);
    EXPECT_TRUE(PlotState::changed());
    EXPECT_EQ(EditHistory::current().culprit(), QStringList{Plot::current().items.back()->label});

    CommandDispatch::choose(LibraryMenus::menu(Entry::GroupDelete)->Item(0));
    ImportDeleteDialog *ask = window<ImportDeleteDialog>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->source, "custom");
    ask->acceptButton->click();
    // Deleting the last group writes an emptied list; the stream itself stays. The group's own
    // picture stream, checked next, is removed.
    EXPECT_EQ(stream("groupfile"), QByteArray("\x01\x00\x00\x00\x00", 5));
    EXPECT_FALSE(PrefsStore::read("Risers"));
    EXPECT_FALSE(UserLibrary::current().hasGroups);
    EXPECT_TRUE(LibraryMenus::captions(Entry::Group).isEmpty());
    EXPECT_EQ(Plot::current().items.size(), 4u) << "deleting a group leaves the items placed from it";
}

TEST_F(GroupTest, OpeningAGroupWhoseStreamIsGoneChangesNothing) {
    stage();
    // Lists a group called Gone but writes no picture stream for it, so opening it finds the name
    // without the picture.
    ASSERT_TRUE(PrefsStore::write("groupfile", LibraryStreams::listBytes(true, {QString(), "Gone"})));
    LibraryChoices::openGroup(Document::open(), "Gone");
    EXPECT_FALSE(Document::open().pending.placing);
    EXPECT_FALSE(PlotState::changed());
}

// A group larger than the screen: the sheet fits the screen it shows on, with the name field and
// both buttons inside it, and the group it saves keeps its own size.
TEST_F(GroupTest, TheSheetOfAGroupLargerThanTheScreenFitsIt) {
    stage();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Too wide, too tall, and large both ways.
    struct Case {
        int width, height;
    } const cases[] = {{screen.width() * 5, 60}, {60, screen.height() * 4}, {4300, 4300}};
    ScriptedDialogs dialogs;
    // Numbers the names Wide1, Wide2 and Wide3. A repeated name would be refused with a message,
    // and the check that no dialog was shown would fail.
    int saved = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Two small items in opposite corners are enough to span the whole size: the second ends
        // at (c.width - 30) + 30 = c.width, and likewise in height.
        Plot::current().items = {placed(0, 0, 30, 30, true),
                                 placed(c.width - 30, c.height - 30, 30, 30, true)};
        ASSERT_TRUE(CommandDispatch::run("CustomSaveGroup"));
        GroupSaveSheet *sheet = window<GroupSaveSheet>();
        ASSERT_TRUE(sheet);
        // The picture behind the sheet keeps its full size even where the sheet has to show it
        // smaller.
        EXPECT_EQ(sheet->gpic.image().size(), QSize(c.width, c.height));
        EXPECT_LE(sheet->width(), screen.width());
        EXPECT_LE(sheet->height(), screen.height());
        for (QWidget *part :
             std::initializer_list<QWidget *>{sheet->nameField, sheet->acceptButton, sheet->rejectButton})
            EXPECT_TRUE(sheet->rect().contains(part->geometry())) << part->objectName().toStdString();
        sheet->nameField->setText(QStringLiteral("Wide%1").arg(++saved));
        sheet->acceptButton->click();
        EXPECT_TRUE(dialogs.shown.isEmpty());
        EXPECT_EQ(
            LibraryStreams::readPictureEntry(stream(QStringLiteral("Wide%1").arg(saved)))->image().size(),
            QSize(c.width, c.height));
    }
}
