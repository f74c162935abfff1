// Copy, Cut and Paste of one item. The system clipboard carries only the picture; the item's
// base label and attributes stay in the window's clipboard record, so that Paste can rebuild
// an item from whatever picture the clipboard holds then.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "document/PlotPixels.h"
#include "menus/CommandDispatch.h"
#include "platform/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool StageWindow::EditCopy_Action() {
    auto &items = Plot::current().items;
    for (std::size_t n = 0; n < items.size(); ++n) {
        const InstrumentPtr item = items[n];
        if (!item || !(item->selected || item->toresize))
            continue;
        QGuiApplication::clipboard()->setImage(item->p.image());
        clip.note1 = item->note;
        clip.note2 = item->note ? item->message : QString();
        clip.note3 = item->note ? item->notecolor : QColor(Qt::black);
        clip.note4 = item->note ? item->notesize : 0;
        clip.note5 = item->note && item->notebold;
        clip.instprops = {item->rotated, item->imported, item->ineligible,
                     item->resized, item->riser,    item->reversed};
        clip.i_angle = item->r_angle;
        clip.onclip = baseLabel(item->nom, item->note);
        CommandDispatch::requestEnable();
        return true;
    }
    return true;
}

bool StageWindow::EditCut_Action() {
    auto &items = Plot::current().items;
    for (std::size_t n = 0; n < items.size(); ++n) {
        if (!items[n] || !(items[n]->selected || items[n]->toresize))
            continue;
        EditCopy_Action();
        const InstrumentPtr item = items[n];
        items.erase(items.begin() + std::ptrdiff_t(n));
        EditHistory::current().recordRemove(item, int(n));
        Canvas1->update();
        CommandDispatch::requestEnable();
        return true;
    }
    return true;
}

bool StageWindow::EditPaste_Action() {
    const QClipboard *system = QGuiApplication::clipboard();
    const QMimeData *mime = system->mimeData();
    if (clip.onclip.isEmpty() || !mime || !mime->hasImage())
        return true;
    const QImage image = system->image();
    if (image.isNull())
        return true;
    // The pasted picture joins the plot's pictures; beyond their budget the plot could not be
    // opened again once saved.
    if (!Doc::plotPixels(plot).admit(image.cacheKey(), qint64(image.width()) * image.height())) {
        Dialogs::message(this, Doc::overBudgetMessage(QStringLiteral("The picture on the clipboard")));
        return true;
    }

    auto item = std::make_shared<instrument>();
    if (clip.note1) {
        item->note = true;
        item->message = clip.note2;
        item->notecolor = clip.note3;
        item->notesize = clip.note4;
        item->notebold = clip.note5;
    }
    item->rotated = clip.instprops.at(0);
    if (item->rotated)
        item->r_angle = clip.i_angle;
    item->imported = clip.instprops.at(1);
    item->ineligible = clip.instprops.at(2);
    item->resized = clip.instprops.at(3);
    item->riser = clip.instprops.at(4);
    item->reversed = clip.instprops.at(5);

    // A fresh opaque picture: whatever the clipboard's format, see-through parts become white.
    Picture pic(image.width(), image.height());
    {
        QPainter g(&pic.edit());
        g.drawImage(0, 0, image);
    }
    item->p = pic;
    item->width = pic.width();
    item->height = pic.height();
    item->left = toInt32(Canvas1->width() / 2.0 - item->width / 2.0);
    item->top = toInt32((Canvas1->height() - 180) / 2.0 - item->height / 2.0);
    item->nom = do_list(clip.onclip);
    // The copy is selected alone, as a placed item is: it lies where the original may lie, and
    // the arrows that move it away, and a screen reader that reads it, need it picked out.
    for (const InstrumentPtr &it : Plot::current().items)
        it->selected = false;
    item->selected = true;
    Plot::current().items.push_back(item);
    EditHistory::current().recordAdd(item);
    describeSelection();
    Canvas1->update();
    CommandDispatch::requestEnable();
    return true;
}
