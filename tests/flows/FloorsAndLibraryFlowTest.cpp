// Floors, the curtain's dressing and the library's pictures as a user lays them through the
// menus: pictures kept in the library placed within the plot's pixel budget, a library floor
// keeping its unit, the size shown in Preferences, stairs and legs put back where they were after
// a resize and a reopen, and a floor taken off the plot.
#include "FloorFlowFixture.h"
#include "app/Document.h"
#include "app/PrefsStore.h"

#include "common/StageSession.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "document/PlotState.h"
#include "library/LibraryMenus.h"
#include "library/LibraryStreams.h"
#include "platform/PictureBlob.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

class FloorsAndLibraryFlow : public FloorFlowFixture {
  protected:
    // Preferences > Show Stage Size, ticked for the plot in use.
    void showSize() {
        preferences([](PrefsWindow &p) {
            if (!p.CheckBoxShow->isChecked())
                p.CheckBoxShow->click();
        });
        ASSERT_TRUE(Plot::current().sizeLabelShown);
    }

    // More > Preferences; `change` sets the window's controls as the user does, then Save.
    void preferences(const std::function<void(PrefsWindow &)> &change) {
        ASSERT_TRUE(choose("MorePreferences"));
        PrefsWindow *prefs = shown<PrefsWindow>();
        ASSERT_NE(prefs, nullptr);
        change(*prefs);
        prefs->acceptButton->click();
        settle();
    }

    static void chooseEntry(LibraryMenus::Entry kind, const QString &caption) {
        MenuItem *m = LibraryMenus::menu(kind);
        ASSERT_NE(m, nullptr);
        for (int i = 0; i < m->Count(); ++i)
            if (m->Item(i)->shownText() == caption) {
                CommandDispatch::choose(m->Item(i));
                settle();
                return;
            }
        FAIL() << "no entry " << caption.toStdString();
    }

    // Saved as `name` and opened again, then resized by `widen`: the plot's last item, a stair,
    // stands `offset` from the floor's front-left corner after each.
    void stairStaysOnTheFloor(const QString &name, QPoint offset, int widen) {
        const QString file = path(name);
        saveAs(dialogs, file);
        newPlot();
        open(dialogs, file);
        ASSERT_FALSE(Plot::current().items.empty());
        const InstrumentPtr reopened = Plot::current().items.back();
        ASSERT_TRUE(reopened->stair);
        EXPECT_EQ(QPoint(reopened->left, reopened->top) - floorFrontLeft(), offset) << "after a reopen";
        stage().resize(stage().width() + widen, stage().height());
        settle();
        EXPECT_EQ(QPoint(reopened->left, reopened->top) - floorFrontLeft(), offset)
            << "resized after the reopen";
    }

    // The floor as the backdrop shows it: its front line's left end (a 3-pixel black line across
    // the floor's foot), found in the backdrop's pixels.
    static QPoint floorFrontLeft() {
        const QImage backdrop = stage().stageCanvas->Backdrop().image();
        const auto dark = [&](int x, int y) { return qGray(backdrop.pixel(x, y)) < 60; };
        const int mid = backdrop.width() / 2;
        int bottom = -1;
        for (int y = 0; y < backdrop.height(); ++y)
            if (dark(mid, y))
                bottom = y;
        if (bottom < 0)
            return {-1, -1};
        int left = 0;
        while (left < backdrop.width() && !dark(left, bottom - 1))
            ++left;
        return {left, bottom};
    }
};

