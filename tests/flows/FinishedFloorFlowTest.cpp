// A finished floor plot (a floor, the curtain, wings, legs and an item) as a user keeps working on
// it: opened, clicked and saved again and again it stays the same plot, stream for stream, Undo
// of the curtain gives the stage back the size it had, and no shrink of the window nor a list
// band hides any of the dressed floor.
#include "FloorFlowFixture.h"

#include "dialogs/PrefsWindow.h"
#include "document/PlotState.h"
#include "platform/VirtualVolume.h"

#include <QTest>
#include <map>

namespace {

// Every stream of the document saved in `file`, by name.
std::map<QString, QByteArray> streamsOf(const QString &file) {
    std::map<QString, QByteArray> out;
    const VirtualVolume volume = VirtualVolume::load(file, VirtualVolume::Kind::Document);
    for (const QString &name : volume.names())
        out[name] = volume.read(name).value_or(QByteArray());
    return out;
}

} // namespace

class FinishedFloorFlow : public FloorFlowFixture {
  protected:
    // The floor as the stage shows it, with its dressing, and the stage area above the list band.
    static QRect floorShown() {
        const StageWindow &w = stage();
        const Picture &shown = w.plot.floorShown();
        return QRect(w.plot.floorShownAt(w.stageCanvas->size(), w.plot.bandHeight()),
                     QSize(shown.width(), shown.height()));
    }
    static QRect stageArea() {
        const StageWindow &w = stage();
        return QRect(0, 0, w.stageCanvas->width(), w.stageCanvas->height() - w.plot.bandHeight());
    }
    // Preferences > Save with the input-list style of `button`.
    void chooseListStyle(QRadioButton *PrefsWindow::*button) {
        ASSERT_TRUE(choose("MorePreferences"));
        PrefsWindow *prefs = shown<PrefsWindow>();
        ASSERT_NE(prefs, nullptr);
        (prefs->*button)->click();
        prefs->acceptButton->click();
        settle();
    }

    // A point of the floor as the stage shows it, `dx` and `dy` from its middle.
    static QPoint onFloor(int dx, int dy) {
        const Plot &plot = stage().plot;
        const QPoint at = plot.floorShownAt(stage().stageCanvas->size(), Plot::current().bandHeight());
        return at + QPoint(plot.floorShown().width() / 2 + dx, plot.floorShown().height() / 2 + dy);
    }

    // Open `file` in a new plot, with what the reading left for its timers done.
    void openPlot(const QString &file) {
        newPlot();
        open(dialogs, file);
        ASSERT_TRUE(QTest::qWaitFor([] { return stage().timers.wings->Mode() == 0; }, 5000));
        settle();
    }
};

// Stage > Create 30 x 20 ft, Curtain > Backdrop, Wings, Legs+Grand > 4 and one item: opened,
// clicked on its empty floor and saved, round after round, the plot is not marked changed by the
// click and every stream saved is the one opened, byte for byte: the legs are not drawn over the
// floor again, and no lock value is rewritten.
TEST_F(FinishedFloorFlow, AClickOnTheEmptyFloorOfAFinishedPlotChangesNoStream) {
    newPlot();
    createFloor("30", "20");
    for (const char *command : {"CurtainBackdrop", "CurtainWings", "Legsfour"})
        ASSERT_TRUE(choose(QString::fromLatin1(command)));
    placeUpright(onFloor(-120, 20));
    ASSERT_EQ(stage().plot.items.size(), 1u);
    QString file = path(QStringLiteral("Finished-0.bnx"));
    saveAs(dialogs, file);
    const std::map<QString, QByteArray> saved = streamsOf(file);
    ASSERT_TRUE(saved.count(QStringLiteral("thestage")));

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        openPlot(file);
        ASSERT_FALSE(PlotState::changed()) << "the plot as opened";
        clickStage(onFloor(120, 30));
        EXPECT_FALSE(PlotState::changed()) << "a click on the empty floor is no edit";
        const QString again = path(QStringLiteral("Finished-%1.bnx").arg(round));
        saveAs(dialogs, again);
        const std::map<QString, QByteArray> now = streamsOf(again);
        EXPECT_EQ(now.size(), saved.size());
        for (const auto &[name, bytes] : saved)
            EXPECT_TRUE(now.count(name) && now.at(name) == bytes)
                << name.toStdString() << ": " << bytes.size() << " bytes opened, "
                << (now.count(name) ? now.at(name).size() : -1) << " saved";
        file = again;
    }
}

// Curtain > Backdrop over a floor that leaves no room for the curtain above the list band grows
// the stage; Undo gives the stage its size back, and Save keeps that size. Redo grows it again.
TEST_F(FinishedFloorFlow, UndoOfTheBackdropOverATallFloorGivesTheStageItsSizeBack) {
    newPlot();
    createFloor("30", "20");
    const QSize before = stage().stageCanvas->size();
    ASSERT_TRUE(choose("CurtainBackdrop"));
    const QSize dressed = stage().stageCanvas->size();
    ASSERT_GT(dressed.height(), before.height()) << "the curtain needs room above the floor";

    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_FALSE(stage().plot.hasCurtain);
    EXPECT_EQ(stage().stageCanvas->size(), before);
    const QString file = path(QStringLiteral("Undone.bnx"));
    saveAs(dialogs, file);
    EXPECT_EQ(Doc::openDocument(file).read.plot.canvasSize, before) << "the size saved";

    ASSERT_TRUE(choose("EditRedo"));
    EXPECT_TRUE(stage().plot.hasCurtain);
    EXPECT_EQ(stage().stageCanvas->size(), dressed);
}

