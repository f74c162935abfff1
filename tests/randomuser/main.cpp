// Test runner: a QApplication over a temporary configuration folder, so that the tests never
// touch the user's own preferences, on an off-screen desktop 1600 pixels wide: a stage there can
// show the input list's first eight pages and no more, so a later page is refused as it is on
// such a screen.
#include "program/InstallHooks.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("BL_RESOURCES"))
        qputenv("BL_RESOURCES", BL_RESOURCES_DIR);
    const QString screens = config.filePath(QStringLiteral("screens.json"));
    {
        QFile f(screens);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1600, "height": 1000,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    QApplication app(argc, argv);
    installHooks();
    QApplication::setApplicationName(QStringLiteral("Bandlayouter"));
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