// Four large pictures kept in the library, placed one after another: the one that would take the
// plot beyond its pixel budget is refused at the click, and the plot saved opens again.
TEST_F(FloorsAndLibraryFlow, LibraryPicturesPlacedKeepThePlotWithinItsBudget) {
    // A little over a quarter of the budget each: three fit, the fourth does not.
    const int side = 4100;
    ASSERT_GT(4LL * side * side, PictureBlob::kPlotPixelBudget);
    stop();
    freshStore();
    QStringList names{QString()};
    StreamList streams;
    for (int n = 1; n <= 4; ++n) {
        QImage img(side, side, QImage::Format_RGB32);
        img.fill(QColor(40 * n, 60, 90));
        const QString name = QStringLiteral("Backline%1").arg(n);
        names << name;
        streams.push_back({name, LibraryStreams::pictureEntry(PictureBlob::encode(Picture(img, 0)))});
    }
    streams.push_back({QStringLiteral("importfile"), LibraryStreams::listBytes(true, names)});
    ASSERT_TRUE(PrefsWrites::writeConcur(true));
    ASSERT_TRUE(PrefsStore::writeAll(streams, {}, true));
    PrefsStore::resetForTesting();
    start({});
    ASSERT_EQ(LibraryMenus::captions(LibraryMenus::Entry::Import).size(), 4);

    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        dialogs.shown.clear();
        chooseEntry(LibraryMenus::Entry::Import, QStringLiteral("Backline%1").arg(n));
        clickStage(QPoint(100, 100));
        if (n < 4) {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            EXPECT_EQ(Plot::current().items.size(), std::size_t(n));
        } else {
            EXPECT_EQ(dialogs.shown,
                      QStringList{
                          "The picture \u201CBackline4\u201D is too large to add to this plot: its pictures "
                          "would take more than 67,108,864 pixels."});
            EXPECT_EQ(Plot::current().items.size(), 3u);
            EXPECT_FALSE(Document::open().pending.placing) << "the refused picture is no longer armed";
        }
    }
    const QString file = path(QStringLiteral("Backline.bnx"));
    dialogs.shown.clear();
    saveAs(dialogs, file);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_FALSE(PlotState::changed());
    newPlot();
    open(dialogs, file);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Plot::current().items.size(), 3u);
}

// A floor made in feet and kept in the library is got back in feet after a switch to metres, and
// the stage-size label says its size at once, without waiting for a resize.
TEST_F(FloorsAndLibraryFlow, ALibraryFloorKeepsItsUnitAndItsLabelShowsAtOnce) {
    showSize();
    createFloor("20", "12", QStringLiteral("Club"));
    EXPECT_EQ(stage().sizeLabelControl->text(), QStringLiteral("Stage area: 20' X 12'"));
    newPlot();
    showSize();
    createFloor("40", "30", QStringLiteral("Hall"));
    EXPECT_EQ(stage().sizeLabelControl->text(), QStringLiteral("Stage area: 40' X 30'"));
    newPlot();
    preferences([](PrefsWindow &p) { p.buttonMetric->click(); });
    ASSERT_TRUE(PrefsStore::prefs().metric);

    showSize();
    for (const char *name : {"Club", "Hall"}) {
        SCOPED_TRACE(name);
        chooseEntry(LibraryMenus::Entry::StageGet, QString::fromLatin1(name));
        StageAlignSheet *align = shown<StageAlignSheet>();
        ASSERT_NE(align, nullptr);
        align->acceptButton->click();
        settle();
        const QString want = QString::fromLatin1(name) == QLatin1String("Club")
                                 ? QStringLiteral("Stage area: 20' X 12'")
                                 : QStringLiteral("Stage area: 40' X 30'");
        EXPECT_EQ(stage().sizeLabelControl->text(), want) << "the floor's own unit, shown at once";
    }
}

