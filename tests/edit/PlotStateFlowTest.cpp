// The plot's changed state and its history follow from what Save would write: the title's
// unsaved marker, Redo after a new action, the curtain's depth kept in the file, and a long
// random run of user actions (the stage, the palettes, both input lists, the window's size,
// exports, print, Preferences, New, Open and Revert) after each of which the marker tells the
// truth, Undo then Redo give back the very plot, typed list text stays, and every file saved
// opens into the plot it was saved from.
#include "FlowFixture.h"

#include "common/PdfPrinter.h"
#include "common/PlotBytes.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/PrinterSeam.h"
#include "document/model/write_streams.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/InputListWindow.h"
#include "menus/MenuMarks.h"
#include "palettes/DrawingPalette.h"
#include "platform/Dispatch.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>
#include <cstdlib>
#include <random>
#include <vector>

class PlotStateFlow : public FlowTest {
  public:
    // `actions` random user actions from the seed, each checked as it ends.
    void runRandomActions(unsigned seed, int actions);
    // The random actions of each seed on a new plot of its own, an error a command reports and
    // a print going to a PDF file in the test's folder, its dialogs answered at once.
    void walkSeeds(const std::vector<unsigned> &seeds, int actions);
    // Every stream a save would write now, each picture as its pixels: the plot as "changed"
    // sees it.
    StreamList bytesNow() const { return PlotBytes::of(w->plot); }
    static std::string differing(const StreamList &a, const StreamList &b) {
        return PlotBytes::differing(a, b);
    }
    QPoint on(const InstrumentPtr &item) const { return QPoint(item->left + 5, item->top + 5); }
    // The plot as the action's last step starts: what Undo must give back.
    StreamList before;
    QSize sizeBefore;
    void markStep() {
        before = bytesNow();
        sizeBefore = w->stageCanvas->size();
    }
    // Draw mode: a line across the stage, or the grid shown or hidden, then Done.
    void drawSomething(bool line, QPoint from, QPoint to) {
        choose("WindowDrawWindow");
        DrawingPalette *palette = DrawingPalette::existing();
        if (!palette)
            return;
        settle();
        if (line) {
            clickWidget(palette->RadioLine);
            markStep();
            mouse(w->drawingLayer, QEvent::MouseButtonPress, from);
            mouse(w->drawingLayer, QEvent::MouseMove, (from + to) / 2);
            mouse(w->drawingLayer, QEvent::MouseMove, to);
            mouse(w->drawingLayer, QEvent::MouseButtonRelease, to);
        } else {
            clickWidget(palette->showGridBox); // Show Grid
        }
        settle();
        clickWidget(palette->donebutton);
    }
    // The curtain lowered if need be, then its depth handle dragged by dy.
    void dragCurtainDepth(int dy) {
        if (!w->plot.hasCurtain)
            choose("CurtainBackdrop");
        if (!w->curtainDepthHandle->isVisible())
            choose("CurtainAdjust");
        markStep();
        dragDepthHandle(dy);
    }
    QString listsNow() const { return PlotBytes::listsOf(w->plot); }
    // The list window of the style in use, when it shows.
    QWidget *shownList() const {
        QWidget *list = Plot::current().listSubcolumns ? static_cast<QWidget *>(GridListWindow::existing())
                                                       : static_cast<QWidget *>(InputListWindow::existing());
        return list && list->isVisible() ? list : nullptr;
    }
};

TEST_F(PlotStateFlow, TheTitleShowsUnsavedChangesUntilUndoReturnsToTheSavedPlot) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stage[*]"));
    EXPECT_FALSE(w->isWindowModified());
    const InstrumentPtr a = addItem(100, 100, 40, 40, "Amp");
    saveAs(QStringLiteral("plot.bnx"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("plot.bnx[*]"));
    EXPECT_FALSE(w->isWindowModified());

    dragItem(on(a), on(a) + QPoint(40, 0));
    EXPECT_TRUE(PlotState::changed());
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_TRUE(enabled("FileSave"));

    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(a->left, 100);
    EXPECT_FALSE(PlotState::changed()) << "back to the plot as saved";
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_FALSE(enabled("FileSave"));
}

