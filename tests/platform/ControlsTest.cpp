// The widget kit: controls are placed by window coordinates whatever holds them, and their
// actions run inside the dispatcher.
#include "platform/Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(Controls, PlacedByWindowCoordinatesAtAnyDepth) {
    QWidget window;
    // The inner box is also given in window coordinates: asked for at (30, 50) inside a parent at
    // (10, 20), it lies at (20, 30) within that parent.
    auto *outer = Controls::make<QGroupBox>(&window, "outer", 10, 20, 200, 100);
    auto *inner = Controls::make<QGroupBox>(outer, "inner", 30, 50, 100, 50);
    struct Case {
        QWidget *container;
        QRect asked;
        QRect local;
    } cases[] = {
        {&window, {5, 6, 20, 10}, {5, 6, 20, 10}},
        {outer, {15, 25, 20, 10}, {5, 5, 20, 10}},
        {inner, {35, 55, 20, 10}, {5, 5, 20, 10}},
    };
    // The local position is the asked one minus the container's place in the window, not in its
    // parent: for the inner box (35, 55) - (30, 50) = (5, 5). Mapping back to the window must
    // return the asked rectangle.
    for (const Case &c : cases) {
        auto *label = Controls::make<QLabel>(c.container, "label", c.asked);
        EXPECT_EQ(label->geometry(), c.local) << c.container->objectName().toStdString();
        EXPECT_EQ(label->objectName(), QStringLiteral("label"));
        EXPECT_EQ(QRect(label->mapTo(&window, QPoint()), label->size()), c.asked);
    }
    auto *canvas = Controls::make<CanvasControl>(inner, "stageCanvas", 40, 60, 8, 8);
    EXPECT_EQ(canvas->objectName(), QStringLiteral("stageCanvas"));
    EXPECT_EQ(canvas->mapTo(&window, QPoint()), QPoint(40, 60));
}

TEST(Controls, ButtonActionsReportWhatTheyThrow) {
    QWidget window;
    QStringList reported;
    // The reporter is shared by the whole program and this one refers to a local list, so it has
    // to be replaced before the test returns.
    Dispatch::setReporter([&](const QString &what) { reported << what; });
    int runs = 0;
    auto *ok =
        Controls::button<QPushButton>(&window, "ok", QStringLiteral("OK"), 1, 1, 40, 20, [&] { ++runs; });
    auto *bad = Controls::button<QPushButton>(&window, "bad", QStringLiteral("Bad"), 1, 30, 40, 20,
                                              [] { throw std::runtime_error("broken"); });
    ok->click();
    // The exception stops inside the click, and its what() text reaches the reporter.
    bad->click();
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(reported, QStringList{QStringLiteral("broken")});
    Dispatch::setReporter([](const QString &) {}); // no modal box for later tests
}
