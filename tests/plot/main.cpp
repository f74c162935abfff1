// The plot's tests need pictures and fonts but no window: a GUI application without widgets,
// with pictures from the build's Resources folder.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("BL_RESOURCES"))
        qputenv("BL_RESOURCES", BL_RESOURCES_DIR);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
