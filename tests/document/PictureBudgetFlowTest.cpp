// Paste and Import keep the plot within its pixel budget, so that a plot they let grow opens
// again once saved; within the budget they add the picture as before.
#include "DocumentFixture.h"
#include "document/PlotState.h"

#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "library/LibraryMenus.h"
#include "platform/PictureBlob.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>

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
        const std::size_t before = Plot::current().items.size();
        QGuiApplication::clipboard()->setImage(c.image);
        choose("EditPaste");
        EXPECT_EQ(Plot::current().items.size(), before + (c.pasted ? 1 : 0)) << c.pasted;
        EXPECT_EQ(PlotState::changed(), c.pasted);
        if (c.pasted) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
        } else {
            EXPECT_EQ(dialogs.shown,
                      QStringList{"The picture on the clipboard is too large to add to this plot: its "
                                  "pictures would take more than 67,108,864 pixels."});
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
    EXPECT_EQ(dialogs.shown,
              QStringList{"The picture \u201CBackline.png\u201D is too large to add to this plot: its "
                          "pictures would take more than 67,108,864 pixels."});
    EXPECT_EQ(app->imports.size(), imports);
    EXPECT_EQ(Plot::current().items.size(), 1u);
}

namespace {
// A picture that leaves at most `room` pixels of the plot's budget (less by under a row): 8192 wide, one bit
// a pixel, out of the way of every click.
InstrumentPtr fillBudgetBut(qint64 room) {
    QImage img(8192, int((PictureBlob::kPlotPixelBudget - room + 8191) / 8192), QImage::Format_Mono);
    img.fill(1);
    auto it = std::make_shared<StageItem>();
    it->p = Picture(img, 0);
    it->left = -20000;
    it->top = -20000;
    it->width = img.width();
    it->height = img.height();
    it->label = QStringLiteral("Backdrop");
    Plot::current().items.push_back(it);
    return it;
}

template <class T> T *sheet() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

const QString kFloorTooLarge = QStringLiteral(
    "The stage floor is too large to add to this plot: its pictures would take more than 67,108,864 pixels.");
} // namespace

