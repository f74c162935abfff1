// A keyboard user reaches every window a menu command opens: the window comes to the front with
// its first control holding the keys, so that what is typed next goes there and not to the
// stage behind it; and a window that only informs is left again with a key.
#include "flows/FlowFixture.h"

#include "app/Document.h"
#include "dialogs/AboutBox.h"
#include "dialogs/DocWindow.h"
#include "dialogs/RotateDialog.h"
#include "inputlist/GridCell.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/InputListWindow.h"
#include "insert/LoadInWindow.h"
#include "palettes/DrawingPalette.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"
#include "platform/CanvasControl.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest/QTest>
#include <functional>

class KeyboardReach : public FlowFixture {
  protected:
    void SetUp() override {
        FlowFixture::SetUp();
        placeUpright(QPoint(300, 200));
        ASSERT_EQ(Plot::current().items.size(), 1u);
        stageInFront();
    }
    void TearDown() override {
        theApp().quitting = true;
        FlowFixture::TearDown();
    }

    // The stage window in front with the keys on its canvas, as after a click on the stage.
    static void stageInFront() {
        stage().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage()));
        stage().stageCanvas->setFocus(Qt::MouseFocusReason);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), stage().stageCanvas);
    }

    // The window is the active one and `control` has the keys.
    static void expectKeysIn(QWidget *window, QWidget *control) {
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(QApplication::activeWindow(), window)
            << "active: "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                             : "none");
        EXPECT_EQ(QApplication::focusWidget(), control)
            << "focus: "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "none");
    }

    // The controls Tab visits from the one that has the keys, until it comes round again.
    static QList<QWidget *> tabRound() {
        QList<QWidget *> round;
        for (int i = 0; i < 20 && !round.contains(QApplication::focusWidget()); ++i) {
            round << QApplication::focusWidget();
            type(Qt::Key_Tab);
        }
        return round;
    }
    static std::string names(const QList<QWidget *> &widgets) {
        QStringList out;
        for (QWidget *w : widgets)
            out << (w ? w->objectName() : QStringLiteral("none"));
        return out.join(QLatin1Char(' ')).toStdString();
    }

    // A key as the user types it: to the widget that has the keys.
    static void type(Qt::Key key, const QString &text = {}) {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        if (text.isEmpty())
            QTest::keyClick(target, key);
        else
            QTest::keyClicks(target, text);
        settle();
    }
};

namespace {

// A command that opens a window, whether choosing it again hides that window, and the window
// and control that must hold the keys after it.
struct OpenCase {
    const char *name;
    const char *command;
    bool toggles;
    bool gridList;
    std::function<QWidget *()> window;
    std::function<QWidget *()> control;
};

void PrintTo(const OpenCase &c, std::ostream *os) {
    *os << c.name;
}

QWidget *textEntry() {
    return TextPalette::existing() ? TextPalette::existing()->textplace1 : nullptr;
}

const OpenCase kOpens[] = {
    {"About", "AppleAbout", false, false, [] { return static_cast<QWidget *>(AboutBox::existing()); },
     [] { return static_cast<QWidget *>(AboutBox::existing()); }},
    {"AddText", "EditAddText", false, false, [] { return static_cast<QWidget *>(TextPalette::existing()); },
     textEntry},
    {"WindowText", "windowText", true, false, [] { return static_cast<QWidget *>(TextPalette::existing()); },
     textEntry},
    {"WindowDraw", "WindowDrawWindow", true, false,
     [] { return static_cast<QWidget *>(DrawingPalette::existing()); },
     [] {
         return static_cast<QWidget *>(DrawingPalette::existing() ? DrawingPalette::existing()->firstTool()
                                                                  : nullptr);
     }},
    {"InputList", "windowInputList", true, false,
     [] { return static_cast<QWidget *>(InputListWindow::existing()); },
     [] {
         return static_cast<QWidget *>(InputListWindow::existing() ? InputListWindow::existing()->listText
                                                                   : nullptr);
     }},
    {"InputGrid", "windowInputList", true, true,
     [] { return static_cast<QWidget *>(GridListWindow::existing()); },
     [] {
         return static_cast<QWidget *>(GridListWindow::existing() ? GridListWindow::existing()->cellAt(0)
                                                                  : nullptr);
     }},
};

class OpenedWindow : public KeyboardReach, public ::testing::WithParamInterface<OpenCase> {};

} // namespace

