// File > Export As > JPG and PDF: the plot rendered again at the export scale (see OutputRaster) and
// written as a JPEG picture or a one-page PDF, 720 units wide for a wide stage, else 576.
// The render is made apart from the screen, so the screen is left exactly as it was.
#include "output/PlotExport.h"

#include "output/OutputRaster.h"
#include "output/PlotRender.h"
#include "platform/Announce.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/WriteReason.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
const QString kFailed = QStringLiteral("Failed to create file!");
const QString kDialogTitle = QStringLiteral("Export Bandlayouter Document");

// The name the save dialog suggests: the document's name with the extension in place of its
// own, else the plot's title (remembered as the file name), else Untitled.
QString suggestedName(const Plot &plot, QString &fileName, const QString &extension) {
    if (!fileName.isEmpty()) {
        const QFileInfo file(fileName);
        return (file.suffix().isEmpty() ? fileName : file.completeBaseName()) + extension;
    }
    if (!plot.nameOnStage.isEmpty()) {
        fileName = plot.nameOnStage + extension;
        return plot.nameOnStage;
    }
    return QStringLiteral("Untitled") + extension;
}

// The save dialog in the folder last used for an export or import, else the plot's own
// folder, else the user's Desktop (their home folder when there is none). A name typed without
// an extension gets the first of `extensions`; an existing file is replaced only when the user
// says so.
QString askForFile(QWidget *parent, const QString &lastFolder, const QString &suggested,
                   const QString &filter, const QStringList &extensions) {
    const QString folder = Dialogs::startFolder(lastFolder);
    return Dialogs::chooseSaveFile(parent, kDialogTitle, QDir(folder).filePath(suggested), filter,
                                   extensions);
}

// After the export: a file written makes its folder the next dialog's and is told to a screen
// reader, which has nothing else to say that it worked; a failure is told with its reason, and
// the next dialog does not start in a folder that could not be written.
void reportExport(QWidget *parent, const QString &path, const QString &kind, bool written,
                  const QString &systemReason) {
    if (written) {
        Dialogs::rememberFolder(path);
        Announce::say(parent, QStringLiteral("Exported %1 as %2").arg(QFileInfo(path).fileName(), kind));
        return;
    }
    Dialogs::message(parent, kFailed,
                     QStringLiteral("\u201C%1\u201D could not be written: %2")
                         .arg(QFileInfo(path).fileName(), writeFailureReason(path, systemReason)));
}

const QStringList kJpegExtensions{QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".jpe"),
                                  QStringLiteral(".jfif")};
const QStringList kPdfExtensions{QStringLiteral(".pdf")};
constexpr int kJpegQuality = 90;

// A file written aside and put in place whole, so that a failed export never spoils an
// existing file. A write reaches the file whole or fails: the system may take only part of one
// (a full disk, a limit on a file's size) and the writers of JPEG and PDF would let that pass,
// then put a cut-off file in place.
class WholeFile final : public QIODevice {
  public:
    explicit WholeFile(const QString &path) : file_(path) {}
    bool open() {
        return file_.open(QIODevice::WriteOnly) &&
               QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Puts the file in place of any of its name; false when a write failed, or the last of it
    // could not be written out (the save file's commit would not notice that).
    bool commit() { return !lost_ && file_.flush() && file_.commit(); }
    // What the system said of a failure.
    QString reason() const { return file_.errorString(); }

  protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 n) override {
        for (qint64 done = 0; done < n;) {
            const qint64 taken = file_.write(data + done, n - done); // a failed rest gives the reason
            if (taken <= 0) {
                lost_ = true;
                return -1;
            }
            done += taken;
        }
        return n;
    }

  private:
    QSaveFile file_;
    bool lost_ = false;
};

// The picture written as a JPEG file; an existing file is replaced only by a complete one.
// What the system said of a failure goes to `reason`.
bool writeJpeg(const QImage &image, const QString &path, QString &reason) {
    WholeFile file(path);
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(kJpegQuality);
    const bool written = file.open() && writer.write(image) && file.commit();
    if (!written)
        reason = file.reason();
    return written;
}

// The output's size in stage units: 720 wide for a wide canvas, else 576, in its proportions.
QSizeF outputSize(QSize stage) {
    const double ratio = double(stage.height()) / double(stage.width());
    const double W = stage.height() < stage.width() ? 720.0 : 576.0;
    return {W, W * ratio};
}
} // namespace

void PlotExport::asJpeg(const PlotComposition &view, const Plot &plot, OutputState &state, Document document,
                        QWidget *parent) {
    const QString suggested = suggestedName(plot, document.fileName, QStringLiteral(".jpg"));
    const QSizeF size = outputSize(view.stage);
    const QString path = askForFile(parent, document.lastFolder, suggested,
                                    QStringLiteral("JPEG (*.jpg *.jpeg *.jpe *.jfif)"), kJpegExtensions);
    if (path.isEmpty())
        return;
    bool written = false;
    QString reason;
    {
        BusyCursor busy(parent, QStringLiteral("Exporting\u2026"), int(plot.items.size()));
        QImage out;
        {
            const QSize pixels(int(unsigned(size.width())), int(unsigned(size.height())));
            OutputRaster::ShrinkAsFinished shrunk(pixels);
            const Picture rendered = PlotRender::forExport(view, plot, state, [&busy] { busy.step(); });
            if (!rendered.isNull())
                out = shrunk.take(rendered.image());
        }
        written = !out.isNull() && writeJpeg(out, path, reason);
    }
    reportExport(parent, path, QStringLiteral("JPEG"), written, reason);
}

void PlotExport::asPdf(const PlotComposition &view, const Plot &plot, OutputState &state, Document document,
                       QWidget *parent) {
    const QString suggested = suggestedName(plot, document.fileName, QStringLiteral(".pdf"));
    const QSizeF size = outputSize(view.stage);
    const QString path =
        askForFile(parent, document.lastFolder, suggested, QStringLiteral("PDF (*.pdf)"), kPdfExtensions);
    if (path.isEmpty())
        return;
    bool written = false;
    QString reason;
    {
        BusyCursor busy(parent, QStringLiteral("Exporting\u2026"), int(plot.items.size()));
        Picture rendered = PlotRender::forExport(view, plot, state, [&busy] { busy.step(); });
        WholeFile file(path);
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("Picture"));
        pdf.setCreator(QString());
        pdf.setResolution(72); // one unit a point
        pdf.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        QPainter g;
        written = !rendered.isNull() && file.open() && g.begin(&pdf);
        if (written) {
            g.drawImage(QRectF(QPointF(0, 0), size), rendered.image());
            rendered = Picture();
            written = g.end() && file.commit();
        }
        if (!written)
            reason = file.reason();
    }
    reportExport(parent, path, QStringLiteral("PDF"), written, reason);
}