// A floor made with Stage > Create or Stage > Import takes the place of the floor in use within
// the plot's budget; beyond it the floor is refused, with the reason, and nothing changes.
TEST_F(DocumentFlow, AFloorBeyondThePixelBudgetIsRefused) {
    const QString plan = dir.filePath(QStringLiteral("Room.png"));
    {
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(qRgb(120, 150, 190));
        ASSERT_TRUE(img.save(plan, "PNG"));
    }
    struct Case {
        const char *name;
        bool create;              // Stage > Create, else Stage > Import
        const char *size, *depth; // the width typed, and the depth for Create
        bool fits;
    };
    const Case cases[] = {
        {"created, small", true, "20", "8", true},
        {"created, beyond", true, "99", "99", false},
        {"imported, small", false, "10", "", true},
        {"imported, beyond", false, "30", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Plot::current().items.clear();
        w->plot.floor = Picture();
        w->plot.hasFloor = false;
        fillBudgetBut(200'000);
        PlotState::markSaved();
        ScriptedDialogs dialogs;
        if (c.create) {
            choose("StageCreate");
            ASSERT_NE(sheet<StageAlignSheet>(), nullptr);
            sheet<StageAlignSheet>()->acceptButton->click();
            QApplication::processEvents();
            StageSizeSheet *size = sheet<StageSizeSheet>();
            ASSERT_NE(size, nullptr);
            size->widthField->setText(QString::fromLatin1(c.size));
            size->depthField->setText(QString::fromLatin1(c.depth));
            size->acceptButton->click();
        } else {
            choose("StageImport");
            ASSERT_NE(sheet<StageImportSheet>(), nullptr);
            sheet<StageImportSheet>()->widthField->setText(QString::fromLatin1(c.size));
            sheet<StageImportSheet>()->acceptButton->click();
            QApplication::processEvents();
            ASSERT_NE(sheet<StageAlignSheet>(), nullptr);
            dialogs.openFiles = {plan};
            sheet<StageAlignSheet>()->acceptButton->click();
        }
        QApplication::processEvents();
        if (c.fits) {
            EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'|').toStdString();
            EXPECT_FALSE(w->plot.floor.isNull());
            EXPECT_TRUE(PlotState::changed());
            ASSERT_NE(sheet<StageSaveSheet>(), nullptr);
            sheet<StageSaveSheet>()->rejectButton->click(); // Don't Save
        } else {
            EXPECT_EQ(dialogs.shown, QStringList{kFloorTooLarge});
            EXPECT_TRUE(w->plot.floor.isNull());
            EXPECT_FALSE(w->plot.hasFloor);
            EXPECT_FALSE(PlotState::changed());
            EXPECT_EQ(sheet<StageSaveSheet>(), nullptr);
            if (StageSizeSheet *size = sheet<StageSizeSheet>())
                size->rejectButton->click(); // the sheet stayed open for a smaller stage
        }
        QApplication::processEvents();
    }
}

// A floor from the library in place of the plot's own: refused when the plot could not hold it.
TEST_F(DocumentFlow, ALibraryFloorBeyondThePixelBudgetIsRefused) {
    ScriptedDialogs dialogs;
    choose("StageCreate");
    sheet<StageAlignSheet>()->acceptButton->click();
    QApplication::processEvents();
    ASSERT_NE(sheet<StageSizeSheet>(), nullptr);
    sheet<StageSizeSheet>()->widthField->setText(QStringLiteral("20"));
    sheet<StageSizeSheet>()->depthField->setText(QStringLiteral("12"));
    sheet<StageSizeSheet>()->acceptButton->click();
    QApplication::processEvents();
    ASSERT_NE(sheet<StageSaveSheet>(), nullptr);
    sheet<StageSaveSheet>()->nameField->setText(QStringLiteral("Hall"));
    sheet<StageSaveSheet>()->acceptButton->click();
    QApplication::processEvents();
    const qint64 hall = qint64(w->plot.floor.width()) * w->plot.floor.height();
    ASSERT_GT(hall, 0);

    for (const bool fits : {false, true}) {
        SCOPED_TRACE(fits ? "fits" : "beyond");
        if (!w->plot.floor.isNull()) {
            dialogs.answers = {0}; // Remove
            choose("StageRemove");
        }
        Plot::current().items.clear();
        fillBudgetBut(fits ? hall + 10'000 : hall - 1000);
        PlotState::markSaved();
        dialogs.shown.clear();
        MenuItem *get = LibraryMenus::menu(LibraryMenus::Entry::StageGet);
        ASSERT_NE(get, nullptr);
        ASSERT_EQ(get->Count(), 1);
        CommandDispatch::choose(get->Item(0));
        QApplication::processEvents();
        if (fits) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            ASSERT_NE(sheet<StageAlignSheet>(), nullptr);
            sheet<StageAlignSheet>()->acceptButton->click();
            QApplication::processEvents();
            EXPECT_FALSE(w->plot.floor.isNull());
        } else {
            EXPECT_EQ(dialogs.shown,
                      QStringList{"The stage floor \u201CHall\u201D is too large to add to this plot: "
                                  "its pictures would take more than 67,108,864 pixels."});
            EXPECT_EQ(sheet<StageAlignSheet>(), nullptr);
            EXPECT_TRUE(w->plot.floor.isNull());
            EXPECT_FALSE(PlotState::changed());
        }
    }
}

// Dragging an item's grip makes its picture larger only within the plot's budget.
TEST_F(DocumentFlow, AResizeBeyondThePixelBudgetIsRefused) {
    struct Case {
        const char *name;
        int dragTo; // the new width; the height follows in proportion (ten times it)
        bool fits;
    };
    const Case cases[] = {{"within", 40, true}, {"beyond", 300, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Plot::current().items.clear();
        fillBudgetBut(500'000);
        const InstrumentPtr bass = place(QColor(0, 0, 150), 20, 200, QStringLiteral("Bass"));
        // Mirrored, so that a resize scales the picture it shows: no catalogue view is needed.
        bass->reversed = true;
        bass->selected = true;
        PlotState::markSaved();
        ScriptedDialogs dialogs;
        choose("EditResize");
        auto mouse = [this](QEvent::Type type, QPoint p) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::LeftButton;
            QMouseEvent e(type, QPointF(p), w->stageCanvas->mapToGlobal(QPointF(p)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
            QApplication::sendEvent(w->stageCanvas, &e);
        };
        const QPoint to(bass->left + c.dragTo, bass->top + 150);
        mouse(QEvent::MouseButtonPress, QPoint(bass->left + 17, bass->top + 197));
        mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to);
        QApplication::processEvents();
        if (c.fits) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            EXPECT_EQ(QSize(bass->width, bass->height), QSize(40, 400));
            EXPECT_TRUE(PlotState::changed());
        } else {
            EXPECT_EQ(dialogs.shown,
                      QStringList{"The item cannot be made this large: the plot\u2019s pictures would "
                                  "take more than 67,108,864 pixels."});
            EXPECT_EQ(QSize(bass->width, bass->height), QSize(20, 200));
            EXPECT_EQ(bass->p.image().size(), QSize(20, 200));
            EXPECT_FALSE(PlotState::changed());
        }
    }
}

// Items that show one picture share its pixels as opened and as drawn: a plot of forty copies of
// a photograph holds it once, not forty times (nor its cut-out white). An item edited on its own gets pixels
// of its own, and the others keep theirs.
TEST_F(DocumentFlow, ItemsThatShareAPictureShareItsPixelsAsOpenedAndDrawn) {
    QImage photo(70, 80, QImage::Format_RGB32);
    photo.fill(Qt::white);
    {
        QPainter g(&photo);
        g.fillRect(5, 5, 60, 70, QColor(30, 60, 90));
        g.fillRect(5, 5, 10, 10, Qt::red); // not the same mirrored
    }
    const Picture shared(photo, 0);
    Plot plot;
    plot.converted = true;
    for (int i = 0; i < 40; ++i) {
        StageItem item;
        item.left = 10 + (i % 8) * 80;
        item.top = 10 + (i / 8) * 90;
        item.label = QStringLiteral("Photo.%1").arg(i);
        item.p = shared;
        plot.items.push_back(std::make_shared<StageItem>(item));
    }
    ScriptedDialogs dialogs;
    StageWindow *sw = saveAndOpen(plot, dir.filePath(QStringLiteral("photos.bnx")), dialogs);
    ASSERT_NE(sw, nullptr);
    ASSERT_EQ(Plot::current().items.size(), 40u);
    sw->stageCanvas->repaint();
    const auto &items = Plot::current().items;
    const Picture &first = items.front()->p;
    ASSERT_EQ(first.Transparent(), 1) << "the stage cuts the white out";
    for (const InstrumentPtr &item : items) {
        EXPECT_EQ(item->p.image().constBits(), first.image().constBits()) << item->label.toStdString();
        EXPECT_EQ(item->p.drawable().constBits(), first.drawable().constBits()) << item->label.toStdString();
    }

    // Item 3, selected as a user does (Shift and a click on its ink), then reversed.
    const InstrumentPtr item = items[3];
    QTest::mouseClick(sw->stageCanvas, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(item->left + 30, item->top + 30));
    QApplication::processEvents();
    ASSERT_TRUE(item->selected);
    choose("EditReverse");
    sw->stageCanvas->repaint();
    EXPECT_NE(item->p.drawable().constBits(), items[4]->p.drawable().constBits());
    EXPECT_EQ(items[2]->p.drawable().constBits(), items[4]->p.drawable().constBits());
    EXPECT_EQ(items[4]->p.drawable().pixel(0, 0), 0u) << "the others still cut the white out";
}
