// Edit > Rotate and the rotate dialog: the hand-over, the live preview on the stage, OK
// keeping the turned picture with its angle, and Cancel putting the very picture back.
#include "RiserFixture.h"
#include "document/PlotState.h"

#include "dialogs/RotateDialog.h"
#include "document/model/DocumentFile.h"

#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {
// 100 x 50, no white border, red in its top-left corner so the turn shows.
Picture marked() {
    QImage img(100, 50, QImage::Format_RGB32);
    img.fill(QColor(40, 40, 40));
    img.setPixel(0, 0, qRgb(220, 0, 0));
    return Picture(img);
}
} // namespace

class RotateTest : public RiserFixture {
  protected:
    void TearDown() override {
        // A dialog left open is cancelled, which puts the item's own picture back.
        if (RotateDialog *w = RotateDialog::existing())
            w->rejectButton->click();
        settle();
        EXPECT_EQ(RotateDialog::existing(), nullptr);
        RiserFixture::TearDown();
    }
    InstrumentPtr addItem(const QString &nom, bool selected, bool truss = false) {
        return StageSession::placeItem(marked(), QRect(200, 150, 100, 50), nom, selected, truss);
    }
    RotateDialog &rotateFirstSelected() {
        EXPECT_TRUE(CommandDispatch::run(QStringLiteral("EditRotate")));
        RotateDialog *w = RotateDialog::existing();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(RotateTest, TrussIsRefusedAndTheNextSelectedItemIsHandedOver) {
    addItem("TrussH", true, true);
    addItem("Amp", false);
    const InstrumentPtr keys = addItem("Keys", true);
    keys->toresize = true;
    RotateDialog &w = rotateFirstSelected();
    EXPECT_EQ(dialogs.shown,
              QStringList{QStringLiteral("Can't rotate a truss. Use Side to Side or Front to Back")});
    EXPECT_EQ(stage->rotation.item, keys);
    EXPECT_EQ(w.item(), keys);
    EXPECT_FALSE(keys->selected);
    EXPECT_FALSE(keys->toresize);
    EXPECT_TRUE(stage->rotation.open);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Rotate"));
    EXPECT_EQ(w.angleSlider->value(), 0);
}

// The dialog opens beside the item, clear of the circle the item sweeps while it turns.
TEST_F(RotateTest, DialogOpensBesideTheItemClearOfItsTurn) {
    stage->show();
    const InstrumentPtr item = addItem("Amp", true);
    RotateDialog &w = rotateFirstSelected();
    const QPoint centre = stage->stageCanvas->mapToGlobal(QPoint(item->left + 50, item->top + 25));
    const int r = 56; // half the 100 x 50 item's diagonal
    const QRect sweep(centre - QPoint(r, r), QSize(2 * r, 2 * r));
    EXPECT_FALSE(QRect(w.pos(), w.size()).intersects(sweep)) << w.pos().x() << "," << w.pos().y();
}

// Below, else above, right or left of the area; where nothing fits, on the screen covering as
// little of the area as it can.
TEST(RotatePlacement, BesideWhereTheScreenAllows) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize size(400, 82);
    struct Case {
        QRect keepClear;
        const char *where;
    };
    for (const Case &c : {Case{{500, 300, 100, 100}, "below"}, Case{{500, 900, 100, 100}, "above"},
                          Case{{100, 50, 200, 950}, "right"}, Case{{800, 50, 200, 950}, "left"},
                          Case{{0, 0, 1280, 1024}, "anywhere on the screen"}}) {
        SCOPED_TRACE(c.where);
        const QPoint at = RotateDialog::placeBeside(c.keepClear, size, screen);
        const QRect dialog(at, size);
        EXPECT_TRUE(screen.contains(dialog));
        if (c.keepClear != screen) {
            EXPECT_FALSE(dialog.intersects(c.keepClear));
        }
        if (QLatin1String(c.where) == QLatin1String("below")) {
            EXPECT_GT(dialog.top(), c.keepClear.bottom());
        }
        if (QLatin1String(c.where) == QLatin1String("above")) {
            EXPECT_LT(dialog.bottom(), c.keepClear.top());
        }
        if (QLatin1String(c.where) == QLatin1String("right")) {
            EXPECT_GT(dialog.left(), c.keepClear.right());
        }
        if (QLatin1String(c.where) == QLatin1String("left")) {
            EXPECT_LT(dialog.right(), c.keepClear.left());
        }
    }
}

TEST_F(RotateTest, NothingSelectedOpensNothing) {
    addItem("Amp", false);
    EXPECT_FALSE(CommandDispatch::run(QStringLiteral("EditRotate")));
    EXPECT_EQ(RotateDialog::existing(), nullptr);
}

TEST_F(RotateTest, PreviewStandsInTheItemsPlaceAndOkKeepsIt) {
    const InstrumentPtr item = addItem("Amp", true);
    RotateDialog &w = rotateFirstSelected();
    w.onOkClicked(); // before the slider moves: nothing
    EXPECT_EQ(RotateDialog::existing(), &w);
    EXPECT_FALSE(item->rotated);

    const qint64 key = item->p.image().cacheKey();
    w.angleSlider->setValue(90);
    // Hidden on the stage, but still holding its own picture for a save in the meantime.
    EXPECT_FALSE(item->seen);
    EXPECT_EQ(item->p.image().cacheKey(), key);
    EXPECT_TRUE(stage->rotation.previewing);
    EXPECT_EQ(stage->rotation.preview.image().size(), QSize(50, 100));
    EXPECT_EQ(stage->rotation.preview.Transparent(), 1);
    EXPECT_EQ(stage->rotation.left, 200);
    EXPECT_EQ(stage->rotation.top, 150);
    // The stage paints the preview at the item's corner.
    const QImage shown = stage->stageCanvas->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(220, 200)), QColor(40, 40, 40));
    EXPECT_NE(QColor(shown.pixel(280, 160)), QColor(40, 40, 40)); // the item's old extent is empty

    w.onOkClicked();
    settle();
    EXPECT_EQ(RotateDialog::existing(), nullptr);
    EXPECT_FALSE(stage->rotation.open);
    EXPECT_TRUE(stage->rotation.preview.isNull());
    EXPECT_EQ(item->p.image().size(), QSize(50, 100));
    EXPECT_TRUE(item->seen);
    EXPECT_EQ(item->width, 50);
    EXPECT_EQ(item->height, 100);
    EXPECT_EQ(item->left, 200);
    EXPECT_EQ(item->top, 150);
    EXPECT_TRUE(item->rotated);
    EXPECT_EQ(item->r_angle, 270);
    EXPECT_TRUE(PlotState::changed()) << "the turned picture and its angle are saved";
}

