// The text palette: arming a block with OK, Cancel Text, Close, the Save boxes around the
// placing click, the style tools, the alignment buttons, the Edit tool and the Fonts menu.
#include "PaletteFixture.h"
#include "app/Document.h"
#include "common/SolidPicture.h"
#include "document/PlotState.h"

#include "menus/FontsMenu.h"
#include "platform/TextSize.h"

#include "palettes/PaletteCommands.h"
#include "platform/CanvasControl.h"
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPushButton>
#include <QSet>

namespace {
// Gives a one-colour picture of a known size, so that a test can tell by its size whether a
// pending picture was replaced.
Picture solid(int w, int h) {
    return solidPicture(w, h, QColor(30, 60, 90), 1);
}
} // namespace

// The palette is made by the first call of instance(), and entry() goes through the same call, so
// both reach one object. Alignment 0 is the state before any alignment button has been pressed; a
// reset gives 1 instead, as the Cancel Text test shows.
TEST_F(PaletteTest, NewPaletteOpensAtTheLeftEdgeWithItsEntryInTheModuleState) {
    TextPalette &p = textPalette();
    EXPECT_EQ(p.windowTitle(), "Text");
    EXPECT_EQ(p.size(), QSize(344, 297));
    EXPECT_EQ(p.x(), 0);
    EXPECT_EQ(TextPalette::entryInUse(), p.textplace1);
    EXPECT_EQ(entry().textSize(), 12);
    EXPECT_EQ(entry().alignment(), 0);
    EXPECT_FALSE(p.buttoncancel->isVisible());
    EXPECT_EQ(p.acceptButton->text(), "OK");
    EXPECT_EQ(p.closeButton->text(), "Close");
    EXPECT_EQ(p.buttoncancel->text(), "Cancel Text");
    EXPECT_EQ(p.CheckStyle->text(), "SaveStyle");
    EXPECT_EQ(p.CheckText->text(), "SaveText");
    EXPECT_EQ(p.canedit->toolTip(), "Select Single TextBlock on Stage and Press to Edit");
}

TEST_F(PaletteTest, OkArmsTheBlockAndEmptyOkDoesNothing) {
    TextPalette &p = textPalette();
    // A name left by an earlier item, planted to show that arming a text block clears it.
    Document::open().pending.pick_name = "Upright";
    // The entry is still empty here, so OK must leave both placing flags down and the Cancel Text
    // button hidden.
    p.acceptButton->click();
    EXPECT_FALSE(Document::open().pending.placing);
    EXPECT_FALSE(Document::open().pending.placing_note());
    EXPECT_FALSE(p.buttoncancel->isVisible());

    entry().setPlainText("Drum fill");
    // With text in the entry, OK renders it into the pending picture and raises both flags:
    // placing says that something is armed, placing_note() that it is a text block. The entry
    // keeps its text, so the block can still be altered or cancelled.
    p.acceptButton->click();
    EXPECT_TRUE(Document::open().pending.placing);
    EXPECT_TRUE(Document::open().pending.placing_note());
    EXPECT_FALSE(Document::open().pending.pick_pic.isNull());
    EXPECT_EQ(Document::open().pending.pick_pic.Transparent(), 1);
    EXPECT_TRUE(p.buttoncancel->isVisible());
    EXPECT_TRUE(Document::open().pending.pick_name.isEmpty()); // the block takes no name of an earlier item
    EXPECT_EQ(entry().toPlainText(), "Drum fill");
}

