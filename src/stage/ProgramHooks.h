#pragma once
// What the stage window asks of the program above it: the document it has open, the stairs'
// lock, and the program's state around a close. The program installs them as it starts
// (src/program); a window made without the program (a tool, a test) finds none, and acts as
// with no document open: stairs keep no distance, and the window's close ends the run.
#include "output/PlotExport.h"
#include "platform/Hook.h"
#include "platform/Picture.h"

#include <QString>
#include <vector>

namespace ProgramHooks {
struct Hooks {
    // The program runs: a floor's given size, or the size the plot gives, shows on the label.
    Hook<bool()> running;
    // Stairs follow the stage floor as it moves (Stage > Stairs Unlock not ticked), and setting it.
    Hook<bool()> stairsFollowStage;
    Hook<void(bool)> setStairsFollowStage;
    // The plot is being closed: the stage draws no grid for it. Set around the window's close.
    Hook<bool()> closingPlot;
    Hook<void(bool)> setClosingPlot;
    // The window closes for a revert or for a document opened over it: the program goes on.
    Hook<bool()> goesOnAfterClose;
    // A document is being read into the window: the sizes it gives are the program's.
    Hook<bool()> readingDocument;
    // The document printing and export name (its file, the folder last used), and the plot's
    // close letting go of the document.
    Hook<PlotExport::Document()> document;
    Hook<void()> forgetDocument;
    // Every picture the user imported under `label` (case aside), the oldest first.
    Hook<std::vector<Picture>(const QString &label)> importsOf;
};
void install(Hooks hooks);

// The hooks' answers, or a window's own without the program.
bool running();
bool stairsFollowStage();
void setStairsFollowStage(bool follow);
bool closingPlot();
void setClosingPlot(bool closing);
bool goesOnAfterClose();
bool readingDocument();
PlotExport::Document document();
void forgetDocument();
std::vector<Picture> importsOf(const QString &label);
} // namespace ProgramHooks