// Align, Undo, a drag, then Redo: the drag is the newest action, and Redo has nothing left to
// bring back that would throw it away.
TEST_F(PlotStateFlow, ANewActionEndsWhatRedoCouldBringBack) {
    const InstrumentPtr a = addItem(100, 100, 40, 40, "Amp");
    const InstrumentPtr b = addItem(300, 150, 40, 40, "Bass");
    select(a);
    select(b);
    ASSERT_TRUE(choose("AlignTop"));
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_TRUE(enabled("EditRedo"));
    click({650, 60}); // nothing selected: a press on the floor saves nothing
    EXPECT_TRUE(enabled("EditRedo")) << "a click that changes nothing keeps Redo";

    dragItem(on(b), on(b) + QPoint(0, 60));
    const QPoint dragged(b->left, b->top);
    EXPECT_FALSE(enabled("EditRedo"));
    EXPECT_FALSE(choose("EditRedo"));
    EXPECT_EQ(QPoint(b->left, b->top), dragged);
}

// The depth the curtain hangs at is saved and shown again when the plot is opened.
TEST_F(PlotStateFlow, TheCurtainsDepthIsSavedAndReadBack) {
    hangCurtainLower(40);
    const int depth = w->curtainDepthHandle->y();
    ASSERT_EQ(depth, 40);
    EXPECT_TRUE(PlotState::changed());
    const QString path = dir.filePath(QStringLiteral("curtain.bnx"));
    saveAs(QStringLiteral("curtain.bnx"));
    ASSERT_TRUE(openThrough(dialogs, path));
    w = &StageWindow::instance(Document::open());
    EXPECT_TRUE(w->plot.hasCurtain);
    EXPECT_EQ(w->curtainDepthHandle->y(), depth);
    EXPECT_FALSE(PlotState::changed());
}

// Hundreds of random actions as a user makes them. After each one the plot is marked changed
// exactly when what Save would write differs from what was saved last, Undo then Redo give back
// the same bytes, text typed into a list is still the plot's unless the action replaces the
// plot, and a file opened again is the plot it was saved from. A failure names its seed;
// BL_SEED runs that seed again (CI runs a fixed list of seeds).
TEST_F(PlotStateFlow, RandomActionsKeepTheMarkerAndTheHistoryTrue) {
    // A few hundred actions in all: a seed given runs longer, the fixed list a little of each.
    if (const char *given = std::getenv("BL_SEED"))
        walkSeeds({unsigned(std::strtoul(given, nullptr, 10))}, 300);
    else
        walkSeeds({1, 2, 3}, 100);
}

// The program as it runs, where only an action that recorded an edit is looked at: the same
// random actions keep the marker and the history as true as when every action is looked at.
TEST_F(PlotStateFlow, RandomActionsKeepTheMarkerAndTheHistoryTrueWithOnlyTheEditsLookedAt) {
    struct Reset {
        ~Reset() { PlotState::checkEdits(true); }
    } reset;
    PlotState::checkEdits(false);
    walkSeeds({4, 5}, 100);
}

void PlotStateFlow::walkSeeds(const std::vector<unsigned> &seeds, int actions) {
    // An error a command reports shows a message box that waits for a click: here it fails.
    Dispatch::setReporter([](const QString &what) { ADD_FAILURE() << "reported: " << what.toStdString(); });
    struct Reset {
        ~Reset() {
            Dispatch::setReporter([](const QString &) {});
            PrinterSeam::reset();
        }
    } reset;
    PrinterSeam::Hooks printer;
    printer.newSetup = [this] { return PdfPrinter::make(dir.filePath(QStringLiteral("printed.pdf")), 72); };
    printer.printDialog = [](QPrinter &, QWidget *) { return true; };
    printer.pageSetupDialog = [](QPrinter &, QWidget *) { return true; };
    PrinterSeam::install(printer);
    for (const unsigned seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        runRandomActions(seed, actions);
        if (HasFatalFailure())
            return;
        dialogs.answers = {2}; // Don't Save
        ASSERT_TRUE(choose("FileNew"));
        dialogs.answers.clear();
        w = &StageWindow::instance(Document::open());
        settle();
        PlotState::markSaved();
    }
}

