// A floor placed in the middle of the stage stays in the middle when Preferences changes the list
// band's height, and what stands on it goes along, as in a resize of the window: the plot shows
// what it shows when saved and opened again, which centres the floor for the band it opens with.
#include "FloorFlowFixture.h"

#include "dialogs/PrefsWindow.h"

#include <QRadioButton>

class FloorBandFlow : public FloorFlowFixture {
  protected:
    // The floor's top-left corner as the stage shows it: the first pixel the backdrop paints.
    static QPoint floorOnStage() {
        const QImage b = stage().stageCanvas->Backdrop().image();
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if ((b.pixel(x, y) & 0xffffffu) != 0xffffffu)
                    return {x, y};
        return {-1, -1};
    }

    // The stage as it shows, nothing selected.
    static QImage stageShown() {
        settle();
        return stage().stageCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(FloorBandFlow, AFloorInTheMiddleStaysInTheMiddleOfTheBandsNewHeight) {
    const struct Case {
        const char *what;
        const char *style; // the list style's button in Preferences
    } cases[] = {
        {"eight lines", "button48"},
        {"sub-columns", "buttonsub"},
        {"no list", "ButtonList"},
        {"ten lines", "button60"},
    };
    createFloor("30", "8", {}, true); // in the middle
    const QPoint corner = floorOnStage();
    placeUpright(corner + QPoint(200, 60));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    choose("EditDeSelectAll"); // when the piano is still selected
    const StageItem &piano = *Plot::current().items.back();
    const QPoint pianoOnFloor = QPoint(piano.left, piano.top) - corner;
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(choose("MorePreferences"));
        PrefsWindow *prefs = shown<PrefsWindow>();
        ASSERT_NE(prefs, nullptr);
        QRadioButton *style = prefs->findChild<QRadioButton *>(QLatin1String(c.style));
        ASSERT_NE(style, nullptr);
        style->click();
        prefs->acceptButton->click();
        settle();
        const Plot &plot = stage().plot;
        const int stageDepth = stage().stageCanvas->height() - plot.bandHeight();
        EXPECT_EQ(floorOnStage().y(), stageDepth / 2 - plot.floor.height() / 2) << "the floor in the middle";
        const StageItem &item = *Plot::current().items.back();
        EXPECT_EQ(QPoint(item.left, item.top) - floorOnStage(), pianoOnFloor) << "the piano on the floor";
        const QImage shown = stageShown();
        const QString file = path(QStringLiteral("Band-%1.bnx").arg(n++));
        saveAs(dialogs, file);
        newPlot();
        open(dialogs, file);
        EXPECT_TRUE(stageShown() == shown) << "the plot opened again shows what was saved";
    }
}
