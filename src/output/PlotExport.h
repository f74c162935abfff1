#pragma once
// File > Export As > JPG and PDF: the plot rendered again at the export scale (see OutputRaster) and
// written as a JPEG picture or a one-page PDF, 720 units wide for a wide stage, else 576.
// The render is made apart from the screen, so the screen is left exactly as it was.
#include "output/PlotComposition.h"
#include "plot/Plot.h"

#include <QString>

class QWidget;

namespace PlotExport {
// The document the plot belongs to, as the save dialog starts from it.
struct Document {
    // The document's file name; a plot never saved and named on the stage takes its name with
    // the export's extension, as its title.
    QString &fileName;
    // The folder last used for an export or import ("" when none was).
    QString lastFolder;
};
// The file is asked for first: a cancelled export renders nothing. A failure is told with its
// reason.
void asJpeg(const PlotComposition &view, const Plot &plot, OutputState &state, Document document,
            QWidget *parent);
void asPdf(const PlotComposition &view, const Plot &plot, OutputState &state, Document document,
           QWidget *parent);
} // namespace PlotExport
