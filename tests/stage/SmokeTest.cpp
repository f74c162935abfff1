#include "StageFixture.h"

TEST_F(StageTest, WindowOpensWithItsCanvas) {
    EXPECT_EQ(w.Canvas1->width(), 720);
    EXPECT_EQ(w.Canvas1->height(), 576);
}
