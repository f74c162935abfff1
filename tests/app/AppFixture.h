#pragma once
// One application object per test, with the menu bar and a clean preferences folder.
#include "app/App.h"
#include "app/PrefsStore.h"
#include "common/StageSession.h"
#include "menus/MenuBar.h"
#include "platform/Dialogs.h"
#include "program/AppEvents.h"
#include "program/FileCommands.h"
#include "program/StartupPrefs.h"
#include "stage/StageWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class AppFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        app = StageSession::freshApp(0);
        app->setRecentitemslimit(10);
    }
    void TearDown() override { StageSession::closeAll(app); }
    // A file that exists, in this test's folder.
    QString file(const QString &name) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return path;
    }
    QTemporaryDir dir;
    std::unique_ptr<App> app;
};
