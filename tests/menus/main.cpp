/*
 * Runs the menu tests under one QApplication and releases the menu bar before that application is
 * destroyed.
 */
#include "program/InstallHooks.h"

#include "menus/MenuBar.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    installHooks();
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    MenuBar::release();
    return rc;
}