// "Show as" takes whole numbers, as the plot keeps them: a point or a comma typed is not taken,
// and the user is told so where the field is, so the label, Preferences opened again and the plot
// saved and opened again all show the same size. An empty or zero size is refused with a message
// and the window stays open.
TEST_F(FloorsAndLibraryFlow, ShowAsTakesWholeNumbersAndRefusesEmptyOrZero) {
    ASSERT_TRUE(choose("MorePreferences"));
    PrefsWindow *p = shown<PrefsWindow>();
    ASSERT_NE(p, nullptr);
    if (!p->CheckBoxShow->isChecked())
        p->CheckBoxShow->click();
    p->CheckBoxAs->click();
    ASSERT_TRUE(p->CheckBoxAs->isChecked());
    struct Case {
        const char *width, *depth; // as typed
        const char *kept1, *kept2; // what the fields take
        const char *label;         // nullptr: refused
        bool told;                 // a key was refused with a word under its field
    } const cases[] = {
        {"", "", "", "", nullptr, false},
        {"0", "12", "0", "12", nullptr, false},
        {"20", "0,0", "20", "00", nullptr, true},
        {"12,5", "8.25", "125", "825", "Stage area: 125' X 825'", true},
        {"24", "16", "24", "16", "Stage area: 24' X 16'", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.depth);
        if (!shown<PrefsWindow>()) {
            ASSERT_TRUE(choose("MorePreferences"));
            p = shown<PrefsWindow>();
            ASSERT_NE(p, nullptr);
        }
        for (QLineEdit *f : {p->showAsWidthField, p->showAsDepthField}) {
            ASSERT_TRUE(f->isEnabled());
            ASSERT_FALSE(f->isReadOnly());
            f->clear();
        }
        QToolTip::hideText();
        QTest::keyClicks(p->showAsWidthField, QString::fromLatin1(c.width));
        QTest::keyClicks(p->showAsDepthField, QString::fromLatin1(c.depth));
        EXPECT_EQ(QToolTip::text() == QStringLiteral("Whole numbers only, of up to 3 digits."), c.told)
            << QToolTip::text().toStdString();
        EXPECT_EQ(p->showAsWidthField->text(), QString::fromLatin1(c.kept1));
        EXPECT_EQ(p->showAsDepthField->text(), QString::fromLatin1(c.kept2));
        dialogs.shown.clear();
        const QString before = stage().sizeLabelControl->text();
        p->acceptButton->click();
        settle();
        if (!c.label) {
            EXPECT_EQ(dialogs.shown,
                      QStringList{"Please enter a stage width and depth greater than 0 to show."});
            EXPECT_TRUE(p->isVisible());
            EXPECT_EQ(stage().sizeLabelControl->text(), before);
            continue;
        }
        EXPECT_TRUE(dialogs.shown.isEmpty());
        EXPECT_EQ(stage().sizeLabelControl->text(), QString::fromLatin1(c.label));
        // What the label shows is what is kept.
        preferences([&c](PrefsWindow &again) {
            EXPECT_EQ(again.showAsWidthField->text(), QString::fromLatin1(c.kept1));
            EXPECT_EQ(again.showAsDepthField->text(), QString::fromLatin1(c.kept2));
        });
        const QString file = path(QStringLiteral("shown.bnx"));
        QFile::remove(file);
        saveAs(dialogs, file);
        newPlot();
        open(dialogs, file);
        EXPECT_EQ(stage().sizeLabelControl->text(), QString::fromLatin1(c.label)) << "the plot opened again";
    }
}

// A plot whose floor switched "Scale New Instruments to Stage" on for itself, and a Save in
// Preferences for something else: the stored preference is what it was. The depth field of
// "Show as" takes typing for that plot's floor, too.
TEST_F(FloorsAndLibraryFlow, PreferencesSaveKeepsTheStoredScalingAfterAPlotWithAFloor) {
    ASSERT_TRUE(PrefsWrites::writeSts(false));
    createFloor("30", "20", QStringLiteral("Hall"));
    const QString file = path(QStringLiteral("Hall.bnx"));
    preferences([](PrefsWindow &p) {
        if (!p.CheckBoxShow->isChecked())
            p.CheckBoxShow->click();
    });
    saveAs(dialogs, file);
    newPlot();
    open(dialogs, file);
    ASSERT_TRUE(PrefsStore::prefs().scaleToStage) << "this plot's items are scaled to its floor";
    const std::optional<QByteArray> stored = PrefsStore::read(QStringLiteral("sts"));

    preferences([](PrefsWindow &p) {
        EXPECT_TRUE(p.CheckBox_sts->isChecked());
        p.buttonRed->click();
        if (!p.CheckBoxAs->isChecked())
            p.CheckBoxAs->click();
        p.showAsDepthField->clear();
        QTest::keyClicks(p.showAsDepthField, QStringLiteral("18"));
        EXPECT_EQ(p.showAsDepthField->text(), QStringLiteral("18")) << "the depth field takes typing";
    });
    EXPECT_EQ(PrefsStore::read(QStringLiteral("sts")), stored);
    EXPECT_EQ(stage().sizeLabelControl->text(), QStringLiteral("Stage area: 30' X 18'"));
    newPlot();
    EXPECT_FALSE(PrefsStore::prefs().scaleToStage) << "the next plot starts with the stored preference";
}

