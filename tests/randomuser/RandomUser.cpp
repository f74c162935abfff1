/*
 * Drives the stage window with a seeded random run of user actions and checks the plot's bytes,
 * marks, list windows and history after each one. walkPath makes the shared state s_, then for
 * each step takes the bytes before it, lets act draw and carry out an action, and hands both to
 * checkStep. Actions describe themselves through a Kind (refused, resize, new plot, list edit,
 * history move), and checkStep chooses its checks by those flags. s_ also remembers the plots last
 * saved, at the start of the history and at its newest end, for the actions that save, open,
 * revert or undo. The random numbers must be drawn in the same order for a seed to walk the same
 * path again.
 */
#include "RandomUser.h"

#include "dialogs/PrefsWindow.h"
#include "dialogs/RiserDialog.h"
#include "dialogs/RotateDialog.h"
#include "dialogs/StageImportSheet.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/InputListWindow.h"
#include "palettes/DrawingPalette.h"
#include "platform/Dispatch.h"
#include "platform/Timer.h"
#include "platform/VirtualVolume.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QUndoStack>
#include <limits>

namespace {

// A file that cannot be opened gives empty bytes, the same as an empty file, so callers compare
// contents without a separate error case.
QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where two pictures of one size first differ, and how many pixels do.
std::string pixelDifference(const QImage &a, const QImage &b) {
    // Pictures of different sizes are told apart by size alone: the loops below run over the width
    // and height of a and would read outside a smaller b.
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " / " +
               std::to_string(b.width()) + "x" + std::to_string(b.height());
    // With no differing pixel the text reads "0 pixels differ, the first at -1,-1".
    int n = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                // The count is tested before it goes up, so only the first difference sets the
                // point. Rows are walked from the top, so that is the leftmost one in the highest
                // differing row.
                if (n++ == 0)
                    first = QPoint(x, y);
            }
    return std::to_string(n) + " pixels differ, the first at " + std::to_string(first.x()) + "," +
           std::to_string(first.y());
}

// The items a user places from the menus, each armed by its menu item and put down by a click.
const char *const kPlaceable[] = {"KeysUprightPiano", "MoreStool",         "MoreChair",   "TableSquare",
                                  "MoreLaptop",       "ComponentsKick",    "BassFifteen", "MoreFlightCase",
                                  "SpeakerOnStand",   "ZiviziveveFloorBox"};

// The stage's commands that act on the selection.
const char *const kCommands[] = {
    "EditSelectAll",    "EditDeSelectAll",  "AlignTop",         "AlignBottom",     "AlignLeft",
    "AlignRight",       "EditBringtoFront", "EditSendtoBack",   "EditReverse",     "LocktheRight",
    "UnlockRight",      "LocktheBottom",    "UnlockBottom",     "LockHorizontal",  "LockVertical",
    "UnlockHorizontal", "UnlockVertical",   "EditCut",          "EditCopy",        "EditPaste",
    "EditDelete",       "ScaletoStageDo",   "ScaletoStageUndo", "EditDefaultSize",
};

} // namespace

// The base set-up runs first. The reporter and the edit check set after it hold for the whole
// test, until TearDown replaces both.
void RandomUser::SetUp() {
    FlowTest::SetUp();
    // A message a command shows is a click the walk does not make: it is a failure, but for
    // the ones the walk expects (a refused grid page) which it reads from the dialog seam.
    Dispatch::setReporter([](const QString &what) { ADD_FAILURE() << "reported: " << what.toStdString(); });
    // The walk looks at the whole plot after every action and fails one whose edit did not
    // record itself; BL_CHECK_EDITS=0 walks it as the program runs, where only the edits
    // recorded are looked at, and the marks and steps checked below tell whether that was all.
    PlotState::checkEdits(qEnvironmentVariable("BL_CHECK_EDITS") != QLatin1String("0"));
    plan_ = dir.filePath(QStringLiteral("plan.png"));
    // The plan is drawn once for the test's folder and stands ready for floorAction, which hands
    // its path to the file dialog of Stage > Import.
    if (!QFile::exists(plan_)) {
        QImage plan(360, 240, QImage::Format_RGB32);
        plan.fill(Qt::white);
        QPainter p(&plan);
        p.setPen(QPen(Qt::black, 3));
        // Qt draws a rectangle's right and bottom edges at left plus width and top plus height.
        // Here 360 x 240 shrinks to 351 x 231 at 4,4, so the outline runs from 4 to 355 across and
        // from 4 to 235 down, and the line below meets both sides.
        p.drawRect(plan.rect().adjusted(4, 4, -5, -5));
        p.drawLine(4, 120, 355, 120);
        // Ended by hand, since the painter would otherwise still be active on the picture while it
        // is saved.
        p.end();
        plan.save(plan_);
    }
}

// The reporter is silenced before the windows close, so that a message reported while closing is
// no failure of the walk. The palettes and dialogs the walk opened are closed before the base
// class takes down the rest.
void RandomUser::TearDown() {
    Dispatch::setReporter([](const QString &) {});
    PlotState::checkEdits(true);
    closeWindows({RiserDialog::existing(), DrawingPalette::existing(), PrefsWindow::existing()});
    FlowTest::TearDown();
}

// Read through w, so w has to point at the window of the open document. chooseAnswering and
// openChecked fetch it again after commands that may change which document is open.
StreamList RandomUser::bytesNow() const {
    return PlotBytes::of(w->plot);
}

// Grabs the stage for a comparison of pixels before and after a save or a reopen. The grab is
// turned into one fixed format because QImage's comparison looks at the format too. The keyboard
// focus is taken away for the grab and asked for again after it.
QImage RandomUser::stageShown() {
    // What the window does a moment after a change (the grid laid out for a plot just read,
    // the wings, the size label) done first.
    const StageWindow::Timers &t = w->timers;
    // Polls every 20 ms for as long as one of the four timers has mode 1, but for 1000 ms at the
    // most, so a timer that keeps running delays the grab and does not hang the walk. A timer not
    // yet made counts as idle.
    for (int waited = 0;
         waited < 1000 &&
         ((t.grid && t.grid->Mode() == 1) || (t.sizeLabel && t.sizeLabel->Mode() == 1) ||
          (t.wings && t.wings->Mode() == 1) || (t.gridAfterOutput && t.gridAfterOutput->Mode() == 1));
         waited += 20)
        QTest::qWait(20);
    // Without the keys: the frame that shows where they are is no part of the plot.
    w->stageCanvas->clearFocus();
    // Clearing the focus asks for a repaint, which has to be done before the grab.
    settle();
    const QImage shown = w->stageCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    focusStage();
    return shown;
}

// Reads only the window that belongs to the plot's list style, hidden or not, and gives an empty
// text if there is none. Grid cells are joined without a separator, so the result serves for
// messages and for the test for emptiness, not for telling which cell holds what.
QString RandomUser::listWindowsShow() {
    QString out;
    if (InputListWindow *list = Plot::current().listSubcolumns ? nullptr : InputListWindow::existing())
        out += list->listText->toPlainText();
    if (GridListWindow *grid = Plot::current().listSubcolumns ? GridListWindow::existing() : nullptr)
        for (int i = 0; i < GridListWindow::kCells; ++i)
            if (GridCell *cell = grid->cellAt(i))
                out += cell->text();
    return out;
}

