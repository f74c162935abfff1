// The stage window's commands that open the text palette, and the hooks through which the
// stage reaches the palettes built on top of it.
#include "palettes/PaletteCommands.h"
#include "app/DrawingTools.h"
#include "app/PlacingHooks.h"
#include "app/StageView.h"
#include "menus/CommandDispatch.h"
#include "menus/FontsMenu.h"
#include "menus/MenuMarks.h"
#include "palettes/DrawingPalette.h"
#include "palettes/StageSizeReadout.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"
#include "platform/WindowFocus.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

// The mark goes with the palette: a mark left from a palette that no longer exists (the stage
// window it floated over has closed) counts as no mark.
bool PaletteCommands::showOrHideTextPalette(Document &document) {
    TextPalette *open = TextPalette::existing();
    if (MenuMarks::checked("WindowText") && open) {
        open->close();
        MenuMarks::setChecked("WindowText", false);
    } else {
        TextPalette &palette = TextPalette::instance(document);
        WindowFocus::takeKeys(palette, palette.textplace1);
        MenuMarks::setChecked("WindowText", true);
    }
    return true;
}

// The palette's OK arms the block (and the text-note flag with it).
bool PaletteCommands::addText(Document &document) {
    TextPalette &palette = TextPalette::instance(document);
    WindowFocus::takeKeys(palette, palette.textplace1);
    return true;
}

void PaletteCommands::installHooks() {
    DrawingTools::Hooks tools;
    tools.showToolbar = [] {
        DrawingPalette &p = DrawingPalette::instance();
        WindowFocus::takeKeys(p, p.firstTool());
    };
    tools.hideToolbar = [] {
        if (DrawingPalette *p = DrawingPalette::existing())
            p->hide();
    };
    tools.closeTextPalette = [] {
        if (TextPalette *p = TextPalette::existing())
            p->close();
    };
    tools.toolChanged = [] {
        if (DrawingPalette *p = DrawingPalette::existing())
            p->showTool();
    };
    DrawingTools::install(std::move(tools));

    // The placing click of a text block.
    PlacingHooks::Text h;
    h.textNote = [] {
        PlacingHooks::TextNote note;
        if (TextPalette *p = TextPalette::existing()) {
            // Read only by the placing click of a text block: the edited block gives way.
            p->editedBlockPlaced();
            const TextStyle &s = p->textplace1->style();
            note.text = p->textplace1->toPlainText();
            note.bold = s.bold;
            note.size = s.size;
            note.color = s.color;
            note.font = s.font;
            note.alignment = s.alignment;
        }
        return note;
    };
    h.checkStyle = [] {
        TextPalette *p = TextPalette::existing();
        return p && p->CheckStyle->isChecked();
    };
    h.checkText = [] {
        TextPalette *p = TextPalette::existing();
        return p && p->CheckText->isChecked();
    };
    h.resetAll = [] {
        if (TextPalette *p = TextPalette::existing())
            p->reset_all();
    };
    h.textFollows = [] {
        if (TextPalette *p = TextPalette::existing())
            p->followArmed();
    };
    h.textPlaced = [] {
        if (TextPalette *p = TextPalette::existing()) {
            p->textplace1->clear();
            p->buttoncancel->hide();
        }
    };
    PlacingHooks::install(h);
}

void PaletteCommands::bind(StageView &stage) {
    // The document outlives the window: the commands hold it, not the window.
    Document &document = stage.document;
    CommandDispatch::bindWindow(QStringLiteral("windowText"),
                                [&document] { return showOrHideTextPalette(document); });
    if (!CommandDispatch::isBound(QStringLiteral("EditAddText")))
        CommandDispatch::bindWindow(QStringLiteral("EditAddText"), [&document] { return addText(document); });
}

void PaletteCommands::showSizeReadout(StageView &stage, const QString &text) {
    StageSizeReadout &readout = StageSizeReadout::instance();
    readout.ShowWithin(stage);
    readout.setText(text);
}

void PaletteCommands::showSizeReadoutOnItsOwn() {
    StageSizeReadout::instance().showOnItsOwn();
}

void installFontsMenu() {
    fillFontsMenu(chooseFont);
}
