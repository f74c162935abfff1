// Menu items that would do nothing are not offered, in any mode of the stage.
#include "InsertFixture.h"

#include <QAction>

namespace {
bool offered(const char *name) {
    CommandDispatch::enableMenuItems(); // what opening the menu does
    MenuItem *item = MenuBar1::instance().byName(QLatin1String(name));
    EXPECT_NE(item, nullptr) << name;
    return item && item->action()->isEnabled();
}
} // namespace

using MenuOffer = InsertFixture;

// The catalogue has no music stand with two lamps, so its item is never offered; its
// siblings are, outside drawing mode.
TEST_F(MenuOffer, MusicStandWithTwoLampsIsNeverOffered) {
    QAction *draw = MenuBar1::instance().byName(QStringLiteral("WindowDrawWindow"))->action();
    for (bool drawing : {false, true}) {
        SCOPED_TRACE(drawing ? "drawing mode" : "stage mode");
        if (drawing != stage->drawing) {
            ASSERT_TRUE(offered("WindowDrawWindow"));
            draw->trigger();
            QApplication::processEvents();
            ASSERT_EQ(stage->drawing, drawing);
        }
        EXPECT_FALSE(offered("MusicStandWith2Lamps"));
        EXPECT_EQ(offered("MusicStandWithLamp"), !drawing);
        EXPECT_EQ(offered("MusicStandWithout"), !drawing);
    }
    draw->trigger();
    QApplication::processEvents();
}