// Compares the list window with the plot, by the plot's list style. Where there is nothing for the
// user to see (the list turned off, no window, or a hidden one) the answer is true, so callers can
// ask after any action.
bool RandomUser::listWindowShowsThePlot() const {
    const Plot &plot = w->plot;
    if (plot.listOff)
        return true;
    if (!plot.listSubcolumns) {
        const InputListWindow *list = InputListWindow::existing();
        // The plot keeps its line ends as character 13 while a text field gives character 10, so
        // "1. Kick" and "2. Snare" on two lines would differ without the exchange. It is made on a
        // copy, because replace changes the string it is called on.
        return !list || !list->isVisible() ||
               list->listText->toPlainText() == QString(plot.listText).replace(QChar(13), QChar(10));
    }
    const GridListWindow *grid = GridListWindow::existing();
    if (!grid || !grid->isVisible())
        return true;
    const QStringList *cells = plot.page(grid->pageShown());
    // A page the plot does not have ends the loop at once and counts as agreeing. Past the end of
    // a short page value gives an empty string, so the cells there have to be empty.
    for (int i = 0; cells && i < GridListWindow::kCells; ++i)
        if (const GridCell *cell = grid->cellAt(i); cell && cell->text() != cells->value(i))
            return false;
    return true;
}

// Adds a failure with all that is needed to walk the path again, but does not stop the walk:
// callers return by themselves. The action under way is missing from the path when it fails inside
// act, since walkPath adds its text only after act returns. A reopen put in by the walk takes a
// number of its own: with reopenAt 5 it is entry 5, and step 5 is entry 6.
void RandomUser::failAt(const std::string &what) {
    std::string path;
    for (qsizetype i = 0; i < s_->path.size(); ++i)
        path += "\n  " + std::to_string(i) + ": " + s_->path[i].toStdString();
    // A negative reopenAt stands for a walk without a reopen, and the message then leaves that
    // part out.
    ADD_FAILURE() << "seed " << s_->walk.seed
                  << (s_->walk.reopenAt >= 0
                          ? " (reopened before step " + std::to_string(s_->walk.reopenAt) + ")"
                          : std::string())
                  << ", step " << s_->step << ": " << what << "\nthe path:" << path
                  << "\n(BL_SEED=" << s_->walk.seed << " BL_STEPS=" << s_->walk.steps << " walks it again)";
}

// With BL_FAIL_DIR set, both pictures are kept there beside the message. Their names hold only the
// seed and the step, so a second picture failure in the same step replaces the files of the first.
void RandomUser::failAt(const std::string &what, const QImage &expected, const QImage &got) {
    const QString keep = qEnvironmentVariable("BL_FAIL_DIR");
    if (!keep.isEmpty() && QDir().mkpath(keep)) {
        const QString stem = QStringLiteral("%1/seed%2-step%3").arg(keep).arg(s_->walk.seed).arg(s_->step);
        expected.save(stem + QStringLiteral("-expected.png"));
        got.save(stem + QStringLiteral("-got.png"));
    }
    failAt(what + " " + pixelDifference(expected, got));
}

// Notes that a file now holds these bytes, and makes it the one File > Save writes to. Each path
// has one entry: a save over a known file renews its bytes in place, and a new path goes to the
// end. openEarlier draws by position in this list, so its order is part of what makes a seed
// repeatable.
void RandomUser::fileHolds(const QString &path, const StreamList &bytes) {
    s_->hasFile = true;
    s_->file = path;
    for (auto &[file, held] : s_->files)
        if (file == path)
            held = bytes;
    if (std::none_of(s_->files.begin(), s_->files.end(), [&](const auto &f) { return f.first == path; }))
        s_->files.emplace_back(path, bytes);
    // The bytes depend on the window's size, so openEarlier compares a file with them only when
    // the window has this size again.
    s_->windowOf[path] = w->size();
}

// Called wherever the history starts empty: at the start of a walk and after New, a reopen, an
// open or a revert. The plot now is both the oldest and the newest one known. The saved bytes are
// left alone, so a caller whose saved plot has changed sets them itself.
void RandomUser::historyBegins() {
    s_->start = bytesNow();
    s_->newest = s_->start;
    s_->newestKnown = true;
    s_->resizedSinceStart = false;
    s_->stepsSinceStart = 0;
}

// Clears what belongs to working on the stage and not to a finished plot: the selection, a
// leftover resize grip and the curtain's handles. It runs before a reopen and at the end of a
// walk, where whole plots are compared.
void RandomUser::putAwayTransients() {
    focusStage();
    choose("EditDeSelectAll");
    // A resize grip left on an item no longer selected goes with a press on the bare stage.
    if (std::any_of(w->plot.items.begin(), w->plot.items.end(),
                    [](const InstrumentPtr &it) { return it->toresize; }))
        for (int y = 5; y < w->stageCanvas->height() - 200; y += 17) {
            // Tries points 5 pixels from the left edge, 17 apart, and presses on the first one
            // that no item covers. The lowest 200 pixels are left out. If items cover every point
            // tried, no press is made.
            const QPoint at(5, y);
            if (std::none_of(w->plot.items.begin(), w->plot.items.end(), [this, at](const InstrumentPtr &it) {
                    return it->within(at.x(), at.y(), w->canvasSize());
                })) {
                click(at);
                break;
            }
        }
    // Chosen only while the handle is visible, since the same command also brings the handles up,
    // as curtainAction uses it.
    if (w->curtainDepthHandle->isVisible())
        choose("CurtainAdjust");
    settle();
}

// Lays out the answer for the one question the command may ask and removes it afterwards, so that
// an answer not used cannot reach a later dialog. Returns whether the command could be chosen, not
// what was answered.
bool RandomUser::chooseAnswering(const char *name, int answer) {
    dialogs.answers = {answer};
    const bool chosen = choose(name);
    dialogs.answers.clear();
    // The command may leave another document open, and everything after it reads the plot through
    // w.
    w = &StageWindow::instance(Document::open());
    settle();
    return chosen;
}

// True when free text was typed but not yet written to the stage. Saving may then change the plot
// by writing it, so saveAsNew and save ask this before they save and leave out their before and
// after comparison. A list turned off or kept as a grid has no such text.
bool RandomUser::unwrittenFreeText() const {
    const Plot &plot = w->plot;
    return !plot.listOff && !plot.listSubcolumns && plot.listText != plot.listWritten;
}

// Brings the plot to a state that a reopen gives back unchanged. walkPath calls it at reopenAt and
// also at noHistoryFrom, so that a walk without the reopen does the same preparations at that
// place.
void RandomUser::beforeReopenPoint() {
    putAwayTransients();
    // A plot opens at the grid's first page.
    if (GridListWindow *grid = GridListWindow::existing(); grid && grid->isVisible())
        for (int turns = 0; turns < 10 && grid->pageShown() > 1; ++turns)
            clickWidget(grid->canlast);
    // Text still unwritten would be written by the save of the reopen and so change the plot in
    // that walk alone. It is written here first, opening the list window where it is not on view.
    // The window then stays open.
    if (unwrittenFreeText()) {
        if (InputListWindow *list = InputListWindow::existing(); list && list->isVisible()) {
            clickWidget(list->PushButtonWrite);
        } else {
            choose("windowInputList");
            if (InputListWindow *shown = InputListWindow::existing(); shown && shown->isVisible())
                clickWidget(shown->PushButtonWrite);
        }
        settle();
    }
    focusStage();
}