// A dressed floor stays whole above the list band: the stage cannot be made smaller than the
// floor with its curtain, wings or legs and the band under it, so the floor's front edge (or its
// sides) never go out of sight, and what Save writes after a shrink tried is what the plot
// opened from it writes again.
TEST_F(FinishedFloorFlow, TheStageCannotBeMadeSmallerThanItsDressedFloor) {
    const struct {
        const char *what, *width, *depth;
        std::vector<const char *> dressing;
    } cases[] = {
        {"a deep floor under its curtain", "30", "20", {"CurtainBackdrop"}},
        {"with wings", "30", "20", {"CurtainBackdrop", "CurtainWings"}},
        {"with legs", "30", "20", {"CurtainBackdrop", "CurtainWings", "LegsThree"}},
        {"a wide floor under its curtain", "39", "12", {"CurtainBackdrop"}},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        newPlot();
        createFloor(c.width, c.depth);
        for (const char *command : c.dressing)
            ASSERT_TRUE(choose(QString::fromLatin1(command)));
        StageWindow &w = stage();
        ASSERT_TRUE(stageArea().contains(floorShown())) << "the dressed floor is laid out whole";
        ASSERT_TRUE(w.stageCanvas->width() > Plot::kDesignWidth ||
                    w.stageCanvas->height() > Plot::kDesignHeight)
            << "the stage grew for the dressed floor";

        // The user drags the window's corner in as far as it goes.
        w.resize(w.size() - w.stageCanvas->size() + QSize(Plot::kDesignWidth, Plot::kDesignHeight));
        settle();
        EXPECT_TRUE(stageArea().contains(floorShown()))
            << "the floor at " << floorShown().y() << " and " << floorShown().height()
            << " high, the band at " << stageArea().height() << ", the stage " << w.stageCanvas->width()
            << " wide";

        const QString file = path(QStringLiteral("Dressed-%1.bnx").arg(++n));
        saveAs(dialogs, file);
        openPlot(file);
        EXPECT_FALSE(PlotState::changed()) << "the plot as opened";
        const QString again = path(QStringLiteral("Dressed-%1-again.bnx").arg(n));
        saveAs(dialogs, again);
        EXPECT_TRUE(streamsOf(again) == streamsOf(file)) << "opened and saved with no edit, the same bytes";
    }
}

// A list band that comes under a dressed floor grows the stage so that the floor stays whole
// above it; with the band gone again the window may be made as small as the floor lets it.
TEST_F(FinishedFloorFlow, AListBandUnderTheDressedFloorGrowsTheStage) {
    newPlot();
    chooseListStyle(&PrefsWindow::ButtonList); // no input list
    createFloor("30", "20");
    ASSERT_TRUE(choose("CurtainBackdrop"));
    StageWindow &w = stage();
    const QSize withoutBand = w.stageCanvas->size();
    ASSERT_TRUE(stageArea().contains(floorShown()));

    chooseListStyle(&PrefsWindow::button60); // ten lines a column
    ASSERT_GT(w.plot.bandHeight(), 0);
    EXPECT_TRUE(stageArea().contains(floorShown()))
        << "the floor ends at " << floorShown().bottom() << ", the band starts at " << stageArea().height();
    EXPECT_GT(w.stageCanvas->height(), withoutBand.height()) << "the stage grew for the band";

    chooseListStyle(&PrefsWindow::ButtonList);
    w.resize(w.size() - w.stageCanvas->size() + withoutBand);
    settle();
    EXPECT_EQ(w.stageCanvas->size(), withoutBand) << "without the band the stage may be as small as before";
}

// The wings of a plot just read are hung once its window has its size, a moment after the read.
// A user quicker than that, who lays a floor and lets the curtain down on it without wings, keeps
// the floor as made: the wings the read asked for are not hung on the floor that came since.
TEST_F(FinishedFloorFlow, TheWingsOfAPlotJustReadStayOffAFloorLaidSince) {
    newPlot();
    for (const char *command : {"CurtainBackdrop", "CurtainWings"})
        ASSERT_TRUE(choose(QString::fromLatin1(command)));
    const QString file = path(QStringLiteral("Winged.bnx"));
    saveAs(dialogs, file);
    newPlot();
    open(dialogs, file);
    ASSERT_TRUE(stage().plot.hasWings);
    createFloor("28", "14");
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_FALSE(stage().plot.hasWings);
    const Picture floorShown = stage().plot.floorShown();
    ASSERT_FALSE(floorShown.isNull());

    ASSERT_TRUE(QTest::qWaitFor([] { return stage().timers.wings->Mode() == 0; }, 5000));
    settle();
    EXPECT_FALSE(stage().plot.hasWings);
    EXPECT_TRUE(stage().plot.floorShown().image() == floorShown.image()) << "no wings drawn on the floor";
}
