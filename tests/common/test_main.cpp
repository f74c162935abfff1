// The usual test runner: a QApplication over a temporary configuration folder, so that the tests
// never touch the user's own preferences; pictures come from the build's Resources folder.
// A test folder with a main.cpp of its own uses that instead. Where the tests link the program,
// its hooks and the stage window's wiring are installed as the program's start-up installs them.
#ifdef BL_TEST_STAGE_WINDOW
#include "program/InstallHooks.h"
#endif

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("BL_RESOURCES"))
        qputenv("BL_RESOURCES", BL_RESOURCES_DIR);
    QApplication app(argc, argv);
#ifdef BL_TEST_STAGE_WINDOW
    installHooks();
#endif
    QApplication::setApplicationName(QStringLiteral("Bandlayouter"));
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