TEST_F(PaletteTest, CancelTextDisarmsAndResetsTheStyleUnlessSaveStyle) {
    TextPalette &p = textPalette();
    // One palette serves both rounds. The round without SaveStyle comes first and must fall back
    // to size 12, plain weight, alignment 1 and the default font; the second sets the same style
    // again and must keep it.
    for (bool saveStyle : {false, true}) {
        SCOPED_TRACE(saveStyle ? "SaveStyle" : "no box");
        p.CheckStyle->setChecked(saveStyle);
        // Ticked in both rounds to show that SaveText does not hold the text against Cancel Text:
        // the entry is emptied either way.
        p.CheckText->setChecked(true);
        entry().setPlainText("Monitor world");
        entry().setTextSize(20);
        entry().setBold(true);
        // Set after the text, because a change of text makes the entry take the alignment of the
        // highlighted button.
        entry().setAlignment(3);
        entry().setFontName("DejaVu Sans");
        p.acceptButton->click();
        p.buttoncancel->click();
        EXPECT_FALSE(Document::open().pending.placing);
        EXPECT_FALSE(Document::open().pending.placing_note());
        EXPECT_TRUE(Document::open().pending.pick_pic.isNull());
        EXPECT_TRUE(entry().toPlainText().isEmpty());
        EXPECT_FALSE(p.buttoncancel->isVisible());
        EXPECT_EQ(entry().textSize(), saveStyle ? 20 : 12);
        EXPECT_EQ(entry().bold(), saveStyle);
        EXPECT_EQ(entry().alignment(), saveStyle ? 3 : 1);
        EXPECT_EQ(entry().style().font, saveStyle ? "DejaVu Sans" : "smallsystem");
        EXPECT_EQ(p.CheckText->isChecked(), saveStyle); // reset_all unticks SaveText
        EXPECT_EQ(p.CheckStyle->isChecked(), saveStyle);
    }
}

// The placing click makes the text block and then applies the two boxes. The click itself
// always ends placing (the stage's rule); SaveText keeps the text and the Cancel Text button.
TEST_F(PaletteTest, PlacingClickMakesATextBlockAndKeepsWhatTheBoxesSay) {
    struct Case {
        bool saveStyle, saveText;
        bool textKept, styleKept, cancelShown;
    };
    // SaveText outweighs SaveStyle: in the third row the style is kept though SaveStyle is off,
    // since kept text keeps its look. With SaveStyle alone the text goes and the style stays; with
    // neither box, size and alignment fall back to 12 and 1.
    const Case cases[] = {
        {false, false, false, false, false},
        {true, false, false, true, false},
        {false, true, true, true, true},
        {true, true, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("SaveStyle %1 SaveText %2").arg(c.saveStyle).arg(c.saveText).toStdString());
        // The plot outlives a round, so it is emptied to make items[0] the block placed in this
        // one.
        Plot::current().items.clear();
        TextPalette &p = textPalette();
        p.CheckStyle->setChecked(c.saveStyle);
        p.CheckText->setChecked(c.saveText);
        entry().setPlainText("Guitar tech position");
        entry().setTextSize(18);
        entry().setBold(true);
        entry().setTextColor(QColor(0, 0, 160));
        entry().setFontName("DejaVu Sans");
        // Follows setPlainText for the same reason as in the Cancel Text test: a later change of
        // text could put the highlighted button's alignment in place of 2.
        entry().setAlignment(2);
        p.acceptButton->click();
        // The stage builds the item from what OK armed. The item takes its own copy of text and
        // style, which is why the checks below hold even in the rounds where the entry is reset
        // straight after.
        click(w->stageCanvas, {300, 200});

        ASSERT_EQ(Plot::current().items.size(), 1u);
        const StageItem &it = *Plot::current().items[0];
        EXPECT_TRUE(it.note);
        EXPECT_EQ(it.message, "Guitar tech position");
        // The label is a shortened form ending in dots, while message holds the full text. Code
        // that needs the text must read message.
        EXPECT_TRUE(it.label.startsWith("Guitar tech ...")) << it.label.toStdString();
        EXPECT_EQ(it.notesize, 18);
        EXPECT_TRUE(it.notebold);
        EXPECT_EQ(it.notecolor, QColor(0, 0, 160));
        EXPECT_EQ(it.fontname, "DejaVu Sans");
        // lined carries the entry's alignment number, and the Edit tool reads it back into the
        // entry.
        EXPECT_EQ(it.lined, 2);
        EXPECT_FALSE(Document::open().pending.placing_note());

        EXPECT_EQ(entry().toPlainText().isEmpty(), !c.textKept);
        EXPECT_EQ(entry().textSize(), c.styleKept ? 18 : 12);
        EXPECT_EQ(entry().alignment(), c.styleKept ? 2 : 1);
        EXPECT_FALSE(Document::open().pending.placing);
        EXPECT_EQ(p.buttoncancel->isVisible(), c.cancelShown);
        // The palette is shared by the rounds and the last two leave SaveText ticked, so the box
        // and the placing flag are put back by hand.
        p.CheckText->setChecked(false);
        Document::open().pending.placing = false;
    }
}