TEST_F(RotateTest, AnglesAddUpWithoutWrapping) {
    struct Case {
        std::vector<int> slider;
        int r_angle;
    };
    const Case cases[] = {
        {{30, -30}, 720}, // 330, then 390 more
        {{180}, 180},
        {{-180}, 540},
        {{0}, 360}, // moved and brought back: turned by 360
    };
    for (const Case &c : cases) {
        Plot::current().items.clear();
        const InstrumentPtr item = addItem("Amp", true);
        int n = 0;
        for (int v : c.slider) {
            item->selected = true;
            RotateDialog &w = rotateFirstSelected();
            if (v == 0)
                w.angleSlider->setValue(5);
            w.angleSlider->setValue(v);
            w.onOkClicked();
            settle();
            ++n;
        }
        EXPECT_EQ(item->r_angle, c.r_angle) << n;
        EXPECT_TRUE(item->rotated);
    }
}

namespace {
// The dialog gone and the 100 x 50 item exactly as before it: its very picture, unturned,
// shown, and no preview left on the stage.
void expectUnturned(const StageItem &item, qint64 pictureKey) {
    StageWindow &stage = StageWindow::instance(Document::open());
    EXPECT_EQ(RotateDialog::existing(), nullptr);
    EXPECT_EQ(item.p.image().cacheKey(), pictureKey);
    EXPECT_TRUE(item.seen);
    EXPECT_EQ(item.width, 100);
    EXPECT_EQ(item.height, 50);
    EXPECT_FALSE(item.rotated);
    EXPECT_EQ(item.r_angle, 0);
    EXPECT_FALSE(stage.rotation.previewing);
    EXPECT_TRUE(stage.rotation.preview.isNull());
    EXPECT_FALSE(stage.rotation.open);
}
} // namespace

