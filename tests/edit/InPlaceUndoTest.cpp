// Commands that change an item where it stands (turn, mirror, resize, Default Size, Front,
// Back, Lock, Unlock, Scale to Stage) are one Undo step each: Undo gives back exactly the
// plot as saved before the command, Redo the plot as saved after it, and the action before
// the command stays put until its own Undo. Driven through the menus, dialogs and canvas.
#include "FlowFixture.h"
#include "document/PlotState.h"

#include <QSlider>
#include <functional>
#include <tuple>

class InPlaceUndo;

namespace {
struct UndoCase {
    const char *name;
    std::function<void(InPlaceUndo &)> setup; // before the earlier action; may be empty
    std::function<void(InPlaceUndo &)> act;   // the command, on Bass
};

// What the plot holds of each item, in drawing order.
using Look = std::vector<std::tuple<QString, QRect, QImage, bool, bool, std::int32_t>>;
} // namespace

class InPlaceUndo : public FlowTest {
  public:
    InstrumentPtr a, b;
    void buildPlot() {
        emptyPlot();
        a = addItem(100, 100, 40, 40, "Amp");
        b = addItem(300, 150, 40, 40, "Bass");
    }
    int saves = 0;
    StreamList save() { return saveAs(QStringLiteral("plot%1.bly").arg(++saves)); }
    void run(const char *item) { EXPECT_TRUE(choose(item)) << item << " is offered"; }
    void onBass(const char *item) {
        select(b);
        run(item);
    }
    bool inPlot(const InstrumentPtr &item) const {
        return std::find(Plot::current().items.begin(), Plot::current().items.end(), item) !=
               Plot::current().items.end();
    }
    static Look look() {
        Look out;
        for (const InstrumentPtr &i : Plot::current().items)
            out.emplace_back(i->label, i->box(), i->p.image(), i->reversed, i->LockRight, i->LockR);
        return out;
    }
    static void closeTextPalette() {
        if (TextPalette *p = TextPalette::existing())
            p->close();
        settle();
    }
};

TEST_F(InPlaceUndo, EachCommandIsOneStepThatUndoAndRedoTakeBackAndBringBackExactly) {
    const UndoCase rows[] = {
        {"Rotate, OK",
         {},
         [](InPlaceUndo &t) {
             t.onBass("EditRotate");
             RotateDialog &r = *RotateDialog::existing();
             r.angleSlider->setValue(90);
             r.acceptButton->click();
             settle();
         }},
        {"grip resize",
         [](InPlaceUndo &t) { t.dict.set(QStringLiteral("Bass"), t.b->p); }, // the view the grip scales
         [](InPlaceUndo &t) {
             t.onBass("EditResize");
             t.press({335, 185});
             t.mouse(t.w->stageCanvas, QEvent::MouseMove, {365, 215});
             t.release({365, 215});
             settle();
         }},
        {"Reverse", {}, [](InPlaceUndo &t) { t.onBass("EditReverse"); }},
        {"Default Size",
         [](InPlaceUndo &t) {
             QImage view(60, 30, QImage::Format_RGB32);
             view.fill(QColor(90, 60, 30));
             t.dict.set(QStringLiteral("Bass"), Picture(view, 1));
         },
         [](InPlaceUndo &t) { t.onBass("EditDefaultSize"); }},
        {"Bring to Front", {}, [](InPlaceUndo &t) { t.onBass("EditBringtoFront"); }},
        {"Send to Back", {}, [](InPlaceUndo &t) { t.onBass("EditSendtoBack"); }},
        {"Lock Right", {}, [](InPlaceUndo &t) { t.onBass("LocktheRight"); }},
        {"Lock Bottom", {}, [](InPlaceUndo &t) { t.onBass("LocktheBottom"); }},
        {"Lock Horizontal", {}, [](InPlaceUndo &t) { t.onBass("LockHorizontal"); }},
        {"Lock Vertical", {}, [](InPlaceUndo &t) { t.onBass("LockVertical"); }},
        {"Unlock Bottom",
         [](InPlaceUndo &t) {
             t.onBass("LocktheBottom");
             t.select(t.b);
         },
         [](InPlaceUndo &t) { t.onBass("UnlockBottom"); }},
        {"Scale to Stage Do", {}, [](InPlaceUndo &t) { t.onBass("ScaletoStageDo"); }},
        {"Scale to Stage Undo", [](InPlaceUndo &t) { t.onBass("ScaletoStageDo"); },
         [](InPlaceUndo &t) { t.onBass("ScaletoStageUndo"); }},
    };
    for (const UndoCase &row : rows) {
        SCOPED_TRACE(row.name);
        buildPlot();
        if (row.setup)
            row.setup(*this);
        // The earlier action: a text block placed. No Undo of the command may take it.
        const InstrumentPtr note = placeText("Monitor mix 3", {500, 420});
        ASSERT_TRUE(note && inPlot(note));
        const StreamList before = save();

        row.act(*this);
        EXPECT_TRUE(PlotState::changed());
        const StreamList after = save();
        ASSERT_NE(after, before) << "the command changes the plot";

        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_TRUE(PlotState::changed()) << "Undo changes what is saved";
        EXPECT_EQ(save(), before) << "one Undo gives back the plot as it was before the command";
        EXPECT_TRUE(inPlot(note) && inPlot(a) && inPlot(b));

        ASSERT_TRUE(choose("EditRedo"));
        EXPECT_TRUE(PlotState::changed());
        EXPECT_EQ(save(), after) << "Redo applies the command again";
        EXPECT_FALSE(enabled("EditRedo"));

        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_EQ(save(), before);
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_FALSE(inPlot(note)) << "the next Undo takes back the earlier action";
        EXPECT_TRUE(inPlot(a) && inPlot(b));
        closeTextPalette();
    }
}

