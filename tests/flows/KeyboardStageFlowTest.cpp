// The stage from the keyboard alone: an item chosen from a menu placed with Return, Enter or
// Space, the placed items walked through with "]" and "[", and the focus frame that shows
// where the keys go while the keyboard is in use.
#include "FlowFixture.h"
#include "app/Document.h"
#include "document/PlotState.h"

#include "common/StageSession.h"

#include <QAccessible>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <algorithm>
#include <initializer_list>

class KeyboardStageFlow : public FlowFixture {
  protected:
    // Tab brings the keys to the stage canvas; so does this.
    void focusStage() {
        stage().activateWindow();
        settle();
        // Tab arrives from elsewhere in the window.
        stage().stageCanvas->clearFocus();
        stage().stageCanvas->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), stage().stageCanvas);
    }
    // Uprights placed along the top of the floor, one at each x, the keys brought to the stage,
    // and the plot as it then stands taken for the saved one.
    void uprightsInARow(std::initializer_list<int> xs) {
        for (int x : xs)
            placeUpright(QPoint(x, 100));
        ASSERT_EQ(Plot::current().items.size(), xs.size());
        focusStage();
        PlotState::markSaved();
    }
    static void parkPointer(QPoint global) {
        QCursor::setPos(global);
        settle();
    }
    // The middle of the floor above the input-list band, where an item placed from the
    // keyboard goes.
    static QPoint floorMiddle() {
        const CanvasControl *c = stage().stageCanvas;
        return QRect(0, 0, c->width(), c->height() - Plot::current().bandHeight()).center();
    }
    static QPoint centreOf(const StageItem &it) {
        return QPoint(it.left + it.width / 2, it.top + it.height / 2);
    }
    // What a screen reader takes for the item in focus on the stage, as it asks the canvas.
    static QString readerFocus() {
        QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(stage().stageCanvas);
        QAccessibleInterface *focus = canvas ? canvas->focusChild() : nullptr;
        return focus ? focus->text(QAccessible::Name) : QString();
    }
    // How many of the stage's children a screen reader finds selected.
    static int readerSelected() {
        QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(stage().stageCanvas);
        int n = 0;
        for (int i = 0; canvas && i < canvas->childCount(); ++i)
            if (QAccessibleInterface *child = canvas->child(i); child && child->state().selected)
                ++n;
        return n;
    }
    static std::vector<bool> selection() {
        std::vector<bool> s;
        for (const InstrumentPtr &it : Plot::current().items)
            s.push_back(it->selected);
        return s;
    }
};

TEST_F(KeyboardStageFlow, ReturnEnterOrSpacePlacesWhatIsArmedSelectedAloneAsOneUndoStep) {
    parkPointer(QPoint(-5000, -5000));
    placeUpright(QPoint(120, 120));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    struct Case {
        int key;
        const char *text;
    } cases[] = {{Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\x03"}, {Qt::Key_Space, " "}};
    std::size_t count = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
        ASSERT_TRUE(Document::open().pending.placing);
        focusStage();
        PlotState::markSaved();
        press(c.key, QString::fromLatin1(c.text));
        ASSERT_EQ(Plot::current().items.size(), ++count) << "the key places what is armed";
        const StageItem &placed = *Plot::current().items.back();
        // Named as a click names it: the label made unique in the plot.
        EXPECT_EQ(placed.label, QStringLiteral("%1.%2").arg(Plot::current().items.front()->label).arg(count));
        EXPECT_LE((centreOf(placed) - floorMiddle()).manhattanLength(), 2)
            << "placed in the middle of the floor";
        EXPECT_TRUE(PlotState::changed());
        EXPECT_FALSE(Document::open().pending.placing) << "without Leave on Dock one item is placed";
        std::vector<bool> alone(count, false);
        alone.back() = true;
        EXPECT_EQ(selection(), alone) << "the placed item alone is selected";
        EXPECT_TRUE(readerFocus().startsWith(QStringLiteral("Upright Piano %1, ").arg(count)))
            << readerFocus().toStdString();

        // The arrows then move it into place.
        const QPoint before(placed.left, placed.top);
        press(Qt::Key_Right);
        EXPECT_EQ(QPoint(placed.left, placed.top), before + QPoint(1, 0));
    }
    // Undo takes back the nudge, then the placing, as one step each.
    ASSERT_TRUE(choose(QStringLiteral("EditUndo")));
    ASSERT_EQ(Plot::current().items.size(), count);
    ASSERT_TRUE(choose(QStringLiteral("EditUndo")));
    EXPECT_EQ(Plot::current().items.size(), count - 1);

    // With nothing armed Return places nothing.
    focusStage();
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Plot::current().items.size(), count - 1);
}

