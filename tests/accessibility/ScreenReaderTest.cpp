// What a screen reader reads, walked through Qt's accessibility interfaces in the running
// program: the stage's items as its children with their names and places, the reader's focus
// following the selection, what is armed, the About window, radio groups entered at their
// choice, the grid list's cells and tools, and the keys handed back to the stage.
#include "accessibility/ScreenReaderFixture.h"

#include "common/QStringPrinter.h"

#include "app/Document.h"
#include "app/PrefsStore.h"
#include "dialogs/AboutBox.h"
#include "dialogs/LicenceDialog.h"
#include "dialogs/PrefsWindow.h"
#include "document/PlotState.h"
#include "inputlist/GridCell.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/InputListWindow.h"
#include "insert/LoadInWindow.h"
#include "menus/MenuBar.h"
#include "palettes/DrawingPalette.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"
#include "platform/Announce.h"
#include "platform/CanvasControl.h"
#include "plot/EditHistory.h"
#include "plot/Plot.h"
#include "stage/StageAccessible.h"

#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Two placed items are the stage's two children, each read by what it is and where it stands,
// in feet and, once Preferences chose it, in metres; the reader finds them where they show.
TEST_F(ScreenReader, PlacedItemsAreTheStagesChildrenWithTheirPlaces) {
    ASSERT_EQ(stage().stageCanvas->height() - Plot::current().bandHeight(), 423)
        << "the places below are worked out for this floor";
    placeUpright(QPoint(200, 150));
    placeUpright(QPoint(500, 300));
    ASSERT_EQ(Plot::current().items.size(), 2u);

    std::vector<QAccessibleInterface *> items = itemChildren();
    ASSERT_EQ(items.size(), 2u);
    // 200 px is 11.1 ft from the left, 423 - 150 = 273 px (15.2 ft) from the front edge.
    EXPECT_EQ(namesOf(items),
              (QStringList{QStringLiteral("Upright Piano, 11 ft from the left, 15 ft from the front"),
                           QStringLiteral("Upright Piano 2, 28 ft from the left, 7 ft from the front")}));
    QAccessibleInterface *canvas = reader(stage().stageCanvas);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->parent(), canvas);
        EXPECT_EQ(canvas->indexOfChild(items[i]), int(i));
        EXPECT_FALSE(items[i]->state().selected);
        EXPECT_TRUE(items[i]->state().selectable);
    }
    const QPoint second = stage().stageCanvas->mapToGlobal(QPoint(500, 300));
    EXPECT_TRUE(items[1]->rect().contains(second));
    EXPECT_EQ(canvas->childAt(second.x(), second.y()), items[1]);

    ASSERT_TRUE(choose("MorePreferences"));
    PrefsWindow *prefs = PrefsWindow::existing();
    ASSERT_NE(prefs, nullptr);
    prefs->buttonMetric->click();
    prefs->acceptButton->click();
    settle();
    ASSERT_TRUE(PrefsStore::prefs().metric);
    // 200 / 59 = 3.39 m; 273 / 59 = 4.63 m.
    EXPECT_EQ(itemChildren().front()->text(QAccessible::Name),
              QStringLiteral("Upright Piano, 3.4 m from the left, 4.6 m from the front"));
}

// "]" gives the reader's focus to the next item, which says it is selected; Shift+"]" adds the
// next one and moves the focus there; Delete leaves the focus on the stage. An interface kept
// from a deleted item reads nothing and is never a way to the item.
TEST_F(ScreenReader, TheReadersFocusFollowsTheSelection) {
    placeUpright(QPoint(200, 150));
    placeUpright(QPoint(500, 300));
    stageInFront();
    const QStringList names = namesOf(itemChildren());
    ASSERT_EQ(names.size(), 2);
    QAccessibleInterface *canvas = reader(stage().stageCanvas);

    struct Step {
        int key;
        const char *text;
        Qt::KeyboardModifiers modifiers;
        int focus; // the item the focus goes to
        QAccessible::Event selection;
        const char *state; // said after its name
    } steps[] = {
        {Qt::Key_BracketRight, "]", Qt::NoModifier, 0, QAccessible::Selection, ", selected"},
        {Qt::Key_BracketRight, "]", Qt::NoModifier, 1, QAccessible::Selection, ", selected"},
        {Qt::Key_BracketRight, "]", Qt::ShiftModifier, 0, QAccessible::SelectionAdd, ", added, 2 selected"}};
    for (const Step &s : steps) {
        SCOPED_TRACE(testing::Message() << s.text << (s.modifiers ? " with Shift" : ""));
        heard().clear();
        press(s.key, QString::fromLatin1(s.text), s.modifiers);
        if (listening()) {
            ASSERT_EQ(heardOf(QAccessible::Focus).size(), 1u);
            EXPECT_EQ(lastFocus(), names[s.focus] + QLatin1String(s.state));
            EXPECT_EQ(heardOf(QAccessible::Focus).front().role, QAccessible::Graphic);
            EXPECT_EQ(heardOf(s.selection).size(), 1u);
        }
        QAccessibleInterface *focus = canvas->focusChild();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->text(QAccessible::Name), names[s.focus] + QLatin1String(s.state));
        EXPECT_TRUE(focus->state().focused);
        EXPECT_TRUE(focus->state().selected);
    }
    EXPECT_EQ(itemChildren().size(), 2u);

    // Nudged, the item in focus says its new place at every press, as a focus the reader reads
    // (a name change alone it drops).
    heard().clear();
    for (int i = 0; i < 18; ++i)
        press(Qt::Key_Up);
    if (listening()) {
        EXPECT_EQ(heardOf(QAccessible::Focus).size(), 18u);
        EXPECT_EQ(lastFocus(), canvas->focusChild()->text(QAccessible::Name));
    }
    EXPECT_NE(canvas->focusChild()->text(QAccessible::Name), names[0]);

    QAccessibleInterface *kept = itemChildren().front();
    heard().clear();
    press(Qt::Key_Delete);
    ASSERT_TRUE(Plot::current().items.empty());
    if (listening()) {
        ASSERT_EQ(heardOf(QAccessible::Focus).size(), 1u);
        EXPECT_EQ(heardOf(QAccessible::Focus).front().object, stage().stageCanvas);
    }
    EXPECT_TRUE(itemChildren().empty());
    EXPECT_EQ(canvas->focusChild(), canvas) << "the stage itself holds the focus";
    // The item the reader read last still answers (it lives on for Undo): no longer a child,
    // unseen, with the stage as its parent.
    ASSERT_TRUE(kept->isValid());
    EXPECT_EQ(kept->parent(), canvas);
    EXPECT_EQ(canvas->indexOfChild(kept), -1);
    EXPECT_TRUE(kept->state().invisible);
    EXPECT_FALSE(kept->state().selected);
    EXPECT_TRUE(kept->rect().isEmpty());

    // Undo brings the items back, and the reader meets them again.
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(itemChildren().size(), 2u);
    EXPECT_EQ(itemChildren().front(), kept);

    // A new plot: the old stage and its items are gone. The interface is let go, or says it is
    // spent, and never reaches them (it is looked up by its id, as a reader holds it).
    const QAccessible::Id keptId = QAccessible::uniqueId(kept);
    PlotState::markSaved();
    ASSERT_TRUE(choose("FileNew"));
    ASSERT_EQ(itemChildren().size(), 0u);
    if (QAccessibleInterface *after = QAccessible::accessibleInterface(keptId)) {
        EXPECT_FALSE(after->isValid());
        EXPECT_TRUE(after->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(after->state().invalid);
        EXPECT_EQ(after->parent(), nullptr);
    }
}