TEST_F(PaletteTest, CloseClosesOrHidesByTheBoxes) {
    struct Case {
        bool saveStyle, saveText;
        bool closed, textKept;
    };
    // Close destroys the palette only when neither box is ticked, and then disarms the block too.
    // With either box it hides the palette and leaves the block armed; the text then survives only
    // if SaveText is ticked.
    for (const Case &c : {Case{false, false, true, false}, Case{true, false, false, false},
                          Case{false, true, false, true}, Case{true, true, false, true}}) {
        SCOPED_TRACE(
            QStringLiteral("SaveStyle %1 SaveText %2").arg(c.saveStyle).arg(c.saveText).toStdString());
        // This command toggles, so it opens a palette here only because each round ends with none
        // open. Opening it this way also sets the menu mark, which Close must clear whether it
        // closes or hides.
        CommandDispatch::run("windowText");
        ASSERT_TRUE(MenuMarks::checked("WindowText"));
        TextPalette &p = textPalette();
        p.CheckStyle->setChecked(c.saveStyle);
        p.CheckText->setChecked(c.saveText);
        entry().setPlainText("Backline");
        p.acceptButton->click();
        p.closeButton->click();
        // A closed palette is deleted by a posted event; without this delivery existing() could
        // still return it and the closed case would fail.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(MenuMarks::checked("WindowText"));
        EXPECT_EQ(TextPalette::existing() == nullptr, c.closed);
        // A hidden palette's block can still be placed.
        EXPECT_EQ(Document::open().pending.placing, !c.closed);
        EXPECT_EQ(Document::open().pending.pick_pic.isNull(), c.closed);
        // After a real close the reference p is dangling, and entry() would make a new palette
        // through instance(). The palette is therefore reached through existing(), and entry() is
        // called only where it was hidden.
        if (!c.closed) {
            EXPECT_FALSE(TextPalette::existing()->isVisible());
            EXPECT_EQ(entry().toPlainText().isEmpty(), !c.textKept);
            // Closed as Window > Text closes it, so the next case opens a new one.
            TextPalette::existing()->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(TextPalette::existing(), nullptr);
        }
        Document::open().pending.placing = false;
    }
}

TEST_F(PaletteTest, WindowTextTogglesThePaletteAndAddTextLeavesTheMark) {
    CommandDispatch::run("EditAddText");
    ASSERT_NE(TextPalette::existing(), nullptr);
    EXPECT_TRUE(TextPalette::existing()->isVisible());
    EXPECT_FALSE(MenuMarks::checked("WindowText"));
    EXPECT_FALSE(Document::open().pending.placing_note()); // nothing is armed until OK
    // The toggle follows the menu mark and not the palette's visibility. Add Text left the palette
    // open but unmarked, so this first run sets the mark and keeps the palette; the second finds
    // the mark set and closes it.
    CommandDispatch::run("windowText");
    EXPECT_TRUE(MenuMarks::checked("WindowText"));
    EXPECT_NE(TextPalette::existing(), nullptr);
    CommandDispatch::run("windowText");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(MenuMarks::checked("WindowText"));
    EXPECT_EQ(TextPalette::existing(), nullptr);
}

TEST_F(PaletteTest, SizeToolsStepByTwoBetween12And48) {
    struct Case {
        double from;
        bool bigger;
        double to;
    };
    // The limits are tested on the size before the step and do not clamp the result: 47 is below
    // 48 and goes to 49, 13 is above 12 and goes to 11. A size under 12 is first lifted to 12 by
    // the bigger tool, so 10 becomes 14, while the smaller tool leaves 8 as it is.
    const Case cases[] = {{48, true, 48}, {46, true, 48},  {10, true, 14},  {12, true, 14},  {47, true, 49},
                          {13, true, 15}, {14, false, 12}, {12, false, 12}, {13, false, 11}, {8, false, 8}};
    TextPalette &p = textPalette();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        entry().setTextSize(c.from);
        click(c.bigger ? p.canbig : p.cansmall);
        EXPECT_EQ(entry().textSize(), c.to);
    }
}

