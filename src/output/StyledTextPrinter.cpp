#include "output/StyledTextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

StyledTextPrinter::StyledTextPrinter(const QTextDocument &source, int width)
    : doc_(source.clone()), width_(std::max(1, width)) {
    doc_->setDocumentMargin(0);
    layout();
}

StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::setWidth(int width) {
    width = std::max(1, width);
    if (width == width_)
        return;
    const int resumeAt = atEnd() ? doc_->characterCount() : lines_[next_].start;
    width_ = width;
    layout();
    next_ = lines_.size();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].start >= resumeAt) {
            next_ = i;
            break;
        }
    }
}

// Every line of the document at the present width, top to bottom, in document coordinates.
void StyledTextPrinter::layout() {
    doc_->setTextWidth(width_);
    doc_->documentLayout(); // forces the layout
    lines_.clear();
    QAbstractTextDocumentLayout *docLayout = doc_->documentLayout();
    // Blank lines at the very end hold nothing to draw: they need no room (a list whose last
    // line ends with a return fits where the same list without it does).
    QTextBlock last = doc_->lastBlock();
    while (last.isValid() && last != doc_->begin() && last.text().trimmed().isEmpty())
        last = last.previous();
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
        if (last.isValid() && block.blockNumber() > last.blockNumber())
            break;
        const QRectF blockRect = docLayout->blockBoundingRect(block);
        const QTextLayout *tl = block.layout();
        if (!tl)
            continue;
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            const double top = blockRect.top() + line.y();
            lines_.push_back({top, top + line.height(), block.position() + line.textStart()});
        }
    }
    // An empty document has one empty line: nothing to draw.
    if (doc_->isEmpty())
        lines_.clear();
}

void StyledTextPrinter::DrawBlock(QPainter &g, int x, int y, int height) {
    if (atEnd() || height <= 0)
        return;
    const double top = lines_[next_].top;
    std::size_t end = next_;
    while (end < lines_.size() && lines_[end].bottom - top <= height)
        ++end;
    if (end == next_)
        return; // not even one line fits
    const double bottom = lines_[end - 1].bottom;
    g.save();
    g.translate(x, y - top);
    const QRectF clip(0, top, width_, bottom - top);
    doc_->drawContents(&g, clip);
    g.restore();
    next_ = end;
}
