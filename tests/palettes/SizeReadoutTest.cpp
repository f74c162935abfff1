// The stage-size readout: its text, and its showing while the stage window is resized.
#include "PaletteFixture.h"
#include "app/PrefsStore.h"

#include "plot/StageArea.h"

#include <QLabel>

TEST(SizeReadoutText, WholeUnitsThatFitByUnitAndBand) {
    struct Case {
        int w, h, band;
        bool metric;
        const char *wide;
        const char *deep;
    };
    // The width counts 18 pixels to the foot and drops the remainder: 720 / 18 = 40, while 719
    // gives 39. The depth first loses the band: (576 - 153) / 18 = 23.5 reads 23, and with no band
    // 576 / 18 = 32. The last two rows sit on the edge of the fifth foot: 90 pixels read 5, 89
    // read 4.
    const Case cases[] = {
        {720, 576, 153, false, "40 feet wide", "23 feet deep"},
        {720, 576, 153, true, "12 meters wide", "7 meters deep"},
        {719, 576, 153, false, "39 feet wide", "23 feet deep"},
        {720, 576, 125, false, "40 feet wide", "25 feet deep"},
        {720, 576, 130, false, "40 feet wide", "24 feet deep"},
        {720, 576, 0, false, "40 feet wide", "32 feet deep"},
        {720, 576, 0, true, "12 meters wide", "9 meters deep"},
        {720, 153 + 5 * 18, 153, false, "40 feet wide", "5 feet deep"},
        {720, 153 + 5 * 18 - 1, 153, false, "40 feet wide", "4 feet deep"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 band %3").arg(c.w).arg(c.h).arg(c.band).toStdString());
        // readoutText parts its lines with carriage returns; the label in the tests below shows
        // line feeds in their place.
        const QString cr(QChar(13));
        EXPECT_EQ(StageArea::readoutText(c.w, c.h, c.band, c.metric),
                  QStringLiteral("Stage area: ") + cr + QLatin1String(c.wide) + cr + QLatin1String(c.deep));
    }
}

TEST_F(PaletteTest, ResizingTheStageShowsTheReadoutAndTheCloseTimerClosesIt) {
    // 756 / 18 = 42 feet, and (594 - 153) / 18 = 24.5 reads 24; 153 is the band listed by the
    // fixture's SetUp.
    w->setStageSize(720 + 36, 576 + 18);
    StageSizeReadout *readout = StageSizeReadout::existing();
    ASSERT_NE(readout, nullptr);
    EXPECT_TRUE(readout->isVisible());
    EXPECT_EQ(readout->size(), QSize(135, 62));
    EXPECT_EQ(readout->text(),
              StageArea::readoutText(w->stageCanvas->width(), w->stageCanvas->height(), 153, false));
    EXPECT_EQ(readout->readoutLabel->text(), "Stage area: \n42 feet wide\n24 feet deep");

    // A silenced resize must leave the sheet's text alone: 720 by 576 would read 40 and 23 feet.
    TA::readoutSilenced(*w) = true;
    w->setStageSize(720, 576);
    EXPECT_EQ(readout->readoutLabel->text(), "Stage area: \n42 feet wide\n24 feet deep");
    TA::readoutSilenced(*w) = false;

    // Waiting runs the event loop, which the close timer needs. Once this succeeds, the readout
    // pointer must not be used again.
    ASSERT_TRUE(QTest::qWaitFor([] { return StageSizeReadout::existing() == nullptr; }, 3000));
}

TEST_F(PaletteTest, NewReadoutComposesItsTextFromTheStage) {
    // Set before instance() makes the readout, because the text is composed then, without any
    // resize.
    PrefsStore::prefs().metric = true;
    StageSizeReadout &readout = StageSizeReadout::instance();
    EXPECT_EQ(readout.text(),
              StageArea::readoutText(w->stageCanvas->width(), w->stageCanvas->height(), 153, true));
    EXPECT_EQ(readout.windowTitle(), "Untitled");
}

TEST_F(PaletteTest, ReadoutShownOnItsOwnIsAFreeWindowWithTheStageSize) {
    w->setStageSize(720, 576);
    // The sheet the resize showed is closed as the stage's close timer closes it.
    if (StageSizeReadout *sheet = StageSizeReadout::existing())
        sheet->close();
    // Deletion after close() is a posted event, so it is delivered here; otherwise existing()
    // could still find the old sheet.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(StageSizeReadout::existing(), nullptr);
    ASSERT_TRUE(TA::showSizeReadout(*w));
    TA::showSizeReadout (*w)();
    StageSizeReadout *readout = StageSizeReadout::existing();
    ASSERT_NE(readout, nullptr);
    EXPECT_TRUE(readout->isVisible());
    EXPECT_FALSE(readout->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(readout->readoutLabel->text(), "Stage area: \n40 feet wide\n23 feet deep");
}
