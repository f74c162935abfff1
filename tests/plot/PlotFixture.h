#pragma once
// A plot of three items on a stage 900 x 576 with an empty history, and what a save would
// write of it: the whole plot as the document keeps it, to tell two plots apart.
#include "PlotOnlyView.h"
#include "common/QStringPrinter.h"
#include "document/model/PlotFixtures.h"
#include "document/model/write_streams.h"
#include "plot/EditHistory.h"
#include "plot/Plot.h"
#include "plot/StageItem.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace PlotTest {

constexpr int kBand = 153; // the free-text list's band under the stage area
const QSize kStage(900, 576);

using DocTest::item;
using DocTest::picture;

// Every stream a save writes of the plot.
inline StreamList saved(const Plot &plot) {
    return Doc::writeStreams(plot, plot.nameOnStage, kBand);
}

// The names of the streams whose bytes differ (or that only one of the two has).
inline QStringList differing(const StreamList &a, const StreamList &b) {
    QStringList out;
    for (const auto &[name, bytes] : a) {
        const auto other = std::find_if(b.begin(), b.end(), [&](const auto &s) { return s.first == name; });
        if (other == b.end() || other->second != bytes)
            out << name;
    }
    for (const auto &[name, bytes] : b)
        if (std::none_of(a.begin(), a.end(), [&](const auto &s) { return s.first == name; }))
            out << name;
    return out;
}

class PlotFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Plot::current() = Plot{};
        plot().canvasSize = kStage;
        history().clear();
        a = item(100, 100, QStringLiteral("Bass Amp"), Qt::red);
        b = item(300, 200, QStringLiteral("Snare"), Qt::green);
        c = item(500, 300, QStringLiteral("Vocal Mic"), Qt::blue);
        plot().items = {a, b, c};
    }
    void TearDown() override {
        history().clear();
        Plot::current() = Plot{};
    }
    static Plot &plot() { return Plot::current(); }
    static EditHistory &history() { return EditHistory::current(); }

    PlotOnlyView view{kStage};
    InstrumentPtr a, b, c;
};

} // namespace PlotTest
