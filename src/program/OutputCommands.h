#pragma once
// File > Page Setup, Print and Export As, bound to their menu items by name: each hands the
// outputs the plot as the view composes it now, and tells the view once it is done.
#include "dialogs/PlotPrinting.h"
#include "output/PlotComposition.h"
#include "output/PlotExport.h"
#include "plot/Plot.h"

#include <QString>
#include <functional>

class QWidget;

namespace OutputCommands {
// What the commands ask of the view that shows the plot.
struct View {
    Plot &plot;
    // What the outputs keep from one command to the next.
    OutputState &state;
    // The printers Page Setup and Print set up last.
    PlotPrinting::Printers &printers;
    // The plot's composition as the view shows it now.
    std::function<PlotComposition()> composition;
    // The print queue's name for the job: the document's, as the window's title names the plot.
    std::function<QString()> jobName;
    // The document an export belongs to, as its save dialog starts from it.
    std::function<PlotExport::Document()> document;
    // The window the outputs' dialogs belong to.
    QWidget *parent = nullptr;
    // After an output, printed or cancelled: the screen's grid comes back when the output left
    // it off, or (`evenWhenPrinted`, a PDF) whenever it is shown.
    std::function<void(bool evenWhenPrinted)> finished;
};

// How a command reaches its menu item: the window's binding of `name` to `run`, which returns
// whether the menus' enabling pass follows. The menus are the windows', above the outputs: the
// program installs their binding when it starts, before any window binds its commands.
using Binder = std::function<void(const QString &name, std::function<bool()> run)>;
void setBinder(Binder binder);

// Binds "FilePageSetup", "FilePrint", "ExportAsJPG" and "ExportAsPDF" for `view`.
void bind(View view);
} // namespace OutputCommands