// Walks one path and returns the bytes of the plot it ends with, for comparison with another walk.
// An empty result means that something failed on the way. All state is made anew and the generator
// seeded here, so nothing is carried over from a walk before, apart from the plot that is open.
StreamList RandomUser::walkPath(const Walk &walk) {
    s_ = std::make_unique<State>();
    s_->walk = walk;
    s_->rng.seed(walk.seed);
    s_->failuresAtStart = failuresSoFar();
    QDir(dir.path()).mkpath(walk.folder);
    // The plot open at the start counts as the saved one, so the walk has to begin on a plot
    // without unsaved changes: checkStep holds the changed mark against these bytes.
    s_->saved = bytesNow();
    historyBegins();
    for (s_->step = 0; s_->step < walk.steps; ++s_->step) {
        // When both numbers name the same step, the preparation still runs only once.
        if (s_->step == walk.reopenAt || s_->step == walk.noHistoryFrom)
            beforeReopenPoint();
        if (s_->step == walk.reopenAt) {
            Kind kind;
            s_->path << QStringLiteral("(saved, closed and opened again)");
            // This reopen is no action of the path: it draws no random number and names its files
            // apart, so the steps after it are the same as without it. Its Kind is dropped, since
            // checkStep is not run for it.
            reopen(kind, false);
            if (failed())
                return {};
        }
        // Taken after the preparation and the reopen, so that checkStep sees only what the action
        // itself changed.
        const StreamList before = bytesNow();
        const QSize sizeBefore = w->stageCanvas->size();
        const int stepsBefore = EditHistory::current().stack().count();
        const QString listsBefore = listsNow();
        Kind kind;
        const QString what = act(kind);
        s_->path << what;
        if (failed())
            return {};
        checkStep(kind, before, sizeBefore, stepsBefore, listsBefore);
        if (failed())
            return {};
    }
    // A selection or grip left by the last action would make two walks differ that ended with the
    // same plot.
    putAwayTransients();
    return bytesNow();
}

// The checks that only look come first. Undo and Redo at the end do move the plot, and have to
// bring it back to the bytes in now, because the next step starts from there. A failed check ends
// the step, so that later checks do not report the same trouble again.
void RandomUser::checkStep(const Kind &kind, const StreamList &before, QSize sizeBefore, int stepsBefore,
                           const QString &listsBefore) {
    const auto check = [this](bool ok, const std::string &message) {
        if (!ok)
            failAt(message);
        return ok;
    };
    const StreamList now = bytesNow();
    // Whatever the action changed, the code that changed it said so on the history.
    static int unnotedBefore = 0;
    // The program's count of unnoted edits runs on through all walks, so the last value seen is
    // kept in a static and only a change counts. A count that goes from 0 to 1 fails this step,
    // and the next step passes again if it is still 1.
    const int unnotedNow = PlotState::unnotedEdits();
    const bool noted = unnotedNow == unnotedBefore;
    unnotedBefore = unnotedNow;
    if (!check(noted, "the action changed the plot without noting it as an edit"))
        return;
    // Redo as a screen reader reads it, with no menu opened since the step: off once nothing is
    // left to redo.
    const MenuItem *redo = menuItem("EditRedo");
    // The action's state is read before enabled is asked, as that is the state a reader would find
    // without opening a menu. Only one direction is a failure: Redo reading as off while there is
    // something to redo is let through.
    const bool redoReadsOn = redo && redo->action()->isEnabled();
    if (!check(!redoReadsOn || enabled("EditRedo"), "Redo reads as enabled with nothing left to redo"))
        return;
    // The newest plot of the history: the plot now while nothing is left to redo. A resize with
    // something to redo leaves it unknown (the window's size is part of what is saved). The
    // plot's own history says so: with a list window in front, Edit > Redo is its text field's.
    if (!EditHistory::current().canRedo()) {
        s_->newest = now;
        s_->newestKnown = true;
    } else if (kind.resize) {
        // Known again as soon as nothing is left to redo, whether an edit dropped the steps or
        // Redo reached the end.
        s_->newestKnown = false;
    }
    // Both values are for undoRun. An action is counted as a step even when it changed nothing, so
    // the count may be higher than the number of steps in the history, and undoRun then merely
    // leaves out a comparison.
    if (kind.resize)
        s_->resizedSinceStart = true;
    else if (!kind.newPlot && !kind.historyMove)
        ++s_->stepsSinceStart;
    if (!kind.listAction && !kind.historyMove &&
        !check(listsNow() == listsBefore, "the lists' text changed by an action that does not edit them"))
        return;
    // The mark has to agree in both directions: a plot with other bytes than the saved one is
    // marked changed, and one that Undo brought back to the saved bytes is marked saved again.
    if (!check(PlotState::changed() == (now != s_->saved),
               "the plot is marked " + std::string(PlotState::changed() ? "changed" : "saved") +
                   " where it " + (now != s_->saved ? "differs from" : "is") +
                   " the one saved: " + differing(now, s_->saved)))
        return;
    if (!check(w->isWindowModified() == (now != s_->saved), "the title's unsaved mark says otherwise"))
        return;
    if (!check(listWindowShowsThePlot(),
               "the list window shows \"" + listWindowsShow().left(80).toStdString() +
                   "\" where the plot's list (the free text, then the grid's pages) is \"" +
                   listsNow().left(120).toStdString() + "\""))
        return;
    // A cancelled action has to leave no trace, neither in the bytes nor as an empty step on the
    // Undo stack, which the bytes alone would not show.
    if (kind.refused) {
        if (!check(now == before, "a refused or cancelled action changed " + differing(before, now)))
            return;
        if (!check(EditHistory::current().stack().count() == stepsBefore,
                   "a refused or cancelled action is an Undo step"))
            return;
    }
    // For a plot just made, opened or reverted there is no step to take back, so the Undo checks
    // below do not apply and the method ends here.
    if (kind.newPlot) {
        check(!enabled("EditUndo"), "a plot just made or read has a history");
        return;
    }
    if (kind.resize && !check(EditHistory::current().stack().count() == stepsBefore,
                              "the window's resize became an Undo step"))
        return;
    // An action that changed the plot is one step: Undo gives back the plot before it (the
    // window's size apart, which is no edit), Redo the plot after it.
    const bool oneStep =
        !kind.historyMove && !kind.resize && now != before && w->stageCanvas->size() == sizeBefore;
    // With a list window in front, Undo and Redo would go to its text field, so the stage is given
    // the keys before the commands are chosen.
    focusStage();
    // The size of the stage has to be unchanged as well: it is part of the bytes and Undo does not
    // restore it, so the plot after Undo could not equal the one before.
    if (oneStep) {
        if (!check(enabled("EditUndo"), "a change that Undo cannot take back"))
            return;
        choose("EditUndo");
        const StreamList undone = bytesNow();
        if (!check(undone == before, "Undo left " + differing(undone, before)))
            return;
        choose("EditRedo");
        const StreamList again = bytesNow();
        check(again == now, "Undo then Redo changed " + differing(again, now));
    } else if (enabled("EditUndo")) {
        // After an action that changed nothing, a resize or a history move, the plot one step back
        // is not known here. Only the way back is compared: Undo followed by Redo has to give the
        // bytes it began with.
        choose("EditUndo");
        if (enabled("EditRedo")) {
            choose("EditRedo");
            const StreamList again = bytesNow();
            check(again == now, "Undo then Redo changed " + differing(again, now));
        }
    }
}