TEST_F(RotateTest, CancelPutsTheVeryPictureBack) {
    const InstrumentPtr item = addItem("Amp", true);
    const qint64 key = item->p.image().cacheKey();
    RotateDialog &w = rotateFirstSelected();
    w.angleSlider->setValue(45);
    EXPECT_FALSE(item->seen);
    QTest::keyClick(&w, Qt::Key_Escape);
    settle();
    expectUnturned(*item, key);

    // A later use with OK pressed before the slider moves does nothing.
    item->selected = true;
    RotateDialog &again = rotateFirstSelected();
    again.onOkClicked();
    EXPECT_EQ(RotateDialog::existing(), &again);
    EXPECT_EQ(item->p.image().cacheKey(), key);
}

// The window manager's close button (or Alt+F4) is the dialog's only other way out: it is
// Cancel, so no turned picture is left drawn over the item and nothing is kept or recorded.
TEST_F(RotateTest, ClosedByTheWindowManagerIsCancel) {
    const InstrumentPtr item = addItem("Amp", true);
    const qint64 key = item->p.image().cacheKey();
    const bool undoBefore = EditHistory::current().canUndo();
    PlotState::markSaved();
    RotateDialog &w = rotateFirstSelected();
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    w.angleSlider->setValue(60);
    ASSERT_FALSE(stage->rotation.preview.isNull());
    EXPECT_TRUE(w.close());
    QApplication::processEvents();
    settle();
    expectUnturned(*item, key); // no stray preview over the item either
    EXPECT_EQ(EditHistory::current().canUndo(), undoBefore);
    EXPECT_FALSE(PlotState::changed());
}

TEST_F(RotateTest, ItemWithoutPictureLeavesTheStageFree) {
    const InstrumentPtr item = addItem("Ghost", true);
    item->p = Picture();
    RotateDialog &w = rotateFirstSelected();
    EXPECT_FALSE(stage->rotation.open);
    w.angleSlider->setValue(30);
    EXPECT_TRUE(stage->rotation.preview.isNull());
    w.onOkClicked();
    EXPECT_EQ(RotateDialog::existing(), &w);
    w.onCancelClicked();
    settle();
    EXPECT_EQ(RotateDialog::existing(), nullptr);
    EXPECT_FALSE(item->rotated);
}

TEST_F(RotateTest, RotateAgainWhileOpenKeepsTurningTheFirstItem) {
    const InstrumentPtr first = addItem("Amp", true);
    RotateDialog &w = rotateFirstSelected();
    const InstrumentPtr second = addItem("Keys", true);
    EXPECT_TRUE(CommandDispatch::run(QStringLiteral("EditRotate")));
    EXPECT_EQ(RotateDialog::existing(), &w);
    EXPECT_FALSE(second->selected);
    w.angleSlider->setValue(90);
    EXPECT_FALSE(first->seen);
    EXPECT_TRUE(second->seen);
}

// A save while the preview shows keeps the item's own picture; the turn is not the plot's
// until OK.
TEST_F(RotateTest, SaveWhilePreviewingKeepsTheItemsPicture) {
    const InstrumentPtr item = addItem("Amp", true);
    RotateDialog &w = rotateFirstSelected();
    w.angleSlider->setValue(90);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plot.bnx"));
    dialogs.saveFiles = {file};
    CommandDispatch::enableMenuItems();
    MenuBar::instance().byName(QStringLiteral("FileSaveAs"))->action()->trigger();
    QApplication::processEvents();
    const Doc::OpenedDocument doc = Doc::openDocument(file);
    ASSERT_EQ(doc.read.plot.items.size(), 1u);
    EXPECT_FALSE(doc.read.itemPictureLost[0]);
    EXPECT_EQ(doc.read.plot.items[0]->p.image().size(), QSize(100, 50));
    EXPECT_EQ(doc.read.plot.items[0]->p.image().pixel(0, 0), qRgb(220, 0, 0));
    // The preview goes on until OK, which turns the item as before.
    EXPECT_EQ(RotateDialog::existing(), &w);
    w.onOkClicked();
    settle();
    EXPECT_EQ(item->p.image().size(), QSize(50, 100));
}