// The end of an action that edits nothing looks at nothing; one that edits is recorded and
// marks the plot changed, and Undo takes it back to the plot as saved.
TEST_F(PlotStateFlow, OnlyAnActionThatEditsIsLookedAt) {
    struct Reset {
        ~Reset() { PlotState::checkEdits(true); }
    } reset;
    PlotState::checkEdits(false);
    const InstrumentPtr a = addItem(100, 100, 40, 40, "Amp");
    saveAs(QStringLiteral("plot.bnx"));
    const int steps = EditHistory::current().stack().count();

    const std::uint64_t digests = PlotState::digestsTaken();
    click({650, 60});
    select(a);
    EXPECT_EQ(PlotState::digestsTaken(), digests) << "clicks that edit nothing took the whole plot's digest";
    EXPECT_FALSE(PlotState::changed());
    EXPECT_EQ(PlotState::digestsTaken(), digests);

    dragItem(on(a), on(a) + QPoint(40, 0));
    EXPECT_TRUE(PlotState::changed());
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(EditHistory::current().stack().count(), steps + 1);
    ASSERT_TRUE(choose("CurtainBackdrop"));
    EXPECT_TRUE(w->plot.hasCurtain);
    EXPECT_EQ(EditHistory::current().stack().count(), steps + 2) << "the curtain is a step of its own";

    ASSERT_TRUE(choose("EditUndo"));
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_FALSE(w->plot.hasCurtain);
    EXPECT_EQ(a->left, 100);
    EXPECT_FALSE(PlotState::changed()) << "back to the plot as saved";
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(PlotState::digestsTaken(), digests) << "edits were told apart without the whole plot's digest";
}

// A plot whose streams run to several kilobytes, as the program runs it: a move anywhere in it
// marks it changed, and moving the item back by hand returns it to the plot as saved.
TEST_F(PlotStateFlow, AnItemMovedBackByHandInALargePlotReturnsToSaved) {
    struct Reset {
        ~Reset() { PlotState::checkEdits(true); }
    } reset;
    PlotState::checkEdits(false);
    std::vector<InstrumentPtr> items;
    for (int i = 0; i < 150; ++i)
        items.push_back(
            addItem(20 + 40 * (i % 15), 20 + 40 * (i / 15), 20, 20, QStringLiteral("Item %1").arg(i)));
    saveAs(QStringLiteral("plot.bnx"));
    ASSERT_GT(w->plot.items.size(), 100u);
    for (const std::size_t at : {std::size_t(0), std::size_t(75), std::size_t(149)}) {
        SCOPED_TRACE("item " + std::to_string(at));
        const InstrumentPtr &item = items[at];
        const QPoint from(item->left, item->top);
        dragItem(on(item), on(item) + QPoint(10, 0));
        ASSERT_EQ(item->left, from.x() + 10);
        EXPECT_TRUE(PlotState::changed());
        EXPECT_TRUE(w->isWindowModified());
        dragItem(on(item), on(item) - QPoint(10, 0));
        ASSERT_EQ(QPoint(item->left, item->top), from);
        EXPECT_FALSE(PlotState::changed()) << "moved back by hand to the plot as saved";
        EXPECT_FALSE(w->isWindowModified());
    }
}

