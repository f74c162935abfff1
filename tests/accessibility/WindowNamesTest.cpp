// Every control of every window has a name a screen reader can say, and no two controls of
// a window share one.
#include "AccessibleNames.h"
#include "app/Document.h"
#include "common/StageSession.h"
#include "document/PlotState.h"

#include "app/App.h"
#include "app/PrefsStore.h"
#include "catalogue/ViewDictionary.h"
#include "dialogs/AboutBox.h"
#include "dialogs/ConfirmDialog.h"
#include "dialogs/DocWindow.h"
#include "dialogs/GroupSaveSheet.h"
#include "dialogs/ImportDeleteDialog.h"
#include "dialogs/ImportDialog.h"
#include "dialogs/ImportRenameDialog.h"
#include "dialogs/LicenceDialog.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/RiserDialog.h"
#include "dialogs/RotateDialog.h"
#include "dialogs/Splash.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "dialogs/StageRemoveSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/InputListWindow.h"
#include "insert/InsertCommands.h"
#include "insert/LoadInWindow.h"
#include "menus/MenuBar.h"
#include "palettes/DrawingPalette.h"
#include "palettes/StageSizeReadout.h"
#include "palettes/TextPalette.h"
#include "platform/Dialogs.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct WindowCase {
    const char *name;
    std::function<QWidget *()> open;
};

void PrintTo(const WindowCase &c, std::ostream *os) {
    *os << c.name;
}

template <class W> std::function<QWidget *()> accessor() {
    return [] { return static_cast<QWidget *>(&W::instance()); };
}

const WindowCase kWindows[] = {
    {"StageWindow", [] { return static_cast<QWidget *>(&StageWindow::instance(Document::open())); }},
    {"LoadInWindow", [] { return static_cast<QWidget *>(&LoadInWindow::instance(Document::open())); }},
    {"DrawingPalette", accessor<DrawingPalette>()},
    {"TextPalette", [] { return static_cast<QWidget *>(&TextPalette::instance(Document::open())); }},
    {"StageSizeReadout", accessor<StageSizeReadout>()},
    {"InputListWindow", [] { return static_cast<QWidget *>(&InputListWindow::instance(Document::open())); }},
    {"GridListWindow", [] { return static_cast<QWidget *>(&GridListWindow::instance(Document::open())); }},
    {"AboutBox", accessor<AboutBox>()},
    {"ConfirmDialog", accessor<ConfirmDialog>()},
    {"DocWindow", accessor<DocWindow>()},
    {"EULA_win", accessor<LicenceDialog>()},
    {"GroupSaveSheet", accessor<GroupSaveSheet>()},
    {"ImportDeleteDialog", accessor<ImportDeleteDialog>()},
    {"ImportDialog", accessor<ImportDialog>()},
    {"ImportRenameDialog", accessor<ImportRenameDialog>()},
    {"PrefsWindow",
     [] { return static_cast<QWidget *>(&PrefsWindow::instance(Document::open(), PrefsStore::prefs())); }},
    {"RiserDialog", accessor<RiserDialog>()},
    {"RotateDialog", accessor<RotateDialog>()},
    {"Splash", accessor<Splash>()},
    {"StageAlignSheet", accessor<StageAlignSheet>()},
    {"StageImportSheet", accessor<StageImportSheet>()},
    {"StageRemoveSheet", accessor<StageRemoveSheet>()},
    {"StageSaveSheet", accessor<StageSaveSheet>()},
    {"StageSizeSheet", accessor<StageSizeSheet>()},
};

} // namespace

class WindowNames : public ::testing::TestWithParam<WindowCase> {
  protected:
    void SetUp() override {
        app = StageSession::freshApp();
        ViewDictionary::setInUse(&dict);
        MenuBar::instance();
        installInsertCommands(Document::open());
        StageWindow::instance(Document::open());
        ASSERT_TRUE(StageView::isOpen());
    }
    void TearDown() override {
        // The windows opened here closed as at Quit (the input list only hides itself otherwise),
        // the stage window last with the windows that float over it, and taken by the event
        // loop's deferred deletes. The menu bar's menus belong to the menu bar.
        theApp().quitting = true;
        for (QWidget *w : freeWindows())
            w->close();
        if (StageWindow *w = StageWindow::existing()) {
            PlotState::markSaved();
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(StageWindow::existing(), nullptr);
        EXPECT_TRUE(freeWindows().isEmpty());
        ViewDictionary::setInUse(nullptr);
        app.reset();
        MenuBar::release();
        QFile::remove(PrefsStore::path());
    }

    // The windows that stand on their own, the stage window and the menus aside.
    static QList<QWidget *> freeWindows() {
        QList<QWidget *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != StageWindow::existing() && w->parentWidget() == nullptr && !qobject_cast<QMenu *>(w))
                out << w;
        return out;
    }