// An item chosen from a menu is part of the stage's name until it is placed, and the change is
// told once.
TEST_F(ScreenReader, WhatIsArmedIsToldOnce) {
    QAccessibleInterface *canvas = reader(stage().stageCanvas);
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Stage"));
    // Told as a new name, or, with the keys on the stage, as the stage taking the reader's focus.
    // When the stage takes the keys only after the arming (a loaded machine), both are sent and
    // the reader speaks the focus alone: the name changed while its focus was elsewhere.
    for (const bool keysLate : {false, true}) {
        SCOPED_TRACE(keysLate ? "the stage takes the keys after the arming" : "the keys on the stage");
        stageInFront();
        if (keysLate)
            stage().stageCanvas->clearFocus();
        heard().clear();
        readersFocus() = 0; // on the menu the item is chosen from
        ASSERT_TRUE(choose("KeysUprightPiano"));
        EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Stage, placing Upright Piano"));
        if (keysLate)
            stage().stageCanvas->setFocus(Qt::ActiveWindowFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([] { return stage().stageCanvas->hasFocus(); }, 10000));
        settle();
        int told = 0;
        for (const Heard &h : heard())
            told += h.object == stage().stageCanvas && h.spoken;
        if (listening()) {
            EXPECT_EQ(told, 1);
            EXPECT_EQ(lastFocus(), QStringLiteral("Stage, placing Upright Piano"));
        }
        if (!keysLate)
            press(Qt::Key_Escape);
    }
    clickStage(QPoint(300, 200));
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Stage"));
    EXPECT_TRUE(canvas->text(QAccessible::Description).endsWith(QLatin1String(" deep, 1 item")));

    // With an item in the reader's focus, arming takes the reader back to the stage, whose name
    // says what the keys now place.
    stageInFront();
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    ASSERT_NE(canvas->focusChild(), canvas);
    heard().clear();
    ASSERT_TRUE(choose("KeysUprightPiano"));
    EXPECT_EQ(canvas->focusChild(), canvas);
    if (listening()) {
        EXPECT_EQ(lastFocus(), QStringLiteral("Stage, placing Upright Piano"));
    }
}

// The About window has a name, and its words are read.
TEST_F(ScreenReader, TheAboutWindowIsNamedAndRead) {
    ASSERT_TRUE(choose("AppleAbout"));
    AboutBox *box = AboutBox::existing();
    ASSERT_NE(box, nullptr);
    QAccessibleInterface *iface = reader(box);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("About Bandlayouter"));
    const QString words = iface->text(QAccessible::Description);
    for (const QLabel *l : {box->versionLabel, box->mailLabel, box->creditLabel})
        for (const QString &line : l->text().split(QLatin1Char('\n')))
            EXPECT_TRUE(words.contains(line)) << words.toStdString() << " lacks " << line.toStdString();
}

