// A floor dressed with the curtain, its wings and legs, as the program composes it onto the
// floor: opening the plot shows it as it was saved and changes nothing.
#include "FloorFlowFixture.h"

#include "document/PlotState.h"

#include <QFile>
#include <QTest>
#include <sqlite3.h>

namespace {

// How many pixels of `a` differ from `b`'s (all of them, and one more, when the sizes differ).
qint64 pixelsApart(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return qint64(a.width()) * a.height() + 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col)
            n += x.pixel(col, row) != y.pixel(col, row);
    return n;
}

QByteArray bytesOf(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file as a save that kept no bare floor beside the dressed one wrote it.
void dropBareFloor(const QString &file) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DELETE FROM streams WHERE name = 'barefloor'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
}

} // namespace

class DressedFloorFlow : public FloorFlowFixture {
  protected:
    // A 20 x 12 ft floor on a new plot, with the commands `dressing` then `after` chosen.
    void dressedFloor(const std::vector<const char *> &dressing,
                      const std::vector<const char *> &after = {}) {
        newPlot();
        createFloor("20", "12");
        for (const std::vector<const char *> *commands : {&dressing, &after})
            for (const char *command : *commands)
                ASSERT_TRUE(choose(QString::fromLatin1(command)));
        settle();
    }
    // The plot in `file` opened on a new plot, its wings hung.
    void reopen(const QString &file) {
        newPlot();
        open(dialogs, file);
        ASSERT_TRUE(QTest::qWaitFor([] { return stage().timers.wings->Mode() == 0; }, 5000));
        settle();
    }
};

// Saved, opened again and saved with File > Save As, round after round: the plot opens not
// changed, the dressing is not drawn over the floor a second time, and every file is the same,
// byte for byte.
TEST_F(DressedFloorFlow, AFloorWithCurtainWingsAndLegsOpensUnchangedAndSavesTheSameFile) {
    const struct Case {
        const char *what;
        std::vector<const char *> dressing;
    } cases[] = {
        {"curtain, wings and legs", {"CurtainBackdrop", "CurtainWings", "LegsThree"}},
        {"curtain and wings", {"CurtainBackdrop", "CurtainWings"}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        newPlot();
        createFloor("30", "20");
        for (const char *command : c.dressing)
            ASSERT_TRUE(choose(QString::fromLatin1(command)));
        QString file = path(QStringLiteral("Dressed-%1-0.bnx").arg(n));
        saveAs(dialogs, file);
        const QImage dressed = stage().plot.floorShown().image();
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            newPlot();
            open(dialogs, file);
            ASSERT_TRUE(QTest::qWaitFor([] { return stage().timers.wings->Mode() == 0; }, 5000));
            settle();
            EXPECT_FALSE(PlotState::changed()) << "nothing was done to the plot opened";
            EXPECT_EQ(pixelsApart(stage().plot.floorShown().image(), dressed), 0);
            const QString again = path(QStringLiteral("Dressed-%1-%2.bnx").arg(n).arg(round));
            saveAs(dialogs, again);
            EXPECT_TRUE(bytesOf(again) == bytesOf(file)) << "the file saved differs from the file opened";
            file = again;
        }
        ++n;
    }
}

// A plot dressed, saved and opened again, then dressed otherwise: the floor shows what the same
// commands show on a plot never saved. The old legs, the grand drape and the wings' edges are
// no part of the floor the new dressing is laid on, and a Save keeps the floor as shown.
TEST_F(DressedFloorFlow, ADressingChangedAfterOpeningLeavesNothingOfTheOldOne) {
    const std::vector<const char *> dressing = {"CurtainBackdrop", "CurtainWings", "Legsfour"};
    const struct Case {
        const char *what;
        std::vector<const char *> after;
    } cases[] = {
        {"three legs for four", {"LegsThree"}},
        {"wings and legs taken off", {"CurtainWings"}},
        {"three legs, taken back and done again", {"LegsThree", "EditUndo", "EditRedo"}},
        {"the curtain raised and let down again", {"CurtainWings", "CurtainBackdrop", "CurtainBackdrop"}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The same commands on a plot never saved.
        ASSERT_NO_FATAL_FAILURE(dressedFloor(dressing, c.after));
        const QImage straight = stage().plot.floorShown().image();

        ASSERT_NO_FATAL_FAILURE(dressedFloor(dressing));
        const QString file = path(QStringLiteral("Redressed-%1.bnx").arg(n));
        saveAs(dialogs, file);
        ASSERT_NO_FATAL_FAILURE(reopen(file));
        for (const char *command : c.after)
            ASSERT_TRUE(choose(QString::fromLatin1(command)));
        settle();
        EXPECT_EQ(pixelsApart(stage().plot.floorShown().image(), straight), 0);

        // What Save stores opens as it was shown.
        const QString again = path(QStringLiteral("Redressed-%1-again.bnx").arg(n));
        saveAs(dialogs, again);
        ASSERT_NO_FATAL_FAILURE(reopen(again));
        EXPECT_EQ(pixelsApart(stage().plot.floorShown().image(), straight), 0);
        ++n;
    }
}

// A plot saved before the bare floor was kept beside the dressed one: a floor Stage > Create
// built is built again under its dressing, so a new dressing leaves nothing of the old one.
TEST_F(DressedFloorFlow, ABuiltFloorSavedWithoutItsBareFloorIsBuiltAgainUnderItsDressing) {
    const std::vector<const char *> dressing = {"CurtainBackdrop", "CurtainWings", "Legsfour"};
    ASSERT_NO_FATAL_FAILURE(dressedFloor(dressing, {"LegsThree"}));
    const QImage straight = stage().plot.floorShown().image();

    ASSERT_NO_FATAL_FAILURE(dressedFloor(dressing));
    const QString file = path(QStringLiteral("Older.bnx"));
    saveAs(dialogs, file);
    ASSERT_NO_FATAL_FAILURE(dropBareFloor(file));
    ASSERT_NO_FATAL_FAILURE(reopen(file));
    EXPECT_FALSE(PlotState::changed()) << "nothing was done to the plot opened";
    ASSERT_TRUE(choose("LegsThree"));
    settle();
    EXPECT_EQ(pixelsApart(stage().plot.floorShown().image(), straight), 0);
}