    ViewDictionary dict;
    ScriptedDialogs dialogs;
    std::unique_ptr<App> app;
};

TEST_P(WindowNames, EveryControlHasItsOwnName) {
    QWidget *window = GetParam().open();
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    const QStringList problems = AccessibleNames::problems(window);
    EXPECT_TRUE(problems.isEmpty()) << GetParam().name << ":\n  "
                                    << problems.join(QStringLiteral("\n  ")).toStdString();
}

// The keyboard's round of a window's controls (Tab) stops only at controls a user can see:
// nothing kept outside the window for the program's own use takes the focus.
TEST_P(WindowNames, TabReachesOnlyWhatCanBeSeen) {
    QWidget *window = GetParam().open();
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    QStringList unseen;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) || w->window() != window)
            continue;
        const QRect where(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!where.intersects(window->rect()))
            unseen << w->objectName();
    }
    EXPECT_TRUE(unseen.isEmpty()) << GetParam().name << ": "
                                  << unseen.join(QStringLiteral(", ")).toStdString();
}

// Every control a user can see takes the mouse where it shows: no other widget of the window,
// laid later over the same place, catches the click meant for it.
TEST_P(WindowNames, EveryControlTakesTheMouseWhereItShows) {
    QWidget *window = GetParam().open();
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    QStringList covered;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !AccessibleNames::isControl(w) || !w->isVisibleTo(window))
            continue;
        const QPoint centre = w->mapTo(window, w->rect().center());
        if (!window->rect().contains(centre))
            continue;
        QWidget *hit = window->childAt(centre);
        if (hit && hit != w && !w->isAncestorOf(hit))
            covered << QStringLiteral("%1 under %2").arg(w->objectName(), hit->objectName());
    }
    EXPECT_TRUE(covered.isEmpty()) << GetParam().name << ": "
                                   << covered.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowNames, ::testing::ValuesIn(kWindows),
                         [](const auto &c) { return std::string(c.param.name); });

// The walker itself: a window with the faults it must find, and one without them.
TEST(AccessibleNamesWalker, FindsUnnamedBorrowedAndDuplicateControls) {
    QWidget window;
    auto *group = new QGroupBox(QStringLiteral("Position"), &window);
    auto *left = new QRadioButton(group); // no caption: Qt falls back on the group's title
    left->setObjectName(QStringLiteral("left"));
    auto *right = new QRadioButton(group);
    right->setObjectName(QStringLiteral("right"));
    auto *field = new QLineEdit(&window); // no label, no name
    field->setObjectName(QStringLiteral("field"));
    auto *ok1 = new QPushButton(QStringLiteral("OK"), &window);
    ok1->setObjectName(QStringLiteral("ok1"));
    auto *ok2 = new QPushButton(QStringLiteral("&OK"), &window);
    ok2->setObjectName(QStringLiteral("ok2"));
    const QString problems = AccessibleNames::problems(&window).join(QLatin1Char('\n'));
    EXPECT_TRUE(problems.contains(QStringLiteral("\"left\" is only named by its group")));
    EXPECT_TRUE(problems.contains(QStringLiteral("\"right\" is only named by its group")));
    EXPECT_TRUE(problems.contains(QStringLiteral("\"left\" shows no caption and has no tool tip")));
    EXPECT_TRUE(problems.contains(QStringLiteral("\"field\" has no accessible name")));
    EXPECT_TRUE(problems.contains(QStringLiteral("\"ok2\" are both called \"OK\"")));

    left->setAccessibleName(QStringLiteral("Left view"));
    left->setToolTip(QStringLiteral("Left view"));
    right->setAccessibleName(QStringLiteral("Right view"));
    right->setToolTip(QStringLiteral("Right view"));
    field->setAccessibleName(QStringLiteral("Badge text"));
    ok2->setText(QStringLiteral("Cancel"));
    EXPECT_EQ(AccessibleNames::problems(&window), QStringList());
}