// Draws the next action, carries it out and returns its text for the path. Flags that an action
// leaves unset in kind make checkStep treat it as an ordinary edit.
QString RandomUser::act(Kind &kind) {
    // The first steps place something to work on.
    if (s_->step < 3)
        return place(kind);
    // From noHistoryFrom on, opening an earlier file, Revert and Undo runs are replaced by placing
    // an item. A reopen empties the history and makes a new saved file, so these actions would go
    // differently in a walk with it and one without.
    const bool history = s_->step < s_->walk.noHistoryFrom;
    // The number of case labels is an action's share of 40. Placing an item has cases 0 to 2 and
    // the undrawn 36 to 39, so 7 in 40, besides standing in where another action is not possible.
    // Moving a label changes the path of every seed.
    switch (pick(40)) {
    case 0:
    case 1:
    case 2:
        return place(kind);
    case 3:
    case 4: {
        const char *name = kCommands[pick(int(std::size(kCommands)))];
        focusStage();
        choose(name);
        return QString::fromLatin1(name);
    }
    case 5:
    case 6:
        // Without an item to work on, the step places one and so is not lost.
        if (!Plot::current().items.empty()) {
            const InstrumentPtr it =
                Plot::current().items[std::size_t(pick(int(Plot::current().items.size())))];
            select(it);
            return QStringLiteral("select ") + it->label;
        }
        return place(kind);
    case 7:
    case 8:
        if (!Plot::current().items.empty()) {
            const InstrumentPtr it =
                Plot::current().items[std::size_t(pick(int(Plot::current().items.size())))];
            // Keeps 20 pixels from the left, top and right edges and stays well above the bottom.
            // On a stage of 1000 x 576, x is drawn from 20 to 979 and y from 20 to 395.
            const QPoint to(20 + pick(w->stageCanvas->width() - 40),
                            20 + pick(w->stageCanvas->height() - 200));
            const bool alt = pick(4) == 0;
            dragItem(ink(it), to, alt ? Qt::AltModifier : Qt::NoModifier);
            return QStringLiteral("drag %1 to %2,%3%4")
                .arg(it->label)
                .arg(to.x())
                .arg(to.y())
                .arg(alt ? " (a copy)" : "");
        }
        return place(kind);
    case 9: {
        static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const int k = keys[pick(4)];
        const bool shift = pick(2);
        focusStage();
        key(k, shift ? Qt::ShiftModifier : Qt::NoModifier);
        return QStringLiteral("nudge by key %1%2").arg(k).arg(shift ? " with Shift" : "");
    }
    case 10:
        return rotate(kind);
    case 11:
        return resizeByGrip();
    case 12:
        return text(kind);
    case 13:
        return draw();
    case 14:
        return listStyle(kind);
    case 15:
    case 16:
        return typeIntoList(kind);
    case 17:
        return writeList(kind);
    case 18:
        return turnGridPage(kind);
    case 19:
    case 20:
        return floorAction(kind);
    case 21:
    case 22:
        return curtainAction();
    case 23:
        return placeStairs();
    case 24:
        return placeRiser(kind);
    case 25:
        return windowResize(kind);
    case 26:
        return fileNew(kind);
    case 27:
        return save(kind, false);
    case 28:
        return save(kind, true);
    case 29:
        return reopen(kind);
    case 30:
        if (history)
            return openEarlier(kind);
        return place(kind);
    case 31:
        if (history)
            return revert(kind);
        return place(kind);
    case 32:
    case 33:
    case 34:
        if (history)
            return undoRun(kind);
        return place(kind);
    case 35:
        focusStage();
        // The point is not compared with the items, so the click may land on one of them as well
        // as on the bare floor.
        click({20 + pick(w->stageCanvas->width() - 40), 20 + pick(w->stageCanvas->height() - 200)});
        return QStringLiteral("click on the floor");
    default:
        return place(kind);
    }
}

// Item and point are drawn before the menu is tried, so that a command that is not available uses
// up the same random numbers as one that is.
QString RandomUser::place(Kind &) {
    const char *name = kPlaceable[pick(int(std::size(kPlaceable)))];
    // The lower bound of 40 on the range keeps the draw valid on a low stage. At a height of 576,
    // y runs from 40 to 375; at 250 the difference is only 10, so 40 is used and y runs from 40 to
    // 79.
    const QPoint at(40 + pick(w->stageCanvas->width() - 80),
                    40 + pick(std::max(40, w->stageCanvas->height() - 240)));
    if (choose(name))
        click(at);
    return QStringLiteral("%1 placed at %2,%3").arg(QLatin1String(name)).arg(at.x()).arg(at.y());
}

// The kind of stairs and the point are drawn first, as in place, and the click puts down what the
// menu item armed.
QString RandomUser::placeStairs() {
    const bool recessed = pick(2);
    const QPoint at(40 + pick(w->stageCanvas->width() - 80),
                    40 + pick(std::max(40, w->stageCanvas->height() - 240)));
    if (choose(recessed ? "StairsRecessed" : "StairsOutside"))
        click(at);
    return QStringLiteral("stairs %1 placed at %2,%3")
        .arg(recessed ? "recessed" : "outside")
        .arg(at.x())
        .arg(at.y());
}

// Width is drawn from 4 to 11, depth from 4 to 9 and height as 1 or 2, and one in four is
// cancelled. These are drawn before the dialog opens, but the point only once the dialog was
// accepted.
QString RandomUser::placeRiser(Kind &kind) {
    const int width = 4 + pick(8), depth = 4 + pick(6), height = 1 + pick(2);
    const bool cancel = pick(4) == 0;
    if (!choose("DizaroriduRevor"))
        return QStringLiteral("Riser refused");
    RiserDialog *riser = RiserDialog::existing();
    if (!riser || !riser->isVisible())
        return QStringLiteral("Riser, no dialog");
    if (cancel) {
        // Tells checkStep to demand an unchanged plot and no new Undo step.
        kind.refused = true;
        clickWidget(riser->rejectButton);
        return QStringLiteral("Riser cancelled");
    }
    riser->widthField->setText(QString::number(width));
    riser->depthField->setText(QString::number(depth));
    riser->heightField->setText(QString::number(height));
    clickWidget(riser->acceptButton);
    settle();
    const QPoint at(60 + pick(w->stageCanvas->width() - 120),
                    60 + pick(std::max(40, w->stageCanvas->height() - 260)));
    // Accepting the dialog does not yet place the riser: this click does.
    click(at);
    return QStringLiteral("riser %1 x %2 x %3 placed at %4,%5")
        .arg(width)
        .arg(depth)
        .arg(height)
        .arg(at.x())
        .arg(at.y());
}

QString RandomUser::rotate(Kind &kind) {
    if (Plot::current().items.empty())
        return place(kind);
    const InstrumentPtr it = Plot::current().items[std::size_t(pick(int(Plot::current().items.size())))];
    // Gives 15 to 345 degrees in steps of 15. Neither 0 nor 360 can come up, which would be a turn
    // that leaves the item as it was.
    const int angle = 15 * (1 + pick(23));
    const bool cancel = pick(4) == 0;
    focusStage();
    // The selection is emptied first, so that the command works on the drawn item alone and not on
    // others still selected.
    choose("EditDeSelectAll");
    select(it);
    if (!choose("EditRotate"))
        return QStringLiteral("Rotate refused for ") + it->label;
    RotateDialog *dialog = RotateDialog::existing();
    if (!dialog || !dialog->isVisible())
        return QStringLiteral("Rotate, no dialog for ") + it->label;
    // The slider is moved also when the dialog will be cancelled, so that checkStep sees whether
    // Cancel leaves anything behind of the turn shown.
    dialog->angleSlider->setValue(angle);
    settle();
    if (cancel) {
        kind.refused = true;
        clickWidget(dialog->rejectButton);
        return QStringLiteral("rotate %1 by %2, cancelled").arg(it->label).arg(angle);
    }
    clickWidget(dialog->acceptButton);
    return QStringLiteral("rotate %1 by %2").arg(it->label).arg(angle);
}

