#pragma once
// The application object and the real stage window, a clean preferences folder, scripted
// dialogs, and the menu's own actions to drive saving, pasting and opening.
#include "app/App.h"
#include "app/PrefsStore.h"
#include "common/StageSession.h"
#include "document/PlotState.h"
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "platform/Dialogs.h"
#include "program/AppEvents.h"
#include "program/Program.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class DocumentFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        app = StageSession::freshApp(0);
        w = &StageWindow::instance(Document::open());
        w->show();
        ASSERT_TRUE(StageView::isOpen());
        QApplication::processEvents();
    }
    void TearDown() override {
        if (StageWindow *sw = StageWindow::existing()) {
            PlotState::markSaved();
            sw->close();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(StageWindow::existing(), nullptr);
        app.reset();
        MenuBar::release();
        QFile::remove(PrefsStore::path());
    }

    // Chooses a menu item the way a click does: the enabling pass first, then its action.
    static void choose(const char *item) {
        CommandDispatch::enableMenuItems();
        MenuItem *m = MenuBar::instance().byName(QLatin1String(item));
        ASSERT_NE(m, nullptr) << item;
        ASSERT_TRUE(m->action()->isEnabled()) << item;
        m->action()->trigger();
        QApplication::processEvents();
    }

    // `file` opened the way `way` says: handed over on the command line, or chosen in File > Open
    // (its dialog answered by `dialogs`).
    enum class Way { CommandLine, FileOpen };
    void openThe(Way way, const QString &file, ScriptedDialogs &dialogs) {
        if (way == Way::FileOpen) {
            dialogs.openFiles = {file};
            choose("FileOpen");
            return;
        }
        QByteArray program("bandlayouter");
        QByteArray name = QFile::encodeName(file);
        char *argv[] = {program.data(), name.data(), nullptr};
        const QStringList docs = Program::documentArguments(2, argv);
        ASSERT_EQ(docs, QStringList{file});
        AppEvents::openDocument(*app, docs.front());
        QApplication::processEvents();
    }

    // A placed item: a solid `colour` block of the given size.
    static InstrumentPtr place(const QColor &colour, int width, int height, const QString &nom = "Amp") {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(colour);
        auto it = std::make_shared<StageItem>();
        it->p = Picture(img, 1);
        it->left = 100;
        it->top = 100;
        it->width = width;
        it->height = height;
        it->label = nom;
        Plot::current().items.push_back(it);
        return it;
    }

    // A plot of one item saved under `file` through File > Save As, answered by `dialogs`.
    static void saveOneItemAs(ScriptedDialogs &dialogs, const QString &file) {
        place(QColor(200, 0, 0), 40, 30);
        dialogs.saveFiles = {file};
        choose("FileSaveAs");
        ASSERT_FALSE(PlotState::changed());
    }

    // `plot` saved as `file` and opened through File > Open, its dialog answered by `dialogs`:
    // the stage window the plot is in then.
    static StageWindow *saveAndOpen(const Plot &plot, const QString &file, ScriptedDialogs &dialogs) {
        Doc::saveAsNew(file, streamsOf(plot));
        dialogs.openFiles = {file};
        PlotState::markSaved();
        choose("FileOpen");
        return StageWindow::existing();
    }

    // Every stream of `plot` as a save writes them, under the name the plot shows, with no list band.
    static StreamList streamsOf(const Plot &plot) { return Doc::writeStreams(plot, plot.nameOnStage, 0); }
    // A curtain picture `width` wide, as the stage makes one.
    static Picture curtainOfWidth(int width) {
        QImage image(width, 4, QImage::Format_RGB32);
        image.fill(QColor(120, 20, 20));
        return Picture(image, 1);
    }

    static QByteArray readAll(const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString &file, const QByteArray &bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    std::unique_ptr<App> app;
    StageWindow *w = nullptr;
};
