// Menu items that would do nothing are not offered, in any mode of the stage.
#include "InsertFixture.h"

#include <QAction>

namespace {
bool offered(const char *name) {
    CommandDispatch::enableMenuItems(); // what opening the menu does
    MenuItem *item = MenuBar::instance().byName(QLatin1String(name));
    EXPECT_NE(item, nullptr) << name;
    return item && item->action()->isEnabled();
}
} // namespace

using MenuOffer = InsertFixture;

// The three music stands are offered together outside drawing mode and taken back in it.
TEST_F(MenuOffer, MusicStandsAreOfferedOutsideDrawingMode) {
    QAction *draw = MenuBar::instance().byName(QStringLiteral("WindowDrawWindow"))->action();
    for (bool drawing : {false, true}) {
        SCOPED_TRACE(drawing ? "drawing mode" : "stage mode");
        if (drawing != stage->isDrawing()) {
            ASSERT_TRUE(offered("WindowDrawWindow"));
            draw->trigger();
            QApplication::processEvents();
            ASSERT_EQ(stage->isDrawing(), drawing);
        }
        for (const char *name : {"MusicStandWith2Lamps", "MusicStandWithLamp", "MusicStandWithout"})
            EXPECT_EQ(offered(name), !drawing) << name;
    }
    draw->trigger();
    QApplication::processEvents();
}
