/*
 * Ties page setup, print, JPEG and PDF export to one view through a binder that must be installed
 * first; the print and export handlers ask the view for its composition only when they run.
 */
#include "output/OutputCommands.h"

#include "output/PlotPrint.h"

#include <memory>

namespace {
OutputCommands::Binder &binder() {
    static OutputCommands::Binder b;
    return b;
}
} // namespace

void OutputCommands::setBinder(Binder b) {
    binder() = std::move(b);
}

void OutputCommands::bind(View view) {
    // Without a binder this returns silently with no command bound, and setting one later does not
    // bind this view.
    const Binder &bindCommand = binder();
    if (!bindCommand)
        return;
    // Shared by the four handlers, so the view outlives this call.
    const auto v = std::make_shared<View>(std::move(view));
    bindCommand(QStringLiteral("FilePageSetup"), [v] {
        PlotPrint::pageSetup(v->state, v->parent);
        return false;
    });
    bindCommand(QStringLiteral("FilePrint"), [v] {
        PlotPrint::print(v->composition(), v->plot, v->state, v->jobName(), v->parent);
        v->finished(false);
        return false;
    });
    bindCommand(QStringLiteral("ExportAsJPG"), [v] {
        PlotExport::asJpeg(v->composition(), v->plot, v->state, v->document(), v->parent);
        v->finished(false);
        return true;
    });
    bindCommand(QStringLiteral("ExportAsPDF"), [v] {
        PlotExport::asPdf(v->composition(), v->plot, v->state, v->document(), v->parent);
        v->finished(true);
        return true;
    });
}
