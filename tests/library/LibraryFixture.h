#pragma once
// One application object, menu bar and stage window per test, over an empty preferences
// folder; helpers to fill the store and to find the library's windows.
#include "app/App.h"
#include "app/PrefsStore.h"
#include "common/StageSession.h"
#include "dialogs/FloorCommands.h"
#include "dialogs/GroupSaveSheet.h"
#include "dialogs/ImportCommands.h"
#include "insert/InsertCommands.h"
#include "library/LibraryMenus.h"
#include "library/LibraryStreams.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "platform/BinaryStream.h"
#include "platform/Dialogs.h"
#include "platform/PictureBlob.h"
#include "program/AppEvents.h"
#include "program/StartupPrefs.h"
#include "stage/StageWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

class LibraryFixture : public ::testing::Test {
  public:
    static Picture solid(int w, int h, QColor c = Qt::darkBlue) {
        Picture p(w, h);
        p.edit().fill(c);
        return p;
    }
    // A selected item of 40 x 30 at (left, 100), labelled "Amp": a group is made of such.
    static InstrumentPtr selectedItem(int left = 100) {
        auto item = std::make_shared<StageItem>();
        item->p = solid(40, 30);
        item->width = 40;
        item->height = 30;
        item->left = left;
        item->top = 100;
        item->selected = true;
        item->label = QStringLiteral("Amp");
        return item;
    }
    // Another program kept the import "Theirs" and the stage floor "Club" (20+10) in the store.
    static void theirImportAndStage() {
        ASSERT_TRUE(
            PrefsStore::writeAll({{"importfile", LibraryStreams::listBytes(true, {QString(), "Theirs"})},
                                  {"Theirs", entry(solid(10, 10))},
                                  {"stagefile", LibraryStreams::listBytes(true, {QString(), "Club"})},
                                  {"Club", LibraryStreams::stageEntry(PictureBlob::encode(solid(40, 20)),
                                                                      QStringLiteral("20+10"))}}));
    }
    // The items, selected, saved as the group `name` through Groups > Save Group... and its sheet.
    static void saveGroupThroughSheet(const QString &name,
                                      std::vector<InstrumentPtr> items = {selectedItem()}) {
        Plot::current().items = std::move(items);
        ASSERT_TRUE(CommandDispatch::run("CustomSaveGroup"));
        GroupSaveSheet *sheet = window<GroupSaveSheet>();
        ASSERT_TRUE(sheet);
        sheet->nameField->setText(name);
        sheet->acceptButton->click();
        QApplication::processEvents();
    }
    // Runs `during` while another program holds the store in an exclusive transaction.
    static void whileStoreHeld(const std::function<void()> &during) {
        sqlite3 *other = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(PrefsStore::path()).constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        during();
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }

  protected:
    void SetUp() override {
        app = StageSession::freshApp();
        installInsertCommands(Document::open());
    }
    void TearDown() override {
        // The dialogs and the about box left open are closed as by their close boxes (Escape,
        // for a dialog: Cancel); the align sheet, which only its OK closes, goes with the stage
        // window. The event loop's deferred deletes take them all.
        for (QWidget *w : libraryWindows())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StageSession::closeAll(app);
        EXPECT_TRUE(libraryWindows().isEmpty());
    }
    // The library's dialogs and the about box, open or not.
    static QList<QWidget *> libraryWindows() {
        QList<QWidget *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w) || w->objectName() == QLatin1String("AboutBox"))
                out << w;
        return out;
    }
    StageWindow &stage() {
        StageWindow &w = StageWindow::instance(Document::open());
        FloorCommands::bind();
        ImportCommands::bind();
        return w;
    }
    static QByteArray bools(std::initializer_list<bool> v) {
        BinaryStream out;
        for (bool b : v)
            out.WriteBoolean(b);
        return out.data();
    }
    // The store read as the program reads it as it starts.
    static void startUp(App &a) {
        a.starting = true;
        do_prefs(a);
        a.starting = false;
    }
    static QByteArray entry(const Picture &p) { return LibraryStreams::pictureEntry(PictureBlob::encode(p)); }
    static QByteArray stream(const QString &name) {
        return PrefsStore::read(name).value_or(QByteArray("<none>"));
    }
    // An image file in this test's folder.
    QString imageFile(const QString &name, int w, int h) {
        const QString path = dir.filePath(name);
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkRed);
        img.save(path, "PNG");
        return path;
    }

  public:
    // A command reached as a menu click would reach it: through the item's QAction.
    static void trigger(const char *name) {
        CommandDispatch::enableMenuItems();
        MenuItem *item = MenuBar::instance().byName(QString::fromLatin1(name));
        ASSERT_TRUE(item && item->action()) << name;
        ASSERT_TRUE(item->action()->isEnabled()) << name;
        item->action()->trigger();
        QApplication::processEvents();
    }
    template <class T> static T *window() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
                return t;
        return nullptr;
    }

  protected:
    using Entry = LibraryMenus::Entry;
    QTemporaryDir dir;
    std::unique_ptr<App> app;
};