// Stairs set on the front edge of a floor with the curtain, wings and legs on it stay on that
// edge when the window is resized and when the plot is opened again.
TEST_F(FloorsAndLibraryFlow, StairsStayOnTheFloorsEdgeAfterAResizeAndAReopen) {
    StageWindow &w = stage();
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    createFloor("30", "20");
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_TRUE(choose("CurtainWings"));
    ASSERT_TRUE(choose("LegsThree"));
    const QPoint front = floorFrontLeft();
    ASSERT_GE(front.x(), 0);
    ASSERT_TRUE(choose("StairsOutside"));
    const int h = Document::open().pending.pick_pic.height(), wd = Document::open().pending.pick_pic.width();
    clickStage(QPoint(front.x() + 100 + wd / 2, front.y() + 1 + h / 2));
    ASSERT_FALSE(Plot::current().items.empty());
    const InstrumentPtr stair = Plot::current().items.back();
    ASSERT_TRUE(stair->stair);
    const QPoint offset = QPoint(stair->left, stair->top) - front;

    w.resize(w.width() + 180, w.height());
    settle();
    ASSERT_NE(floorFrontLeft(), front) << "the floor moved";
    EXPECT_EQ(QPoint(stair->left, stair->top) - floorFrontLeft(), offset) << "after a resize";

    stairStaysOnTheFloor(QStringLiteral("Stairs.bnx"), offset, -120);
}

// Stairs nudged by a key on a floor, then the curtain let down over it, the stage tall enough
// for both: the stairs go with the floor from where the nudge left them, and stand there again
// once the plot is opened again and resized, as they would have without the reopen.
TEST_F(FloorsAndLibraryFlow, NudgedStairsGoWithTheFloorUnderTheCurtain) {
    StageWindow &w = stage();
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    createFloor("20", "10");
    const QPoint front = floorFrontLeft();
    ASSERT_GE(front.x(), 0);
    ASSERT_TRUE(choose("StairsOutside"));
    const int h = Document::open().pending.pick_pic.height(), wd = Document::open().pending.pick_pic.width();
    clickStage(QPoint(front.x() + 60 + wd / 2, front.y() + 1 + h / 2));
    ASSERT_FALSE(Plot::current().items.empty());
    const InstrumentPtr stair = Plot::current().items.back();
    ASSERT_TRUE(stair->stair);
    const QPoint placed(stair->left, stair->top);
    ASSERT_TRUE(choose("EditSelectAll"));
    for (const int key : {Qt::Key_Right, Qt::Key_Down}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier);
        QApplication::sendEvent(w.stageCanvas, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ShiftModifier);
        QApplication::sendEvent(w.stageCanvas, &release);
        settle();
    }
    ASSERT_NE(QPoint(stair->left, stair->top), placed) << "not nudged";
    ASSERT_TRUE(choose("EditDeSelectAll"));
    const QPoint offset = QPoint(stair->left, stair->top) - front;

    const QSize size = w.size();
    ASSERT_TRUE(choose("CurtainBackdrop"));
    settle();
    ASSERT_EQ(w.size(), size) << "the stage grew for the curtain";
    ASSERT_NE(floorFrontLeft(), front) << "the floor stayed where it was";
    EXPECT_EQ(QPoint(stair->left, stair->top) - floorFrontLeft(), offset) << "the curtain let down";

    stairStaysOnTheFloor(QStringLiteral("StairsNudged.bnx"), offset, 180);
}

// Legs 5 with the curtain lowered by its depth handle: saved and opened again, the legs strip is
// the same, row for row.
TEST_F(FloorsAndLibraryFlow, LegsComeBackWhereTheyWereAfterSaveAndReopen) {
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_TRUE(choose("CurtainWings"));
    ASSERT_TRUE(choose("Legsfour"));
    ASSERT_TRUE(choose("CurtainAdjust"));
    StageWindow &w = stage();
    const auto mouse = [](QWidget *target, QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, {});
        QApplication::sendEvent(target, &e);
    };
    mouse(w.curtainDepthHandle, QEvent::MouseButtonPress, {5, 5});
    mouse(w.curtainDepthHandle, QEvent::MouseMove, {5, 45});
    mouse(w.curtainDepthHandle, QEvent::MouseButtonRelease, {5, 45});
    settle();
    ASSERT_TRUE(choose("CurtainAdjust"));
    ASSERT_EQ(w.curtainDepthHandle->y(), 40);
    const QImage legs = w.plot.rightLegs.image();
    ASSERT_FALSE(legs.isNull());

    const QString file = path(QStringLiteral("Legs.bnx"));
    saveAs(dialogs, file);
    newPlot();
    open(dialogs, file);
    EXPECT_EQ(stage().curtainDepthHandle->y(), 40);
    EXPECT_EQ(stage().plot.legCount, 5);
    EXPECT_EQ(stage().plot.rightLegs.image().size(), legs.size());
    EXPECT_TRUE(stage().plot.rightLegs.image() == legs) << "the leg rows sit where they were";
}

