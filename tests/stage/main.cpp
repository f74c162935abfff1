/*
 * Runs the linked tests under one QApplication, which must exist before any widget.
 */
#include "program/StageCommands.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    StageCommands::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
