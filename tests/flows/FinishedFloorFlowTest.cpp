// A finished floor plot (a floor, the curtain, wings, legs and an item) as a user keeps working on
// it: opened, clicked and saved again and again it stays the same plot, stream for stream, and
// Undo of the curtain gives the stage back the size it had.
#include "FloorFlowFixture.h"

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
