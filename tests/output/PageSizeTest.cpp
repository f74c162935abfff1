#include "output/PageSize.h"

#include <gtest/gtest.h>

namespace {
struct Case {
    int w, h;
    double xs, ys;
    PageSize::Rule rule;
    QSize want;
};
} // namespace

TEST(PageSize, ExportAndPrintSizes) {
    using R = PageSize::Rule;
    const Case cases[] = {
        // Export at ten times: wide stages 720 units wide, square and tall ones 576.
        {720, 576, 10, 10, R::Export, {7200, 5760}},
        {900, 576, 10, 10, R::Export, {7200, 4608}},
        {700, 700, 10, 10, R::Export, {5760, 5760}},
        {576, 720, 10, 10, R::Export, {5760, 7200}},
        {600, 800, 10, 10, R::Export, {5400, 7200}},
        {720, 648, 10, 10, R::Export, {7200, 6480}},
        // Print in points (scale 1): wide means flatter than 720:576.
        {900, 576, 1, 1, R::Print, {720, 460}},
        {900, 720, 1, 1, R::Print, {720, 576}},
        {720, 648, 1, 1, R::Print, {576, 518}},
        {720, 800, 1, 1, R::Print, {576, 640}},
        {720, 1000, 1, 1, R::Print, {518, 720}},
        // Each direction keeps its own scale.
        {900, 576, 4.0, 8.0, R::Print, {2880, 3686}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PageSize::of(c.w, c.h, c.xs, c.ys, c.rule), c.want)
            << c.w << "x" << c.h << (c.rule == R::Export ? " export" : " print");
}

TEST(PageSize, EmptyWindowGivesNoPage) {
    EXPECT_FALSE(PageSize::of(0, 576, 10, 10, PageSize::Rule::Export).isValid());
}
