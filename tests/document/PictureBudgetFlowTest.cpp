// Paste and Import keep the plot within its pixel budget, so that a plot they let grow opens
// again once saved; within the budget they add the picture as before.
#include "DocumentFixture.h"
#include "document/PlotState.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
// 36 million pixels: one such picture fits in a plot, two do not. One bit a pixel keeps the
// test's memory small; the budget counts pixels, whatever their depth.
QImage large(int fill = 1) {
    QImage img(6000, 6000, QImage::Format_Mono);
    img.fill(fill);
    return img;
}
} // namespace

TEST_F(DocumentFlow, PasteBeyondThePixelBudgetIsRefused) {
    place(QColor(0, 0, 200), 30, 30, QStringLiteral("Small"))->selected = true;
    const InstrumentPtr big = place(Qt::black, 1, 1, QStringLiteral("Big"));
    big->p = Picture(large(), 0);
    choose("EditCopy");

    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(Qt::red);
    struct Case {
        QImage image;
        bool pasted;
    };
    for (const Case &c : {Case{large(0), false}, Case{small, true}}) {
        ScriptedDialogs dialogs;
        PlotState::markSaved();
        const std::size_t before = G.stage_items.size();
        QGuiApplication::clipboard()->setImage(c.image);
        choose("EditPaste");
        EXPECT_EQ(G.stage_items.size(), before + (c.pasted ? 1 : 0)) << c.pasted;
        EXPECT_EQ(PlotState::changed(), c.pasted);
        if (c.pasted) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
        } else {
            EXPECT_EQ(dialogs.shown, QStringList{"The picture on the clipboard is too large to add to this plot: its "
                                                 "pictures would take more than 64 million pixels."});
        }
    }
}

TEST_F(DocumentFlow, ImportBeyondThePixelBudgetIsRefused) {
    const QString file = dir.filePath(QStringLiteral("Backline.png"));
    // 25 million pixels, within what a picture file may hold, beside 49 million in the plot.
    QImage grey(5000, 5000, QImage::Format_Grayscale8);
    grey.fill(128);
    ASSERT_TRUE(grey.save(file, "PNG"));
    QImage big(7000, 7000, QImage::Format_Mono);
    big.fill(1);
    place(Qt::black, 1, 1, QStringLiteral("Big"))->p = Picture(big, 0);
    ScriptedDialogs dialogs;
    dialogs.openFiles = {file};
    const std::size_t imports = app->imports.size();
    choose("FileImport");
    EXPECT_EQ(dialogs.shown, QStringList{"The picture \u201CBackline.png\u201D is too large to add to this plot: its "
                                         "pictures would take more than 64 million pixels."});
    EXPECT_EQ(app->imports.size(), imports);
    EXPECT_EQ(G.stage_items.size(), 1u);
}