TEST_F(PaletteTest, ToolsRenderTheEntryAgain) {
    TextPalette &p = textPalette();
    entry().setPlainText("Horns");
    click(p.canbig);
    // The size is copied at 14, one step up from 12. Two more steps give 18, and the taller
    // picture shows that each tool's click renders into the pending picture without OK.
    const QSize at14 = Document::open().pending.pick_pic.image().size();
    click(p.canbig);
    click(p.canbig);
    EXPECT_GT(Document::open().pending.pick_pic.height(), at14.height());
    click(p.canbold);
    EXPECT_TRUE(entry().bold());
    click(p.canbold);
    EXPECT_FALSE(entry().bold());
    EXPECT_FALSE(Document::open().pending.placing); // rendering never arms
}

TEST_F(PaletteTest, ColourToolOpensOnRedAndCancelKeepsTheColour) {
    TextPalette &p = textPalette();
    entry().setPlainText("Bass");
    std::optional<QColor> answer = QColor(0, 128, 0);
    QColor preset;
    QString prompt;
    // The picker stands in for the colour dialog and holds references to this test's locals, so it
    // must not outlive them; TearDown installs an empty one. An empty answer means that the user
    // cancelled.
    TextPalette::setColorPicker([&](QWidget *, const QString &pr, const QColor &pre) {
        prompt = pr;
        preset = pre;
        return answer;
    });
    click(p.cancolor);
    EXPECT_EQ(prompt, "Select a Color");
    EXPECT_EQ(preset, QColor(255, 0, 0));
    EXPECT_EQ(entry().style().color, QColor(0, 128, 0));
    // From here the picker reports a cancel. The pending picture is emptied as well, so finding
    // one afterwards proves that the tool rendered.
    answer.reset();
    Document::open().pending.pick_pic = Picture();
    click(p.cancolor);
    // The preset is red again although the entry is now green: the tool does not open on the
    // current colour.
    EXPECT_EQ(preset, QColor(255, 0, 0));
    EXPECT_EQ(entry().style().color, QColor(0, 128, 0));
    EXPECT_FALSE(Document::open().pending.pick_pic.isNull()); // rendered again all the same
}

TEST_F(PaletteTest, AlignmentButtonsHighlightOneAndTypingFollowsThem) {
    TextPalette &p = textPalette();
    entry().setPlainText("a");
    EXPECT_EQ(entry().alignment(), 0); // no button highlighted: the entry keeps its own
    click(p.can3);
    EXPECT_EQ(entry().alignment(), 3);
    // A highlighted button is one with a backdrop picture. Pressing another moves the highlight,
    // so at most one has it.
    EXPECT_FALSE(p.can3->Backdrop().isNull());
    EXPECT_TRUE(p.can1->Backdrop().isNull());
    EXPECT_TRUE(p.can2->Backdrop().isNull());
    click(p.can1);
    EXPECT_EQ(entry().alignment(), 1);
    EXPECT_TRUE(p.can3->Backdrop().isNull());
    // A second press on the highlighted button keeps it on; the buttons do not toggle.
    click(p.can1);
    EXPECT_FALSE(p.can1->Backdrop().isNull());
    // A block loaded for editing brings its own alignment; the next change of text takes the
    // buttons' again.
    entry().setAlignment(2);
    // Button 1 is still highlighted, so this change of text turns the alignment from 2 back to 1.
    entry().setPlainText("ab");
    EXPECT_EQ(entry().alignment(), 1);
}

