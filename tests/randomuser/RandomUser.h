#pragma once
// A random user: the real program driven through seeded random paths of what a user does (items
// placed, dragged, nudged, aligned, rotated, locked and resized by their grip, text, drawing, both
// input-list styles and the switch between them, typing with and without writing, grid pages,
// the stage floor made, imported and taken off, the curtain and its dressing, stairs, risers, the
// window grown and shrunk, New, Save, Save As, reopen, Revert, Undo and Redo runs), with what must
// always hold checked after every step:
// - Save changes nothing shown: the plot's streams and the stage's pixels are the same after it
//   (free text typed and not yet written apart: a Save writes that onto the band).
// - A plot saved and opened again shows the same pixels at the same window size, and saving it
//   again writes the same bytes.
// - A refused or cancelled action changes nothing and is no Undo step.
// - Undo back to the start gives the plot as it was opened, and Redo to the end the last one.
// - A new plot holds nothing of the one before.
// - Opening a file never writes it.
// A path walked again with a Save and a reopen in its middle ends at the same plot (the test
// compares two walks of one seed). A failure names the seed and the whole path.
#include "common/PlotBytes.h"
#include "edit/FlowFixture.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <map>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

class RandomUser : public FlowTest {
  public:
    struct Walk {
        unsigned seed = 1;
        int steps = 60;
        // Before this step, the plot is saved, closed and opened again (none when negative).
        int reopenAt = -1;
        // No Undo, Redo, Revert or Open of an earlier file from this step on: a reopen leaves no
        // history and a file of its own, so a walk with one can be compared with the walk without.
        int noHistoryFrom = 1 << 30;
        QString folder; // the files this walk saves, under the test's folder
    };
    // Walks `walk`; the plot at its end as Save would write it.
    StreamList walkPath(const Walk &walk);
    // The path the last walk took.
    QStringList lastPath() const { return s_ ? s_->path : QStringList(); }

    // The program started again from nothing, as for a second run of the program.
    void restart() {
        TearDown();
        SetUp();
    }

    // Failures so far in this test, of the walk's checks and of anything else.
    static int failuresSoFar() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

  protected:
    enum SaveAnswer { Save = 0, Cancel = 1, DontSave = 2 };
    enum RevertAnswer { Revert = 0, KeepPlot = 1 };
    void SetUp() override;
    void TearDown() override;

    // Every stream a save would write now, each picture as the hash of its pixels.
    StreamList bytesNow() const;
    // The stage as it is shown (pending paints done).
    QImage stageShown();
    static std::string differing(const StreamList &a, const StreamList &b) {
        return PlotBytes::differing(a, b);
    }
    QString listsNow() const { return PlotBytes::listsOf(w->plot); }
    // What the list window of the style in use shows (the free text, or the grid page's cells).
    static QString listWindowsShow();

  private:
    // The state of one walk.
    struct State {
        Walk walk;
        std::mt19937 rng;
        QStringList path;
        int step = 0;
        int failuresAtStart = 0;
        int saves = 0;
        int ownSaves = 0;
        bool hasFile = false;           // the plot has a file that File > Save writes
        QString file;                   // that file
        bool resizedSinceStart = false; // the window's size changed since the history began
        int stepsSinceStart = 0;        // steps taken since the history began
        StreamList saved;               // what the plot's file holds, or the new plot
        StreamList start;               // the plot as the history began
        StreamList newest;              // the newest plot the history holds (Redo to the end)
        bool newestKnown = false;
        std::vector<std::pair<QString, StreamList>> files; // every file saved, with its plot
        QHash<QString, QSize> windowOf;                    // and the window's size it was saved at
        // The plot File > New gave, by list style and stage size: every later one must match.
        std::map<std::tuple<bool, bool, bool, int, int>, StreamList> newPlots;
    };
    std::unique_ptr<State> s_;
    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(s_->rng)); }

    // A failure of the walk: its seed, the step, and the whole path to reproduce it.
    void failAt(const std::string &what);
    // The same, with the two pictures that differ kept in BL_FAIL_DIR when it is set.
    void failAt(const std::string &what, const QImage &expected, const QImage &got);
    // What a file holds is now `bytes`.
    void fileHolds(const QString &path, const StreamList &bytes);

    // The actions. Each returns what it did; flags tell the checks what kind of action it was.
    struct Kind {
        bool historyMove = false; // Undo, Redo, Save: no step of its own
        bool listAction = false;  // may change the input lists' text
        bool newPlot = false;     // New, Open, Revert: a plot of its own with no history
        bool resize = false;      // the window's size: no step
        bool refused = false;     // refused or cancelled: changes nothing, no step
    };
    QString act(Kind &kind);
    QString place(Kind &kind);
    QString placeStairs();
    QString placeRiser(Kind &kind);
    QString rotate(Kind &kind);
    QString resizeByGrip();
    QString text(Kind &kind);
    QString draw();
    QString floorAction(Kind &kind);
    QString curtainAction();
    QString windowResize(Kind &kind);
    QString listStyle(Kind &kind);
    QString typeIntoList(Kind &kind);
    QString writeList(Kind &kind);
    QString turnGridPage(Kind &kind);
    QString fileNew(Kind &kind);
    QString save(Kind &kind, bool as);
    // Saved, closed and opened again; `ofThePath` false for the walk's own reopen, whose files
    // the path does not see.
    QString reopen(Kind &kind, bool ofThePath = true);
    QString openEarlier(Kind &kind);
    QString revert(Kind &kind);
    QString undoRun(Kind &kind);

    // Saves through Save As under a new name of the walk's folder; the path, or empty when the
    // save did not happen. Checks that it changed nothing shown.
    QString saveAsNew(bool ofThePath = true);
    // File > Open of `path`, checking that the open leaves the file as it was.
    bool openChecked(const QString &path);
    // The plot as the history begins: after New, Open or Revert.
    void historyBegins();
    // Selections, the curtain's handles and open palettes put away, so that what is shown is the
    // plot alone (a reopened plot selects nothing).
    void putAwayTransients();
    // The free-text list typed since it was last written: a Save writes it onto the band, as the
    // file keeps it and a reopen shows it.
    bool unwrittenFreeText() const;
    // Where a Save and reopen may come: the transients put away and typed free text written, in
    // the walk with the reopen and in the one without alike.
    void beforeReopenPoint();
    // After each step: what must hold.
    bool failed() const { return failuresSoFar() != s_->failuresAtStart; }
    void checkStep(const Kind &kind, const StreamList &before, QSize sizeBefore, int stepsBefore,
                   const QString &listsBefore);
    void checkNewPlot();
    // The list window of the style in use, when it shows, shows the plot's list.
    bool listWindowShowsThePlot() const;

    // A menu item chosen, the question it asks answered with `answer`.
    bool chooseAnswering(const char *name, int answer);

    QString plan_; // a picture file of a stage plan, for Stage > Import
};