QString RandomUser::resizeByGrip() {
    if (Plot::current().items.empty())
        return QStringLiteral("no item to resize");
    const InstrumentPtr it = Plot::current().items[std::size_t(pick(int(Plot::current().items.size())))];
    // Both distances lie between -30 and 50, so an item may be made smaller as well as larger.
    const int dx = pick(81) - 30, dy = pick(81) - 30;
    focusStage();
    choose("EditDeSelectAll");
    select(it);
    // The command can be chosen and still give this item no grip, and without one there is nothing
    // to drag.
    if (!choose("EditResize") || !it->toresize)
        return QStringLiteral("Resize refused for ") + it->label;
    dragGrip(it, dx, dy);
    return QStringLiteral("resize %1 by its grip by %2,%3").arg(it->label).arg(dx).arg(dy);
}

// Types a note into the text palette, makes it 0 to 4 steps bigger and puts it down by a click.
// One in six is given up by closing the palette with the text still in it.
QString RandomUser::text(Kind &kind) {
    static const char *const kNotes[] = {"Monitor world SR", "Stage crew: power from PWR1-PWR5 only",
                                         "DI box\nfor keys", "Drum riser 8x8"};
    const QString note = QString::fromLatin1(kNotes[pick(int(std::size(kNotes)))]);
    const int bigger = pick(5);
    const bool cancel = pick(6) == 0;
    if (!choose("EditAddText"))
        return QStringLiteral("Add Text refused");
    TextPalette *palette = TextPalette::existing();
    if (!palette)
        return QStringLiteral("Add Text, no palette");
    palette->textplace1->setPlainText(note);
    for (int i = 0; i < bigger; ++i)
        clickWidget(palette->canbig);
    if (cancel) {
        // The text was typed and sized but not accepted, so closing the palette has to leave the
        // plot as it was.
        kind.refused = true;
        palette->close();
        settle();
        return QStringLiteral("text \"%1\" typed, the palette closed").arg(note);
    }
    palette->acceptButton->click();
    settle();
    const QPoint at(40 + pick(w->stageCanvas->width() - 80),
                    40 + pick(std::max(40, w->stageCanvas->height() - 240)));
    click(at);
    return QStringLiteral("text \"%1\", %2 bigger, placed at %3,%4")
        .arg(note)
        .arg(bigger)
        .arg(at.x())
        .arg(at.y());
}

// Draws a line two times in three, and otherwise clicks the palette's grid box. Both end points
// are drawn in either case, so the choice does not change how many random numbers are used.
QString RandomUser::draw() {
    const bool line = pick(3) != 0;
    const QPoint from(40 + pick(w->stageCanvas->width() - 80),
                      40 + pick(std::max(40, w->stageCanvas->height() - 240)));
    const QPoint to(40 + pick(w->stageCanvas->width() - 80),
                    40 + pick(std::max(40, w->stageCanvas->height() - 240)));
    choose("WindowDrawWindow");
    DrawingPalette *palette = DrawingPalette::existing();
    if (!palette)
        return QStringLiteral("Draw, no palette");
    settle();
    if (line) {
        clickWidget(palette->RadioLine);
        mouse(w->drawingLayer, QEvent::MouseButtonPress, from);
        // A move to the halfway point comes before the one to the end, so the layer gets a drag in
        // progress and not just one jump.
        mouse(w->drawingLayer, QEvent::MouseMove, (from + to) / 2);
        mouse(w->drawingLayer, QEvent::MouseMove, to);
        mouse(w->drawingLayer, QEvent::MouseButtonRelease, to);
    } else {
        clickWidget(palette->showGridBox);
    }
    settle();
    clickWidget(palette->donebutton);
    return line ? QStringLiteral("line drawn from %1,%2 to %3,%4")
                      .arg(from.x())
                      .arg(from.y())
                      .arg(to.x())
                      .arg(to.y())
                : QStringLiteral("drawing grid shown or hidden");
}

// Removes the floor if there is one to remove, and otherwise makes one by Import or Create. The
// sheets follow one another, and each is looked up only after the one before was answered and its
// events settled.
QString RandomUser::floorAction(Kind &kind) {
    if (enabled("StageRemove")) {
        const bool cancel = pick(3) == 0;
        // Answer 1 cancels the question and answer 0 lets the removal go ahead. One in three is
        // cancelled.
        chooseAnswering("StageRemove", cancel ? 1 : 0);
        kind.refused = cancel;
        return cancel ? QStringLiteral("Stage > Remove, cancelled") : QStringLiteral("Stage > Remove");
    }
    const int width = 12 + pick(24), depth = 8 + pick(14);
    // Of five draws, 0 is an import, 1 a Create given up at its size sheet, and the other three a
    // Create carried through.
    const int how = pick(5);
    if (how == 0) {
        // Stage > Import: a plan's picture at a width in feet.
        if (!choose("StageImport"))
            return QStringLiteral("Stage > Import refused");
        StageImportSheet *specs = shown<StageImportSheet>();
        if (!specs)
            return QStringLiteral("Stage > Import, no sheet");
        specs->widthField->setText(QString::number(width));
        clickWidget(specs->acceptButton);
        settle();
        if (StageAlignSheet *align = shown<StageAlignSheet>()) {
            // The path is there only for the file dialog that this click opens, and is cleared so
            // that no later dialog takes it.
            dialogs.openFiles = {plan_};
            clickWidget(align->acceptButton);
            dialogs.openFiles.clear();
        }
        settle();
        // Turning down this last sheet does not cancel the import, so kind.refused stays unset and
        // the floor is checked as an ordinary edit.
        if (StageSaveSheet *keep = shown<StageSaveSheet>())
            clickWidget(keep->rejectButton);
        settle();
        return QStringLiteral("Stage > Import %1 ft wide").arg(width);
    }
    if (how == 1) {
        // Stage > Create, cancelled at its size.
        if (!choose("StageCreate"))
            return QStringLiteral("Stage > Create refused");
        if (StageAlignSheet *align = shown<StageAlignSheet>())
            clickWidget(align->acceptButton);
        settle();
        if (StageSizeSheet *size = shown<StageSizeSheet>())
            clickWidget(size->rejectButton);
        settle();
        // The alignment was accepted but the size was not, and the whole command still counts as
        // refused: nothing of the first sheet may stay in the plot.
        kind.refused = true;
        return QStringLiteral("Stage > Create, cancelled");
    }
    // Stage > Create, at the top centre or in the middle.
    const bool middle = pick(2);
    if (!choose("StageCreate"))
        return QStringLiteral("Stage > Create refused");
    if (StageAlignSheet *align = shown<StageAlignSheet>()) {
        (middle ? align->buttonmiddle : align->buttontop)->click();
        clickWidget(align->acceptButton);
    }
    settle();
    if (StageSizeSheet *size = shown<StageSizeSheet>()) {
        size->widthField->setText(QString::number(width));
        size->depthField->setText(QString::number(depth));
        clickWidget(size->acceptButton);
    }
    settle();
    if (StageSaveSheet *keep = shown<StageSaveSheet>())
        clickWidget(keep->rejectButton);
    settle();
    return QStringLiteral("Stage > Create %1 x %2 %3")
        .arg(width)
        .arg(depth)
        .arg(middle ? "in the middle" : "top centre");
}