// Stage > Remove from Plot with the curtain on the floor says that the curtain goes too, gives
// the window back its usual smallest size (a deep floor got from the library held it taller), and
// Undo brings it all back.
TEST_F(FloorsAndLibraryFlow, RemovingTheFloorSaysWhatGoesAndUndoBringsItBack) {
    createFloor("30", "24", QStringLiteral("Deep"));
    newPlot();
    StageWindow &w = stage();
    const QSize usual = w.minimumSize();
    chooseEntry(LibraryMenus::Entry::StageGet, QStringLiteral("Deep"));
    StageAlignSheet *align = shown<StageAlignSheet>();
    ASSERT_NE(align, nullptr);
    align->acceptButton->click();
    settle();
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_TRUE(w.plot.hasCurtain);
    ASSERT_GT(w.minimumHeight(), usual.height()) << "the deep floor holds the window";
    dialogs.shown.clear();
    dialogs.details.clear();
    dialogs.answers = {0}; // Remove
    ASSERT_TRUE(choose("StageRemove"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.details.value(0).contains(QStringLiteral("curtain")))
        << dialogs.details.value(0).toStdString();
    EXPECT_TRUE(w.plot.floor.isNull());
    EXPECT_FALSE(w.plot.hasCurtain);
    EXPECT_EQ(w.minimumSize(), usual) << "the window may be made small again";

    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_FALSE(w.plot.floor.isNull());
    EXPECT_TRUE(w.plot.hasCurtain);
}

namespace {
// The one picture a PDF export holds, decoded: its stream read through its filter.
QImage pictureInPdf(const QByteArray &pdf) {
    const qsizetype at = pdf.indexOf("/Subtype /Image");
    if (at < 0)
        return {};
    const qsizetype dictStart = pdf.lastIndexOf("<<", at);
    const qsizetype streamAt = pdf.indexOf("stream", at);
    if (dictStart < 0 || streamAt < 0)
        return {};
    const QString dict = QString::fromLatin1(pdf.mid(dictStart, streamAt - dictStart));
    const auto number = [&](const char *key) {
        const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)").arg(QLatin1String(key)));
        return re.match(dict).captured(1).toInt();
    };
    const int w = number("Width"), h = number("Height");
    qsizetype start = streamAt + 6;
    while (start < pdf.size() && (pdf[start] == '\r' || pdf[start] == '\n'))
        ++start;
    const QByteArray bytes = pdf.mid(start, pdf.indexOf("endstream", start) - start);
    if (dict.contains(QLatin1String("/DCTDecode")))
        return QImage::fromData(bytes, "JPG").convertToFormat(QImage::Format_RGB32);
    QByteArray raw = dict.contains(QLatin1String("/FlateDecode"))
                         ? qUncompress(QByteArray("\xFF\xFF\xFF\x7F", 4) + bytes)
                         : bytes;
    if (w <= 0 || h <= 0 || raw.size() < qsizetype(w) * h * 3)
        return {};
    return QImage(reinterpret_cast<const uchar *>(raw.constData()), w, h, w * 3, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

int sum(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c);
}
} // namespace

// An upright piano on a dark green floor: around its edge, where its picture was drawn blended
// with white, the stage and the PDF show no pixel lighter than both the floor and the piano's
// own outline beside it.
TEST_F(FloorsAndLibraryFlow, AnItemsEdgeOnADarkFloorShowsNoLightFringe) {
    const QRgb floorColour = qRgb(20, 70, 30);
    const QString plan = path(QStringLiteral("Lawn.png"));
    {
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(floorColour);
        ASSERT_TRUE(img.save(plan, "PNG"));
    }
    importFloorFrom(plan, QStringLiteral("30"));
    StageWindow &w = stage();
    ASSERT_FALSE(w.plot.floor.isNull());
    placeUpright(QPoint(w.stageCanvas->width() / 2, w.plot.floorTop + w.plot.floor.height() / 2));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    const StageItem &piano = *Plot::current().items.back();
    const QImage art = piano.p.image();

    // The picture's edge: each pixel beside its white ground, with the darkest pixel beside it.
    struct Edge {
        QPoint at;
        QRgb ink;
    };
    std::vector<Edge> edge;
    const auto white = [&](int x, int y) { return (art.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
    for (int y = 1; y + 1 < art.height(); ++y)
        for (int x = 1; x + 1 < art.width(); ++x) {
            if (white(x, y))
                continue;
            bool beside = false;
            QRgb ink = art.pixel(x, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    beside = beside || white(x + dx, y + dy);
                    if (!white(x + dx, y + dy) && sum(art.pixel(x + dx, y + dy)) < sum(ink))
                        ink = art.pixel(x + dx, y + dy);
                }
            // Light pixels only: those a fringe is made of.
            if (beside && sum(art.pixel(x, y)) > sum(floorColour) + 150)
                edge.push_back({QPoint(x, y), ink});
        }
    ASSERT_GT(edge.size(), 20u) << "the piano's picture has a soft edge to check";

    const auto fringe = [&](const QImage &shown, double scale, int tolerance) {
        int light = 0;
        for (const Edge &e : edge) {
            const QPoint p(int((piano.left + e.at.x() + 0.5) * scale),
                           int((piano.top + e.at.y() + 0.5) * scale));
            // Lighter than the floor and the outline beside it, and as light as the edge drawn
            // over white: the floor does not show through it.
            const int seen = shown.valid(p) ? sum(shown.pixel(p)) : 0;
            if (seen > std::max(sum(floorColour), sum(e.ink)) + tolerance &&
                seen >= sum(art.pixel(e.at)) - tolerance)
                ++light;
        }
        return light;
    };
    const QImage screen = StageSession::canvasOnScreen(w);
    EXPECT_EQ(fringe(screen, 1.0, 12), 0) << "on the stage";

    const QString pdf = path(QStringLiteral("Lawn.pdf"));
    dialogs.saveFiles = {pdf};
    ASSERT_TRUE(choose("ExportAsPDF"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage exported = pictureInPdf(file.readAll());
    ASSERT_FALSE(exported.isNull());
    const double scale = double(exported.width()) / w.stageCanvas->width();
    ASSERT_GT(scale, 1.5) << "the PDF holds the plot finer than the stage";
    // The PDF holds the plot resampled: a pixel of the stage spreads over its neighbours a little.
    EXPECT_EQ(fringe(exported, scale, 80), 0) << "in the PDF";
}

// "Scale New Instruments to Stage" ticked or unticked and then cancelled, by Cancel or by the
// window's close box: the choice is in force at once and stays so for the run, the store keeps
// what it held, and the window opened again shows the choice in force, which its Save stores.
TEST_F(FloorsAndLibraryFlow, ACancelledScalingChoiceStaysInForceAndIsStoredByTheNextSave) {
    struct Case {
        bool stored;
        bool byCloseBox;
    } const cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.stored ? "stored on" : "stored off") +
                     (c.byCloseBox ? ", close box" : ", Cancel"));
        preferences([&c](PrefsWindow &p) {
            if (p.CheckBox_sts->isChecked() != c.stored)
                p.CheckBox_sts->click();
        });
        ASSERT_EQ(PrefsStore::read(QStringLiteral("sts")), QByteArray(1, char(c.stored)));

        ASSERT_TRUE(choose("MorePreferences"));
        PrefsWindow *p = shown<PrefsWindow>();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->CheckBox_sts->isChecked(), c.stored);
        p->CheckBox_sts->click();
        if (c.byCloseBox)
            p->close();
        else
            p->rejectButton->click();
        settle();
        EXPECT_EQ(PrefsStore::prefs().scaleToStage, !c.stored) << "the choice is in force for the run";
        EXPECT_EQ(PrefsStore::read(QStringLiteral("sts")), QByteArray(1, char(c.stored)))
            << "a Cancel stores nothing";

        preferences([&c](PrefsWindow &again) {
            EXPECT_EQ(again.CheckBox_sts->isChecked(), !c.stored) << "the window shows the choice in force";
        });
        EXPECT_EQ(PrefsStore::read(QStringLiteral("sts")), QByteArray(1, char(!c.stored)))
            << "Save stores what the window showed";
    }
}

// A size to show as set in Preferences, then a floor made: the label shows the floor's own size,
// and so does the plot saved and opened again (the label, and with it every output, which draws
// the label as the stage shows it).
TEST_F(FloorsAndLibraryFlow, AFloorPlotOpensAgainWithTheFloorsOwnSize) {
    preferences([](PrefsWindow &p) {
        if (!p.CheckBoxShow->isChecked())
            p.CheckBoxShow->click();
        if (!p.CheckBoxAs->isChecked())
            p.CheckBoxAs->click();
        p.showAsWidthField->setText(QStringLiteral("32"));
        p.showAsDepthField->setText(QStringLiteral("20"));
    });
    ASSERT_EQ(stage().sizeLabelControl->text(), QStringLiteral("Stage area: 32' X 20'"));
    createFloor("20", "12");
    const QString floorSize = QStringLiteral("Stage area: 20' X 12'");
    EXPECT_EQ(stage().sizeLabelControl->text(), floorSize);
    QString file = path(QStringLiteral("Club-0.bnx"));
    saveAs(dialogs, file);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        newPlot();
        open(dialogs, file);
        ASSERT_TRUE(QTest::qWaitFor([] { return stage().timers.sizeLabel->Mode() == 0; }, 5000));
        settle();
        EXPECT_EQ(stage().sizeLabelControl->text(), floorSize);
        EXPECT_TRUE(stage().sizeLabelControl->isVisible());
        EXPECT_FALSE(PlotState::changed());
        file = path(QStringLiteral("Club-%1.bnx").arg(round));
        saveAs(dialogs, file);
    }
}

