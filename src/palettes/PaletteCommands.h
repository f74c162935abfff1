#pragma once
// The tool palettes as the rest of the program reaches them: the stage window's commands that
// open the text palette, the hooks through which the stage reaches the palettes, and the
// stage-size readout; the application fills the Fonts menu.
#include <QString>

class Document;
class StageView;

namespace PaletteCommands {

// Window > Text: shows the text palette, or closes it when it is open.
bool showOrHideTextPalette(Document &document);
// Edit > Add Text: the palette, whose OK arms the block.
bool addText(Document &document);
// Binds both for the stage window, on the document it shows.
void bind(StageView &stage);
// The palettes' hooks (drawing tools, placing of text blocks), installed once at start-up.
void installHooks();
// The stage-size readout over `stage` with `text`; or on its own, composing its text.
void showSizeReadout(StageView &stage, const QString &text);
void showSizeReadoutOnItsOwn();

} // namespace PaletteCommands

// Fills the hidden Fonts menu, whose entries set the text palette's entry font (call once at
// start-up, from the application's Open event).
void installFontsMenu();
