#pragma once
// File > Export As > JPG and PDF: the plot rendered again at the export scale (see OutputRaster) and
// written as a JPEG picture or a one-page PDF, 720 units wide for a wide stage, else 576.
// The render is made apart from the screen, so the screen is left exactly as it was.
#include "output/PlotComposition.h"
#include "plot/Plot.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace PlotExport {
// The document the plot belongs to, as the save dialog starts from it.
struct Document {
    // The document's file name; a plot never saved and named on the stage takes its name with
    // the export's extension, as its title.
    QString &fileName;
    // The folder last used for an export or import ("" when none was).
    QString lastFolder;
};
// The name the save dialog suggests: the document's name with `extension` in place of its own,
// else the plot's title (remembered as the document's file name), else Untitled.
QString suggestedName(const Plot &plot, QString &fileName, const QString &extension);

// The two kinds: the save dialog's filter and the extensions a typed name may take, the first
// of them given to a name typed without one.
struct Kind {
    QString name; // as a screen reader is told it: "JPEG", "PDF"
    QString filter;
    QStringList extensions;
};
const Kind &jpeg();
const Kind &pdf();

// What writing the file gave: written whole, or what the system said of the failure.
struct Written {
    bool ok = false;
    QString reason;
};
// The plot rendered and written to `path`, running `step` after every item drawn; an existing
// file is replaced only by a complete one.
Written writeJpeg(const PlotComposition &view, const Plot &plot, OutputState &state, const QString &path,
                  const std::function<void()> &step);
Written writePdf(const PlotComposition &view, const Plot &plot, OutputState &state, const QString &path,
                 const std::function<void()> &step);
} // namespace PlotExport
