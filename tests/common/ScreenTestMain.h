#pragma once
// A test runner on an off-screen desktop of a given size: a QApplication over a temporary
// configuration folder, so that the tests never touch the user's own preferences, with the
// program's hooks installed as its start-up installs them.
#include "program/InstallHooks.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline int runTestsOnScreen(int argc, char **argv, int width, int height) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("BL_RESOURCES"))
        qputenv("BL_RESOURCES", BL_RESOURCES_DIR);
    const QString screens = config.filePath(QStringLiteral("screens.json"));
    {
        QFile f(screens);
        if (f.open(QIODevice::WriteOnly))
            f.write(QStringLiteral(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": %1, "height": %2,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                        .arg(width)
                        .arg(height)
                        .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    QApplication app(argc, argv);
    installHooks();
    QApplication::setApplicationName(QStringLiteral("Bandlayouter"));
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
