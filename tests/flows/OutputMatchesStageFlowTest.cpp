// What is exported is what the stage shows: the whole plot, layer for layer and in place, with
// the curtain lowered and narrowed by its handles, legs at its ends, a drawing, items, a text
// block, the input list and the stage-size label.
#include "FlowFixture.h"

#include "app/Document.h"
#include "common/StageSession.h"
#include "dialogs/PrefsWindow.h"
#include "inputlist/InputListWindow.h"
#include "palettes/DrawingPalette.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"
#include "plot/Plot.h"

#include <QCheckBox>
#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <cstdlib>

namespace {
// Channels summed: JPEG's blur of an edge and the resampling of a picture stay below this.
constexpr int kTolerance = 96;

int difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Each pixel the mean of its 3 x 3 neighbourhood.
QImage blur(const QImage &in) {
    QImage out(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            int r = 0, g = 0, bl = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (in.valid(x + dx, y + dy)) {
                        const QRgb c = in.pixel(x + dx, y + dy);
                        r += qRed(c);
                        g += qGreen(c);
                        bl += qBlue(c);
                        ++n;
                    }
            out.setPixel(x, y, qRgb(r / n, g / n, bl / n));
        }
    return out;
}

// The pixels of `a` in `area` that `b` has nowhere within a pixel of the same place, both seen
// through the same 3 x 3 blur: resampling that spreads a line over two pixels or moves an edge
// by half a pixel still matches; a layer drawn elsewhere does not.
int unmatched(const QImage &a, const QImage &b, const QRect &area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = b.valid(x + dx, y + dy) &&
                            difference(a.pixel(x, y), b.pixel(x + dx, y + dy)) < kTolerance;
            n += !found;
        }
    return n;
}
} // namespace

class OutputMatchesStage : public FlowFixture {
  protected:
    void stroke(QPoint from, QPoint to) {
        QWidget *canvas = stage().drawingLayer;
        mouse(canvas, QEvent::MouseButtonPress, from);
        mouse(canvas, QEvent::MouseMove, to);
        mouse(canvas, QEvent::MouseButtonRelease, to);
        settle();
    }

    // The plot of the test: everything a plot holds, set up through the menus and palettes.
    void buildPlot() {
        placeUpright(QPoint(420, 300));
        // a text block through Edit > Add Text, placed with a click
        ASSERT_TRUE(choose("EditAddText"));
        TextPalette &text = *TextPalette::existing();
        text.textplace1->setPlainText(QStringLiteral("DRUM RISER"));
        text.acceptButton->click();
        settle();
        clickStage(QPoint(250, 330));
        ASSERT_EQ(Plot::current().items.size(), 2u);
        ASSERT_TRUE(Plot::current().items.back()->note);

        // the input list, typed into its window
        ASSERT_TRUE(choose("WindowInputList"));
        InputListWindow &list = InputListWindow::instance(Document::open());
        list.listText->setPlainText(QStringLiteral("1. Vocals\n2. Guitar\n3. Bass\n4. Keys"));
        list.PushButtonWrite->click();
        settle();
        ASSERT_FALSE(Plot::current().listText.isEmpty());

        // the stage-size label, asked for in Preferences
        ASSERT_TRUE(choose("MorePreferences"));
        PrefsWindow *prefs = shown<PrefsWindow>();
        ASSERT_NE(prefs, nullptr);
        if (!prefs->CheckBoxShow->isChecked())
            prefs->CheckBoxShow->click();
        prefs->acceptButton->click(); // Save
        settle();
        ASSERT_TRUE(Plot::current().sizeLabelShown);

        // the curtain with legs, lowered by its depth handle and narrowed by its end handles
        ASSERT_TRUE(choose("CurtainBackdrop"));
        ASSERT_TRUE(choose("CurtainWings"));
        ASSERT_TRUE(choose("Legsfour"));
        adjustCurtainByHand(40, 60, 60);
        StageWindow &w = stage();
        ASSERT_GT(w.curtainDepthHandle->y(), 20);
        ASSERT_GE(w.curtainLeftHandle->x(), 50);
        ASSERT_LE(w.curtainRightHandle->x() + 25, w.stageCanvas->width() - 50);
        ASSERT_FALSE(w.plot.rightLegs.isNull());

        // a drawing with the grid shown and printed: a line over the curtain, a filled box
        ASSERT_TRUE(choose("WindowDrawWindow"));
        DrawingPalette *palette = DrawingPalette::existing();
        ASSERT_NE(palette, nullptr);
        palette->showGridBox->click();  // Show Grid
        palette->printGridBox->click(); // Print Grid
        palette->RadioLine->click();
        stroke({150, 60}, {500, 60});
        palette->RadioRectangle->click();
        stroke({160, 150}, {300, 260});
        palette->RadioFill->click();
        stroke({200, 200}, {200, 200});
        ASSERT_TRUE(choose("WindowDrawWindow")); // back to the stage
    }

    ScriptedDialogs dialogs;
};

// Exported as a JPEG at the stage's own size, the plot is the stage's rendering pixel for pixel,
// within the blur of JPEG and of resampling from the output's finer raster: layers drawn in
// another place or at another depth show as whole areas that differ.
TEST_F(OutputMatchesStage, TheJpegIsTheStagesOwnRendering) {
    buildPlot();
    if (HasFatalFailure())
        return;
    const QImage screen = StageSession::canvasOnScreen(stage());
    const QString jpg = path(QStringLiteral("plot.jpg"));
    dialogs.saveFiles = {jpg};
    ASSERT_TRUE(choose("ExportAsJPG"));
    const QImage exported = QImageReader(jpg).read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(exported.size(), screen.size());
    const QImage onStage = blur(screen), inJpeg = blur(exported);
    const StageWindow &w = stage();
    const int W = screen.width();
    const int curtainTop = w.curtainDepthHandle->y();
    const int curtainLeft = w.plot.rightWingX;
    const int curtainRight = w.plot.rightWingX + w.plot.curtain.width();
    struct Area {
        const char *name;
        QRect rect;
    };
    const Area areas[] = {
        {"the whole plot", screen.rect()},
        {"the curtain at its depth", QRect(curtainLeft, curtainTop, curtainRight - curtainLeft, 40)},
        {"the legs at the curtain's left end", QRect(curtainLeft, curtainTop, 95, 200)},
        {"the legs at the curtain's right end", QRect(curtainRight - 95, curtainTop, 95, 200)},
        {"the list band",
         QRect(0, screen.height() - Plot::current().bandHeight(), W, Plot::current().bandHeight())},
        {"the stage-size label", w.sizeLabelControl->geometry()},
    };
    for (const Area &a : areas) {
        SCOPED_TRACE(a.name);
        const QRect r = a.rect & screen.rect();
        ASSERT_FALSE(r.isEmpty());
        const int allowed = r.width() * r.height() / 200;
        EXPECT_LE(unmatched(onStage, inJpeg, r), allowed) << "stage pixels missing from the export";
        EXPECT_LE(unmatched(inJpeg, onStage, r), allowed) << "export pixels the stage does not show";
    }
}
