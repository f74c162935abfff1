#include "output/OutputCommands.h"

#include "menus/CommandDispatch.h"
#include "output/PlotPrint.h"

#include <memory>

void OutputCommands::bind(View view) {
    const auto v = std::make_shared<View>(std::move(view));
    CommandDispatch::bindWindow(QStringLiteral("FilePageSetup"), [v] {
        PlotPrint::pageSetup(v->state, v->parent);
        return false;
    });
    CommandDispatch::bindWindow(QStringLiteral("FilePrint"), [v] {
        PlotPrint::print(v->composition(), v->plot, v->state, v->jobName(), v->parent);
        v->finished(false);
        return false;
    });
    CommandDispatch::bindWindow(QStringLiteral("ExportAsJPG"), [v] {
        PlotExport::asJpeg(v->composition(), v->plot, v->state, v->document(), v->parent);
        v->finished(false);
        return true;
    });
    CommandDispatch::bindWindow(QStringLiteral("ExportAsPDF"), [v] {
        PlotExport::asPdf(v->composition(), v->plot, v->state, v->document(), v->parent);
        v->finished(true);
        return true;
    });
}
