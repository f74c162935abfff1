#pragma once
// The real stage window with two placed items (the first selected) under one application
// object, and the windows that can lie in front of it: the input-list editors and the text
// and load-in palettes. Commands are reached through the menu bar's actions, windows are
// brought to the front as the window system does, and every window is closed, never deleted.
#include "app/App.h"
#include "common/ProgramFixture.h"
#include "common/QStringPrinter.h"
#include "document/PlotState.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/InputListWindow.h"
#include "insert/BadgeDictionaries.h"
#include "insert/InsertCommands.h"
#include "insert/LoadInWindow.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"
#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "stage/StageWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class FrontFixture : public ProgramFixture {
  protected:
    void SetUp() override {
        startFresh();
        installInsertCommands(Document::open());
        stage = &StageWindow::instance(Document::open());
        ASSERT_TRUE(StageView::isOpen());
        // Start-up ends with the load-in palette shown after the stage's first paint; the user's
        // keys come after that.
        ASSERT_TRUE(QTest::qWaitFor([] { return LoadInWindow::existing() != nullptr; }, 3000));
        QApplication::processEvents();
        for (const char *nom : {"Amp", "Kick"}) {
            auto item = std::make_shared<StageItem>();
            item->p = Picture(QImage(30, 30, QImage::Format_RGB32));
            item->left = 100 + 60 * int(Plot::current().items.size());
            item->top = 100;
            item->width = item->height = 30;
            item->label = QString::fromLatin1(nom);
            Plot::current().items.push_back(item);
        }
        Plot::current().items[0]->selected = true;
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override {
        theApp().quitting = true;
        PlotState::markSaved();
        app->close_me = true;
        // Text a test left typed in an input list is part of the plot; the close answers the
        // save question with "Don't Save" rather than waiting on a real one.
        ScriptedDialogs dialogs;
        dialogs.answers = {2, 2};
        closeWindows({InputListWindow::existing(), GridListWindow::existing(), TextPalette::existing(),
                      LoadInWindow::existing()});
        EXPECT_EQ(StageWindow::existing(), nullptr);
        dropApp();
    }

    // Makes a window the active one and gives the focus to `focus` in it.
    static void bringToFront(QWidget *window, QWidget *focus = nullptr) {
        window->show();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        if (focus)
            focus->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }

    void stageInFront() { bringToFront(stage, stage->stageCanvas); }

    // Text fields of either kind: their text and selection.
    static QString textOf(QWidget *w) {
        if (auto *line = qobject_cast<QLineEdit *>(w))
            return line->text();
        return qobject_cast<QTextEdit *>(w)->toPlainText();
    }
    static QString selectionOf(QWidget *w) {
        if (auto *line = qobject_cast<QLineEdit *>(w))
            return line->selectedText();
        return qobject_cast<QTextEdit *>(w)->textCursor().selectedText();
    }
    static void setText(QWidget *w, const QString &text, int selStart, int selLength) {
        if (auto *line = qobject_cast<QLineEdit *>(w)) {
            line->setText(text);
            line->setSelection(selStart, selLength);
            return;
        }
        auto *edit = qobject_cast<QTextEdit *>(w);
        edit->setPlainText(text);
        QTextCursor c = edit->textCursor();
        c.setPosition(selStart);
        c.setPosition(selStart + selLength, QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
    }

    // The stage as the fixture made it: both items there, only the first selected.
    static void expectStageUntouched(const std::string &where) {
        ASSERT_EQ(Plot::current().items.size(), 2u) << where;
        EXPECT_TRUE(Plot::current().items[0]->selected) << where;
        EXPECT_FALSE(Plot::current().items[1]->selected) << where;
    }

    static bool haveBadges() { return QFile::exists(Resources::path(numberBadgeFile(QStringLiteral("3")))); }

    StageWindow *stage = nullptr;
};