// The text box shows the block as it will be placed: the alignment the buttons give reaches
// every line (also a paragraph that came with an alignment of its own) and shows in the box,
// and the box's letters are the block's size, weight and colour on the stage.
TEST_F(PaletteTest, TheTextBoxShowsTheBlockAsItWillBePlaced) {
    TextPalette &p = textPalette();
    // The checks below read pixels from the box, so the palette has to be on screen first.
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    entry().setPlainText("Drum riser\nKeys");
    {
        // the second paragraph with an alignment of its own
        QTextCursor c(entry().document()->lastBlock());
        // Merging changes just the alignment and leaves the paragraph's other formatting. A button
        // that reached only the first paragraph would leave this one at the right and fail the
        // loop below.
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        c.mergeBlockFormat(right);
    }
    // The columns the short line's ink spans in the box as it shows now.
    auto inkOfLastLine = [&] {
        // Lets pending layout and paint events run, so the grab shows the effect of the last
        // click.
        QApplication::processEvents();
        const QImage shown = entry().viewport()->grab().toImage();
        const QTextBlock last = entry().document()->lastBlock();
        // This rectangle is in document coordinates. It serves for the grabbed picture too because
        // two short lines leave the box unscrolled.
        const QRect line = entry().document()->documentLayout()->blockBoundingRect(last).toRect();
        int lo = -1, hi = -1;
        // Goes through the columns from left to right, and one dark pixel is enough to count a
        // column. The first such column sets lo and the latest sets hi; both stay -1 when the line
        // shows no ink.
        for (int x = 0; x < shown.width(); ++x)
            for (int y = std::max(0, line.top()); y < std::min(shown.height(), line.bottom()); ++y)
                if (qGray(shown.pixel(x, y)) < 128) {
                    if (lo < 0)
                        lo = x;
                    hi = x;
                    break;
                }
        return std::pair{lo, hi};
    };
    const int width = entry().viewport()->width();
    struct Case {
        CanvasControl *button;
        Qt::Alignment align;
    };
    // Centre comes first because the last paragraph starts at the right: each click then has to
    // move it, and none passes on the alignment it already had.
    for (const Case &c :
         {Case{p.can2, Qt::AlignHCenter}, Case{p.can1, Qt::AlignLeft}, Case{p.can3, Qt::AlignRight}}) {
        SCOPED_TRACE(int(c.align));
        click(c.button);
        // The mask leaves out vertical flags, so only the horizontal part is compared.
        for (QTextBlock b = entry().document()->begin(); b.isValid(); b = b.next())
            EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.align)
                << b.text().toStdString();
        const auto [lo, hi] = inkOfLastLine();
        // Without ink the pair is -1, and the left-hand check would pass on an empty box.
        ASSERT_GE(lo, 0);
        if (c.align == Qt::AlignLeft) {
            EXPECT_LT(lo, 12);
            EXPECT_LT(hi, width / 2);
        } else if (c.align == Qt::AlignRight) {
            EXPECT_GT(lo, width / 2);
            EXPECT_GT(hi, width - 20);
        } else {
            // The middle of the ink may be 6 pixels off the middle of the box, which allows for
            // uneven letter shapes and margins.
            EXPECT_NEAR((lo + hi) / 2.0, width / 2.0, 6);
        }
    }
    click(p.canbig);
    click(p.canbig);
    click(p.canbold);
    // textSize() is in the block's own units, and stagePixels turns it into the pixel size the
    // stage uses. Setting the box's font from the bare number would show letters of another size
    // than the placed block.
    EXPECT_EQ(entry().font().pixelSize(), TextSize::stagePixels(entry().textSize()));
    EXPECT_TRUE(entry().font().bold());
    EXPECT_EQ(entry().palette().color(QPalette::Text), entry().style().color);
}

TEST_F(PaletteTest, FontsMenuEntrySetsTheEntryFont) {
    installFontsMenu();
    MenuItem *fonts = MenuBar::instance().fontsMenu();
    ASSERT_EQ(fonts->Count(), plainFontFamilies().size());
    ASSERT_GT(fonts->Count(), 0);
    EXPECT_FALSE(fonts->Visible());
    // Without a palette an entry does nothing.
    EXPECT_TRUE(CommandDispatch::choose(fonts->Item(0)));
    // Made only now, so that the choice above ran with no palette to act on.
    textPalette();
    entry().setPlainText("Vocals");
    const Picture before = Document::open().pending.pick_pic;
    MenuItem *last = fonts->Item(fonts->Count() - 1);
    CommandDispatch::choose(last);
    EXPECT_EQ(entry().style().font, last->shownText());
    EXPECT_EQ(entry().font().family(), last->shownText());
    EXPECT_TRUE(Document::open().pending.pick_pic.isNull() ==
                before.isNull()); // nothing rendered by the choice
}

