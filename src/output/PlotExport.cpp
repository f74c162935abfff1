// File > Export As > JPG and PDF: the plot rendered again at the export scale (see OutputRaster) and
// written as a JPEG picture or a one-page PDF, 720 units wide for a wide stage, else 576.
// The render is made apart from the screen, so the screen is left exactly as it was.
#include "output/PlotExport.h"

#include "output/OutputRaster.h"
#include "output/PlotRender.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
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
bool writeJpegFile(const QImage &image, const QString &path, QString &reason) {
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

QString PlotExport::suggestedName(const Plot &plot, QString &fileName, const QString &extension) {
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

const PlotExport::Kind &PlotExport::jpeg() {
    static const Kind kind{
        QStringLiteral("JPEG"),
        QStringLiteral("JPEG (*.jpg *.jpeg *.jpe *.jfif)"),
        {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".jpe"), QStringLiteral(".jfif")}};
    return kind;
}

const PlotExport::Kind &PlotExport::pdf() {
    static const Kind kind{QStringLiteral("PDF"), QStringLiteral("PDF (*.pdf)"), {QStringLiteral(".pdf")}};
    return kind;
}

PlotExport::Written PlotExport::writeJpeg(const PlotComposition &view, const Plot &plot, OutputState &state,
                                          const QString &path, const std::function<void()> &step) {
    const QSizeF size = outputSize(view.stage);
    Written result;
    QImage out;
    {
        const QSize pixels(int(unsigned(size.width())), int(unsigned(size.height())));
        OutputRaster::ShrinkAsFinished shrunk(pixels);
        const Picture rendered = PlotRender::forExport(view, plot, state, step);
        if (!rendered.isNull())
            out = shrunk.take(rendered.image());
    }
    result.ok = !out.isNull() && writeJpegFile(out, path, result.reason);
    return result;
}

PlotExport::Written PlotExport::writePdf(const PlotComposition &view, const Plot &plot, OutputState &state,
                                         const QString &path, const std::function<void()> &step) {
    const QSizeF size = outputSize(view.stage);
    Written result;
    Picture rendered = PlotRender::forExport(view, plot, state, step);
    WholeFile file(path);
    QPdfWriter pdf(&file);
    pdf.setTitle(QStringLiteral("Picture"));
    pdf.setCreator(QString());
    pdf.setResolution(72); // one unit a point
    pdf.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    QPainter g;
    result.ok = !rendered.isNull() && file.open() && g.begin(&pdf);
    if (result.ok) {
        g.drawImage(QRectF(QPointF(0, 0), size), rendered.image());
        rendered = Picture();
        result.ok = g.end() && file.commit();
    }
    if (!result.ok)
        result.reason = file.reason();
    return result;
}