// With a floor in use, Preferences shows the two "Show as" fields alike: empty and greyed while
// the size is not shown (no lone depth beside an empty width), both the floor's size once Show
// Stage Size is ticked.
TEST_F(FloorsAndLibraryFlow, ShowAsFieldsOpenAlikeWithAFloorInUse) {
    createFloor("32", "20");
    preferences([](PrefsWindow &p) {
        if (p.CheckBoxShow->isChecked())
            p.CheckBoxShow->click();
    });
    ASSERT_FALSE(Plot::current().sizeLabelShown);
    ASSERT_TRUE(choose("MorePreferences"));
    PrefsWindow *p = shown<PrefsWindow>();
    ASSERT_NE(p, nullptr);
    for (QLineEdit *f : {p->showAsWidthField, p->showAsDepthField}) {
        SCOPED_TRACE(f->objectName().toStdString());
        EXPECT_FALSE(f->isEnabled());
        EXPECT_EQ(f->text(), QString());
    }
    p->CheckBoxShow->click();
    EXPECT_TRUE(p->CheckBoxAs->isChecked());
    EXPECT_EQ(p->showAsWidthField->text(), QStringLiteral("32"));
    EXPECT_EQ(p->showAsDepthField->text(), QStringLiteral("20"));
    EXPECT_TRUE(p->showAsWidthField->isEnabled());
    EXPECT_TRUE(p->showAsDepthField->isEnabled());
    p->rejectButton->click(); // Cancel
    settle();
}

