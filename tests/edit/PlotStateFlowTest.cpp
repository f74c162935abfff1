// The plot's changed state and its history follow from what Save would write: the title's
// unsaved marker, Redo after a new action, the curtain's depth kept in the file, and a long
// random run of user actions after each of which the marker tells the truth and Undo then
// Redo give back the very plot.
#include "FlowFixture.h"

#include "document/PlotCapture.h"
#include "document/model/write_streams.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "inputlist/InputListWindow.h"
#include "palettes/toolbarwindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>
#include <cstdlib>
#include <random>

class PlotStateFlow : public FlowTest {
  public:
    // The bytes of every stream a save would write now.
    StreamList bytesNow() const { return Doc::writeStreams(Doc::capturePlot(*w, *app, w->plot.nameOnStage)); }
    QPoint on(const InstrumentPtr &item) const { return QPoint(item->left + 5, item->top + 5); }
    // The plot as the action's last step starts: what Undo must give back.
    StreamList before;
    QSize sizeBefore;
    void markStep() {
        before = bytesNow();
        sizeBefore = w->Canvas1->size();
    }
    // Edit > Undo and Redo for the plot, not for a text field that has the keys.
    void focusStage() {
        w->activateWindow();
        w->Canvas1->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // Ziviziveve > Stage > Create: a floor in the middle, width x depth feet, not kept.
    void createFloor(int width, int depth) {
        if (!choose("StageCreate"))
            return;
        if (Linewindow *chooser = shown<Linewindow>())
            clickWidget(chooser->PushButton1);
        settle();
        if (editstage *size = shown<editstage>()) {
            markStep();
            size->TextField1->setText(QString::number(width));
            size->TextField2->setText(QString::number(depth));
            clickWidget(size->PushButton1);
        }
        settle();
        if (savestage *save = shown<savestage>())
            clickWidget(save->PushButton2); // Don't Save
        settle();
    }
    // Draw mode: a line across the stage, or the grid shown or hidden, then Done.
    void drawSomething(bool line, QPoint from, QPoint to) {
        choose("WindowDrawWindow");
        toolbarwindow *palette = toolbarwindow::existing();
        if (!palette)
            return;
        settle();
        if (line) {
            clickWidget(palette->RadioLine);
            markStep();
            mouse(w->drawcanvas, QEvent::MouseButtonPress, from);
            mouse(w->drawcanvas, QEvent::MouseMove, (from + to) / 2);
            mouse(w->drawcanvas, QEvent::MouseMove, to);
            mouse(w->drawcanvas, QEvent::MouseButtonRelease, to);
        } else {
            clickWidget(palette->CheckBox1); // Show Grid
        }
        settle();
        clickWidget(palette->donebutton);
    }
    // The curtain lowered if need be, then its depth handle dragged by dy.
    void dragCurtainDepth(int dy) {
        if (!w->plot.hasCurtain)
            choose("CurtainBackdrop");
        if (!w->adjxy->isVisible())
            choose("CurtainAdjust");
        markStep();
        mouse(w->adjxy, QEvent::MouseButtonPress, {12, 5});
        mouse(w->adjxy, QEvent::MouseMove, {12, 5 + dy});
        mouse(w->adjxy, QEvent::MouseButtonRelease, {12, 5 + dy});
        settle();
    }
    // The names of the streams that differ between two saves.
    static std::string differing(const StreamList &a, const StreamList &b) {
        std::string out;
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
            if (i >= a.size() || i >= b.size() || a[i] != b[i])
                out += (i < a.size() ? a[i].first : b[i].first).toStdString() +
                       (i < a.size() && i < b.size() && a[i].first != b[i].first ? "/" + b[i].first.toStdString() : "") + " ";
        return out;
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
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_TRUE(choose("CurtainWings"));
    ASSERT_TRUE(choose("CurtainAdjust"));
    mouse(w->adjxy, QEvent::MouseButtonPress, {12, 5});
    mouse(w->adjxy, QEvent::MouseMove, {12, 45});
    mouse(w->adjxy, QEvent::MouseButtonRelease, {12, 45});
    settle();
    const int depth = w->adjxy->y();
    ASSERT_EQ(depth, 40);
    EXPECT_TRUE(PlotState::changed());
    const QString path = dir.filePath(QStringLiteral("curtain.bnx"));
    saveAs(QStringLiteral("curtain.bnx"));
    ASSERT_TRUE(openThrough(dialogs, path));
    w = &StageWindow::instance();
    EXPECT_TRUE(w->plot.hasCurtain);
    EXPECT_EQ(w->adjxy->y(), depth);
    EXPECT_FALSE(PlotState::changed());
}

// Hundreds of random actions as a user makes them. After each one the plot is marked changed
// exactly when what Save would write differs from what was saved last, and Undo then Redo
// give back the same bytes. A failure names its seed; BL_SEED runs that seed again.
TEST_F(PlotStateFlow, RandomActionsKeepTheMarkerAndTheHistoryTrue) {
    const char *given = std::getenv("BL_SEED");
    const unsigned seed = given ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };

    static const char *const kCommands[] = {
        "EditSelectAll", "EditDeSelectAll", "AlignTop",       "AlignBottom",   "AlignLeft",       "AlignRight",
        "EditBringtoFront", "EditSendtoBack", "EditReverse",  "LocktheRight",  "UnlockRight",     "LocktheBottom",
        "UnlockBottom",  "LockHorizontal",  "UnlockVertical", "EditCut",       "EditCopy",        "EditPaste",
        "EditDelete",    "EditUndo",        "EditRedo",       "CurtainBackdrop", "CurtainWings",  "LegsThree",
        "ScaletoStageDo", "ScaletoStageUndo", "EditDefaultSize",
    };
    const QColor colours[] = {QColor(40, 40, 40), QColor(160, 30, 30), QColor(30, 120, 30), QColor(30, 30, 150)};
    for (int i = 0; i < 5; ++i)
        addItem(60 + 120 * i, 80 + 50 * i, 30 + 5 * i, 30, QStringLiteral("Item%1").arg(i), colours[i % 4]);
    int saves = 0;
    saveAs(QStringLiteral("random%1.bnx").arg(++saves));
    StreamList saved = bytesNow();

    const auto anyItem = [&]() -> InstrumentPtr {
        return G.stage_items.empty() ? nullptr : G.stage_items[std::size_t(pick(int(G.stage_items.size())))];
    };
    const int kActions = 300;
    QStringList done;
    for (int n = 0; n < kActions; ++n) {
        QString what;
        markStep();
        bool historyMove = false; // Undo, Redo and saving are no steps of their own
        bool listAction = false;  // may change the input list's text
        bool resize = false;      // the window's size, which is no step
        const int stepsBefore = w->undoStack().count();
        const QString listBefore = Doc::capturePlot(*w, *app, w->plot.nameOnStage).listText;
        switch (pick(14)) {
        case 0:
        case 1: {
            const char *name = kCommands[pick(int(std::size(kCommands)))];
            what = QString::fromLatin1(name);
            historyMove = what == QLatin1String("EditUndo") || what == QLatin1String("EditRedo");
            choose(name);
            break;
        }
        case 2:
            if (const InstrumentPtr it = anyItem()) {
                what = QStringLiteral("select ") + it->nom;
                select(it);
            }
            break;
        case 3:
            if (const InstrumentPtr it = anyItem()) {
                const QPoint to(40 + pick(600), 40 + pick(350));
                what = QStringLiteral("drag %1 to %2,%3").arg(it->nom).arg(to.x()).arg(to.y());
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
            saveAs(QStringLiteral("random%1.bnx").arg(++saves));
            saved = bytesNow();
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
                createFloor(width, depth);
            }
            break;
        case 9: {
            const bool line = pick(2);
            what = line ? QStringLiteral("line drawn") : QStringLiteral("grid shown or hidden");
            drawSomething(line, {40 + pick(600), 40 + pick(300)}, {40 + pick(600), 40 + pick(300)});
            break;
        }
        case 10:
            what = QStringLiteral("text block");
            placeText(QStringLiteral("Note %1").arg(n), {40 + pick(600), 40 + pick(300)});
            break;
        case 11: {
            // The user widens or narrows the window: no edit, and nothing the plot holds is lost.
            const int dx = (pick(2) ? 1 : -1) * (40 + pick(200));
            what = QStringLiteral("window resized by %1").arg(dx);
            resize = true;
            w->resize(std::max(w->minimumWidth(), w->width() + dx), w->height());
            settle();
            break;
        }
        case 12: {
            const bool jpeg = pick(2);
            what = jpeg ? QStringLiteral("export JPG") : QStringLiteral("export PDF");
            dialogs.saveFiles.push_back(dir.filePath(jpeg ? QStringLiteral("out.jpg") : QStringLiteral("out.pdf")));
            choose(jpeg ? "ExportAsJPG" : "ExportAsPDF");
            break;
        }
        default:
            listAction = true;
            what = QStringLiteral("free-text list");
            choose("windowInputList");
            if (InputListWindow *list = InputListWindow::existing(); list && list->isVisible()) {
                QTest::keyClicks(list->TextArea1, QStringLiteral("%1. Mic").arg(n));
                QTest::keyClick(list->TextArea1, Qt::Key_Return);
                if (pick(2))
                    list->PushButtonWrite->click();
            }
            settle();
            break;
        }
        SCOPED_TRACE(QStringLiteral("action %1: %2").arg(n).arg(what).toStdString());
        done << what;
        SCOPED_TRACE("the actions before it: " + done.mid(std::max<qsizetype>(0, done.size() - 12)).join(", ").toStdString());
        const StreamList now = bytesNow();
        if (!listAction && !historyMove) {
            ASSERT_EQ(Doc::capturePlot(*w, *app, w->plot.nameOnStage).listText, listBefore)
                << "seed " << seed << ": the list's text changed by an action that does not edit it";
        }
        ASSERT_EQ(PlotState::changed(), now != saved) << "seed " << seed;
        ASSERT_EQ(w->isWindowModified(), now != saved) << "seed " << seed;
        if (resize) {
            // Undo still takes back the edit before it. (A plot put back by Undo or Redo is laid
            // out again for the window's size, and an item centred on the stage may then land a
            // pixel or so from where two resizes in a row put it: not checked here.)
            ASSERT_EQ(w->undoStack().count(), stepsBefore) << "seed " << seed << ": the resize became a step";
            continue;
        }
        // An action that changed the plot is one step: Undo gives back the plot before it (but
        // for the window's size, which is no edit), Redo the plot after it.
        const bool oneStep = !historyMove && now != before && w->Canvas1->size() == sizeBefore;
        focusStage();
        if (oneStep) {
            ASSERT_TRUE(enabled("EditUndo")) << "seed " << seed << ": a change that Undo cannot take back";
            ASSERT_TRUE(choose("EditUndo"));
            const StreamList undone = bytesNow();
            ASSERT_TRUE(undone == before) << "seed " << seed << ": Undo left " << differing(undone, before);
            ASSERT_TRUE(choose("EditRedo"));
            const StreamList again = bytesNow();
            ASSERT_TRUE(again == now) << "seed " << seed << ": Undo then Redo changed " << differing(again, now);
        } else if (enabled("EditUndo")) {
            ASSERT_TRUE(choose("EditUndo"));
            if (enabled("EditRedo")) {
                ASSERT_TRUE(choose("EditRedo"));
                const StreamList again = bytesNow();
                ASSERT_TRUE(again == now) << "seed " << seed << ": Undo then Redo changed " << differing(again, now);
            }
        }
    }
}