TEST_F(InPlaceUndo, ACommandThatChangesNothingRecordsNoStep) {
    const UndoCase rows[] = {
        {"Send to Back of the bottom item",
         {},
         [](InPlaceUndo &t) {
             t.select(t.a);
             t.run("EditSendtoBack");
         }},
        {"Unlock Right of an unlocked item", {}, [](InPlaceUndo &t) { t.onBass("UnlockRight"); }},
        {"Scale to Stage Undo of a full-size item", {}, [](InPlaceUndo &t) { t.onBass("ScaletoStageUndo"); }},
        {"Default Size of an item at its default size",
         [](InPlaceUndo &t) { t.dict.set(QStringLiteral("Bass"), t.b->p); },
         [](InPlaceUndo &t) { t.onBass("EditDefaultSize"); }},
    };
    for (const UndoCase &row : rows) {
        SCOPED_TRACE(row.name);
        buildPlot();
        if (row.setup)
            row.setup(*this);
        const InstrumentPtr note = placeText("Drum riser", {500, 420});
        row.act(*this);
        const Look acted = look();

        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_FALSE(inPlot(note)) << "the Undo takes back the last real change";
        ASSERT_TRUE(choose("EditRedo"));
        EXPECT_TRUE(look() == acted) << "and Redo brings it back";
        closeTextPalette();
    }
}

TEST_F(InPlaceUndo, MixedStepsComeBackInTurn) {
    buildPlot();
    std::vector<Look> states{look()};
    placeText("Vocal", {500, 420}); // place
    states.push_back(look());
    select(b);
    ASSERT_TRUE(choose("EditReverse")); // reverse
    states.push_back(look());
    key(Qt::Key_Right); // move
    states.push_back(look());
    ASSERT_TRUE(choose("LocktheRight")); // lock
    states.push_back(look());
    for (std::size_t i = 1; i < states.size(); ++i)
        ASSERT_FALSE(states[i] == states[i - 1]) << "step " << i << " changes the plot";

    for (std::size_t i = states.size() - 1; i-- > 1;) {
        ASSERT_TRUE(choose("EditUndo"));
        EXPECT_TRUE(look() == states[i]) << "after Undo back to state " << i;
    }
    for (std::size_t i = 2; i < states.size(); ++i) {
        ASSERT_TRUE(choose("EditRedo"));
        EXPECT_TRUE(look() == states[i]) << "after Redo at state " << i;
    }
    EXPECT_FALSE(enabled("EditRedo"));

    // All the way back: every step taken back in order, the placed block last.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(choose("EditUndo"));
    EXPECT_TRUE(look() == states[0]);
    EXPECT_FALSE(enabled("EditUndo"));
    closeTextPalette();
}

// Scale to Stage keeps the item's picture as the view under its label: Undo and Redo take the
// view back and forth with the picture, so the next item of that label is placed at the size
// the plot shows.
TEST_F(InPlaceUndo, ScaleToStageUndoAndRedoTakeTheViewAlong) {
    buildPlot();
    const QImage full = b->p.image();
    dict.set(QStringLiteral("Bass"), b->p);
    const auto view = [this] {
        const std::optional<Picture> p = dict.lookup(QStringLiteral("Bass"));
        return p ? p->image() : QImage();
    };
    onBass("ScaletoStageDo");
    const QImage reduced = b->p.image();
    ASSERT_NE(reduced.size(), full.size());
    EXPECT_EQ(view(), reduced) << "the view follows the item scaled";

    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(b->p.image(), full);
    EXPECT_EQ(view(), full) << "Undo takes the view back with the picture";

    ASSERT_TRUE(choose("EditRedo"));
    EXPECT_EQ(view(), reduced) << "Redo brings the scaled view back";
}