// Curtain > Adjust is offered while the curtain hangs, and taking the curtain down ends it.
TEST_F(FloorsAndLibraryFlow, CurtainAdjustIsOfferedOnlyWithACurtain) {
    EXPECT_FALSE(enabled("CurtainAdjust")) << "no curtain to adjust";
    ASSERT_TRUE(choose("CurtainBackdrop"));
    EXPECT_TRUE(enabled("CurtainAdjust"));
    ASSERT_TRUE(choose("CurtainAdjust"));
    ASSERT_TRUE(stage().curtainDepthHandle->isVisible());
    ASSERT_TRUE(choose("CurtainBackdrop")); // taken down
    EXPECT_FALSE(stage().curtainDepthHandle->isVisible());
    EXPECT_FALSE(menuItem("CurtainAdjust")->action()->isChecked());
    EXPECT_FALSE(enabled("CurtainAdjust"));
}

// Stairs set on the stage before it has a floor stay where they were when a floor comes, and
// from then on keep their place on that floor: as the curtain is let down over it, after a
// reopen and a resize.
TEST_F(FloorsAndLibraryFlow, StairsSetBeforeTheFloorStayWhereTheyWere) {
    StageWindow &w = stage();
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ASSERT_TRUE(choose("StairsRecessed"));
    const int h = Document::open().pending.pick_pic.height(), wd = Document::open().pending.pick_pic.width();
    clickStage(QPoint(21 * 18 + wd / 2, 6 * 18 + h / 2));
    ASSERT_FALSE(Plot::current().items.empty());
    const InstrumentPtr stair = Plot::current().items.back();
    ASSERT_TRUE(stair->stair);
    const QPoint at(stair->left, stair->top);

    createFloor("30", "20");
    EXPECT_EQ(QPoint(stair->left, stair->top), at) << "the floor laid";
    const QPoint offset = at - floorFrontLeft();
    // The curtain composed above the floor moves the floor down, and the stairs with it.
    ASSERT_TRUE(choose("CurtainBackdrop"));
    settle();
    EXPECT_EQ(QPoint(stair->left, stair->top) - floorFrontLeft(), offset) << "the curtain let down";

    stairStaysOnTheFloor(QStringLiteral("StairsFirst.bnx"), offset, 180);
}