// Backdrop, wings and legs have one draw in five each, and the handles have the other two.
QString RandomUser::curtainAction() {
    static const char *const kLegs[] = {"LegsThree", "Legsfour", "Legsfive", "Legssix"};
    switch (pick(5)) {
    case 0:
        choose("CurtainBackdrop");
        return QStringLiteral("Curtain > Backdrop");
    case 1:
        choose("CurtainWings");
        return QStringLiteral("Curtain > Wings");
    case 2: {
        const char *legs = kLegs[pick(4)];
        choose(legs);
        return QStringLiteral("Curtain > Legs+Grand > ") + QLatin1String(legs);
    }
    default: {
        // One handle dragged: one step to take back.
        const bool depth = pick(2);
        // The depth handle moves by -30 to 69, so either way, while the left end moves by 0 to 59,
        // to the right only.
        const int by = depth ? pick(100) - 30 : pick(60);
        // Handles already on view from an earlier step are used as they are, since choosing the
        // command again would put them away. They stay visible after the drag until
        // putAwayTransients.
        if (!w->curtainDepthHandle->isVisible() && !choose("CurtainAdjust"))
            return QStringLiteral("Curtain > Adjust refused");
        if (!w->curtainDepthHandle->isVisible())
            return QStringLiteral("Curtain > Adjust, no handles");
        if (depth) {
            dragDepthHandle(by);
        } else {
            mouse(w->curtainLeftHandle, QEvent::MouseButtonPress, {5, 5});
            mouse(w->curtainLeftHandle, QEvent::MouseMove, {5 + by, 5});
            mouse(w->curtainLeftHandle, QEvent::MouseButtonRelease, {5 + by, 5});
            settle();
        }
        return QStringLiteral("Curtain > Adjust, %1 by %2").arg(depth ? "depth" : "left end").arg(by);
    }
    }
}

// Changes the width by 20 to 219 either way, and in one of three cases the height by 20 to 139. As
// a resize it must add no Undo step, although it changes the bytes. The text tells the distance
// asked for, which the limits below may cut.
QString RandomUser::windowResize(Kind &kind) {
    kind.resize = true;
    const int dx = (pick(2) ? 1 : -1) * (20 + pick(200));
    const int dy = pick(3) == 0 ? (pick(2) ? 1 : -1) * (20 + pick(120)) : 0;
    // As a user drags the window's corner: its frame stays on the screen.
    const QRect screen = w->screen()->availableGeometry();
    // resize sets the size without the frame, so the frame's share is taken off the screen's size
    // for the largest allowed.
    const int frameW = w->frameGeometry().width() - w->width(),
              frameH = w->frameGeometry().height() - w->height();
    const int widest = std::min(w->maximumWidth(), screen.width() - frameW);
    const int highest = std::min(w->maximumHeight(), screen.height() - frameH);
    // std::clamp needs a lower bound that is not above the upper one. If the screen left 780 for a
    // window whose minimum is 800, the upper bound is raised to 800 and the window gets 800.
    w->resize(std::clamp(w->width() + dx, w->minimumWidth(), std::max(w->minimumWidth(), widest)),
              std::clamp(w->height() + dy, w->minimumHeight(), std::max(w->minimumHeight(), highest)));
    settle();
    return QStringLiteral("window resized by %1,%2").arg(dx).arg(dy);
}

QString RandomUser::listStyle(Kind &kind) {
    // Preferences > Save with one of the list styles: ten lines, eight lines, or the grid.
    static const char *const kStyles[] = {"button60", "button48", "buttonsub"};
    const int style = pick(3);
    kind.listAction = true;
    if (!choose("MorePreferences"))
        return QStringLiteral("Preferences refused");
    PrefsWindow *prefs = PrefsWindow::existing();
    if (!prefs)
        return QStringLiteral("Preferences, no window");
    // The button is found by its object name. If it is not there, the style stays as it is and the
    // preferences are saved all the same.
    if (QRadioButton *b = prefs->findChild<QRadioButton *>(QLatin1String(kStyles[style])))
        b->click();
    const bool showSize = pick(3) == 0;
    if (showSize)
        prefs->CheckBoxShow->click();
    clickWidget(prefs->acceptButton);
    settle();
    return QStringLiteral("Preferences saved with the list style %1%2")
        .arg(QLatin1String(kStyles[style]),
             showSize ? QStringLiteral(", Show Stage Size ticked or cleared") : QString());
}

// Types into the list window of the plot's style, opening it first if need be, but does not write
// the text to the stage. This is how the state that unwrittenFreeText asks about comes up. The
// casts give both window types a common base, which the conditional needs.
QString RandomUser::typeIntoList(Kind &kind) {
    kind.listAction = true;
    const bool grid = Plot::current().listSubcolumns;
    if (!(grid ? static_cast<QWidget *>(GridListWindow::existing()) : InputListWindow::existing()) ||
        !(grid ? static_cast<QWidget *>(GridListWindow::existing()) : InputListWindow::existing())
             ->isVisible())
        choose("windowInputList");
    // Looked up again, as the menu command above may have made the window only now, or may not
    // have shown it.
    if (GridListWindow *g = grid ? GridListWindow::existing() : nullptr; g && g->isVisible()) {
        const int c = pick(24);
        if (GridCell *cell = g->cellAt(c); cell && cell->isVisible() && cell->isEnabled()) {
            cell->setFocus(Qt::MouseFocusReason);
            // The step's number is part of the text, so what is typed in different steps differs
            // and a mix-up shows in the bytes.
            QTest::keyClicks(cell, QStringLiteral("Mic %1").arg(s_->step));
        }
        settle();
        return QStringLiteral("typed into grid cell %1 of page %2, not written").arg(c).arg(g->pageShown());
    }
    if (InputListWindow *list = InputListWindow::existing(); list && list->isVisible()) {
        const int lines = 1 + pick(12);
        list->listText->setFocus(Qt::MouseFocusReason);
        // New lines go after the text already there and do not split it.
        list->listText->moveCursor(QTextCursor::End);
        for (int i = 0; i < lines; ++i) {
            // The numbering starts at the step: at step 7 the first three lines are numbered 7, 8
            // and 9.
            QTest::keyClicks(list->listText, QStringLiteral("%1. Vox SM58").arg(s_->step + i));
            QTest::keyClick(list->listText, Qt::Key_Return);
        }
        settle();
        return QStringLiteral("%1 lines typed into the free-text list, not written").arg(lines);
    }
    return QStringLiteral("no list to type into");
}