// Tab into a group of radio buttons lands on the chosen one, and Tab again leaves the group:
// Preferences' lines per column and the grid list's column count.
TEST_F(ScreenReader, TabEntersARadioGroupAtItsChoice) {
    ASSERT_TRUE(choose("MorePreferences"));
    PrefsWindow *prefs = PrefsWindow::existing();
    ASSERT_NE(prefs, nullptr);
    ASSERT_TRUE(prefs->button60->isChecked());
    inFront(prefs);
    prefs->buttonMetric->setFocus(Qt::TabFocusReason);
    // From the measures to the list's lines: no stop at the unchosen measure, and the lines'
    // group entered at 10.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), prefs->buttonUS->isChecked() ? prefs->button60 : prefs->buttonUS);
    prefs->buttonUS->click();
    prefs->buttonUS->setFocus(Qt::TabFocusReason);
    heard().clear();
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), prefs->button60);
    if (listening()) {
        EXPECT_EQ(lastFocus(), QStringLiteral("10 Lines per Column"));
    }
    press(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), prefs->buttonsub);
    EXPECT_NE(QApplication::focusWidget(), prefs->button48);
    // The arrows still move within the group and choose.
    prefs->button60->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Left);
    EXPECT_TRUE(prefs->button48->isChecked());
    prefs->rejectButton->click();
    settle();

    GridListWindow *grid = gridListOpened();
    ASSERT_NE(grid, nullptr);
    grid->columns2Button->click();
    settle();
    grid->countToField->setEnabled(true);
    grid->writeButton->setFocus(Qt::BacktabFocusReason);
    QWidget *before = grid->columns1Button->previousInFocusChain();
    while (before && !(before->focusPolicy() & Qt::TabFocus))
        before = before->previousInFocusChain();
    ASSERT_NE(before, nullptr);
    before->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grid->columns2Button);
}

// Tab goes as the eye does: the licence's buttons from left to right, Preferences' Show Stage
// Size above Show as and its fields.
TEST_F(ScreenReader, TabFollowsTheScreen) {
    QPointer<LicenceDialog> licence = &LicenceDialog::instance();
    licence->show();
    inFront(licence.data());
    licence->licenceText->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), licence->rejectButton);
    EXPECT_LT(licence->rejectButton->x(), licence->acceptButton->x());
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), licence->acceptButton);
    // Answered as the user answers it (Agree), then gone as after a start.
    press(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_FALSE(licence && licence->isVisible());
    if (licence)
        licence->close();
    settle();
    ASSERT_TRUE(licence.isNull());

    ASSERT_TRUE(choose("MorePreferences"));
    PrefsWindow *prefs = PrefsWindow::existing();
    ASSERT_NE(prefs, nullptr);
    inFront(prefs);
    prefs->CheckBoxShow->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(prefs->CheckBoxShow->isChecked());
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), prefs->CheckBoxAs);
    press(Qt::Key_Space, QStringLiteral(" "));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), prefs->showAsWidthField);
    EXPECT_EQ(reader(prefs->showAsWidthField)->text(QAccessible::Name),
              QStringLiteral("Stage width shown, in feet"));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), prefs->showAsDepthField);
    EXPECT_EQ(reader(prefs->selectionColourGroup)->text(QAccessible::Name),
              QStringLiteral("Selection Color"));
    prefs->rejectButton->click();
    settle();
}

// With two columns the grid's cells and alignment selectors are named by the row and column
// they show; a page turn is told in the cells' description, and a cell's focus is told before
// its caret moves. The tools are buttons with their chosen state, said once.
TEST_F(ScreenReader, TheGridListReadsWhatItShows) {
    GridListWindow *grid = gridListOpened();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->cellAt(3)->accessibleName(), QStringLiteral("Row 2, column 1"));
    grid->columns2Button->click();
    settle();
    EXPECT_EQ(grid->cellAt(2)->accessibleName(), QStringLiteral("Row 2, column 1"));
    EXPECT_EQ(grid->cellAt(3)->accessibleName(), QStringLiteral("Row 2, column 2"));
    EXPECT_EQ(grid->can7->accessibleName(), QStringLiteral("Column 2: align left"));
    grid->columns1Button->click();
    settle();
    EXPECT_EQ(grid->cellAt(3)->accessibleName(), QStringLiteral("Row 4"));
    EXPECT_EQ(grid->can4->accessibleName(), QStringLiteral("Column 1: align left"));

    // The selector chosen is a pressed button; its tool tip is not said again.
    QAccessibleInterface *left = reader(grid->can4);
    QAccessibleInterface *right = reader(grid->can6);
    EXPECT_EQ(left->role(), QAccessible::Button);
    EXPECT_TRUE(left->state().checkable);
    EXPECT_TRUE(left->state().checked);
    EXPECT_FALSE(right->state().checked);
    EXPECT_TRUE(left->text(QAccessible::Description).isEmpty());
    heard().clear();
    right->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_TRUE(right->state().checked);
    EXPECT_FALSE(left->state().checked);
    if (listening()) {
        EXPECT_GE(heardOf(QAccessible::StateChanged).size(), 2u);
    }

    // The next page: its number is in the cells' description; the cell's caret is at its end
    // when its focus is told, with no move of it told, so that the reader reads the cell whole.
    inFront(grid);
    grid->cellAt(0)->setText(QStringLiteral("Kick"));
    heard().clear();
    reader(grid->cannext)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(grid->cellAt(0)->accessibleDescription(), QStringLiteral("Page 2"));
    EXPECT_EQ(reader(grid->pageLabel)->text(QAccessible::Name), QStringLiteral("Page 2"));
    grid->cellAt(1)->setText(QStringLiteral("Snare"));
    heard().clear();
    grid->cellAt(1)->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(grid->cellAt(1)->cursorPosition(), 5) << "the caret goes to the end";
    if (listening()) {
        expectMetByFocusAlone(grid->cellAt(1));
    }
    // Reached by Tab from the cell before, every time.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        grid->cellAt(0)->setFocus(Qt::MouseFocusReason);
        settle();
        heard().clear();
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), grid->cellAt(1));
        EXPECT_EQ(grid->cellAt(1)->cursorPosition(), 5);
        if (listening()) {
            expectMetByFocusAlone(grid->cellAt(1));
        }
    }
}

