// The drawing layer as a user meets it: looking at it (Window > Draw opened and closed, Clear
// asked and cancelled, a selection dragged over a drawn plot) changes nothing Save writes, and a
// plot whose stored drawing is damaged opens with one note and paints.
#include "FlowFixture.h"
#include "dialogs/ConfirmDialog.h"
#include "document/PlotState.h"
#include "document/model/write_streams.h"
#include "palettes/DrawingPalette.h"
#include "platform/Dispatch.h"
#include "platform/VirtualVolume.h"

#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtEndian>
#include <functional>

class DrawingLayerFlow : public FlowFixture {
  protected:
    static QByteArray int32s(std::initializer_list<std::int32_t> values) {
        QByteArray out;
        for (std::int32_t v : values) {
            char bytes[4];
            qToBigEndian(v, bytes);
            out.append(bytes, 4);
        }
        return out;
    }

    // A stored drawing as its seventeen columns and eleven working values lay it out: the three
    // fill columns, the two line-end columns and the two line-start columns as given, the others
    // empty.
    static QByteArray storedDrawing(const QByteArray &fills, const QByteArray &lineEnds,
                                    const QByteArray &lineStarts) {
        QByteArray out = fills;
        out += int32s({0, 0, 0, 0, 0, 0, 0, 0});              // unused ovals, ovals, rectangle ends
        out += lineEnds;                                      // line end x and y
        out += int32s({0, 0});                                // rectangle starts
        out += lineStarts;                                    // line start x and y
        out += int32s({0, 0, 0, 0, 0, 0, 0, 0, -10, 20, 10}); // the working values
        return out;
    }

    void SetUp() override {
        FlowFixture::SetUp();
        Dispatch::setReporter([this](const QString &what) { reported << what; });
    }
    void TearDown() override {
        FlowFixture::TearDown();
        Dispatch::setReporter([](const QString &) {});
    }

    // The plot is changed exactly when the title says so and Save is offered, all at once.
    static void expectChanged(bool changed) {
        EXPECT_EQ(PlotState::changed(), changed);
        EXPECT_EQ(stage().isWindowModified(), changed) << "the title's marker";
        EXPECT_EQ(enabled("FileSave"), changed) << "Save";
    }

    // The stage and the drawing layer over it painted, as the screen shows them.
    static void paintStage() {
        (void)stage().grab();
        settle();
    }

    static DrawingPalette &palette() { return *DrawingPalette::existing(); }

    // The palette's Clear, its question answered with `button`.
    static void clearAnswering(QPushButton *ConfirmDialog::*button) {
        bool asked = false;
        QTimer::singleShot(0, [&] {
            if (ConfirmDialog *d = ConfirmDialog::existing()) {
                asked = true;
                (d->*button)->click();
            }
        });
        palette().clearbutton->click();
        settle();
        EXPECT_TRUE(asked);
    }

    void dragOn(QWidget *target, QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
        for (const auto &[type, at] :
             {std::pair{QEvent::MouseButtonPress, from}, std::pair{QEvent::MouseMove, to},
              std::pair{QEvent::MouseButtonRelease, to}}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, mods);
            QApplication::sendEvent(target, &e);
        }
        settle();
    }

    static QStringList streamNames(const QString &file) {
        return VirtualVolume::load(file, VirtualVolume::Kind::Document).names();
    }

    QStringList reported; // unexpected errors the program reported
};

// Opening Window > Draw and leaving it, with the layer painted in between, and Clear asked and
// cancelled, are looking, not editing: the plot stays as it was, the title and Save agree, and
// Save writes no drawing.
TEST_F(DrawingLayerFlow, LookingAtTheDrawingLayerLeavesThePlotUnchanged) {
    struct Case {
        const char *name;
        std::function<void(DrawingLayerFlow &)> look;
    };
    const Case cases[] = {
        {"Window > Draw opened and closed",
         [](DrawingLayerFlow &) {
             ASSERT_TRUE(choose("WindowDrawWindow"));
             paintStage();
             ASSERT_TRUE(choose("WindowDrawWindow"));
         }},
        {"Window > Draw left with Done",
         [](DrawingLayerFlow &) {
             ASSERT_TRUE(choose("WindowDrawWindow"));
             palette().RadioLine->click();
             paintStage();
             palette().donebutton->click();
             settle();
         }},
        {"Clear cancelled",
         [](DrawingLayerFlow &) {
             ASSERT_TRUE(choose("WindowDrawWindow"));
             paintStage();
             clearAnswering(&ConfirmDialog::rejectButton);
             palette().donebutton->click();
             settle();
         }},
    };
    expectChanged(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.look(*this);
        paintStage();
        expectChanged(false);
    }
    ScriptedDialogs dialogs;
    const QString file = path(QStringLiteral("Looked.bnx"));
    saveAs(dialogs, file);
    EXPECT_FALSE(streamNames(file).contains(QStringLiteral("thedata1")));
    EXPECT_TRUE(reported.isEmpty()) << reported.join(' ').toStdString();
}