QString RandomUser::writeList(Kind &kind) {
    kind.listAction = true;
    const bool grid = Plot::current().listSubcolumns;
    if (grid) {
        GridListWindow *g = GridListWindow::existing();
        if (!g || !g->isVisible())
            choose("windowInputList");
        g = GridListWindow::existing();
        if (!g || !g->isVisible())
            return QStringLiteral("no grid list to write");
        // Counted before the click, so that a message left from an earlier step is not taken for a
        // refusal of this one.
        const qsizetype shownBefore = dialogs.shown.size();
        const int page = g->pageShown();
        clickWidget(g->writeButton);
        settle();
        // A refused page is known only by the message shown. It is then held to the rule for
        // refused actions: no changed bytes and no Undo step.
        if (dialogs.shown.size() > shownBefore &&
            dialogs.shown.back().contains(QLatin1String("cannot be written to the stage"))) {
            kind.refused = true;
            return QStringLiteral("grid page %1 written to the stage: refused").arg(page);
        }
        return QStringLiteral("grid page %1 written to the stage").arg(page);
    }
    InputListWindow *list = InputListWindow::existing();
    if (!list || !list->isVisible())
        choose("windowInputList");
    list = InputListWindow::existing();
    if (!list || !list->isVisible())
        return QStringLiteral("no free-text list to write");
    clickWidget(list->PushButtonWrite);
    settle();
    return QStringLiteral("free-text list written to the stage");
}

// Turns 1 to 9 pages, forward two times in three. While the plot keeps its list as free text there
// are no pages, and the step changes the list style instead, which may bring up the grid for later
// steps.
QString RandomUser::turnGridPage(Kind &kind) {
    kind.listAction = true;
    if (!Plot::current().listSubcolumns)
        return listStyle(kind);
    GridListWindow *g = GridListWindow::existing();
    if (!g || !g->isVisible())
        choose("windowInputList");
    g = GridListWindow::existing();
    if (!g || !g->isVisible())
        return QStringLiteral("no grid list to turn");
    const bool next = pick(3) != 0;
    const int turns = 1 + pick(9);
    for (int i = 0; i < turns; ++i)
        clickWidget(next ? g->cannext : g->canlast);
    return QStringLiteral("grid turned %1 pages %2, to page %3")
        .arg(turns)
        .arg(next ? "on" : "back")
        .arg(g->pageShown());
}

QString RandomUser::fileNew(Kind &kind) {
    // Drawn whether or not New asks, so that a walk with a reopen draws as the walk without.
    const bool cancelIfAsked = pick(4) == 0;
    // From the place of the reopen on, the walk with it has its plot saved where the walk
    // without has it changed: New would ask in one and not in the other. A New to be cancelled
    // is not chosen there, in either walk.
    if (cancelIfAsked && s_->step >= s_->walk.noHistoryFrom) {
        kind.refused = true;
        return QStringLiteral("File > New, not chosen");
    }
    // New asks only about a plot with unsaved changes. Where it does not ask, a drawn cancel has
    // no question to answer, and the step goes through as a plain New.
    const bool cancel = PlotState::changed() && cancelIfAsked;
    chooseAnswering("FileNew", cancel ? Cancel : DontSave);
    if (cancel) {
        kind.refused = true;
        return QStringLiteral("File > New, cancelled");
    }
    // The new plot has no history, its lists may differ from those before, and it is no edit, so
    // checkStep must not look for an Undo step or an unchanged list.
    kind.newPlot = kind.listAction = kind.historyMove = true;
    // With no file, the next File > Save has to ask for a name, and save then goes through
    // saveAsNew.
    s_->hasFile = false;
    checkNewPlot();
    s_->saved = bytesNow();
    historyBegins();
    return QStringLiteral("File > New");
}

// Looks for anything that stayed from the plot before: first the plot's own parts, then the list
// window, and last all bytes against an earlier new plot, which catches what the single checks do
// not name.
void RandomUser::checkNewPlot() {
    const Plot &plot = w->plot;
    const auto check = [this](bool ok, const std::string &message) {
        if (!ok)
            failAt("the new plot holds " + message + " of the one before");
    };
    check(plot.items.empty(), "items");
    check(plot.floor.isNull() && !plot.hasCurtain, "a floor or curtain");
    check(plot.listText.isEmpty(), "list text");
    bool cells = false;
    for (int n = 1; n <= 10; ++n)
        for (const QString &c : *plot.page(n))
            cells = cells || !c.isEmpty();
    check(!cells, "grid cells");
    // The list window as the user sees it: a hidden one takes the plot's list as it shows.
    QWidget *list = plot.listSubcolumns ? static_cast<QWidget *>(GridListWindow::existing())
                                        : InputListWindow::existing();
    // A hidden list window is opened for the check and put away again with the same command, so
    // the windows are left as they were found.
    const bool shownByHand = !plot.listOff && !(list && list->isVisible()) && choose("windowInputList");
    check(listWindowsShow().isEmpty(),
          "what the list window shows (" + listWindowsShow().left(60).toStdString() + ")");
    if (shownByHand)
        choose("windowInputList");
    check(plot.nameOnStage.isEmpty(), "the stage's title");
    // The same as any other new plot of that list style and stage size.
    const QSize size = w->stageCanvas->size();
    const auto key =
        std::make_tuple(plot.listOff, plot.listEightLines, plot.listSubcolumns, size.width(), size.height());
    const StreamList now = bytesNow();
    // emplace stores the bytes only for a key not seen yet and otherwise hands back the first
    // ones. A second New with the same list settings and stage size must match them byte for byte,
    // while a New at another width begins an entry of its own.
    const auto [it, first] = s_->newPlots.emplace(key, now);
    check(first || it->second == now,
          "what differs from another new plot: " + differing(it->second, now) + "and so something");
}

// Saves under a new name, checks that saving changed neither bytes nor pixels, and returns the
// path, or an empty string if no file came about. Each kind of save has its own counter: seed 7
// may write plot7-3 and reopened7-1, and an added reopen does not shift the numbers of the path's
// files.
QString RandomUser::saveAsNew(bool ofThePath) {
    // A save the walk adds of its own is named apart and not offered to the path's opens.
    const QString path = dir.filePath(
        s_->walk.folder +
        (ofThePath ? QStringLiteral("/plot%1-%2.bnx").arg(s_->walk.seed).arg(++s_->saves)
                   : QStringLiteral("/reopened%1-%2.bnx").arg(s_->walk.seed).arg(++s_->ownSaves)));
    // Asked before the save, because the save itself may write the list and the answer would then
    // be no.
    const bool writesList = unwrittenFreeText();
    const StreamList before = bytesNow();
    const QImage shown = stageShown();
    dialogs.saveFiles = {path};
    choose("FileSaveAs");
    dialogs.saveFiles.clear();
    if (!QFile::exists(path))
        return {};
    const StreamList after = bytesNow();
    if (!writesList && after != before)
        failAt("Save As changed the plot: " + differing(before, after));
    const QImage shownAfter = stageShown();
    if (!writesList && shownAfter != shown)
        failAt("Save As changed the stage shown:", shown, shownAfter);
    // The bytes after the save are what the file holds, including any list text that was written
    // by it.
    s_->saved = after;
    if (ofThePath) {
        fileHolds(path, after);
    } else {
        // Not entered through fileHolds: a longer list of files would change what openEarlier
        // draws.
        s_->hasFile = true;
        s_->file = path;
    }
    return path;
}