// The text palette's Bold and alignment tools are buttons that say whether they are on.
TEST_F(ScreenReader, TextToolsSayTheirState) {
    ASSERT_TRUE(choose("windowText"));
    TextPalette *palette = TextPalette::existing();
    ASSERT_NE(palette, nullptr);
    QAccessibleInterface *bold = reader(palette->canbold);
    EXPECT_EQ(bold->role(), QAccessible::Button);
    EXPECT_EQ(bold->text(QAccessible::Name), QStringLiteral("Bold"));
    EXPECT_TRUE(bold->text(QAccessible::Description).isEmpty());
    EXPECT_FALSE(bold->state().checked);
    heard().clear();
    bold->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_TRUE(bold->state().checked);
    if (listening()) {
        // Only the button's own: a window that comes to the front while the palette opens
        // has its states told too, later on a loaded machine.
        std::size_t fromBold = 0;
        QStringList told;
        for (const Heard &h : heardOf(QAccessible::StateChanged)) {
            fromBold += h.object == palette->canbold ? 1 : 0;
            told << (h.object ? h.object->objectName() : QStringLiteral("?")) + QLatin1Char(':') + h.name;
        }
        EXPECT_EQ(fromBold, 1u) << told.join(QStringLiteral(", ")).toStdString();
    }

    QAccessibleInterface *centre = reader(palette->can2);
    EXPECT_FALSE(centre->state().checked);
    centre->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_TRUE(centre->state().checked);
    EXPECT_FALSE(reader(palette->can1)->state().checked);
    EXPECT_EQ(reader(palette->canfont)->role(), QAccessible::Button);
    EXPECT_FALSE(reader(palette->canfont)->state().checkable);
}

// Ctrl+Tab leaves the free-text list forward (Tab types a tab there); closing a list window
// through the Window menu gives the keys back to the stage.
TEST_F(ScreenReader, TheListIsLeftWithCtrlTabAndHandsTheKeysBack) {
    ASSERT_TRUE(choose("windowInputList"));
    InputListWindow *list = InputListWindow::existing();
    ASSERT_NE(list, nullptr);
    inFront(list);
    list->listText->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(QApplication::focusWidget(), list->listText);
    EXPECT_EQ(list->listText->toPlainText(), QStringLiteral("\t"));
    press(Qt::Key_Tab, {}, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), list->PushButtonWrite);
    list->listText->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Backtab, {}, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), list->listText);

    for (bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "grid" : "free text");
        if (grid) {
            Plot::current().listSubcolumns = true;
            ASSERT_TRUE(choose("windowInputList"));
            ASSERT_TRUE(GridListWindow::existing() && GridListWindow::existing()->isVisible());
        }
        ASSERT_TRUE(choose("windowInputList"));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&stage()));
        // The keys are handed back once the closed window has gone: on a busy machine a moment later.
        (void)QTest::qWaitFor([] { return QApplication::focusWidget() == stage().stageCanvas; }, 5000);
        EXPECT_EQ(QApplication::focusWidget(), stage().stageCanvas);
    }
}

// After File > New rebuilds the stage window, every top menu tells the reader its parent
// changed, and that parent is in the new window.
TEST_F(ScreenReader, MenusFollowTheRebuiltWindow) {
    placeUpright(QPoint(300, 200));
    PlotState::markSaved();
    heard().clear();
    ASSERT_TRUE(choose("FileNew"));
    StageWindow *now = &stage();
    int moved = 0;
    for (const Heard &h : heardOf(QAccessible::ParentChanged))
        moved += qobject_cast<QMenu *>(h.object) != nullptr;
    if (listening()) {
        EXPECT_GT(moved, 0);
    }
    QMenu *file = MenuBar::instance().byName(QStringLiteral("FileMenu"))->menu();
    QAccessibleInterface *up = reader(file);
    while (up && up->parent() && up->role() != QAccessible::Window)
        up = up->parent();
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->object(), now);
}

// Every arrow press moves the selection and is read with the item's new place, by a focus event
// whose object reads it; the reader's focus and the stage's child agree on it.
TEST_F(ScreenReader, EveryNudgeIsReadWithTheNewPlace) {
    ASSERT_EQ(stage().stageCanvas->height() - Plot::current().bandHeight(), 423)
        << "the places below are worked out for this floor";
    placeUpright(QPoint(200, 150));
    stageInFront();
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    QAccessibleInterface *canvas = reader(stage().stageCanvas);
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int presses;
        const char *place;
    } cases[] = {
        // 18 px to the foot: from 11.1 ft across and 15.2 ft back.
        {Qt::Key_Right, Qt::NoModifier, 1, "11 ft from the left, 15 ft from the front"},
        {Qt::Key_Right, Qt::ShiftModifier, 4, "12 ft from the left, 15 ft from the front"},
        {Qt::Key_Down, Qt::ShiftModifier, 8, "12 ft from the left, 13 ft from the front"},
        {Qt::Key_Left, Qt::ShiftModifier, 11, "9 ft from the left, 13 ft from the front"},
        {Qt::Key_Up, Qt::NoModifier, 2, "9 ft from the left, 13 ft from the front"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.place);
        for (int i = 0; i < c.presses; ++i) {
            heard().clear();
            press(c.key, {}, c.modifiers);
            if (listening()) {
                ASSERT_EQ(heardOf(QAccessible::Focus).size(), 1u) << "press " << i;
                EXPECT_EQ(heardOf(QAccessible::Focus).front().role, QAccessible::Graphic);
            }
        }
        const QString name =
            QStringLiteral("Upright Piano, ") + QLatin1String(c.place) + QStringLiteral(", selected");
        if (listening()) {
            EXPECT_EQ(lastFocus(), name);
        }
        QAccessibleInterface *focus = canvas->focusChild();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->text(QAccessible::Name), name);
        EXPECT_TRUE(focus->state().focused);
        ASSERT_EQ(itemChildren().size(), 1u);
        EXPECT_EQ(itemChildren().front(), focus) << "the child read is the item in focus";
    }
}