// A line drawn is a change the title shows as Save is offered; a selection dragged over the
// stage afterwards is none, though the line's tool and the selection both start from a press.
TEST_F(DrawingLayerFlow, DrawingChangesThePlotAndSelectingOverTheDrawingDoesNot) {
    ASSERT_TRUE(choose("WindowDrawWindow"));
    palette().RadioLine->click();
    dragOn(stage().drawingLayer, {100, 60}, {300, 60});
    ASSERT_EQ(stage().plot.drawing.shapes.size(), 1u);
    expectChanged(true);
    palette().donebutton->click();
    settle();

    ScriptedDialogs dialogs;
    const QString file = path(QStringLiteral("Drawn.bnx"));
    saveAs(dialogs, file);
    EXPECT_TRUE(streamNames(file).contains(QStringLiteral("thedata1")));
    expectChanged(false);
    dragOn(stage().stageCanvas, {40, 40}, {200, 200}, Qt::ShiftModifier);
    paintStage();
    expectChanged(false);
    EXPECT_TRUE(reported.isEmpty()) << reported.join(' ').toStdString();
}

// A stored drawing whose columns of one kind differ in length, or with a negative count, is
// damage: the plot opens with the one note that part of it could not be read, keeps the shapes
// every column of their kind holds, and paints on the stage and in drawing mode.
TEST_F(DrawingLayerFlow, ADamagedStoredDrawingOpensWithOneNoteAndPaints) {
    const QByteArray line = storedDrawing(int32s({0, 0, 0}), int32s({1, 110, 1, 20}), int32s({1, 10, 1, 20}));
    struct Case {
        const char *name;
        QByteArray stored;
        bool damaged;
        std::size_t shapes;
    };
    const Case cases[] = {
        {"whole", line, false, 1},
        {"fill colours 0, fill x 1",
         storedDrawing(int32s({0, 1, 300, 1, 200}), int32s({1, 110, 1, 20}), int32s({1, 10, 1, 20})), true,
         1},
        {"line x 3, line y 1",
         storedDrawing(int32s({0, 0, 0}), int32s({1, 110, 1, 20}), int32s({3, 10, 11, 12, 1, 20})), true, 1},
        {"negative fill colour count",
         storedDrawing(int32s({-2, 1, 300, 1, 200}), int32s({1, 110, 1, 20}), int32s({1, 10, 1, 20})), true,
         1},
        {"negative line count",
         storedDrawing(int32s({0, 0, 0}), int32s({1, 110, 1, 20}), int32s({-1, 1, 20})), true, 0},
        {"ends inside the lines", line.left(80), true, 0},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Plot plot;
        plot.drawing.hasContent = true;
        StreamList streams = Doc::writeStreams(plot, QString(), 0);
        for (auto &[name, bytes] : streams)
            if (name == QLatin1String("thedata1"))
                bytes = c.stored;
        const QString file = path(QStringLiteral("drawing%1.bnx").arg(n++));
        VirtualVolume::create(file, VirtualVolume::Kind::Document).writeAll(streams);

        ScriptedDialogs dialogs;
        dialogs.answers = {DontSave};
        open(dialogs, file);
        const QString note =
            QStringLiteral("Part of \u201C%1\u201D could not be read.").arg(QFileInfo(file).fileName());
        EXPECT_EQ(dialogs.shown.count(note), c.damaged ? 1 : 0) << dialogs.shown.join('|').toStdString();
        EXPECT_EQ(stage().plot.drawing.shapes.size(), c.shapes);
        paintStage();
        ASSERT_TRUE(choose("WindowDrawWindow"));
        paintStage();
        ASSERT_TRUE(choose("WindowDrawWindow"));
        paintStage();
        EXPECT_TRUE(reported.isEmpty()) << reported.join(' ').toStdString();
        reported.clear();
        // Saved again, a whole drawing is stored as it was, byte for byte.
        const QString again = path(QStringLiteral("again%1.bnx").arg(n));
        saveAs(dialogs, again);
        const std::optional<QByteArray> saved =
            VirtualVolume::load(again, VirtualVolume::Kind::Document).read(QStringLiteral("thedata1"));
        ASSERT_TRUE(saved.has_value());
        if (!c.damaged) {
            EXPECT_EQ(*saved, c.stored);
        }
    }
}