TEST_F(PaletteTest, EditToolTakesTheOneSelectedTextBlockBack) {
    TextPalette &p = textPalette();
    click(p.canedit);
    EXPECT_EQ(dialogs.shown, QStringList{"Please select one text block to edit."});

    auto pictureItem = std::make_shared<StageItem>();
    pictureItem->p = solid(10, 10);
    pictureItem->selected = true;
    Plot::current().items.push_back(pictureItem);
    // A single selected item that is not a text block is passed over in silence: the count of
    // messages stays at 1. The box comes when nothing is selected or when several items are.
    click(p.canedit);
    EXPECT_EQ(Plot::current().items.size(), 1u);
    EXPECT_EQ(dialogs.shown.size(), 1);

    auto note = std::make_shared<StageItem>();
    note->p = solid(40, 12);
    note->note = true;
    note->selected = true;
    note->message = "Keys\nSynth";
    note->notesize = 22;
    note->notebold = true;
    note->notecolor = QColor(120, 0, 0);
    note->fontname = "DejaVu Serif";
    note->lined = 3;
    Plot::current().items.push_back(note);
    // Sets the point that PlotState::changed() compares with, so the last check shows that taking
    // a block back for editing does not by itself change the plot.
    PlotState::markSaved(); // the plot as built is the saved one
    click(p.canedit);
    EXPECT_EQ(dialogs.shown.size(), 2); // two selected
    pictureItem->selected = false;
    click(p.canedit);
    // Out of sight and out of reach, but still in the plot until the edited block replaces it.
    ASSERT_EQ(Plot::current().items.size(), 2u);
    // The palette remembers which block it took, while the block stays in the plot, hidden and
    // unselected. Code that walks the items must therefore expect one with seen false.
    EXPECT_EQ(p.editedBlock(), note);
    EXPECT_FALSE(note->seen);
    EXPECT_FALSE(note->selected);
    EXPECT_EQ(entry().toPlainText(), "Keys\nSynth");
    EXPECT_EQ(entry().textSize(), 22);
    EXPECT_TRUE(entry().bold());
    EXPECT_EQ(entry().style().color, QColor(120, 0, 0));
    EXPECT_EQ(entry().style().font, "DejaVu Serif");
    EXPECT_EQ(entry().alignment(), 3);
    EXPECT_FALSE(Document::open().pending.pick_pic.isNull());
    // Text and style are loaded and the picture is rendered, but nothing is armed: the user still
    // has to press OK before the stage takes the block.
    EXPECT_FALSE(Document::open().pending.placing);
    EXPECT_FALSE(PlotState::changed());
}

TEST_F(PaletteTest, ResizingRecentresTheToolRows) {
    TextPalette &p = textPalette();
    p.resize(345, 297);
    // The values fit (width - 245) / 2 for the style row: (345 - 245) / 2 = 50 and (501 - 245) / 2
    // = 128. The alignment row stands 100 further right in both sizes.
    EXPECT_EQ(p.styleGroup->x(), 50);
    EXPECT_EQ(p.alignGroup->x(), 150);
    p.resize(501, 400);
    EXPECT_EQ(p.styleGroup->x(), 128);
    EXPECT_EQ(p.alignGroup->x(), 228);
    // The entry grows and the OK button moves by what the palette gained over its opening size of
    // 344 by 297: 501 - 344 = 157 across and 400 - 297 = 103 down.
    EXPECT_EQ(p.textplace1->size(), QSize(290 + 157, 148 + 103));
    EXPECT_EQ(p.acceptButton->pos(), QPoint(238 + 157, 258 + 103));
}

