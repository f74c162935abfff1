// The window in front owns Edit: with an input-list editor or a palette's text field in front,
// the Edit menu's commands act on that text and never on the stage's items; shortcuts reach
// the application from any palette, except the keys a focused field needs itself.
#include "FrontFixture.h"
#include "app/Document.h"
#include "catalogue/ViewDictionary.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {
// A window in front of the stage and the field its Edit commands act on, with a sample text,
// its selected part and what the clipboard holds for Paste.
struct Front {
    const char *name;
    std::function<QWidget *()> open; // brings the window to the front; returns the field
    QString text;
    int selStart, selLength;
    QString clip;
};

struct Command {
    const char *item;
    enum Effect { RemovesSelection, CopiesSelection, PastesClip, SelectsAll } effect;
};
} // namespace

class FrontWindowTest : public FrontFixture {
  protected:
    std::vector<Front> fronts() {
        return {
            {"free-text input list",
             [] {
                 InputListWindow &w = InputListWindow::instance(Document::open());
                 bringToFront(&w, w.listText);
                 return w.listText;
             },
             QStringLiteral("Kick Snare"), 5, 5, QStringLiteral("Vox")},
            {"free-text input list, focus on Number to",
             [] {
                 InputListWindow &w = InputListWindow::instance(Document::open());
                 bringToFront(&w, w.numberToBox);
                 return w.listText;
             },
             QStringLiteral("Bass DI"), 0, 4, QStringLiteral("Keys")},
            {"grid input list cell",
             [] {
                 Plot::current().listSubcolumns = true;
                 GridListWindow &g = GridListWindow::instance(Document::open());
                 bringToFront(&g, g.cellAt(4));
                 return g.cellAt(4);
             },
             QStringLiteral("Tom 1"), 4, 1, QStringLiteral("2")},
            {"text palette entry",
             [] {
                 TextPalette &t = TextPalette::instance(Document::open());
                 bringToFront(&t, t.textplace1);
                 return t.textplace1;
             },
             QStringLiteral("Stage left"), 0, 6, QStringLiteral("Riser")},
            {"load-in palette badge field",
             [] {
                 LoadInWindow &p = LoadInWindow::instance(Document::open());
                 bringToFront(&p, p.badgeField);
                 return p.badgeField;
             },
             QStringLiteral("12"), 1, 1, QStringLiteral("7")},
        };
    }
};

// Each Edit command with each window in front: the text changes as the command says, and the
// stage's items (one selected, one not) stay as they were.
TEST_F(FrontWindowTest, EditCommandsActOnTheTextOfTheWindowInFront) {
    const Command commands[] = {{"EditCut", Command::RemovesSelection},
                                {"EditCopy", Command::CopiesSelection},
                                {"EditPaste", Command::PastesClip},
                                {"EditDelete", Command::RemovesSelection},
                                {"EditSelectAll", Command::SelectsAll}};
    for (const Front &front : fronts()) {
        for (const Command &command : commands) {
            const std::string where = std::string(front.name) + " / " + command.item;
            QWidget *field = front.open();
            setText(field, front.text, front.selStart, front.selLength);
            QGuiApplication::clipboard()->setText(front.clip);
            const QString selected = front.text.mid(front.selStart, front.selLength);
            const QString rest =
                front.text.left(front.selStart) + front.text.mid(front.selStart + front.selLength);

            EXPECT_TRUE(choose(command.item)) << where << ": enabled";
            switch (command.effect) {
            case Command::RemovesSelection:
                EXPECT_EQ(textOf(field), rest) << where;
                EXPECT_EQ(QGuiApplication::clipboard()->text(),
                          QString::fromLatin1(command.item) == QLatin1String("EditCut") ? selected
                                                                                        : front.clip)
                    << where;
                break;
            case Command::CopiesSelection:
                EXPECT_EQ(textOf(field), front.text) << where;
                EXPECT_EQ(QGuiApplication::clipboard()->text(), selected) << where;
                break;
            case Command::PastesClip:
                EXPECT_EQ(textOf(field), front.text.left(front.selStart) + front.clip +
                                             front.text.mid(front.selStart + front.selLength))
                    << where;
                break;
            case Command::SelectsAll:
                EXPECT_EQ(textOf(field), front.text) << where;
                EXPECT_EQ(selectionOf(field), front.text) << where;
                break;
            }
            expectStageUntouched(where);
        }
    }

    // The stage in front again: the same commands reach its items.
    stageInFront();
    EXPECT_TRUE(choose("EditSelectAll"));
    EXPECT_TRUE(Plot::current().items[1]->selected);
    EXPECT_TRUE(choose("EditDelete"));
    EXPECT_TRUE(Plot::current().items.empty());
}

