// Shortcuts with the focus in a palette: the application's shortcuts work whichever palette
// has the focus, a focused field keeps only the keys it needs itself, and the load-in
// palette's badge entry gives the keyboard back to the stage once a badge is written.
#include "FrontFixture.h"
#include "app/Document.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Types a key as the keyboard does: to whatever has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    QWidget *target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, mods);
    QApplication::processEvents();
}

// A field bound the way some desktops bind text fields: it claims every Control key for
// itself (Ctrl+E as end of line, Ctrl+D as delete, ...), and notes the keys it receives.
class GreedyBindings : public QObject {
  public:
    using QObject::QObject;
    QList<int> received;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            if (k->modifiers() & Qt::ControlModifier) {
                if (e->type() == QEvent::KeyPress)
                    received << k->key();
                e->accept();
            }
        }
        return false;
    }
};
} // namespace

using PaletteShortcutTest = FrontFixture;

// Ctrl+E (Delete) with the badge entry focused deletes its selected text only; with the focus
// on one of the palette's buttons it deletes the stage's selected item.
TEST_F(PaletteShortcutTest, DeleteKeyFollowsTheFocusedFieldElseTheStage) {
    LoadInWindow &p = LoadInWindow::instance(Document::open());
    bringToFront(&p, p.badgeField);
    p.badgeField->setText(QStringLiteral("12"));
    p.badgeField->setSelection(1, 1);
    press(Qt::Key_E);
    EXPECT_EQ(p.badgeField->text(), QStringLiteral("1"));
    expectStageUntouched("badge entry focused");

    press(Qt::Key_E); // nothing selected in the entry: nothing to delete, and not the stage's
    EXPECT_EQ(p.badgeField->text(), QStringLiteral("1"));
    expectStageUntouched("badge entry focused, no selection");

    p.CheckLeave->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    press(Qt::Key_E);
    ASSERT_EQ(Plot::current().items.size(), 1u)
        << "the palette's focus is on a check box: Delete is the stage's";
    EXPECT_EQ(Plot::current().items[0]->label, QStringLiteral("Kick"));
}

// A field that claims Control keys for itself still lets the menu take the ones it carries,
// and keeps the standard editing keys, which act on the field either way.
TEST_F(PaletteShortcutTest, MenuShortcutsBeatAFieldsOwnBindingsButNotItsEditingKeys) {
    TextPalette &t = TextPalette::instance(Document::open());
    bringToFront(&t, t.textplace1);
    GreedyBindings greedy;
    t.textplace1->installEventFilter(&greedy);
    setText(t.textplace1, QStringLiteral("Stage left"), 6, 4);

    press(Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("left"));
    EXPECT_TRUE(greedy.received.contains(Qt::Key_C)) << "copy is the field's own key";

    press(Qt::Key_E);
    EXPECT_EQ(t.textplace1->toPlainText(), QStringLiteral("Stage "));
    EXPECT_FALSE(greedy.received.contains(Qt::Key_E)) << "Delete went to the Edit menu";

    const int textsBefore = int(Plot::current().items.size());
    press(Qt::Key_A); // select all: the field's
    EXPECT_EQ(t.textplace1->textCursor().selectedText(), QStringLiteral("Stage "));
    EXPECT_EQ(int(Plot::current().items.size()), textsBefore);
    expectStageUntouched("text palette entry");
    t.textplace1->removeEventFilter(&greedy);
}

// After Write the badge is armed for placing on the stage: the stage has the keyboard again.
TEST_F(PaletteShortcutTest, WriteHandsTheKeyboardBackToTheStage) {
    if (!haveBadges())
        GTEST_SKIP() << "no generated pictures";
    LoadInWindow &p = LoadInWindow::instance(Document::open());
    bringToFront(&p, p.badgeField);
    QTest::keyClicks(p.badgeField, QStringLiteral("3"));
    p.ButtonWrite->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(stage));
    QApplication::processEvents();
    EXPECT_TRUE(Document::open().pending.placing) << "the badge is armed";
    EXPECT_EQ(QApplication::focusWidget(), stage->stageCanvas);
    EXPECT_NE(p.focusWidget(), p.badgeField) << "the emptied entry does not wait for keys";
    press(Qt::Key_E);
    ASSERT_EQ(Plot::current().items.size(), 1u) << "Ctrl+E deletes the stage's selected item";
    EXPECT_EQ(Plot::current().items[0]->label, QStringLiteral("Kick"));
}

// A badge style chosen from code (a monitor insert chooses Numbers) while the stage is in
// front leaves the keyboard with the stage.
TEST_F(PaletteShortcutTest, StyleChosenFromCodeLeavesTheStageItsKeys) {
    LoadInWindow &p = LoadInWindow::instance(Document::open());
    stageInFront();
    for (QRadioButton *style : {p.buttonnumbers, p.buttonletters, p.buttonclosed, p.buttonopen}) {
        p.select(style);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), stage) << style->text().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), stage->stageCanvas) << style->text().toStdString();
    }
    press(Qt::Key_E);
    EXPECT_EQ(Plot::current().items.size(), 1u);

    // Chosen by the user in the palette, the style puts the cursor in the entry.
    bringToFront(&p, p.CheckLeave);
    p.select(p.buttonletters);
    EXPECT_EQ(QApplication::focusWidget(), p.badgeField);
}