// The selection is heard: an item in focus says it is selected, one added with Shift+"]" says
// it was added and how many are selected; the others say whether they are. Each says it once:
// a selected item in its name, an unselected one in its description, read after the name.
TEST_F(ScreenReader, TheSelectionIsHeard) {
    placeUpright(QPoint(200, 150));
    placeUpright(QPoint(500, 300));
    placeUpright(QPoint(700, 300));
    stageInFront();
    QAccessibleInterface *canvas = reader(stage().stageCanvas);
    struct Step {
        Qt::KeyboardModifiers modifiers;
        QStringList said; // of the three items, in their order
        const char *focus;
    } steps[] = {
        {Qt::NoModifier,
         {QStringLiteral("selected"), QStringLiteral("not selected"), QStringLiteral("not selected")},
         "selected"},
        {Qt::ShiftModifier,
         {QStringLiteral("selected, 2 selected"), QStringLiteral("added, 2 selected"),
          QStringLiteral("not selected")},
         "added, 2 selected"},
        {Qt::ShiftModifier,
         {QStringLiteral("selected, 3 selected"), QStringLiteral("selected, 3 selected"),
          QStringLiteral("added, 3 selected")},
         "added, 3 selected"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.focus);
        press(Qt::Key_BracketRight, QStringLiteral("]"), s.modifiers);
        const std::vector<QAccessibleInterface *> items = itemChildren();
        ASSERT_EQ(items.size(), 3u);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString &said = s.said[qsizetype(i)];
            const bool selected = said != QLatin1String("not selected");
            // The item's size follows whether it is selected.
            const QString size =
                StageAccessible::sizeWords(*Plot::current().items[i], PrefsStore::prefs().metric);
            const QString name = items[i]->text(QAccessible::Name);
            const QString description = items[i]->text(QAccessible::Description);
            EXPECT_EQ(name.endsWith(QStringLiteral(", ") + said), selected) << i << name.toStdString();
            EXPECT_EQ(description, selected ? size : said + QStringLiteral(", ") + size) << i;
            EXPECT_EQ((name + QLatin1Char(' ') + description).count(QLatin1String("selected")),
                      selected ? said.count(QLatin1String("selected")) : 1)
                << i;
            EXPECT_EQ(items[i]->state().selected, selected) << i;
        }
        EXPECT_TRUE(canvas->focusChild()
                        ->text(QAccessible::Name)
                        .endsWith(QStringLiteral(", ") + QLatin1String(s.focus)));
    }
}

// Delete says what went; Undo and Redo say what they took back or put back, though nothing
// they touch is selected; Paste selects the copy, which takes the reader's focus.
TEST_F(ScreenReader, DeleteUndoRedoAndPasteSayWhatTheyDid) {
    placeUpright(QPoint(200, 150));
    placeUpright(QPoint(500, 300));
    stageInFront();
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    const QString second = itemChildren().back()->text(QAccessible::Name);
    ASSERT_TRUE(second.startsWith(QLatin1String("Upright Piano 2, ")));

    // Delete is said with the stage's name as the focus goes back to it; Undo and Redo as a
    // notification.
    struct Step {
        const char *what;
        std::function<void()> act;
        const char *said;
        bool asFocus;
        std::size_t items;
    } steps[] = {
        {"Delete", [] { press(Qt::Key_Delete); }, "Stage, deleted Upright Piano 2", true, 1},
        {"Undo", [] { ASSERT_TRUE(choose("EditUndo")); }, "Undo: put back Upright Piano 2", false, 2},
        {"Redo", [] { ASSERT_TRUE(choose("EditRedo")); }, "Redo: took back Upright Piano 2", false, 1},
        {"Undo again", [] { ASSERT_TRUE(choose("EditUndo")); }, "Undo: put back Upright Piano 2", false, 2},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        stage().stageCanvas->setFocus(Qt::TabFocusReason);
        heard().clear();
        s.act();
        EXPECT_EQ(itemChildren().size(), s.items);
        if (s.asFocus) {
            EXPECT_EQ(reader(stage().stageCanvas)->text(QAccessible::Name), QLatin1String(s.said));
        } else {
            EXPECT_EQ(Announce::last(), QLatin1String(s.said));
        }
        if (listening()) {
            if (s.asFocus) {
                EXPECT_EQ(lastFocus(), QLatin1String(s.said));
            } else {
                EXPECT_EQ(notices(), QStringList{QLatin1String(s.said)});
            }
        }
    }

    // Undo of a nudge says where the item went back to, though a pixel is no change in feet.
    press(Qt::Key_BracketLeft, QStringLiteral("["));
    const QString before = reader(stage().stageCanvas)->focusChild()->text(QAccessible::Name);
    press(Qt::Key_Right);
    heard().clear();
    ASSERT_TRUE(choose("EditUndo"));
    ASSERT_TRUE(before.endsWith(QLatin1String(", selected")));
    EXPECT_EQ(Announce::last(), QStringLiteral("Undo: moved ") + before.chopped(10));

    // Copy and Paste: the copy is the selection alone and the reader's focus.
    ASSERT_TRUE(choose("EditCopy"));
    stage().stageCanvas->setFocus(Qt::TabFocusReason);
    heard().clear();
    ASSERT_TRUE(choose("EditPaste"));
    const std::vector<QAccessibleInterface *> items = itemChildren();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items.back()->state().selected);
    EXPECT_FALSE(items.front()->state().selected);
    EXPECT_FALSE(items[1]->state().selected);
    EXPECT_EQ(reader(stage().stageCanvas)->focusChild(), items.back());
    EXPECT_TRUE(items.back()->text(QAccessible::Name).startsWith(QLatin1String("Upright Piano 3, ")));
    if (listening()) {
        EXPECT_EQ(lastFocus(), items.back()->text(QAccessible::Name));
    }
}