void PlotStateFlow::runRandomActions(unsigned seed, int actions) {
    std::mt19937 rng(seed);
    const auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };

    static const char *const kCommands[] = {
        "EditSelectAll",    "EditDeSelectAll",  "AlignTop",       "AlignBottom",    "AlignLeft",
        "AlignRight",       "EditBringtoFront", "EditSendtoBack", "EditReverse",    "LocktheRight",
        "UnlockRight",      "LocktheBottom",    "UnlockBottom",   "LockHorizontal", "UnlockVertical",
        "EditCut",          "EditCopy",         "EditPaste",      "EditDelete",     "EditUndo",
        "EditRedo",         "CurtainBackdrop",  "CurtainWings",   "LegsThree",      "ScaletoStageDo",
        "ScaletoStageUndo", "EditDefaultSize",
    };
    const QColor colours[] = {QColor(40, 40, 40), QColor(160, 30, 30), QColor(30, 120, 30),
                              QColor(30, 30, 150)};
    for (int i = 0; i < 5; ++i)
        addItem(60 + 120 * i, 80 + 50 * i, 30 + 5 * i, 30, QStringLiteral("Item%1").arg(i), colours[i % 4]);
    int saves = 0;
    // Every file saved, with what it was saved from.
    std::vector<std::pair<QString, StreamList>> files;
    const auto saveNew = [&] {
        const QString name = QStringLiteral("random%1-%2.bnx").arg(seed).arg(++saves);
        saveAs(name);
        files.emplace_back(dir.filePath(name), bytesNow());
        return files.back().second;
    };
    StreamList saved = saveNew();

    const auto anyItem = [&]() -> InstrumentPtr {
        return Plot::current().items.empty()
                   ? nullptr
                   : Plot::current().items[std::size_t(pick(int(Plot::current().items.size())))];
    };
    QStringList done;
    for (int n = 0; n < actions; ++n) {
        QString what;
        markStep();
        bool historyMove = false; // Undo, Redo and saving are no steps of their own
        bool listAction = false;  // may change the input lists' text
        bool newPlot = false;     // New, Open or Revert: a plot of its own, with no history
        bool resize = false;      // the window's size, which is no step
        const int stepsBefore = EditHistory::current().stack().count();
        const QString listsBefore = listsNow();
        const int unnotedBefore = PlotState::unnotedEdits();
        SCOPED_TRACE("the actions before it: " +
                     done.mid(std::max<qsizetype>(0, done.size() - 12)).join(", ").toStdString());
        switch (pick(22)) {
        case 0:
        case 1: {
            const char *name = kCommands[pick(int(std::size(kCommands)))];
            what = QString::fromLatin1(name);
            historyMove = what == QLatin1String("EditUndo") || what == QLatin1String("EditRedo");
            focusStage(); // the stage's Edit commands, not a list window's
            choose(name);
            break;
        }
        case 2:
            if (const InstrumentPtr it = anyItem()) {
                what = QStringLiteral("select ") + it->label;
                select(it);
            }
            break;
        case 3:
            if (const InstrumentPtr it = anyItem()) {
                const QPoint to(40 + pick(600), 40 + pick(350));
                what = QStringLiteral("drag %1 to %2,%3").arg(it->label).arg(to.x()).arg(to.y());
                dragItem(ink(it), to, pick(4) == 0 ? Qt::AltModifier : Qt::NoModifier);
            }
            break;
        case 4: {
            static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete};
            const int k = keys[pick(5)];
            what = QStringLiteral("key %1").arg(k);
            key(k, pick(2) ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case 5:
            what = QStringLiteral("click on the floor");
            click({40 + pick(600), 40 + pick(350)});
            break;
        case 6:
            what = QStringLiteral("save");
            historyMove = true;
            saved = saveNew();
            break;
        case 7: {
            const int dy = 10 + pick(80);
            what = QStringLiteral("curtain depth by %1").arg(dy);
            dragCurtainDepth(dy);
            break;
        }
        case 8:
            if (enabled("StageRemove")) {
                what = QStringLiteral("floor taken off");
                dialogs.answers = {0};
                choose("StageRemove");
                dialogs.answers.clear();
            } else {
                const int width = 12 + pick(20), depth = 8 + pick(10);
                what = QStringLiteral("floor created %1 x %2").arg(width).arg(depth);
                createFloor(width, depth, [this] { markStep(); });
            }
            break;
        case 9: {
            const bool line = pick(2);
            what = line ? QStringLiteral("line drawn") : QStringLiteral("grid shown or hidden");
            drawSomething(line, {40 + pick(600), 40 + pick(300)}, {40 + pick(600), 40 + pick(300)});
            break;
        }
        case 10: {
            // A text block at any size the palette's Bigger and Smaller give.
            const int bigger = pick(8), smaller = pick(3);
            what = QStringLiteral("text block, %1 bigger %2 smaller").arg(bigger).arg(smaller);
            choose("EditAddText");
            if (TextPalette *palette = TextPalette::existing()) {
                palette->textplace1->setPlainText(QStringLiteral("Monitor world SR two wedges %1").arg(n));
                for (int i = 0; i < bigger; ++i)
                    clickWidget(palette->canbig);
                for (int i = 0; i < smaller; ++i)
                    clickWidget(palette->cansmall);
                palette->acceptButton->click();
                settle();
                click({40 + pick(600), 40 + pick(300)});
            }
            break;
        }
        case 11: {
            // The user widens or narrows the window: no edit, and nothing the plot holds is lost.
            const int dx = (pick(2) ? 1 : -1) * (40 + pick(200));
            what = QStringLiteral("window resized by %1").arg(dx);
            resize = true;
            // As a user drags the window's edge: its frame stays on the screen.
            const int frame = w->frameGeometry().width() - w->width();
            const int widest = std::min(w->maximumWidth(), w->screen()->availableGeometry().width() - frame);
            w->resize(std::clamp(w->width() + dx, w->minimumWidth(), std::max(w->minimumWidth(), widest)),
                      w->height());
            settle();
            break;
        }
        case 12: {
            const bool jpeg = pick(2);
            what = jpeg ? QStringLiteral("export JPG") : QStringLiteral("export PDF");
            dialogs.saveFiles = {dir.filePath(jpeg ? QStringLiteral("out.jpg") : QStringLiteral("out.pdf"))};
            choose(jpeg ? "ExportAsJPG" : "ExportAsPDF");
            dialogs.saveFiles.clear();
            break;
        }
        case 13:
            what = QStringLiteral("print");
            choose("FilePrint");
            break;
        case 14: {
            // Preferences > Save, now and then with another input-list style.
            static const char *const kStyles[] = {"button60", "button48", "buttonsub"};
            const int style = pick(6);
            what = style < 3 ? QStringLiteral("Preferences saved with ") + QLatin1String(kStyles[style])
                             : QStringLiteral("Preferences saved");
            listAction = style < 3; // another style shows the other list
            if (choose("MorePreferences")) {
                if (PrefsWindow *prefs = PrefsWindow::existing()) {
                    if (style < 3)
                        prefs->findChild<QRadioButton *>(QLatin1String(kStyles[style]))->click();
                    clickWidget(prefs->acceptButton);
                }
            }
            settle();
            break;
        }
        case 15: {
            // File > New, Open (a file saved earlier) or Revert to Saved: a plot of its own.
            const int which = pick(3);
            newPlot = listAction = historyMove = true;
            if (which == 2 && enabled("FileReverttoSaved")) {
                what = QStringLiteral("revert");
                dialogs.answers = {0}; // Revert
                choose("FileReverttoSaved");
                w = &StageWindow::instance(Document::open());
                settle();
                const StreamList reverted = bytesNow();
                ASSERT_TRUE(reverted == saved)
                    << "seed " << seed
                    << ": Revert gave another plot than the one saved: " << differing(reverted, saved);
            } else {
                dialogs.answers = {2}; // Don't Save
                choose("FileNew");
                w = &StageWindow::instance(Document::open());
                settle();
                if (which == 1) {
                    const auto &[path, bytes] = files[std::size_t(pick(int(files.size())))];
                    what = QStringLiteral("open ") + QFileInfo(path).fileName();
                    dialogs.openFiles = {path};
                    choose("FileOpen");
                    w = &StageWindow::instance(Document::open());
                    settle();
                    const StreamList opened = bytesNow();
                    ASSERT_TRUE(opened == bytes) << "seed " << seed << ": " << what.toStdString()
                                                 << " gave another plot: " << differing(opened, bytes);
                    saved = bytes;
                } else {
                    what = QStringLiteral("new");
                    saved = bytesNow();
                }
            }
            dialogs.answers.clear();
            dialogs.openFiles.clear();
            settle();
            break;
        }
        case 16:
            what = QStringLiteral("upright piano placed");
            if (choose("KeysUprightPiano"))
                click({40 + pick(600), 40 + pick(300)});
            break;
        case 17:
            // The list window hidden by the Window menu or closed by its close box.
            if (QWidget *list = shownList()) {
                if (pick(2)) {
                    what = QStringLiteral("list hidden through the Window menu");
                    choose("windowInputList");
                } else {
                    what = QStringLiteral("list window closed");
                    list->close();
                }
                settle();
            }
            break;
        case 18:
            // The list shown written onto the stage, or another page of the grid turned to.
            listAction = true;
            if (!shownList())
                choose("windowInputList");
            if (GridListWindow *grid = Plot::current().listSubcolumns ? GridListWindow::existing() : nullptr;
                grid && grid->isVisible()) {
                const int which = pick(3);
                what = which == 0 ? QStringLiteral("grid page written") : QStringLiteral("grid page turned");
                clickWidget(which == 0   ? static_cast<QWidget *>(grid->writeButton)
                            : which == 1 ? grid->cannext
                                         : grid->canlast);
            } else if (InputListWindow *list = InputListWindow::existing(); list && list->isVisible()) {
                what = QStringLiteral("free-text list written");
                clickWidget(list->PushButtonWrite);
            }
            settle();
            break;
        default:
            // Typing into the list of the style in use.
            listAction = true;
            if (!shownList())
                choose("windowInputList");
            if (GridListWindow *grid = Plot::current().listSubcolumns ? GridListWindow::existing() : nullptr;
                grid && grid->isVisible()) {
                const int c = pick(24);
                what = QStringLiteral("grid list cell %1").arg(c);
                if (GridCell *cell = grid->cellAt(c); cell && cell->isVisible()) {
                    cell->setFocus(Qt::MouseFocusReason);
                    QTest::keyClicks(cell, QStringLiteral("M%1").arg(n));
                }
            } else if (InputListWindow *list = InputListWindow::existing(); list && list->isVisible()) {
                what = QStringLiteral("free-text list");
                list->listText->setFocus(Qt::MouseFocusReason);
                QTest::keyClicks(list->listText, QStringLiteral("%1. Mic").arg(n));
                QTest::keyClick(list->listText, Qt::Key_Return);
            }
            settle();
            break;
        }
        SCOPED_TRACE(QStringLiteral("action %1: %2").arg(n).arg(what).toStdString());
        done << what;
        const StreamList now = bytesNow();
        if (!listAction && !historyMove) {
            ASSERT_EQ(listsNow(), listsBefore)
                << "seed " << seed << ": the lists' text changed by an action that does not edit them";
        }
        ASSERT_EQ(PlotState::unnotedEdits(), unnotedBefore)
            << "seed " << seed << ": the action changed the plot without noting it as an edit";
        ASSERT_EQ(PlotState::changed(), now != saved) << "seed " << seed;
        ASSERT_EQ(w->isWindowModified(), now != saved) << "seed " << seed;
        if (newPlot) {
            ASSERT_FALSE(enabled("EditUndo"))
                << "seed " << seed << ": a plot just made or read has a history";
            continue;
        }
        if (resize) {
            ASSERT_EQ(EditHistory::current().stack().count(), stepsBefore)
                << "seed " << seed << ": the resize became a step";
        }
        // An action that changed the plot is one step: Undo gives back the plot before it (but
        // for the window's size, which is no edit), Redo the plot after it.
        const bool oneStep = !historyMove && !resize && now != before && w->stageCanvas->size() == sizeBefore;
        focusStage();
        if (oneStep) {
            ASSERT_TRUE(enabled("EditUndo")) << "seed " << seed << ": a change that Undo cannot take back";
            ASSERT_TRUE(choose("EditUndo"));
            const StreamList undone = bytesNow();
            ASSERT_TRUE(undone == before) << "seed " << seed << ": Undo left " << differing(undone, before);
            ASSERT_TRUE(choose("EditRedo"));
            const StreamList again = bytesNow();
            ASSERT_TRUE(again == now)
                << "seed " << seed << ": Undo then Redo changed " << differing(again, now);
        } else if (enabled("EditUndo")) {
            ASSERT_TRUE(choose("EditUndo"));
            if (enabled("EditRedo")) {
                ASSERT_TRUE(choose("EditRedo"));
                const StreamList again = bytesNow();
                ASSERT_TRUE(again == now)
                    << "seed " << seed << ": Undo then Redo changed " << differing(again, now);
            }
        }
    }
}
