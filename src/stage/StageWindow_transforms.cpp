// Picture transforms of the stage window: the one left-right mirror of the program, the
// upside-down flip, and trimming the white margin off rotated items' pictures.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "platform/ImageKit.h"

namespace {
// The kit works on its own copy, so the caller's picture is never touched. The result
// carries no transparency of its own: callers that draw white as see-through mark it.
template <typename Op> Picture transformed(const Picture &pic, Op op) {
    if (pic.isNull())
        return Picture();
    ImageKit image(pic);
    op(image);
    return image.CopyPicture();
}
} // namespace

Picture StageWindow::Reverse_it(const Picture &pic) {
    return transformed(pic, [](ImageKit &image) { image.flop(); });
}

Picture StageWindow::flip_it(const Picture &pic) {
    return transformed(pic, [](ImageKit &image) { image.flip(); });
}

void StageWindow::Trim_inst() {
    for (const InstrumentPtr &item : Plot::current().items) {
        if (!item || !item->rotated || item->cut)
            continue;
        if (!item->p.isNull()) {
            ImageKit image(item->p);
            image.trim(QColor(255, 255, 255), 0.0);
            item->p = image.CopyPicture();
        }
        item->cut = true;
    }
}