// The key places in the middle of the floor also while the pointer rests on the floor
// elsewhere: a listener cannot know where the pointer is.
TEST_F(KeyboardStageFlow, TheKeyPlacesInTheMiddleOfTheFloorWhereverThePointerRests) {
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    focusStage();
    // A place on the floor where the pointer rests on the stage itself, once the splash that
    // fades over it at the start has gone.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const QWidgetList all = QApplication::topLevelWidgets();
            return std::none_of(all.begin(), all.end(), [](const QWidget *w) {
                return w->objectName() == QLatin1String("Splash") && w->isVisible();
            });
        },
        10000));
    QPoint rest;
    for (const QPoint at : {QPoint(200, 150), QPoint(600, 300), QPoint(100, 350), QPoint(650, 80)}) {
        parkPointer(stage().stageCanvas->mapToGlobal(at));
        const QWidget *under = QApplication::widgetAt(QCursor::pos());
        if (under && (under == stage().stageCanvas || stage().stageCanvas->isAncestorOf(under))) {
            rest = at;
            break;
        }
    }
    ASSERT_FALSE(rest.isNull()) << "the pointer rests on the floor";
    press(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    EXPECT_LE((centreOf(*Plot::current().items[0]) - floorMiddle()).manhattanLength(), 2);
}