// A save is marked as a history move, so it is not counted as a step and checkStep does not ask
// for an Undo of it.
QString RandomUser::save(Kind &kind, bool as) {
    kind.historyMove = true;
    if (as) {
        const bool cancel = pick(6) == 0;
        if (cancel) {
            kind.refused = true;
            choose("FileSaveAs"); // the file dialog cancelled
            return QStringLiteral("File > Save As, cancelled");
        }
        return saveAsNew().isEmpty() ? QStringLiteral("File > Save As, not saved")
                                     : QStringLiteral("File > Save As");
    }
    // A plot without a file takes the way of Save As, with its checks and its entry in the list of
    // files.
    if (!s_->hasFile) {
        saveAsNew();
        return QStringLiteral("File > Save (asks for a name)");
    }
    const bool writesList = unwrittenFreeText();
    const StreamList before = bytesNow();
    const QImage shown = stageShown();
    if (!choose("FileSave"))
        return QStringLiteral("File > Save, not offered");
    const StreamList after = bytesNow();
    if (!writesList && after != before)
        failAt("Save changed the plot: " + differing(before, after));
    const QImage shownAfter = stageShown();
    if (!writesList && shownAfter != shown)
        failAt("Save changed the stage shown:", shown, shownAfter);
    s_->saved = after;
    fileHolds(s_->file, after);
    return QStringLiteral("File > Save");
}

// Opens a file through File > Open and checks that this did not write to it. On failure it has
// already reported, and callers just return. On success the file becomes the one that Save writes
// to.
bool RandomUser::openChecked(const QString &path) {
    const QByteArray bytes = fileBytes(path);
    const QDateTime stamp = QFileInfo(path).lastModified();
    dialogs.openFiles = {path};
    const bool opened = choose("FileOpen");
    dialogs.openFiles.clear();
    w = &StageWindow::instance(Document::open());
    settle();
    if (!opened) {
        failAt("File > Open is not offered over a new plot");
        return false;
    }
    // The time is compared besides the contents, so that writing the same bytes again is noticed
    // too.
    if (fileBytes(path) != bytes || QFileInfo(path).lastModified() != stamp) {
        failAt("opening " + QFileInfo(path).fileName().toStdString() + " wrote it");
        return false;
    }
    s_->hasFile = true;
    s_->file = path;
    return true;
}

// Saves, closes and opens the plot again, and asks for the same bytes, the same pixels and the
// same file when saved once more. ofThePath tells whether the saves belong to the drawn path or
// were added by walkPath.
QString RandomUser::reopen(Kind &kind, bool ofThePath) {
    kind.newPlot = kind.listAction = kind.historyMove = true;
    putAwayTransients();
    const QString path = saveAsNew(ofThePath);
    if (path.isEmpty()) {
        failAt("Save As before a reopen saved nothing");
        return {};
    }
    // Taken after the save, which may have written list text into the plot.
    const StreamList saved = bytesNow();
    const QSize windowSize = w->size();
    const QImage shown = stageShown();
    const QByteArray written = fileBytes(path);
    chooseAnswering("FileNew", DontSave);
    if (!openChecked(path))
        return {};
    // The window's size is part of the bytes, so it is put back before anything is compared.
    if (w->size() != windowSize) {
        w->resize(windowSize);
        settle();
    }
    const StreamList opened = bytesNow();
    if (opened != saved) {
        failAt("the reopened plot differs from the one saved: " + differing(saved, opened));
        return {};
    }
    const QImage shownAgain = stageShown();
    if (shownAgain != shown) {
        failAt("the reopened plot shows other pixels than the one saved:", shown, shownAgain);
        return {};
    }
    // Saved again with no edit: the same bytes.
    const QString again = saveAsNew(ofThePath);
    // Here the files themselves are compared, not the streams read from the plot, so a difference
    // in how the file is put together shows as well.
    if (again.isEmpty() || fileBytes(again) != written) {
        failAt("the reopened plot saved again writes other bytes (" +
               std::to_string(fileBytes(again).size()) + " / " + std::to_string(written.size()) + ")");
        return {};
    }
    s_->saved = bytesNow();
    historyBegins();
    return QStringLiteral("saved as %1, closed and opened again").arg(QFileInfo(path).fileName());
}

// Leaves the present plot without saving it and opens one saved earlier on the path. As long as
// there is no such file, the step is a Save As.
QString RandomUser::openEarlier(Kind &kind) {
    if (s_->files.empty())
        return save(kind, true);
    const auto [path, bytes] = s_->files[std::size_t(pick(int(s_->files.size())))];
    kind.newPlot = kind.listAction = kind.historyMove = true;
    chooseAnswering("FileNew", DontSave);
    if (!openChecked(path))
        return {};
    // A plot opened into a window of another size is laid out for it: it is the one saved when
    // the window is as it was saved.
    const StreamList opened = bytesNow();
    if (w->size() == s_->windowOf.value(path) && opened != bytes)
        failAt("opening " + QFileInfo(path).fileName().toStdString() +
               " gave another plot than the one saved: " + differing(bytes, opened));
    // What was opened counts as saved, not the bytes noted at the save: in a window of another
    // size the two may rightly differ.
    s_->saved = opened;
    historyBegins();
    return QStringLiteral("File > New, File > Open ") + QFileInfo(path).fileName();
}

// Where Revert is not offered the step does nothing and sets no flag. Otherwise one in four is
// cancelled at the question, and the others must give back the bytes last noted as saved.
QString RandomUser::revert(Kind &kind) {
    if (!enabled("FileReverttoSaved"))
        return QStringLiteral("Revert to Saved, not offered");
    const bool cancel = pick(4) == 0;
    chooseAnswering("FileReverttoSaved", cancel ? KeepPlot : Revert);
    if (cancel) {
        kind.refused = true;
        return QStringLiteral("Revert to Saved, cancelled");
    }
    kind.newPlot = kind.listAction = kind.historyMove = true;
    const StreamList reverted = bytesNow();
    if (reverted != s_->saved)
        failAt("Revert gave another plot than the one saved: " + differing(s_->saved, reverted));
    historyBegins();
    return QStringLiteral("Revert to Saved");
}

// Undoes 1 to 6 steps, or one time in three as many as there are, and then in two of three cases
// redoes to the end. Otherwise the plot stays part way back, so that later steps also act with
// something left to redo.
QString RandomUser::undoRun(Kind &kind) {
    kind.historyMove = kind.listAction = true;
    focusStage();
    const bool toStart = pick(3) == 0;
    const int wanted = toStart ? std::numeric_limits<int>::max() : 1 + pick(6);
    int undone = 0;
    while (undone < wanted && enabled("EditUndo")) {
        choose("EditUndo");
        ++undone;
    }
    QString what = QStringLiteral("Undo %1 times").arg(undone);
    // The start can be expected only if no resize came between, since Undo does not take one back,
    // and if fewer than kUndoSteps steps were counted, since a fuller history may no longer reach
    // back to its start.
    if (!enabled("EditUndo") && !s_->resizedSinceStart && s_->stepsSinceStart < EditHistory::kUndoSteps) {
        const StreamList atStart = bytesNow();
        if (atStart != s_->start) {
            failAt("Undo back to the start gave another plot than the one opened: " +
                   differing(s_->start, atStart));
            return what;
        }
        what += QStringLiteral(" (to the start)");
    }
    if (pick(3) != 0) {
        int redone = 0;
        while (enabled("EditRedo")) {
            choose("EditRedo");
            ++redone;
        }
        // The newest plot the history holds, when the walk knows it.
        const StreamList again = bytesNow();
        // After a resize with steps left to redo, the newest plot is not known and the comparison
        // is left out.
        if (s_->newestKnown && again != s_->newest)
            failAt("Redo to the end (" + std::to_string(redone) + " times after " + std::to_string(undone) +
                   " Undos) gave another plot than the newest: " + differing(s_->newest, again));
        what += QStringLiteral(", Redo %1 times to the end").arg(redone);
    }
    return what;
}
