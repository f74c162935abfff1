// The program binds the commands of every folder (dressing, edits, insert, input list, risers,
// palettes, outputs, floors, imports, groups) to the stage window it makes: the window only says
// it is made, and knows none of the folders above it.
#include "program/StageCommands.h"

#include "app/Document.h"
#include "dialogs/FloorCommands.h"
#include "dialogs/GroupCommands.h"
#include "dialogs/ImportCommands.h"
#include "dialogs/RiserCommands.h"
#include "inputlist/InputListCommands.h"
#include "menus/CommandDispatch.h"
#include "palettes/PaletteCommands.h"
#include "program/OutputCommands.h"
#include "stage/EditCommands.h"
#include "stage/ProgramHooks.h"
#include "stage/StageWindow.h"
#include "stage/StageWindowAccess.h"

#include <QFileInfo>

namespace StageCommands {

void install() {
    installStageWindowAccess(Document::open());
    installEditHooks();
    InputListCommands::installHooks();
    PaletteCommands::installHooks();
    StageWindow::setOnConstructed(bindAll);
}

void bindPalettes(StageWindow &window) {
    PaletteCommands::bind(window);
    window.setSizeReadout([&window](const QString &text) { PaletteCommands::showSizeReadout(window, text); },
                          [] { PaletteCommands::showSizeReadoutOnItsOwn(); });
}

void bindAll(StageWindow &w) {
    CommandDispatch::bindInsertCommands();
    w.bindDressingCommands();
    bindEditCommands(w, w.editGestures());
    InputListCommands::bind();
    RiserCommands::bind();
    bindPalettes(w);
    OutputCommands::bind(
        {w.plot, w.outputs, w.printers, [&w] { return w.composer.composition(w.plot, w.scene()); },
         [] {
             // The print queue lists the job by the plot's name, as the title does.
             const QString &file = ProgramHooks::document().fileName;
             return !file.isEmpty() ? QFileInfo(file).completeBaseName() : QStringLiteral("Untitled");
         },
         ProgramHooks::document, &w, [&w](bool evenWhenPrinted) { w.outputFinished(evenWhenPrinted); }});
    FloorCommands::bind();
    ImportCommands::bind();
    CommandDispatch::bindWindow(QStringLiteral("CustomSaveGroup"),
                                [&w] { return GroupCommands::saveGroup(w.plot); });
}

} // namespace StageCommands