TEST_F(KeyboardStageFlow, PlacedFromTheKeyboardTheItemIsSavedLikeAClickedOne) {
    parkPointer(QPoint(-5000, -5000));
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    focusStage();
    press(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    const QString nom = Plot::current().items[0]->label;
    const QPoint where(Plot::current().items[0]->left, Plot::current().items[0]->top);
    ScriptedDialogs dialogs;
    saveAs(dialogs, path(QStringLiteral("keys.stg")));
    open(dialogs, path(QStringLiteral("keys.stg")));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    EXPECT_EQ(Plot::current().items[0]->label, nom);
    EXPECT_EQ(QPoint(Plot::current().items[0]->left, Plot::current().items[0]->top), where);
}

TEST_F(KeyboardStageFlow, BracketsWalkTheSelectionThroughTheItemsWithoutChangingThePlot) {
    ASSERT_NO_FATAL_FAILURE(uprightsInARow({100, 300, 500}));
    const bool couldUndo = enabled("EditUndo");
    struct Step {
        int key;
        const char *text;
        std::vector<bool> expect;
    } steps[] = {
        {Qt::Key_BracketRight, "]", {true, false, false}}, {Qt::Key_BracketRight, "]", {false, true, false}},
        {Qt::Key_BracketRight, "]", {false, false, true}}, {Qt::Key_BracketRight, "]", {true, false, false}},
        {Qt::Key_BracketLeft, "[", {false, false, true}},  {Qt::Key_BracketLeft, "[", {false, true, false}}};
    for (const Step &s : steps) {
        press(s.key, QString::fromLatin1(s.text));
        EXPECT_EQ(selection(), s.expect);
        for (std::size_t n = 0; n < s.expect.size(); ++n) {
            if (s.expect[n]) {
                const QString number = n == 0 ? QString() : QStringLiteral(" %1").arg(n + 1);
                EXPECT_TRUE(
                    readerFocus().startsWith(QStringLiteral("Upright Piano") + number + QStringLiteral(", ")))
                    << readerFocus().toStdString();
            }
        }
    }
    EXPECT_FALSE(PlotState::changed()) << "selecting is no change to the plot";
    EXPECT_EQ(enabled("EditUndo"), couldUndo);
    // Undo still takes back the last placing, not a selection.
    ASSERT_TRUE(choose(QStringLiteral("EditUndo")));
    EXPECT_EQ(Plot::current().items.size(), 2u);
}

// Shift with "]" or "[" adds the next or the previous item to the selection, as a Shift-click
// adds the item clicked; the keys then act on every item so chosen.
TEST_F(KeyboardStageFlow, ShiftBracketsAddTheNextOrPreviousItemToTheSelection) {
    ASSERT_NO_FATAL_FAILURE(uprightsInARow({100, 250, 400, 550}));
    const bool couldUndo = enabled("EditUndo");
    struct Step {
        int key;
        const char *text;
        Qt::KeyboardModifiers modifiers;
        std::vector<bool> expect;
    } steps[] = {
        {Qt::Key_BracketRight, "]", Qt::ShiftModifier, {true, false, false, false}},
        {Qt::Key_BracketRight, "]", Qt::ShiftModifier, {true, true, false, false}},
        // The key as a US keyboard reports Shift and "]".
        {Qt::Key_BraceRight, "}", Qt::ShiftModifier, {true, true, true, false}},
        // Before the lowest selected item, round to the last.
        {Qt::Key_BraceLeft, "{", Qt::ShiftModifier, {true, true, true, true}},
        // Everything selected: nothing left to add.
        {Qt::Key_BracketRight, "]", Qt::ShiftModifier, {true, true, true, true}},
        // Without Shift the next item is selected alone.
        {Qt::Key_BracketRight, "]", Qt::NoModifier, {true, false, false, false}},
        {Qt::Key_BracketLeft, "[", Qt::ShiftModifier, {true, false, false, true}},
        // The walk passes over what is selected already.
        {Qt::Key_BracketLeft, "[", Qt::ShiftModifier, {true, false, true, true}},
        // A brace without Shift (another layout's own key) selects nothing.
        {Qt::Key_BraceRight, "}", Qt::NoModifier, {true, false, true, true}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(testing::Message() << s.text << (s.modifiers ? " with Shift" : ""));
        press(s.key, QString::fromLatin1(s.text), s.modifiers);
        EXPECT_EQ(selection(), s.expect);
    }
    EXPECT_EQ(readerSelected(), 3);
    EXPECT_FALSE(PlotState::changed()) << "selecting is no change to the plot";
    EXPECT_EQ(enabled("EditUndo"), couldUndo);

    // The arrows move the items so chosen, and only them.
    std::vector<int> lefts;
    for (const InstrumentPtr &it : Plot::current().items)
        lefts.push_back(it->left);
    press(Qt::Key_Right);
    for (std::size_t n = 0; n < lefts.size(); ++n)
        EXPECT_EQ(Plot::current().items[n]->left, lefts[n] + (n == 1 ? 0 : 1)) << n;
    // Delete removes them, as one step for Undo.
    const QString kept = Plot::current().items[1]->label;
    press(Qt::Key_Delete);
    ASSERT_EQ(Plot::current().items.size(), 1u);
    EXPECT_EQ(Plot::current().items[0]->label, kept);
    ASSERT_TRUE(choose(QStringLiteral("EditUndo")));
    EXPECT_EQ(Plot::current().items.size(), 4u);
}

TEST_F(KeyboardStageFlow, TheCanvasShowsAFocusFrameOnScreenOnly) {
    placeUpright(QPoint(300, 200));
    CanvasControl *canvas = stage().stageCanvas;
    const auto edgeIsWhite = [](const QImage &img) {
        for (int x = 2; x < 60; ++x)
            if ((img.pixel(x, 1) & 0xFFFFFF) != 0xFFFFFF)
                return false;
        return true;
    };
    focusStage();
    EXPECT_FALSE(edgeIsWhite(canvas->grab().toImage())) << "a dotted frame once Tab brings the focus";
    // The floor test of a click sees no frame: a click on the empty floor by the edge still
    // unselects the item.
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    ASSERT_TRUE(Plot::current().items[0]->selected);
    clickStage(QPoint(3, 1));
    EXPECT_FALSE(Plot::current().items[0]->selected);
    EXPECT_TRUE(edgeIsWhite(canvas->grab().toImage())) << "a click leaves the mouse user's stage unframed";
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    EXPECT_FALSE(edgeIsWhite(canvas->grab().toImage())) << "a key brings the frame back";
    canvas->clearFocus();
    settle();
    EXPECT_TRUE(edgeIsWhite(canvas->grab().toImage())) << "no frame without the focus";
}

TEST(KeyboardDocs, TheDocumentationPageNamesTheStageKeys) {
    QFile page(QStringLiteral(BL_RESOURCES_DIR "/BandlayouterDocs.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    for (const char *needle :
         {"Keys on the stage", "Return", "Space", "]", "[", "Shift+]", "Shift+[", "Delete", "Escape"})
        EXPECT_TRUE(text.contains(QLatin1String(needle))) << needle;
}
