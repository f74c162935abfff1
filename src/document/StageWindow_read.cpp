// The stage window's part in reading a document: completing a stored item, and putting the
// title of a document that has not been converted yet on the stage as a text note.
#include "stage/StageWindow.h"

#include "app/App.h"
#include "app/Globals.h"
#include "catalogue/ViewDictionary.h"
#include "platform/ImageKit.h"
#include "platform/TextSize.h"
#include "stage/EditPictures.h"

#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

void StageWindow::loadsaved(const QString &name, const Picture &pic, std::int32_t x, std::int32_t y,
                            const InstrumentPtr &item) {
    if (!item)
        return;
    const QString key = labelKey(name);
    Picture shown = pic;
    // Read into a stage that shows a floor while new items are scaled to it: the item is
    // scaled like a newly placed one, unless it was scaled when it was saved.
    if (plot.hasFloor && G.scale_to_stage && !G.dont_scale && !item->scaled && !item->stair && !item->note &&
        !item->riser && !pic.isNull()) {
        item->scaled = true;
        item->oldpic = pic;
        shown = EditPictures::scaledToStage(pic);
    }
    item->p = shown;
    if (App *app = App::instance(); app && app->the_dic)
        app->the_dic->set(key, shown);
    item->width = shown.width();
    item->height = shown.height();
    item->left = x;
    item->top = y;
    item->nom = name;
    item->p.setTransparent(1);
}

// The title is typeset at its own size (up to the text area's 535-pixel width, wrapping
// beyond it) so that no line or descender is cut, then trimmed of its white margin.
void StageWindow::WriteName() {
    constexpr int kTitleWidth = 535;
    TextArea1->setPlainText(plot.nameOnStage);
    QTextDocument doc;
    doc.setDocumentMargin(0);
    QFont font = TextArea1->currentFont();
    font.setPixelSize(TextSize::stagePixels(TextArea1->fontPointSize())); // as a text block of that size
    doc.setDefaultFont(font);
    doc.setPlainText(plot.nameOnStage);
    doc.setTextWidth(kTitleWidth);
    const int w = std::max(1, std::min(kTitleWidth, int(std::ceil(doc.idealWidth())) + 2));
    const int h = std::max(1, int(std::ceil(doc.size().height())) + 2);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter g(&image);
        g.translate(1, 1);
        doc.drawContents(&g, QRectF(0, 0, w, h));
    }
    auto note = std::make_shared<instrument>();
    note->left = 12;
    note->top = Canvas1->height() - G.band_height - 24;
    note->note = true;
    note->message = plot.nameOnStage;
    note->nom = plot.nameOnStage.left(12) + QStringLiteral("...");
    note->fontname = TextArea1->fontFamily();
    note->notesize = toInt32(TextArea1->fontPointSize());
    note->notebold = TextArea1->fontWeight() >= QFont::Bold;
    note->lined = 1;
    note->notecolor = TextArea1->textColor();
    ImageKit kit(image);
    kit.trim(QColor(255, 255, 255), 0);
    note->p = kit.CopyPicture();
    note->p.setTransparent(1);
    note->width = note->p.width();
    note->height = note->p.height();
    G.stage_items.push_back(note);
    Canvas1->update();
    if (App *app = App::instance(); app && app->FileName.isEmpty()) {
        QString title = plot.nameOnStage;
        while (!title.isEmpty() && title.front().isSpace())
            title.remove(0, 1);
        setPlotTitle(title);
    }
}