// The text palette's OK and both lists' "Write To Stage" say what they did.
TEST_F(ScreenReader, ThePalettesSayWhatTheyDid) {
    ASSERT_TRUE(choose("windowText"));
    TextPalette *palette = TextPalette::existing();
    ASSERT_NE(palette, nullptr);
    palette->textplace1->setPlainText(QStringLiteral("Drum riser here"));
    heard().clear();
    palette->acceptButton->click();
    settle();
    ASSERT_EQ(Document::open().pending.armed, Armed::Text);
    const QString textSaid = QStringLiteral("Text ready to place: click the stage, or press Return on it");
    EXPECT_EQ(Announce::last(), textSaid);
    if (listening()) {
        EXPECT_EQ(notices(), QStringList{textSaid});
    }
    palette->buttoncancel->click();
    settle();

    ASSERT_TRUE(choose("windowInputList"));
    InputListWindow *list = InputListWindow::existing();
    ASSERT_NE(list, nullptr);
    list->listText->setPlainText(QStringLiteral("1 Kick"));
    heard().clear();
    list->PushButtonWrite->click();
    settle();
    EXPECT_EQ(Announce::last(), QStringLiteral("Input list written to the stage"));

    GridListWindow *grid = gridListOpened();
    ASSERT_NE(grid, nullptr);
    heard().clear();
    grid->writeButton->click();
    settle();
    EXPECT_EQ(Announce::last(), QStringLiteral("Input list page 1 written to the stage"));
    if (listening()) {
        EXPECT_EQ(notices().size(), 1);
    }
}

