#include "output/NoteImages.h"

#include <QHash>
#include <QThreadPool>
#include <future>
#include <memory>

namespace {
using Scaled = TextBlockLayout::Scaled;

struct Started {
    NoteImages::Pending image;
    int uses = 0; // notes of this output drawn from it, not yet taken
};

// Touched on the calling thread only; the typesetting threads fill the futures.
QHash<QString, Started> &pending() {
    static QHash<QString, Started> notes;
    return notes;
}

// One thread for every output's text, kept for the program's life. Qt's font engines keep
// state of what they drew last, and their glyph edges can come out a shade different after other
// text on the same thread: on one thread that draws nothing else, the same plot comes out the
// same every time, as it did when the text was typeset on the main thread.
QThreadPool &typesetter() {
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool; // never deleted: its thread lives as long as the program
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}

// Everything the image is drawn from, exactly.
QString keyOf(const NoteImages::Note &n) {
    const auto exact = [](double v) { return QString::number(v, 'g', 17); };
    return QStringList{n.text, n.style.font, exact(n.style.size), QString::number(n.style.bold),
                       QString::number(n.style.color.rgba64()), QString::number(n.style.alignment),
                       QString::number(n.box.width()), QString::number(n.box.height()), exact(n.xs), exact(n.ys)}
        .join(QChar(0x1F));
}
} // namespace

TextBlockLayout::Scaled NoteImages::typeset(const Note &note) {
    const TextBlockLayout block = TextBlockLayout::forPicture(note.text, note.style, note.box);
    // Stretched over the picture's place: the ink fills the picture as it does on the stage.
    const QRect ink = block.ink();
    const double bx = ink.isEmpty() ? note.xs : note.xs * note.box.width() / ink.width();
    const double by = ink.isEmpty() ? note.ys : note.ys * note.box.height() / ink.height();
    return block.scaled(bx, by);
}

void NoteImages::start(const Note &note) {
    Started &p = pending()[keyOf(note)];
    if (p.uses++ > 0)
        return;
    auto task = std::make_shared<std::packaged_task<Scaled()>>([note] { return typeset(note); });
    p.image = task->get_future().share();
    typesetter().start([task] { (*task)(); });
}

NoteImages::Pending NoteImages::take(const Note &note) {
    auto &notes = pending();
    const auto found = notes.find(keyOf(note));
    if (found == notes.end()) {
        std::promise<Scaled> here;
        here.set_value(typeset(note));
        return here.get_future().share();
    }
    const Pending image = found->image;
    if (--found->uses <= 0)
        notes.erase(found);
    return image;
}

void NoteImages::clear() { pending().clear(); }
