#include "plot/TitleNote.h"

#include "plot/Plot.h"
#include "plot/StageItem.h"
#include "plot/TextStyle.h"

// The title is a text block at its own size, wrapped within the text area's 535 pixels, laid
// out by the one layout every text block has, so print and export draw the same lines.
InstrumentPtr addTitleNote(Plot &plot, const QString &name, const QString &family, double pointSize,
                           bool bold, const QColor &color, int top) {
    constexpr int kTitleWidth = 535;
    const TextStyle style = TextStyle::of(family, pointSize, bold, color, 1);
    auto note = std::make_shared<StageItem>();
    note->left = 12;
    note->top = top;
    note->note = true;
    note->message = name;
    note->label = name.left(12) + QStringLiteral("...");
    note->fontname = family;
    note->notesize = toInt32(pointSize);
    note->notebold = bold;
    note->lined = 1;
    note->notecolor = color;
    note->p = TextBlockLayout(name, style, kTitleWidth).picture();
    note->width = note->p.width();
    note->height = note->p.height();
    plot.items.push_back(note);
    return note;
}
