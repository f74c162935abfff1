#include "output/NoteImages.h"

#include <QHash>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <utility>

namespace {
using Scaled = TextBlockLayout::Scaled;

struct Started {
    std::shared_future<QRect> reach;
    NoteImages::Pending image;
    int uses = 0; // notes of this output drawn from it, not yet taken
};

// Touched on the calling thread only; the typesetting threads fill the futures.
QHash<QString, Started> &pending() {
    static QHash<QString, Started> notes;
    return notes;
}

// A few threads for every output's text, kept for the program's life. Each block of an output
// goes to the thread with the least work given so far, the largest blocks first, so that no
// small block waits behind a large one that the output waits for anyway. Qt's font engines keep
// state of what they drew last, and their glyph edges can come out a shade different after
// other text on the same thread: with the blocks dealt out the same way every time, the same
// plot comes out the same every time, as it did when all its text was typeset on the main thread.
constexpr int kTypesetters = 8;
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
// The work given to each thread for this output so far, in pixels of the blocks' images.
std::array<double, kTypesetters> g_given{};

// What a block's image costs to draw, about: the pixels it covers at the output's scale.
double costOf(const NoteImages::Note &n) {
    return double(n.box.width()) * n.xs * double(n.box.height()) * n.ys;
}

// Everything the image is drawn from, exactly.
QString keyOf(const NoteImages::Note &n) {
    const auto exact = [](double v) { return QString::number(v, 'g', 17); };
    const QStringList parts{n.text,
                            n.style.font,
                            exact(n.style.size),
                            QString::number(n.style.bold),
                            QString::number(n.style.color.rgba64()),
                            QString::number(n.style.alignment),
                            QString::number(n.box.width()),
                            QString::number(n.box.height()),
                            exact(n.xs),
                            exact(n.ys)};
    return parts.join(QChar(0x1F));
}

// A block laid out, and how much it is stretched to fill its picture's place at the output's scale.
struct Laid {
    TextBlockLayout block;
    double bx = 1, by = 1;
};

Laid layOut(const NoteImages::Note &note) {
    Laid laid{TextBlockLayout::forPicture(note.text, note.style, note.box)};
    // Stretched over the picture's place: the ink fills the picture as it does on the stage.
    const QRect ink = laid.block.ink();
    laid.bx = ink.isEmpty() ? note.xs : note.xs * note.box.width() / ink.width();
    laid.by = ink.isEmpty() ? note.ys : note.ys * note.box.height() / ink.height();
    return laid;
}

// Where block.scaled(bx, by) puts its image, found without drawing it large: the block's room
// (whole stage pixels, from its ink's corner) is where its image lies at a scale of one, and at
// any other scale its edges are those edges times the scale, the image's rounded out.
QRect reachOf(const Laid &laid) {
    const TextBlockLayout::Scaled one = laid.block.scaled(1, 1);
    if (one.image.isNull())
        return {};
    const double left = one.offset.x(), top = one.offset.y();
    const double right = left + (one.image.width() - 1), bottom = top + (one.image.height() - 1);
    return {QPoint(int(std::floor(left * laid.bx)), int(std::floor(top * laid.by))),
            QPoint(int(std::ceil(right * laid.bx)), int(std::ceil(bottom * laid.by)))};
}

// One block on its way: laid out in a first step, drawn in a second, both on the same thread.
struct Job {
    NoteImages::Note note;
    std::promise<QRect> reach;
    std::promise<TextBlockLayout::Scaled> image;
    std::optional<Laid> laid;
};
} // namespace

TextBlockLayout::Scaled NoteImages::typeset(const Note &note) {
    const Laid laid = layOut(note);
    return laid.block.scaled(laid.bx, laid.by);
}

void NoteImages::start(const std::vector<Note> &notes) {
    std::vector<std::pair<std::shared_ptr<Job>, int>> fresh;
    for (const Note &note : notes) {
        Started &p = pending()[keyOf(note)];
        if (p.uses++ > 0)
            continue;
        auto job = std::make_shared<Job>();
        job->note = note;
        p.reach = job->reach.get_future().share();
        p.image = job->image.get_future().share();
        fresh.emplace_back(job, 0);
    }
    std::stable_sort(fresh.begin(), fresh.end(), [](const auto &a, const auto &b) {
        return costOf(a.first->note) > costOf(b.first->note);
    });
    for (auto &[job, k] : fresh) {
        k = int(std::min_element(g_given.begin(), g_given.end()) - g_given.begin());
        g_given[std::size_t(k)] += costOf(job->note);
    }
    // Every block laid out first, so that the output learns where each one reaches without
    // waiting for another to be drawn; the layout stays with its thread, which alone draws it.
    for (const auto &[job, k] : fresh)
        typesetter(k).start([job = job] {
            try {
                job->laid.emplace(layOut(job->note));
                job->reach.set_value(reachOf(*job->laid));
            } catch (...) {
                job->laid.reset();
                job->reach.set_exception(std::current_exception());
                job->image.set_exception(std::current_exception());
            }
        });
    for (const auto &[job, k] : fresh)
        typesetter(k).start([job = job] {
            if (!job->laid)
                return; // its failure is told already
            try {
                job->image.set_value(job->laid->block.scaled(job->laid->bx, job->laid->by));
            } catch (...) {
                job->image.set_exception(std::current_exception());
            }
            job->laid.reset();
        });
}

NoteImages::Taken NoteImages::take(const Note &note) {
    auto &notes = pending();
    const auto found = notes.find(keyOf(note));
    if (found == notes.end()) {
        const Laid laid = layOut(note);
        std::promise<QRect> reach;
        reach.set_value(reachOf(laid));
        std::promise<Scaled> here;
        here.set_value(laid.block.scaled(laid.bx, laid.by));
        return {reach.get_future().share(), here.get_future().share()};
    }
    const Taken taken{found->reach, found->image};
    if (--found->uses <= 0)
        notes.erase(found);
    return taken;
}

void NoteImages::clear() {
    pending().clear();
    g_given.fill(0);
}