// What an item is, as a crew says it: an amp with its kind, a view that is not the front one,
// a riser by its sizes.
TEST_F(ScreenReader, NamesSayWhatACrewCallsTheThing) {
    const struct {
        const char *nom;
        const char *said;
    } cases[] = {
        {"FenderAmp", "Guitar amp, Fender"},
        {"FenderAmp.2", "Guitar amp, Fender 2"},
        {"FenderAmpRA", "Guitar amp, Fender, right angled view"},
        {"FenderAmpBack.3", "Guitar amp, Fender 3, back view"},
        {"FourTens", "Bass amp, 4x10"},
        {"Straight_Vocal", "Straight Vocal"},
        {"riser8m. X 2m. X 40cm.", "Riser, 8 m by 2 m by 40 cm"},
        {"riser8ft. X 4ft. X 16in..2", "Riser, 8 ft by 4 ft by 16 in"},
        {"riser", "Riser"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StageAccessible::readableLabel(QLatin1String(c.nom)), QLatin1String(c.said)) << c.nom;

    // Placed from the menu in its right angled view, as the user does.
    ASSERT_TRUE(choose("GuitarFender"));
    LoadInWindow::instance(Document::open()).ButtonRA->click();
    settle();
    clickStage(QPoint(300, 200));
    ASSERT_EQ(itemChildren().size(), 1u);
    EXPECT_TRUE(itemChildren()
                    .front()
                    ->text(QAccessible::Name)
                    .startsWith(QLatin1String("Guitar amp, Fender, right angled view, ")))
        << itemChildren().front()->text(QAccessible::Name).toStdString();
}

// With a floor in use, places are measured from its left edge and its front, wherever the
// window puts it; without one, from the stage's.
TEST_F(ScreenReader, PlacesAreMeasuredOnTheFloor) {
    Plot plot;
    const QSize canvas(1000, 600);
    const int band = 100;
    struct Case {
        const char *what;
        bool floor, curtain, atTop;
        QRect expected;
    } cases[] = {
        {"no floor", false, false, false, QRect(0, 0, 1000, 500)},
        {"centred floor", true, false, false, QRect(300, 150, 400, 200)},
        {"floor at the top", true, false, true, QRect(300, 0, 400, 200)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        plot.hasFloor = c.floor;
        plot.floor = c.floor ? Picture(400, 200) : Picture();
        plot.floorAtTop = c.atTop;
        EXPECT_EQ(StageAccessible::floorRect(plot, canvas, band), c.expected);
    }
    StageItem item;
    item.left = 340;
    item.top = 260;
    item.width = 20;
    item.height = 20;
    // Middle at (350, 270): 50 px (3 ft) from the floor's left, 80 px (4 ft) from its front.
    EXPECT_EQ(
        StageAccessible::itemName(item, QRect(300, 150, 400, 200), false),
        QStringLiteral("%1, 3 ft from the left, 4 ft from the front").arg(StageAccessible::whatItIs(item)));
}

// The windows as the reader meets them: palettes are windows, the stage holds no empty unnamed
// objects, menus are named by their captions as they open, and Return presses the licence's
// focused button.
TEST_F(ScreenReader, WindowsMenusAndTheLicenceReadWell) {
    ASSERT_TRUE(choose("windowText"));
    ASSERT_TRUE(choose("windowInputList"));
    ASSERT_TRUE(choose("KeysUprightPiano"));
    for (QWidget *w : {static_cast<QWidget *>(TextPalette::existing()),
                       static_cast<QWidget *>(InputListWindow::existing()),
                       static_cast<QWidget *>(LoadInWindow::existing())}) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(reader(w)->role(), QAccessible::Window);
        EXPECT_EQ(reader(w)->text(QAccessible::Name), w->windowTitle());
    }
    clickStage(QPoint(300, 200));
    settle(); // the stage's hidden text areas are made after its first paint
    QAccessibleInterface *canvas = reader(stage().stageCanvas);
    ASSERT_GT(canvas->childCount(), 0);
    for (int i = 0; i < canvas->childCount(); ++i) {
        QAccessibleInterface *c = canvas->child(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(canvas->indexOfChild(c), i);
        EXPECT_EQ(c->parent(), canvas);
        if (c->state().invisible)
            continue;
        QString said = c->text(QAccessible::Name);
        if (QAccessibleTextInterface *t = c->textInterface())
            said += t->text(0, t->characterCount());
        EXPECT_FALSE(said.trimmed().isEmpty()) << "child " << i;
    }
    for (const char *top : {"FileMenu", "HelpMenu", "AmpsMenu"}) {
        SCOPED_TRACE(top);
        QMenu *menu = MenuBar::instance().byName(QLatin1String(top))->menu();
        const QString shown = menu->menuAction()->text().remove(QLatin1Char('&'));
        EXPECT_EQ(shown, shown.trimmed());
        EXPECT_EQ(reader(menu)->text(QAccessible::Name), shown);
    }

    QPointer<LicenceDialog> licence = &LicenceDialog::instance();
    licence->show();
    inFront(licence.data());
    licence->acceptButton->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(licence && licence->isVisible()) << "Return on Agree agrees";
    if (licence)
        licence->close();
    settle();
}

// A plot opened from File > Open, over a plot that was thrown away, ends with the stage window
// in front and the stage holding the keys.
TEST_F(ScreenReader, OpeningAPlotLeavesTheStageWithTheKeys) {
    ScriptedDialogs dialogs;
    const QString plotA = path(QStringLiteral("A.bnx"));
    placeUpright(QPoint(300, 200));
    saveAs(dialogs, plotA);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        placeUpright(QPoint(400, 200));
        dialogs.answers = {DontSave};
        ASSERT_TRUE(choose("FileNew"));
        dialogs.answers = {DontSave};
        open(dialogs, plotA);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&stage()));
        EXPECT_EQ(QApplication::focusWidget(), stage().stageCanvas);
    }
}

// While a reader listens, the menus' items read as they are after every key, with no menu opened
// since: a Delete on the stage leaves nothing for Cut and Copy, and the reader finds them off.
TEST_F(ScreenReader, MenuStatesFollowEveryKeyWhileAReaderListens) {
    placeUpright(QPoint(300, 200));
    stageInFront();
    QAccessibleInterface *edit = reader(MenuBar::instance().byName(QStringLiteral("EditMenu"))->menu());
    ASSERT_NE(edit, nullptr);
    const auto isOn = [edit](const QString &name) {
        for (int i = 0; i < edit->childCount(); ++i)
            if (QAccessibleInterface *item = edit->child(i); item && item->text(QAccessible::Name) == name)
                return !item->state().disabled;
        ADD_FAILURE() << "no item " << name.toStdString();
        return false;
    };
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    if (listening()) {
        EXPECT_TRUE(isOn(QStringLiteral("Cut")));
    }
    press(Qt::Key_Delete);
    ASSERT_TRUE(Plot::current().items.empty());
    if (listening()) {
        EXPECT_FALSE(isOn(QStringLiteral("Cut")));
        EXPECT_FALSE(isOn(QStringLiteral("Copy")));
        EXPECT_TRUE(isOn(QStringLiteral("Undo")));
    }
}

