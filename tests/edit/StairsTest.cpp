// Stair distances from the stage floor's corner.
#include "EditFixture.h"
#include "plot/LockRules.h"

TEST_F(EditTest, StairOffsetsFromTheCentredFloor) {
    struct Case {
        const char *name;
        int backdropW, backdropH, floorW, floorH;
        bool locked;
        int left, top;
        int stairleft, stairtop; // expected; -1 = left as it was
    };
    // Backdrop 720 x 420 and floor 500 x 300: the floor's corner is (110, 60).
    const Case cases[] = {
        {"on the corner", 720, 420, 500, 300, true, 110, 60, 0, 0},
        {"30 left, 10 below", 720, 420, 500, 300, true, 80, 70, 30, 10},
        {"30 right, 10 below", 720, 420, 500, 300, true, 140, 70, 30, 10},
        // The corner is where the floor is drawn, in whole pixels: a stair measured from it is put
        // back against it to the pixel.
        {"odd floor width: the corner as drawn", 720, 420, 501, 300, true, 200, 60, 91, 0},
        {"stairs not locked", 720, 420, 500, 300, false, 80, 70, -1, -1},
        {"no floor", 720, 420, 0, 0, true, 80, 70, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w->plot.backdrop = Picture(c.backdropW, c.backdropH);
        w->plot.floor = c.floorW ? Picture(c.floorW, c.floorH) : Picture();
        app->L2S = c.locked;
        auto stair = std::make_shared<StageItem>();
        stair->left = c.left;
        stair->top = c.top;
        stair->stairleft = stair->stairtop = -1;
        LockRules::recordStairDistance(w->plot, *stair, w->canvasSize(), Plot::current().bandHeight(),
                                       app->L2S);
        EXPECT_EQ(stair->stairleft, c.stairleft);
        EXPECT_EQ(stair->stairtop, c.stairtop);
    }
}
