/*
 * Checks that the fixture's stage window has a canvas of 720 by 576 pixels.
 */
#include "StageFixture.h"

TEST_F(StageTest, WindowOpensWithItsCanvas) {
    EXPECT_EQ(w.stageCanvas->width(), 720);
    EXPECT_EQ(w.stageCanvas->height(), 576);
}
