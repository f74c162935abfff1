#include "output/PageSize.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
struct PageCase {
    int w, h;
    double xs, ys;
    QSize want;
};
} // namespace

TEST(PageSize, ExportSizes) {
    const PageCase cases[] = {
        // Export at ten times: wide stages 720 units wide, square and tall ones 576.
        {720, 576, 10, 10, {7200, 5760}},
        {900, 576, 10, 10, {7200, 4608}},
        {700, 700, 10, 10, {5760, 5760}},
        {576, 720, 10, 10, {5760, 7200}},
        {600, 800, 10, 10, {5400, 7200}},
        {720, 648, 10, 10, {7200, 6480}},
        // a tall stage past 720 units high is held to 720
        {500, 1000, 1, 1, {360, 720}},
        // Each direction keeps its own scale.
        {900, 576, 4.0, 8.0, {2880, 3686}},
    };
    for (const PageCase &c : cases)
        EXPECT_EQ(PageSize::of(c.w, c.h, c.xs, c.ys), c.want) << c.w << "x" << c.h;
}

TEST(PageSize, EmptyWindowGivesNoPage) {
    EXPECT_FALSE(PageSize::of(0, 576, 10, 10).isValid());
}

// The printed plot fills the printable area one way, keeps its proportions, and is centred the
// other way; nothing of it lies outside the area.
TEST(PageSize, PrintFitsTheAreaCentred) {
    struct Fit {
        QSizeF plot;
        QRectF area;
        QRectF want;
    };
    const Fit cases[] = {
        {{720, 576}, {0, 0, 720, 576}, {0, 0, 720, 576}},                // exactly the area
        {{720, 576}, {0, 0, 842, 595}, {49.125, 0, 743.75, 595}},        // A4 landscape: bands left and right
        {{720, 576}, {0, 0, 595, 842}, {0, 183, 595, 476}},              // A4 portrait: bands above and below
        {{900, 576}, {85, 85, 672, 425}, {88.96875, 85, 664.0625, 425}}, // 30 mm margins all round
        {{720, 1000}, {10, 20, 300, 300}, {52, 20, 216, 300}},           // tall plot, offset area
    };
    for (const Fit &c : cases) {
        const QRectF got = PageSize::fitCentred(c.plot, c.area);
        SCOPED_TRACE(::testing::Message() << c.plot.width() << "x" << c.plot.height());
        EXPECT_NEAR(got.x(), c.want.x(), 1e-6);
        EXPECT_NEAR(got.y(), c.want.y(), 1e-6);
        EXPECT_NEAR(got.width(), c.want.width(), 1e-6);
        EXPECT_NEAR(got.height(), c.want.height(), 1e-6);
        EXPECT_NEAR(got.width() / got.height(), c.plot.width() / c.plot.height(), 1e-9);
        EXPECT_TRUE(c.area.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(got));
        EXPECT_NEAR(got.center().x(), c.area.center().x(), 1e-9);
        EXPECT_NEAR(got.center().y(), c.area.center().y(), 1e-9);
        EXPECT_TRUE(std::abs(got.width() - c.area.width()) < 1e-9 ||
                    std::abs(got.height() - c.area.height()) < 1e-9);
    }
    EXPECT_TRUE(PageSize::fitCentred({720, 576}, {}).isEmpty());
    EXPECT_TRUE(PageSize::fitCentred({}, {0, 0, 100, 100}).isEmpty());
}