// A floor plot saved without its size shown, opened again and its size then shown: the label
// says the floor's own size, as it does on the plot the floor was made in, not the stage's. Such
// a plot keeps no size of its floor: its picture gives it in whole units, the fraction dropped.
TEST_F(FloorsAndLibraryFlow, AReopenedFloorIsLabelledWithItsOwnSize) {
    const struct Case {
        const char *what;
        bool metric;
        bool curtain;
        const char *width, *depth;
        const char *label;
        const char *reopened; // when not the label
    } cases[] = {
        {"feet", false, false, "30", "20", "Stage area: 30' X 20'", nullptr},
        {"feet, curtain down", false, true, "30", "20", "Stage area: 30' X 20'", nullptr},
        {"half feet, shown in whole feet", false, false, "24.5", "12", "Stage area: 25' X 12'",
         "Stage area: 24' X 12'"},
        {"metres", true, false, "9", "6", "Stage area: 9m. X 6m.", nullptr},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        preferences([&c](PrefsWindow &p) {
            (c.metric ? p.buttonMetric : p.buttonUS)->click();
            if (p.CheckBoxShow->isChecked())
                p.CheckBoxShow->click();
        });
        newPlot();
        createFloor(c.width, c.depth);
        if (c.curtain) {
            ASSERT_TRUE(choose("CurtainBackdrop"));
        }
        showSize();
        EXPECT_EQ(stage().sizeLabelControl->text(), QString::fromLatin1(c.label))
            << "the plot it was made in";
        preferences([](PrefsWindow &p) {
            if (p.CheckBoxShow->isChecked())
                p.CheckBoxShow->click();
        });
        const QString file = path(QStringLiteral("Labelled-%1.bnx").arg(n++));
        saveAs(dialogs, file);
        newPlot();
        open(dialogs, file);
        showSize();
        EXPECT_EQ(stage().sizeLabelControl->text(), QString::fromLatin1(c.reopened ? c.reopened : c.label))
            << "opened again";
    }
}

// The stage's size shown (not "Show as"), then a floor made or imported: the label gives the
// floor's size, and the plot saved and opened again gives the same, past the label's own timer
// that measures the stage after a read. The plot keeps no size of its floor here: it is read off
// the floor's picture, whole units with the fraction dropped, as the import gives its depth.
TEST_F(FloorsAndLibraryFlow, AFloorsSizeShownOpensAgainAsItShowed) {
    const QString plan = path(QStringLiteral("Plan.png"));
    {
        QImage img(360, 240, QImage::Format_RGB32); // 2 deep for 3 wide
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(img.rect().adjusted(4, 4, -5, -5));
        p.end();
        ASSERT_TRUE(img.save(plan, "PNG"));
    }
    const struct Case {
        const char *what;
        const char *width, *depth; // a floor made at this size, or imported this wide
        const char *label;
    } cases[] = {
        {"made taller than wide", "12", "18", "Stage area: 12' X 18'"},
        {"made wider than deep", "30", "8", "Stage area: 30' X 8'"},
        {"imported, a third of a foot deeper than whole", "32", nullptr, "Stage area: 32' X 21'"},
        {"imported, two thirds of a foot deeper than whole", "22", nullptr, "Stage area: 22' X 14'"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        newPlot();
        showSize();
        if (c.depth)
            createFloor(c.width, c.depth);
        else
            importFloorFrom(plan, QString::fromLatin1(c.width));
        ASSERT_FALSE(Plot::current().showAs);
        EXPECT_EQ(stage().sizeLabelControl->text(), QString::fromLatin1(c.label))
            << "the plot it was made in";
        const QString file = path(QStringLiteral("Shown-%1.bnx").arg(n++));
        saveAs(dialogs, file);
        newPlot();
        open(dialogs, file);
        ASSERT_TRUE(QTest::qWaitFor([] { return stage().timers.sizeLabel->Mode() == 0; }, 5000));
        settle();
        EXPECT_EQ(stage().sizeLabelControl->text(), QString::fromLatin1(c.label)) << "opened again";
        EXPECT_TRUE(stage().sizeLabelControl->isVisible());
    }
}
