#pragma once
// The application object, the real stage window and load-in palette with the insert commands'
// hooks installed, scripted message boxes, and helpers to fill and press the riser dialog.
#include "app/App.h"
#include "app/PrefsStore.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ViewDictionary.h"
#include "common/QStringPrinter.h"
#include "common/StageSession.h"
#include "dialogs/RiserCommands.h"
#include "dialogs/RiserDialog.h"
#include "insert/InsertCommands.h"
#include "insert/LoadInWindow.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "stage/DrawingCanvas.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Reaches the stage window's own state that these tests set up or check.
struct StageWindowTestAccess {
    static bool &drawing(StageWindow &w) { return w.drawingCanvas->out_; }
    static Picture &bff(StageWindow &w) { return w.drawingCanvas->layer_; }
};
using TA = StageWindowTestAccess;

class RiserFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        app = StageSession::freshApp(0);
        ViewDictionary::setInUse(&dict);
        installInsertCommands(Document::open());
        stage = &StageWindow::instance(Document::open());
        RiserCommands::bind();
        ASSERT_TRUE(StageView::isOpen());
        palette = &LoadInWindow::instance(Document::open());
    }
    void TearDown() override {
        // Closed as the user closes them, the riser dialog by its Cancel and the load-in palette
        // by its close box, and taken by the event loop's deferred deletes.
        if (RiserDialog *r = RiserDialog::existing())
            r->rejectButton->click();
        EXPECT_TRUE(StageSession::closeAndLetGo({RiserDialog::existing(), LoadInWindow::existing()}));
        StageSession::closeStage();
        ViewDictionary::setInUse(nullptr);
        app.reset();
        MenuBar::release();
        QFile::remove(PrefsStore::path());
    }

    static bool haveResources() { return QFile::exists(Resources::path(QStringLiteral("riserfront.png"))); }

    // Types a size into a field the way the user does: the field has the focus first.
    static void enter(QLineEdit *field, const QString &text) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(field, &in);
        field->setText(text);
    }

    RiserDialog &fill(const QString &w, const QString &d, const QString &h) {
        RiserDialog &r = RiserDialog::instance();
        enter(r.widthField, w);
        enter(r.depthField, d);
        enter(r.heightField, h);
        return r;
    }

    void clickStage(QPoint p) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent e(type, QPointF(p), stage->stageCanvas->mapToGlobal(QPointF(p)), Qt::LeftButton, held,
                          {});
            QApplication::sendEvent(stage->stageCanvas, &e);
        }
    }

    ViewDictionary dict;
    ScriptedDialogs dialogs;
    std::unique_ptr<App> app;
    StageWindow *stage = nullptr;
    LoadInWindow *palette = nullptr;
};