// Opened, and opened again from the stage (shown again after it was hidden, or brought
// forward while it is open), the window holds the keys.
TEST_P(OpenedWindow, TakesTheKeysWhenTheUserOpensIt) {
    const OpenCase &c = GetParam();
    Plot::current().listSubcolumns = c.gridList;
    ASSERT_TRUE(choose(c.command));
    expectKeysIn(c.window(), c.control());

    stageInFront();
    if (c.toggles) {
        ASSERT_TRUE(choose(c.command));
        ASSERT_FALSE(c.window() && c.window()->isVisible());
        stageInFront();
    }
    ASSERT_TRUE(choose(c.command));
    expectKeysIn(c.window(), c.control());
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, OpenedWindow, ::testing::ValuesIn(kOpens),
                         [](const auto &c) { return std::string(c.param.name); });

// What is typed right after Window > Input List goes into the list.
TEST_F(KeyboardReach, TypingAfterOpeningTheInputListFillsIt) {
    ASSERT_TRUE(choose("windowInputList"));
    type(Qt::Key_unknown, QStringLiteral("Kick"));
    ASSERT_NE(InputListWindow::existing(), nullptr);
    EXPECT_EQ(InputListWindow::existing()->listText->toPlainText(), QStringLiteral("Kick"));
}

// Edit > Rotate, chosen again from the stage while the dialog is open too: the arrows turn the
// item, Escape puts it back and closes the dialog.
TEST_F(KeyboardReach, RotateIsWorkedWithArrowsAndLeftWithEscape) {
    ASSERT_TRUE(choose("EditSelectAll"));
    const Picture before = Plot::current().items.front()->p;
    ASSERT_TRUE(choose("EditRotate"));
    RotateDialog *dialog = RotateDialog::existing();
    ASSERT_NE(dialog, nullptr);
    expectKeysIn(dialog, dialog->angleSlider);
    stageInFront();
    ASSERT_TRUE(choose("EditSelectAll"));
    ASSERT_TRUE(choose("EditRotate"));
    ASSERT_EQ(RotateDialog::existing(), dialog);
    expectKeysIn(dialog, dialog->angleSlider);

    type(Qt::Key_Right);
    type(Qt::Key_Right);
    EXPECT_EQ(dialog->angleSlider->value(), 2);
    EXPECT_FALSE(stage().rotation.preview.isNull());

    type(Qt::Key_Escape);
    EXPECT_EQ(RotateDialog::existing(), nullptr);
    EXPECT_TRUE(stage().rotation.preview.isNull());
    EXPECT_EQ(Plot::current().items.front()->p.image().cacheKey(), before.image().cacheKey());
}

// The about box goes with Escape or Return as with its close button; the documentation window
// with Escape.
TEST_F(KeyboardReach, InformationWindowsCloseFromTheKeyboard) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(choose("AppleAbout"));
        ASSERT_NE(AboutBox::existing(), nullptr);
        QTest::keyClick(AboutBox::existing(), key);
        settle();
        EXPECT_EQ(AboutBox::existing(), nullptr);
    }
    ASSERT_TRUE(choose("HelpDocumentation"));
    QPointer<DocWindow> doc = &DocWindow::instance();
    ASSERT_TRUE(doc->isVisible());
    // Escape is the window's shortcut, heard once the window is the active one: on a busy
    // machine (the sanitizer's build) its activation comes a while after it is shown.
    ASSERT_TRUE(QTest::qWaitForWindowActive(doc.data(), 30000));
    QTest::keyClick(doc->viewer, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(doc.isNull());
}

