#pragma once
// The application object, a view dictionary, the real stage window and the load-in palette,
// with the insert commands installed; menu items are chosen by name and the stage is
// clicked with synthetic mouse events.
#include "app/App.h"
#include "app/PrefsStore.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ViewDictionary.h"
#include "common/StageSession.h"
#include "insert/InsertCommands.h"
#include "insert/LoadInWindow.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

class InsertFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        app = StageSession::freshApp(0);
        ViewDictionary::setInUse(&dict);
        installInsertCommands(Document::open());
        stage = &StageWindow::instance(Document::open());
        ASSERT_TRUE(StageView::isOpen());
        palette = &LoadInWindow::instance(Document::open());
    }
    void TearDown() override {
        // Closed by its close box, and taken by the event loop's deferred deletes.
        EXPECT_TRUE(StageSession::closeAndLetGo({LoadInWindow::existing()}));
        StageSession::closeAll(app);
    }

    static bool haveResources() { return QFile::exists(Resources::path(QStringLiteral("upright.png"))); }

    // Chooses a menu item by name as the user does (a submenu head runs its bound command).
    bool choose(const QString &name) {
        MenuItem *item = MenuBar::instance().byName(name);
        if (!item)
            ADD_FAILURE() << "no menu item " << name.toStdString();
        if (item && item->menu())
            return CommandDispatch::run(name);
        return CommandDispatch::choose(item);
    }

    void clickStage(QPoint p) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent e(type, QPointF(p), stage->stageCanvas->mapToGlobal(QPointF(p)), Qt::LeftButton, held,
                          {});
            QApplication::sendEvent(stage->stageCanvas, &e);
        }
    }

    // Types into the badge entry as the keyboard does (through its validator).
    void type(const QString &text) {
        palette->badgeField->setFocus();
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(palette->badgeField, &press);
        }
    }

    QStringList placedNames() const {
        QStringList out;
        for (const auto &it : Plot::current().items)
            out << it->label;
        return out;
    }

    static bool samePixels(const QImage &a, const QImage &b) {
        return a.size() == b.size() &&
               a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
    }

    ViewDictionary dict;
    std::unique_ptr<App> app;
    StageWindow *stage = nullptr;
    LoadInWindow *palette = nullptr;
};
