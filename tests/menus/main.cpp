#include "menus/MenuBar1.h"
#include "program/StageCommands.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    StageCommands::install();
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    MenuBar1::release();
    return rc;
}