// Leaving the palette renders the entry as the pending picture, but never over another
// item that is armed for placing.
TEST_F(PaletteTest, PointerLeavingRendersOnlyWhenNoOtherItemIsArmed) {
    TextPalette &p = textPalette();
    Document::open().pending.pick_pic = solid(30, 30);
    Document::open().pending.pick_name = "Amp";
    // placing is up but no text block was armed with OK, so the pending picture belongs to another
    // item and must survive the pointer leaving.
    Document::open().pending.placing = true;
    p.onPointerLeft();
    EXPECT_EQ(Document::open().pending.pick_pic.image().size(), QSize(30, 30));
    EXPECT_EQ(Document::open().pending.pick_name, "Amp");
    Document::open().pending.placing = false;
    entry().setPlainText("Amp line");
    p.onPointerLeft();
    // The rendered text has another size than the 30 by 30 square, which shows that the picture
    // was replaced once nothing was armed.
    EXPECT_NE(Document::open().pending.pick_pic.image().size(), QSize(30, 30));
    EXPECT_FALSE(Document::open().pending.placing);
}

TEST_F(PaletteTest, DrawModeClosesTheMarkedTextPalette) {
    // Opened through the toggle so that the menu mark is set; draw mode has to clear the mark
    // along with closing the palette.
    CommandDispatch::run("windowText");
    ASSERT_NE(TextPalette::existing(), nullptr);
    CommandDispatch::run("WindowDrawWindow");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TextPalette::existing(), nullptr);
    EXPECT_FALSE(MenuMarks::checked("WindowText"));
    EXPECT_NE(DrawingPalette::existing(), nullptr);
}

// The style and alignment tools are on the palette's Tab round and act on Space or Return, as a
// mouse click does; other keys leave them alone.
TEST_F(PaletteTest, StyleAndAlignmentToolsAnswerTheKeyboard) {
    TextPalette &p = textPalette();
    entry().setPlainText("Horns");
    QSet<QWidget *> round;
    // The focus chain is a ring, so the walk ends when it comes back to the palette. isVisibleTo
    // asks whether a widget would show with the palette, and so leaves out hidden ones such as
    // Cancel Text.
    for (QWidget *c = p.nextInFocusChain(); c != &p; c = c->nextInFocusChain())
        if ((c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(&p))
            round << c;
    for (CanvasControl *tool :
         {p.canfont, p.canbig, p.cansmall, p.canbold, p.cancolor, p.canedit, p.can1, p.can2, p.can3})
        EXPECT_TRUE(round.contains(tool)) << tool->objectName().toStdString();
    // The round meets the tools as they stand, left to right.
    QList<QWidget *> met;
    // The chain also holds other widgets, so only canvases in the same group as canfont are taken.
    // Their order is the order in which Tab reaches them.
    for (QWidget *c = p.canfont; met.size() < 6; c = c->nextInFocusChain())
        if (qobject_cast<CanvasControl *>(c) && c->parentWidget() == p.canfont->parentWidget())
            met << c;
    EXPECT_EQ(met, (QList<QWidget *>{p.canfont, p.canbig, p.cansmall, p.canbold, p.cancolor, p.canedit}));
    EXPECT_EQ(p.can1->nextInFocusChain(), p.can2);
    EXPECT_EQ(p.can2->nextInFocusChain(), p.can3);

    entry().setTextSize(12);
    QTest::keyClick(p.canbig, Qt::Key_Space);
    EXPECT_EQ(entry().textSize(), 14);
    QTest::keyClick(p.canbold, Qt::Key_Return);
    EXPECT_TRUE(entry().bold());
    // Enter on the keypad is a key of its own and arrives with the keypad modifier, which must not
    // stop it from pressing the tool.
    QTest::keyClick(p.can3, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(entry().alignment(), 3);
    QTest::keyClick(p.canbig, Qt::Key_A);
    // Space with Ctrl held is not a press. The size stays at the 14 reached by the plain Space
    // above, so neither this key nor the letter stepped it to 16.
    QTest::keyClick(p.canbig, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(entry().textSize(), 14) << "only Space and Return press a tool";
}
