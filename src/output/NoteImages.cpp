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

// A few threads for every output's text, kept for the program's life, each block of an output
// given to the next in turn. Qt's font engines keep state of what they drew last, and their
// glyph edges can come out a shade different after other text on the same thread: with the
// blocks dealt out the same way every time, the same plot comes out the same every time, as it
// did when all its text was typeset on the main thread.
constexpr int kTypesetters = 4;
QThreadPool &typesetter(int k) {
    static QThreadPool *pools = [] {
        auto *p = new QThreadPool[kTypesetters]; // never deleted: their threads live as long as the program
        for (int i = 0; i < kTypesetters; ++i) {
            p[i].setMaxThreadCount(1);
            p[i].setExpiryTimeout(-1);
        }
        return p;
    }();
    return pools[k % kTypesetters];
}
int g_dealt = 0; // blocks of this output given out so far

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
    typesetter(g_dealt++).start([task] { (*task)(); });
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

void NoteImages::clear() {
    pending().clear();
    g_dealt = 0;
}