// The documentation window, open behind the stage, comes to the front with the keys when it is
// asked for again.
TEST_F(KeyboardReach, DocumentationAskedForAgainComesToTheFront) {
    ASSERT_TRUE(choose("HelpDocumentation"));
    QPointer<DocWindow> doc = &DocWindow::instance();
    ASSERT_TRUE(QTest::qWaitForWindowActive(doc.data(), 30000));
    ASSERT_NO_FATAL_FAILURE(stageInFront());
    ASSERT_FALSE(doc->isActiveWindow());

    ASSERT_TRUE(choose("HelpDocumentation"));
    EXPECT_TRUE(QTest::qWaitForWindowActive(doc.data(), 30000));
    ASSERT_FALSE(doc.isNull());
    doc->close();
    settle();
}

// The drawing palette's step buttons are a Tab stop of their own, apart from the tools, and the
// arrows move within each group only.
TEST_F(KeyboardReach, TabReachesTheGridStepsApartFromTheTools) {
    ASSERT_TRUE(choose("WindowDrawWindow"));
    DrawingPalette *p = DrawingPalette::existing();
    ASSERT_NE(p, nullptr);
    p->showGridBox->click();
    ASSERT_TRUE(p->showGridBox->isChecked());
    p->RadioRectangle->setFocus(Qt::TabFocusReason);
    settle();

    const QList<QWidget *> round = tabRound();
    SCOPED_TRACE(names(round));
    EXPECT_TRUE(round.contains(p->buttongrid1));
    EXPECT_TRUE(round.contains(p->RadioRectangle));

    p->buttongrid1->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), p->buttongrid2);
    EXPECT_TRUE(p->buttongrid2->isChecked());
    EXPECT_TRUE(p->RadioRectangle->isChecked()) << "a step took the tool away";

    p->RadioRectangle->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Down);
    const QList<QWidget *> tools{p->RadioLine, p->RadioRectangle, p->RadioCircle, p->RadioFill};
    EXPECT_TRUE(tools.contains(QApplication::focusWidget()));
    EXPECT_NE(QApplication::focusWidget(), p->RadioRectangle);
    EXPECT_TRUE(p->buttongrid2->isChecked()) << "a tool took the step away";
}

// Cancelling the prompt before the list is cleared, with Escape, leaves the keys in the list,
// whatever window the window manager gave them to as the box went.
TEST_F(KeyboardReach, TheListKeepsTheKeysAfterItsClearPrompt) {
    class StageTakesTheKeys : public ScriptedDialogs {
      public:
        int question(QWidget *parent, const QString &text, const QString &informative,
                     const QStringList &buttons, int cancelIndex) override {
            stage().activateWindow();
            stage().stageCanvas->setFocus(Qt::ActiveWindowFocusReason);
            QApplication::processEvents();
            return ScriptedDialogs::question(parent, text, informative, buttons, cancelIndex);
        }
    } box;
    ASSERT_TRUE(choose("windowInputList"));
    InputListWindow *list = InputListWindow::existing();
    ASSERT_NE(list, nullptr);
    type(Qt::Key_unknown, QStringLiteral("Vocals"));
    list->PushButtonClear->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Space);
    EXPECT_EQ(box.shown, QStringList{QStringLiteral("Clear the input list?")});
    EXPECT_EQ(list->listText->toPlainText(), QStringLiteral("Vocals"));
    expectKeysIn(list, list->listText);
}

// The load-in palette's Tab round reaches the view the armed item shows, and the arrows then
// move to its other views, as a click on them would.
TEST_F(KeyboardReach, TabReachesTheArmedItemsViews) {
    ASSERT_TRUE(choose("GuitarsAcoustic"));
    LoadInWindow &palette = LoadInWindow::instance(Document::open());
    ASSERT_TRUE(palette.ButtonCenter->isVisible());
    palette.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&palette));
    palette.badgeField->setFocus(Qt::TabFocusReason);
    settle();
    const QList<QWidget *> round = tabRound();
    SCOPED_TRACE(names(round));
    EXPECT_TRUE(round.contains(palette.ButtonCenter));

    // The arrows go on to the other views, and the one they reach is armed.
    palette.ButtonCenter->setFocus(Qt::TabFocusReason);
    type(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), palette.ButtonRA);
    EXPECT_TRUE(palette.ButtonRA->isChecked());
    EXPECT_TRUE(Document::open().pending.pick_name.startsWith(QStringLiteral("Acoustic")))
        << Document::open().pending.pick_name.toStdString();
}