// Enabling follows the window in front: the field that owns Edit, a list's or a palette's,
// by its selection and the clipboard; the stage's selection counts for nothing then.
TEST_F(FrontWindowTest, EditEnablingFollowsTheWindowInFront) {
    struct Case {
        const char *front;
        bool withSelection;
        bool cut, copy, paste, del, selectAll;
    };
    const Case cases[] = {
        {"free-text input list", false, false, false, true, false, true},
        {"free-text input list", true, true, true, true, true, true},
        {"grid input list cell", false, false, false, true, false, true},
        {"text palette entry", false, false, false, true, false, true},
        {"load-in palette badge field", false, false, false, true, false, true},
        {"load-in palette badge field", true, true, true, true, true, true},
    };
    const std::vector<Front> all = fronts();
    for (const Case &c : cases) {
        const auto front = std::find_if(all.begin(), all.end(), [&c](const Front &f) {
            return QLatin1String(f.name) == QLatin1String(c.front);
        });
        ASSERT_NE(front, all.end()) << c.front;
        QWidget *field = front->open();
        setText(field, front->text, front->text.size(), c.withSelection ? -front->text.size() : 0);
        QGuiApplication::clipboard()->setText(front->clip);
        const std::string where =
            std::string(c.front) + (c.withSelection ? ", text selected" : ", no selection");
        EXPECT_EQ(enabled("EditCut"), c.cut) << where;
        EXPECT_EQ(enabled("EditCopy"), c.copy) << where;
        EXPECT_EQ(enabled("EditPaste"), c.paste) << where;
        EXPECT_EQ(enabled("EditDelete"), c.del) << where;
        EXPECT_EQ(enabled("EditSelectAll"), c.selectAll) << where;
    }
    // With the stage in front its own rules apply again: one item selected.
    stageInFront();
    EXPECT_TRUE(enabled("EditDelete"));
    EXPECT_TRUE(enabled("EditCut"));
}

// Opening the stage's menu bar with the mouse activates the stage before the menu opens; the
// menu still belongs to the text that was in front. A click on the stage ends that.
TEST_F(FrontWindowTest, MenuBarClickKeepsTheTextThatWasInFront) {
    InputListWindow &list = InputListWindow::instance(Document::open());
    bringToFront(&list, list.listText);
    setText(list.listText, QStringLiteral("Kick Snare"), 0, 4);
    stageInFront(); // the window system activates the stage first ...
    QMenuBar *bar = stage->menuBar();
    const QPoint empty(bar->width() - 2, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, empty); // ... then the press reaches its menu bar
    QTest::mouseRelease(bar, Qt::LeftButton, {}, empty);
    EXPECT_TRUE(choose("EditDelete"));
    EXPECT_EQ(list.listText->toPlainText(), QStringLiteral(" Snare"));
    expectStageUntouched("menu bar after the input list");

    QTest::mouseClick(stage->stageCanvas, Qt::LeftButton, {}, QPoint(400, 300));
    Plot::current().items[0]->selected = true;
    EXPECT_TRUE(choose("EditDelete"));
    EXPECT_EQ(Plot::current().items.size(), 1u) << "the stage owns Edit once it is clicked";
    EXPECT_EQ(list.listText->toPlainText(), QStringLiteral(" Snare"));
}

// An insert chosen from the menu arms its item whatever ran before it in the program: the insert
// commands are installed once per process, and a test that stood in for them has put them back.
TEST_F(FrontWindowTest, AnInsertChosenFromTheMenuArmsItsItem) {
    ViewDictionary views; // where the armed item's pictures go, as the program's start sets up
    ViewDictionary::setInUse(&views);
    stageInFront();
    const bool chosen = choose("KeysUprightPiano");
    const bool placing = Document::open().pending.placing;
    const QString armed = Document::open().pending.pick_name;
    ViewDictionary::setInUse(nullptr);
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(placing);
    EXPECT_EQ(armed, QStringLiteral("Upright"));
}
