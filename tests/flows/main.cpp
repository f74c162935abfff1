// Test runner: a QApplication over a temporary configuration folder, so that the tests never
// touch the user's own preferences, on an off-screen desktop as large as a real one (so that a
// stage can grow to its widest, as it does on a user's screen).
#include "program/StageCommands.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString screens = config.filePath(QStringLiteral("screens.json"));
    {
        QFile f(screens);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1920, "height": 1200,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bandlayouter"));
    QApplication::setQuitOnLastWindowClosed(false);
    StageCommands::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