// A shape drawn is a step of the plot's history, recorded once the release has ended it: Redo
// then has nothing to bring back, and the reader finds it off, also where the pointer came to
// rest over the input-list band and a pass of the menus was already on its way from the press.
TEST_F(ScreenReader, RedoReadsOffAfterAShapeIsDrawn) {
    placeUpright(QPoint(500, 200));
    placeUpright(QPoint(300, 200));
    stageInFront();
    ASSERT_TRUE(choose("EditUndo"));
    ASSERT_TRUE(choose("WindowDrawWindow"));
    DrawingPalette::existing()->RadioRectangle->click();
    QWidget *layer = stage().drawingLayer;
    QAccessibleInterface *edit = reader(MenuBar::instance().byName(QStringLiteral("EditMenu"))->menu());
    ASSERT_NE(edit, nullptr);
    const auto redoOn = [edit] {
        for (int i = 0; i < edit->childCount(); ++i)
            if (QAccessibleInterface *item = edit->child(i); item && item->text(QAccessible::Name) == "Redo")
                return !item->state().disabled;
        ADD_FAILURE() << "no item Redo";
        return false;
    };
    const int bandTop = stage().stageCanvas->height() - Plot::current().bandHeight();
    const struct {
        const char *name;
        QPoint to;
    } cases[] = {
        {"a rectangle on the stage", {200, 150}},
        {"a rectangle released over the band", {220, bandTop + 20}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(EditHistory::current().canRedo());
        // The stage has the keys: the press hands them to the drawing layer.
        stageInFront();
        const std::size_t shapes = stage().plot.drawing.shapes.size();
        const QPoint from(100, 100);
        QTest::mousePress(layer, Qt::LeftButton, {}, from);
        QTest::mouseMove(layer, (from + c.to) / 2);
        QTest::mouseMove(layer, c.to);
        QTest::mouseRelease(layer, Qt::LeftButton, {}, c.to);
        settle();
        ASSERT_EQ(stage().plot.drawing.shapes.size(), shapes + 1);
        EXPECT_FALSE(EditHistory::current().canRedo());
        EXPECT_FALSE(redoOn()) << "Redo reads as the menus show it";
        // The shape taken back: Redo has it to bring back again.
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_TRUE(redoOn());
    }
}

// A window made while a reader listens is met whole when it shows: the names its controls were
// given as they were made are not told one by one, while what the window's making moves (the
// menus into the new window) still is.
TEST_F(ScreenReader, AWindowIsMadeWithoutTellingEachName) {
    placeUpright(QPoint(300, 200));
    PlotState::markSaved();
    heard().clear();
    ASSERT_TRUE(choose("FileNew"));
    settle();
    for (const Heard &h : heardOf(QAccessible::NameChanged))
        ADD_FAILURE() << "name told: " << h.name.toStdString();
    if (listening()) {
        EXPECT_FALSE(heardOf(QAccessible::ParentChanged).empty());
    }
    EXPECT_EQ(reader(stage().stageCanvas)->text(QAccessible::Name), QStringLiteral("Stage"));
}

// A file dialog answered and gone leaves the stage window with the keys, also where no window
// manager hands them back (the run on the accessibility bus has none); so does a plot opened.
TEST_F(ScreenReader, TheKeysComeBackAfterAFileDialog) {
    const QString plotA = path(QStringLiteral("A.bnx"));
    // The splash that fades over the stage at the start is gone, as it is by the time a user saves.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const QWidgetList all = QApplication::topLevelWidgets();
            return std::none_of(all.begin(), all.end(), [](const QWidget *w) {
                return w->objectName() == QLatin1String("Splash") && w->isVisible();
            });
        },
        10000));
    placeUpright(QPoint(300, 200));
    stageInFront();
    // The window takes the keys back once the save is written: under the sanitizers that takes
    // seconds, so the wait is long (it ends as soon as the keys are back).
    const auto stageHasTheKeys = [](const char *after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &stage(); }, 15000))
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                             : "no window");
        EXPECT_TRUE(
            QTest::qWaitFor([] { return QApplication::focusWidget() == stage().stageCanvas; }, 15000));
    };
    bool saved = false;
    answerFileDialogWith(plotA, saved);
    ASSERT_TRUE(choose("FileSaveAs"));
    ASSERT_TRUE(saved);
    ASSERT_TRUE(QFile::exists(plotA));
    stageHasTheKeys("Save As");

    {
        ScriptedDialogs dialogs;
        placeUpright(QPoint(400, 200));
        dialogs.answers = {DontSave};
        ASSERT_TRUE(choose("FileNew"));
    }
    stageInFront();
    bool opened = false;
    answerFileDialogWith(plotA, opened);
    ASSERT_TRUE(choose("FileOpen"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(Plot::current().items.size(), 1u);
    stageHasTheKeys("Open");
}

// An Alt that a screen reader held back until after Alt and a letter opened a menu reaches the
// menu late: the menu stays open. An Alt pressed while it is open still closes it.
TEST_F(ScreenReader, ALateAltLeavesTheMenuOpen) {
    stageInFront();
    QMenu *menu = MenuBar::instance().byName(QStringLiteral("PercussionMenu"))->menu();
    const auto key = [](QWidget *to, QEvent::Type type, int code, quint64 at) {
        QKeyEvent e(type, code, Qt::AltModifier);
        e.setTimestamp(at);
        QApplication::sendEvent(to, &e);
    };
    key(stage().stageCanvas, QEvent::ShortcutOverride, Qt::Key_Alt, 1000);
    key(stage().stageCanvas, QEvent::ShortcutOverride, Qt::Key_P, 1000); // Alt and P in the same moment
    menu->popup(stage().mapToGlobal(QPoint(100, 30)));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    for (const quint64 at : {quint64(1000), quint64(0)}) { // the Alt of Alt+P, handed on late
        SCOPED_TRACE(at);                                  // with its time, or without one
        key(menu, QEvent::KeyPress, Qt::Key_Alt, at);
        settle();
        EXPECT_TRUE(menu->isVisible());
    }
    key(menu, QEvent::KeyPress, Qt::Key_Alt, 1500); // Alt pressed while the menu is open
    settle();
    EXPECT_FALSE(menu->isVisible());
}
