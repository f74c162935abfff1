// The pictures crews confuse: each kind is seen one way, and the members of a family differ by
// shape, count or size rather than by colour alone.
#include "core_families.h"
#include "core_font.h"
#include "core_registry.h"
#include "core_render.h"
#include "core_table.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <numeric>
#include <utility>

using namespace art;

namespace {

const std::vector<Item> &catalogue() {
    static const TableResult table =
        readTable(QStringLiteral(BL_TEST_DATA_DIR "/../../resources/catalogue.tsv"));
    return table.items;
}

// The stage picture of an item in one of its views ("front", "L", "LA", ...).
const Item *viewOf(const QString &label, const QString &view) {
    for (const Item &item : catalogue())
        if (item.label == label && item.view == view &&
            (item.role == QLatin1String("item") || item.role == QLatin1String("interface+item-front")))
            return &item;
    return nullptr;
}

const Item *frontOf(const QString &label) {
    return viewOf(label, QStringLiteral("front"));
}

// How much outline-dark ink lies in each cell of a coarse grid laid over the picture's
// rectangle: fills drop out, so two pictures that differ only in their colours (or only a
// little in size) give nearly the same grid.
constexpr int kGrid = 12;
std::vector<double> inkGrid(const QImage &image) {
    std::vector<double> cells(kGrid * kGrid, 0.0), area(kGrid * kGrid, 0.0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const size_t cell = size_t((y * kGrid / image.height()) * kGrid + x * kGrid / image.width());
            area[cell] += 1;
            cells[cell] += qGray(image.pixel(x, y)) < 40 ? 1 : 0;
        }
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = area[i] > 0 ? cells[i] / area[i] : 0;
    return cells;
}

bool differInSize(QSize a, QSize b) {
    auto apart = [](int u, int v) { return std::abs(u - v) >= 0.15 * std::max(u, v); };
    return apart(a.width(), b.width()) || apart(a.height(), b.height());
}

// The mean difference in ink per cell, 0 (same drawing) to 1.
double gridDifference(const std::vector<double> &a, const std::vector<double> &b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / double(a.size());
}

// The pixels from row `fromRow` down that pass `wanted`.
int pixelsWhere(const QImage &image, int fromRow, const std::function<bool(QRgb)> &wanted) {
    int n = 0;
    for (int y = std::max(0, fromRow); y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += wanted(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Whether a pixel is within `slack` of a colour in every channel.
bool nearColour(QRgb c, QColor want, int slack) {
    return std::abs(qRed(c) - want.red()) <= slack && std::abs(qGreen(c) - want.green()) <= slack &&
           std::abs(qBlue(c) - want.blue()) <= slack;
}

// Whether a pixel is orange, brown or skin-coloured: red over blue with green between them, as in
// wood, a drum's shell or a face, and unlike a red cloth, where green stays as low as blue.
bool woodOrSkin(QRgb c) {
    return qRed(c) - qBlue(c) > 30 && qGreen(c) - qBlue(c) > 15;
}

// The front view of an item drawn at 1x; a null image when the table has no such item.
QImage frontAt1x(const QString &label) {
    const Item *item = frontOf(label);
    return item ? renderItem(*item, 1.0) : QImage();
}

// The drawing of a label's front, which carries `name` as its one caption.
void expectOneCaption(const char *label, const QString &name, Drawing &d) {
    const Item *item = frontOf(QString::fromLatin1(label));
    ASSERT_NE(item, nullptr) << label;
    d = drawingFor(*item);
    ASSERT_EQ(d.captions.size(), 1u) << label;
    EXPECT_EQ(d.captions[0].text, name) << label;
}

// Each label's front carries its name, once, inside the picture.
void expectNameplates(std::initializer_list<std::pair<const char *, const char *>> named) {
    for (const auto &[label, name] : named) {
        Drawing d;
        ASSERT_NO_FATAL_FAILURE(expectOneCaption(label, QString::fromLatin1(name), d));
        EXPECT_TRUE(QRectF(QPointF(0, 0), d.size).contains(d.captions[0].at)) << label;
    }
}

// A label, and whether its picture shows the feature a test looks for.
struct Having {
    const char *label;
    bool has;
};

// Each label's front at 1x, measured: `least` or more where the label has the feature, none
// where it has not.
void expectOnlyThoseHave(std::initializer_list<Having> cases, int least,
                         const std::function<int(const QImage &)> &measure) {
    for (const Having &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label));
        ASSERT_FALSE(image.isNull()) << c.label;
        const int found = measure(image);
        if (c.has)
            EXPECT_GE(found, least) << c.label;
        else
            EXPECT_EQ(found, 0) << c.label;
    }
}

// One drawing in other (not black) fills comes out at 0; the closest honest pair in the
// families (two saxophones of one outline but different crooks) is a little over 0.04.
constexpr double kShapesApart = 0.03;

} // namespace

TEST(Viewpoint, EveryStageCategoryDeclaresOneAndTheBoxesShowTheirFace) {
    ASSERT_FALSE(catalogue().empty());
    QSet<QString> categories;
    for (const Item &item : catalogue())
        if (!item.category.isEmpty())
            categories.insert(item.category);
    for (const QString &category : categories)
        EXPECT_TRUE(viewpointOf(category).has_value()) << qPrintable(category);

    const struct {
        const char *category;
        Viewpoint viewpoint;
    } cases[] = {
        {"amplifier/cabinet", Viewpoint::AboveFrontFace},
        {"PA speaker", Viewpoint::AboveFrontFace},
        {"monitor", Viewpoint::AboveFrontFace},
        {"drum/percussion", Viewpoint::AboveFrontFace},
        {"person", Viewpoint::Above},
        {"microphone/stand", Viewpoint::Above},
        {"instrument/music stand", Viewpoint::Above},
        {"wind/brass instrument", Viewpoint::Above},
        {"keyboard/piano", Viewpoint::Above},
        {"marker badge", Viewpoint::Flat},
    };
    for (const auto &c : cases)
        EXPECT_EQ(viewpointOf(QString::fromLatin1(c.category)), c.viewpoint) << c.category;
    EXPECT_FALSE(viewpointOf(QStringLiteral("no such category")).has_value());
}

TEST(Families, MembersDifferByShapeOrSizeNotOnlyColour) {
    for (const Family &family : families()) {
        std::vector<std::pair<QString, QImage>> pictures;
        for (const QString &label : family.labels) {
            const Item *item = frontOf(label);
            ASSERT_NE(item, nullptr) << qPrintable(label) << " is not in the picture table";
            EXPECT_TRUE(hasDrawer(item->category)) << qPrintable(label);
            pictures.push_back({label, renderItem(*item, 1.0)});
        }
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                const auto &[a, imageA] = pictures[i];
                const auto &[b, imageB] = pictures[j];
                const double apart = gridDifference(inkGrid(imageA), inkGrid(imageB));
                EXPECT_TRUE(differInSize(imageA.size(), imageB.size()) || apart >= kShapesApart)
                    << qPrintable(family.name) << ": " << qPrintable(a) << " and " << qPrintable(b)
                    << " share a shape and nearly a size (" << apart << " apart)";
            }
    }
}

TEST(Families, SpeakerCountsShowOnTheFace) {
    // More speakers mean more dark cones in the face band: a 4 x 12 never reads as a 2 x 12
    // combo, and an 8 x 10 carries twice the cones of a 4 x 10.
    auto conePixels = [](const QString &label) {
        const QImage image = renderItem(*frontOf(label), 3.0);
        return pixelsWhere(image, image.height() / 3, [](QRgb p) {
            return qAbs(qRed(p) - 46) <= 3 && qAbs(qGreen(p) - 46) <= 3 && qAbs(qBlue(p) - 50) <= 3;
        });
    };
    // (the Fender and the Vox show their pairs only through their cloth: the 2 x 12 here is the bass one)
    EXPECT_GT(conePixels(QStringLiteral("Marshall412A")), conePixels(QStringLiteral("BlondeBassman")));
    // the bass combo's taller face carries a taller cone than the steel combo's
    EXPECT_GT(conePixels(QStringLiteral("BassAmp")), conePixels(QStringLiteral("Nashville")));
    EXPECT_GT(conePixels(QStringLiteral("Nashville")), 0);
}

namespace {

// The speaker cones on a cabinet's face at print scale: the connected patches of cone colour,
// each one cone (its dust cap leaves a hole but not a gap). A head's dark body shares the
// colour; its pieces are solid rectangles, where a cone's oval fills well under all of its
// bounding box, and they are left out.
std::vector<QRect> cones(const QString &label) {
    const QImage image = renderItem(*frontOf(label), 3.0);
    const int w = image.width(), h = image.height();
    auto isCone = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return qAbs(qRed(p) - 46) <= 3 && qAbs(qGreen(p) - 46) <= 3 && qAbs(qBlue(p) - 50) <= 3;
    };
    std::vector<char> seen(size_t(w * h), 0);
    std::vector<QRect> found;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y * w + x)] || !isCone(x, y))
                continue;
            QRect bounds(x, y, 1, 1);
            int area = 0;
            std::vector<QPoint> todo{{x, y}};
            seen[size_t(y * w + x)] = 1;
            while (!todo.empty()) {
                const QPoint q = todo.back();
                todo.pop_back();
                ++area;
                bounds |= QRect(q, QSize(1, 1));
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = q + step;
                    if (n.x() >= 0 && n.y() >= 0 && n.x() < w && n.y() < h &&
                        !seen[size_t(n.y() * w + n.x())] && isCone(n.x(), n.y())) {
                        seen[size_t(n.y() * w + n.x())] = 1;
                        todo.push_back(n);
                    }
                }
            }
            const double fill = double(area) / (bounds.width() * bounds.height());
            if (area >= 40 && fill < 0.85)
                found.push_back(bounds);
        }
    return found;
}

// The longest side of the item's front picture at 1x.
int longestSide(const char *label) {
    const Item *item = frontOf(QString::fromLatin1(label));
    if (!item)
        return 0;
    const QSize size = renderItem(*item, 1.0).size();
    return std::max(size.width(), size.height());
}

} // namespace

TEST(Families, CombosShowTheirSpeakerCount) {
    // A crew names a combo by its speakers: the 2 x 12s show two cones, the steel and bass combos
    // one 15-inch cone, wider than any 12-inch cone on a 2 x 12, so the steel amp never reads as
    // a 1 x 12 or as a head over a strip of cloth. (The Vox and the Fender show their pairs only
    // through their cloth.)
    const struct {
        const char *label;
        int cones;
    } combos[] = {{"BlondeBassman", 2}, {"Nashville", 1}, {"BassAmp", 1}};
    int widestTwelve = 0;
    for (const auto &c : combos) {
        const std::vector<QRect> found = cones(QString::fromLatin1(c.label));
        EXPECT_EQ(int(found.size()), c.cones) << c.label;
        if (c.cones == 2)
            for (const QRect &cone : found)
                widestTwelve = std::max(widestTwelve, cone.width());
    }
    ASSERT_GT(widestTwelve, 0);
    for (const char *fifteen : {"Nashville", "BassAmp"})
        for (const QRect &cone : cones(QString::fromLatin1(fifteen)))
            EXPECT_GT(cone.width(), widestTwelve * 1.15) << fifteen;
}

TEST(Families, TheVoxShowsItsDiamondClothAndLogoNotTwoBoldCones) {
    // Two bold cones side by side in a dark box read as a floor wedge's drivers. The Vox is
    // named by its cloth, a lattice of pale diamonds over brown, and by the "VOX" on it; its
    // speakers only darken the cloth, so no cone shows at print size.
    Drawing d;
    expectOneCaption("Vox", QStringLiteral("VOX"), d);
    EXPECT_TRUE(cones(QStringLiteral("Vox")).empty()) << "bold cones on the face";
    const QImage image = frontAt1x(QStringLiteral("Vox")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const auto pale = [&](int x, int y) {
        const QRgb px = image.pixel(x, y);
        return qRed(px) > qBlue(px) + 40 && qGray(px) > 120 && qGray(px) < 200;
    };
    int diagonal = 0; // pale thread running on corner to corner, never side by side
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x)
            if (pale(x, y) && (pale(x + 1, y + 1) || pale(x + 1, y - 1)) && !pale(x + 1, y) &&
                !pale(x, y + 1))
                ++diagonal;
    EXPECT_GE(diagonal, 30) << "pixels of the cloth's diamond lattice";
}

TEST(Families, TheFenderShowsItsWovenSilverClothNotTwoBoldCones) {
    // Two dark cones on a silver strip under a row of knobs read as a DJ controller's jog wheels.
    // The Fender's speakers show grey through its cloth, so no bold cone shows at print size, and at 1x the
    // cloth's weave shows as a fine check: along a row of cloth, pixel after pixel a little
    // lighter and a little darker than both its neighbours.
    EXPECT_TRUE(cones(QStringLiteral("FenderAmp")).empty()) << "bold cones on the face";
    const QImage image = frontAt1x(QStringLiteral("FenderAmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const auto silvery = [](QRgb px) {
        return qGray(px) > 100 && qGray(px) < 200 &&
               std::max({qRed(px), qGreen(px), qBlue(px)}) - std::min({qRed(px), qGreen(px), qBlue(px)}) <= 8;
    };
    int woven = 0;
    for (int y = image.height() / 2; y < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x) {
            const QRgb l = image.pixel(x - 1, y), c = image.pixel(x, y), r = image.pixel(x + 1, y);
            if (silvery(l) && silvery(c) && silvery(r) &&
                ((qGray(c) > qGray(l) && qGray(c) > qGray(r)) ||
                 (qGray(c) < qGray(l) && qGray(c) < qGray(r))))
                ++woven;
        }
    EXPECT_GE(woven, 60) << "pixels of the cloth's check";
}

TEST(Families, GuitarFourTwelvesShowFourBigConesPerCabinet) {
    // A crew tells a 4 x 12 from a bass 4 x 10 by its bigger speakers: every 12-inch cone must
    // come out wider and taller than any 10-inch one, on a lone cabinet and on a stack alike.
    int widest = 0, tallest = 0;
    for (const char *bass : {"FourTens", "EightTens", "Ampeg"})
        for (const QRect &cone : cones(QString::fromLatin1(bass))) {
            widest = std::max(widest, cone.width());
            tallest = std::max(tallest, cone.height());
        }
    ASSERT_GT(widest, 0);
    const struct {
        const char *label;
        int cabinets;
    } guitarCabs[] = {{"Marshall412A", 1}, {"Marshall", 1}, {"MarshallCabs", 2}, {"Marshallw/head", 2}};
    for (const auto &c : guitarCabs) {
        const std::vector<QRect> found = cones(QString::fromLatin1(c.label));
        EXPECT_EQ(int(found.size()), 4 * c.cabinets) << c.label;
        for (const QRect &cone : found) {
            EXPECT_GT(cone.width(), widest) << c.label;
            EXPECT_GT(cone.height(), tallest) << c.label;
        }
    }
}

TEST(Families, SpeakerCabinetsNameTheirSpeakersOnEachBadge) {
    // Speaker size cannot be judged from a picture alone, so every guitar and bass cabinet
    // carries its count and size on its badge: one badge per cabinet, and never the other
    // family's (a bass 4 x 10 read as a 4 x 12 is the mistake this guards against).
    const struct {
        const char *label;
        const char *badge;
        int cabinets;
    } cabs[] = {{"Marshall412A", "4x12", 1},   {"Marshall", "4x12", 1}, {"MarshallCabs", "4x12", 2},
                {"Marshallw/head", "4x12", 2}, {"FourTens", "4x10", 1}, {"EightTens", "8x10", 1},
                {"Ampeg", "4x10", 2}};
    for (const auto &c : cabs) {
        const Item *item = frontOf(QString::fromLatin1(c.label));
        ASSERT_NE(item, nullptr) << c.label;
        const Drawing d = drawingFor(*item);
        int badges = 0;
        for (const Caption &caption : d.captions) {
            EXPECT_EQ(caption.text, QString::fromLatin1(c.badge)) << c.label;
            EXPECT_TRUE(QRectF(QPointF(0, 0), d.size).contains(caption.at)) << c.label;
            ++badges;
        }
        EXPECT_EQ(badges, c.cabinets) << c.label;
    }
}

TEST(Families, NamedKeyboardsCarryTheirNameplates) {
    // Keyboards in look-alike boxes are told apart by the name on them, as a crew reads it off
    // the real instrument: one caption each, inside the picture.
    expectNameplates({{"Clavinet", "CLAVINET"},
                      {"Mellotron", "MELLOTRON"},
                      {"Rhodes", "RHODES"},
                      {"Celesta", "CELESTA"},
                      {"YamahaCP70", "CP-70"},
                      {"HammondSK1", "hammond"},
                      {"KorgSV1", "SV-1"}});
}

TEST(Families, CombosOfOneWooferNameWhatTheyAmplify) {
    // A bass combo and a keyboard amp are both one woofer in a box, the keyboard amp with a horn
    // beside it, and readers took one for the other; each carries its name, once, inside the picture.
    expectNameplates({{"BassAmp", "BASS"}, {"KeyAmp", "KEYS"}});
}

TEST(Families, AStackHeadIsABoxOfItsOwnOnTheCabinet) {
    // A half stack is told from a combo by its separate head: its gold panel stands a few pixels
    // tall at 1x (a panel, not a piping strip), and a dark seam runs nearly the whole width
    // between it and the cabinet's cloth below.
    const QColor gold(214, 186, 110);
    for (const char *label : {"Marshall", "Marshallw/head"}) {
        const QImage image = renderItem(*frontOf(QString::fromLatin1(label)), 1.0);
        int goldRows = 0, lastGold = -1, seam = -1;
        for (int y = 0; y < image.height(); ++y) {
            int golden = 0, dark = 0;
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                golden += std::abs(c.red() - gold.red()) + std::abs(c.green() - gold.green()) +
                              std::abs(c.blue() - gold.blue()) <
                          30;
                dark += qGray(c.rgb()) < 40;
            }
            if (golden > image.width() / 3) {
                ++goldRows;
                lastGold = y;
            } else if (lastGold >= 0 && seam < 0 && dark >= image.width() * 9 / 10) {
                seam = y;
            }
        }
        EXPECT_GE(goldRows, 3) << label;
        EXPECT_GT(seam, lastGold) << label;
        EXPECT_LT(seam, image.height() / 2) << label; // the head sits on top, the cloth fills below
    }
}

TEST(Families, LargerInstrumentsOfAKindDrawLarger) {
    // At one scale the larger of two look-alikes must be plainly larger, or nothing tells them
    // apart: a viola is a big violin, a charango a long ukulele, the toms grow toward the floor tom.
    const struct {
        const char *smaller, *larger;
        double ratio;
    } pairs[] = {
        {"Violin", "Viola", 1.12},
        {"Viola", "Cello", 1.4},
        {"Ukulele", "Charango", 1.12},
        {"Tom1", "Tom2", 1.05},
        {"Tom2", "FloorTom", 1.1},
        // the piccolo is half a flute; the contra clarinet stands well above the bass clarinet
        {"Piccolo", "Flute", 1.5},
        {"BassClarinet", "ContraClarinet", 1.15},
        // a kaval's two and a half feet of plain tube run past a concert flute's whole length
        {"Flute", "Kaval", 1.12},
        // the folded contrabassoon with its bell down stands above the one-tube bassoon
        {"Bassoon", "ContraBassoon", 1.15},
        // a glockenspiel's short steel bars fit in a case a fraction of a marimba's frame
        {"Glockenspiel", "Marimba", 2.5},
        // the bass's long neck reaches well past the guitarist's guitar held the same way
        {"ElecGuitarist", "ElecBassist", 1.15},
        // the tuba stands well above the euphonium, and the euphonium (about 26 in) far above a
        // cornet, so it never reads as a small tenor horn
        {"Euphonium", "Tuba", 1.4},
        {"Cornet", "Euphonium", 1.35},
        // a cornet is a trumpet wound compact: about 1.2 ft against the trumpet's 1.6
        {"Cornet", "Trumpet", 1.2},
        // a daf is half as big again as a tambourine
        {"Tambourine", "Daf", 1.4},
        // a darbuka's 9-in head and slim goblet stand well inside a djembe's wide head and bowl
        {"Dhumbuk", "Djembe", 1.2},
        {"Tarabuka", "Djembe", 1.2},
        // the stubby electric grand's case is cut well short of the smallest grand's
        {"YamahaCP70", "BabyGrand", 1.1},
        // a 27-in mandolin against a 40-in guitar, alone and in the player's hands; the cuatro
        // is a guitar-sized instrument, nothing like a ukulele's length
        {"Mandolin", "AcousticGuitar", 1.35},
        {"MandolinPlayer", "AcouGuitarist", 1.25},
        {"Ukulele", "Cuatro", 1.3},
        // the 3-ft cuatro stands well above the 2.2-ft mandolin and charango, and the 3-ft tiple
        // is a size below the 3.4-ft twelve-string
        {"Mandolin", "Cuatro", 1.2},
        {"Charango", "Cuatro", 1.2},
        {"Tiple", "TwelveString", 1.08},
        // an overhead's 3-ft boom with its counterweight out past the tripod reaches well beyond
        // a singer's boom
        {"VocalDynamic", "Overhead", 1.25},
        {"VocalDynamic", "DrumOverhead", 1.35},
    };
    for (const auto &c : pairs) {
        const int small = longestSide(c.smaller), large = longestSide(c.larger);
        ASSERT_GT(small, 0) << c.smaller;
        EXPECT_GE(large, small * c.ratio)
            << c.larger << " " << large << " against " << c.smaller << " " << small;
    }
}

TEST(Families, ASingersBoomOutreachesAnInstrumentsShortBoom) {
    // A singer's boom reaches out full length to head height with the ball-grille mic at its
    // end; an instrument mic's boom is short, down at the amp or drum. The reach is what a crew
    // sees first, so it must differ plainly in every swing.
    const std::pair<const char *, const char *> pairs[] = {
        {"VocalDynamic", "Boom57"}, {"Left_Vocal", "Left_Instrument"}, {"Right_Vocal", "Right_Instrument"}};
    for (const auto &[vocal, instrument] : pairs) {
        const int v = longestSide(vocal), i = longestSide(instrument);
        ASSERT_GT(i, 0) << instrument;
        EXPECT_GE(v, i * 1.2) << vocal << " " << v << " against " << instrument << " " << i;
    }
}

TEST(Families, ACentreBoomSwingsWellOffTheUpright) {
    // A boom pointing up the picture over its tripod reads as a pole in a straight stand; swung
    // some 30 degrees, with its counterweight out behind, it spreads the picture across as well
    // as up.
    for (const char *label : {"VocalDynamic", "VocalCondenser", "Stand-No_Mic", "Boom57"}) {
        const Item *item = frontOf(QString::fromLatin1(label));
        ASSERT_NE(item, nullptr) << label;
        const QSize size = renderItem(*item, 1.0).size();
        EXPECT_GE(size.width(), size.height() * 0.53) << label << " " << size.width() << "x" << size.height();
    }
}

TEST(Families, AnOverheadBoomLeansFarOverItsTripod) {
    // An overhead's long boom pointing up the picture from a tripod at the bottom is a straight
    // stand drawn from the side. Leaned some 40 degrees over the kit, with its weight arm out
    // past the hub the other way, the picture spreads nearly as wide as it is tall.
    for (const char *label : {"Overhead", "DrumOverhead"}) {
        const Item *item = frontOf(QString::fromLatin1(label));
        ASSERT_NE(item, nullptr) << label;
        const QSize size = renderItem(*item, 1.0).size();
        EXPECT_GE(size.width(), size.height() * 0.7) << label << " " << size.width() << "x" << size.height();
    }
}

TEST(Families, ARideIsABigFlatCymbalAndACrashASmallTiltedOne) {
    // A crew tells a ride from a crash by size and set-up: the 16-in crash tipped toward the
    // player shows as a wide ellipse, the heavy 22-in ride lies nearly flat, a full circle, and
    // is plainly the bigger. Measure the brass alone, not the stands under it.
    const auto brass = [](const char *label) {
        const Item *item = frontOf(QString::fromLatin1(label));
        QRect box;
        if (!item)
            return box;
        const QImage image = renderItem(*item, 1.0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() - c.blue() > 80 && c.green() - c.blue() > 50)
                    box |= QRect(x, y, 1, 1);
            }
        return box;
    };
    const QRect crash = brass("CrashCymbal"), ride = brass("RideCymbal");
    ASSERT_FALSE(crash.isEmpty());
    ASSERT_FALSE(ride.isEmpty());
    const struct {
        const char *label;
        QRect box;
        double minRound, maxRound;
    } cases[] = {{"CrashCymbal", crash, 0.4, 0.75}, {"RideCymbal", ride, 0.95, 1.05}};
    for (const auto &c : cases) {
        const double round = double(c.box.height()) / c.box.width();
        EXPECT_GE(round, c.minRound) << c.label << " " << c.box.width() << "x" << c.box.height();
        EXPECT_LE(round, c.maxRound) << c.label << " " << c.box.width() << "x" << c.box.height();
    }
    EXPECT_GE(ride.width(), crash.width() * 1.2) << ride.width() << " against the crash's " << crash.width();
}

TEST(Families, ATopOnItsPoleStandsClearAboveTheSub) {
    // A full-range top on the sub's pole shows above the sub whole, the pole between them: a
    // picture no taller than the lone sub is taken for the sub alone.
    const int sub = longestSide("Subwoofer"), stack = longestSide("SpeakeronStand_w/Sub");
    ASSERT_GT(sub, 0);
    EXPECT_GE(stack, sub * 1.4) << stack << " against the sub's " << sub;
}

TEST(Families, RackTomsAreDeeperThanTheSnare) {
    // Seen from above and in front, a drum's shell shows below its head: a rack tom is about as
    // deep as it is wide, a snare shallow, so the tom's picture is taller for its width.
    auto depth = [](const char *label) {
        const QSize size = renderItem(*frontOf(QString::fromLatin1(label)), 1.0).size();
        return double(size.height()) / size.width();
    };
    const double snare = depth("SnareDrum");
    for (const char *tom : {"Tom1", "Tom2"})
        EXPECT_GT(depth(tom), snare * 1.3) << tom;
}

TEST(Families, UprightAndSquatKindsKeepTheirProportions) {
    // A floor box and a small main stand upright, so they never read as a wedge lying down; a nagara's bowls
    // are wider than deep, and a tumbi's stick neck is long against its small bowl. A bass combo stands
    // taller for its width than a guitar combo.
    const struct {
        const char *label;
        double heightOverWidth; // at least this, or at most its inverse when below one
    } cases[] = {{"FloorBox", 1.3}, {"SmallerMains", 1.4},  {"Nagada", 0.6},
                 {"Tumbi", 2.3},    {"ContraBassoon", 2.0}, {"FenderAmp", 0.5}};
    EXPECT_GT(double(renderItem(*frontOf(QStringLiteral("BassAmp")), 1.0).height()) /
                  renderItem(*frontOf(QStringLiteral("BassAmp")), 1.0).width(),
              0.7);
    for (const auto &c : cases) {
        const Item *item = frontOf(QString::fromLatin1(c.label));
        ASSERT_NE(item, nullptr) << c.label;
        const QSize size = renderItem(*item, 1.0).size();
        const double ratio = double(size.height()) / size.width();
        if (c.heightOverWidth >= 1)
            EXPECT_GE(ratio, c.heightOverWidth) << c.label << " " << size.width() << "x" << size.height();
        else
            EXPECT_LE(ratio, c.heightOverWidth) << c.label << " " << size.width() << "x" << size.height();
    }
}

TEST(Families, SideFillNamesItselfOnItsStack) {
    // A side fill and a PA top on its sub share a silhouette; the plate on the bottom box tells
    // the crew it is a monitor, and it must sit inside the picture.
    Drawing d;
    ASSERT_NO_FATAL_FAILURE(expectOneCaption("SideFill", QStringLiteral("SIDE FILL"), d));
    EXPECT_TRUE(QRectF(QPointF(0, 0), d.size).contains(d.captions.front().at));
    EXPECT_GT(d.captions.front().at.y(), d.size.height() / 2); // on the bottom box
}

namespace {

// The first and last columns of row y that are not background ({width, -1} for an empty row).
std::pair<int, int> rowSpan(const QImage &image, int y) {
    int left = image.width(), right = -1;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    return {left, right};
}

// How many columns row y spans from its first ink to its last (0 for an empty row).
int rowWidth(const QImage &image, int y) {
    const auto [left, right] = rowSpan(image, y);
    return right < 0 ? 0 : right - left + 1;
}

// The widest row over rows from..to (exclusive).
int widestRow(const QImage &image, int from, int to) {
    int widest = 0;
    for (int y = std::max(0, from); y < std::min(to, image.height()); ++y)
        widest = std::max(widest, rowWidth(image, y));
    return widest;
}

// A stringed instrument standing with its neck up: its lower bout, the widest row in the lower
// half, the lowest of equals.
int lowerBout(const QImage &image) {
    int bout = image.height() / 2;
    for (int y = bout; y < image.height(); ++y)
        bout = rowWidth(image, y) >= rowWidth(image, bout) ? y : bout;
    return bout;
}

// The row holding the most pixels that `wanted` picks, and how many it holds ({-1, 0} for none).
std::pair<int, int> fullestRow(const QImage &image, const std::function<bool(QRgb)> &wanted) {
    int row = -1, most = 0;
    for (int y = 0; y < image.height(); ++y) {
        const int n = pixelsWhere(image.copy(0, y, image.width(), 1), 0, wanted);
        if (n > most)
            most = n, row = y;
    }
    return {row, most};
}

// The number of separate runs of `on` over the positions from..to (exclusive).
int runsOf(int from, int to, const std::function<bool(int)> &on) {
    int runs = 0;
    bool inRun = false;
    for (int i = from; i < to; ++i) {
        const bool here = on(i);
        runs += here && !inRun ? 1 : 0;
        inRun = here;
    }
    return runs;
}

// The number of separate dark runs down column x between rows top and bottom (exclusive).
int darkRuns(const QImage &image, int x, int top, int bottom) {
    return runsOf(top, std::min(bottom, image.height()),
                  [&](int y) { return qGray(image.pixel(x, y)) < 110; });
}

} // namespace

TEST(Families, TubaBellCrownsItsBodyWhereTheEuphoniumsIsSmall) {
    // Drawn the same way up, a tuba and a euphonium are told apart by outline: the tuba's huge
    // bell stands straight up, nearly as wide as the whole picture across its top rows; the
    // euphonium is compact and round, its smaller bell turned aside, so its top rows stay narrow.
    const struct {
        const char *label;
        double minTopShare, maxTopShare; // widest of the top quarter's rows over the picture's width
        double maxAspect;                // longer side over shorter
    } cases[] = {{"Tuba", 0.7, 1.0, 1.6}, {"Euphonium", 0.0, 0.55, 1.3}};
    for (const auto &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label));
        ASSERT_FALSE(image.isNull()) << c.label;
        const int widest = widestRow(image, 0, image.height() / 4);
        const double share = double(widest) / image.width();
        EXPECT_GE(share, c.minTopShare) << c.label << " " << widest << " of " << image.width();
        EXPECT_LE(share, c.maxTopShare) << c.label << " " << widest << " of " << image.width();
        EXPECT_LE(double(std::max(image.width(), image.height())) / std::min(image.width(), image.height()),
                  c.maxAspect)
            << c.label << " " << image.width() << "x" << image.height();
    }
}

TEST(Families, PegCombHeadsShowTheirTunersEachSideAt1x) {
    // A twelve-string and a tiple are told from a guitar and a ukulele by their long heads with
    // six tuners a side, the charango by its five, the mandolin by its four and the four-string
    // cuatro by the two tuners each side of its flat head: at 1x the outermost column beside
    // the head must show the posts as separate dots, where a plain head shows one solid edge.
    const struct {
        const char *label;
        int pegs; // a side; 0 for a plain head
    } cases[] = {{"TwelveString", 6}, {"Tiple", 6},          {"Cuatro", 2}, {"Charango", 5},
                 {"Mandolin", 4},     {"AcousticGuitar", 0}, {"Ukulele", 0}};
    for (const auto &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label));
        ASSERT_FALSE(image.isNull()) << c.label;
        const int headRows = 16; // the neck points up the picture, its head in the top rows
        int left = image.width(), right = -1;
        for (int y = 0; y < headRows; ++y) {
            const auto [l, r] = rowSpan(image, y);
            left = std::min(left, l);
            right = std::max(right, r);
        }
        ASSERT_LT(left, right) << c.label;
        for (int x : {left, right}) {
            const int runs = darkRuns(image, x, 0, headRows);
            if (c.pegs > 0)
                EXPECT_EQ(runs, c.pegs) << c.label << " column " << x;
            else
                EXPECT_LE(runs, 2) << c.label << " column " << x;
        }
    }
}

TEST(Families, DrumShieldsStandAsClearPanesJoinedByHinges) {
    // A drum shield is told from a rail or a stage edge by its panes: most of the picture is the
    // pale blue-grey of clear acrylic, not a thin bar, and between panels a dark hinge post stands
    // the panes' height, one fewer than the panels.
    const struct {
        const char *label;
        int hinges;
    } cases[] = {{"DrumShield1", 0}, {"DrumShield2", 1}, {"DrumShield3", 2}};
    for (const auto &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label));
        ASSERT_FALSE(image.isNull()) << c.label;
        int pane = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                pane += px != qRgb(255, 255, 255) && qGray(px) >= 170 && qBlue(px) >= qRed(px) + 12;
            }
        EXPECT_GE(pane, image.width() * image.height() * 35 / 100)
            << c.label << " " << pane << " pane pixels";
        const auto post = [&](int x) { // dark most of the way up, its knuckles' light centres aside
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                dark += qGray(image.pixel(x, y)) < 110;
            return dark >= image.height() * 45 / 100;
        };
        // the ends of the row are frames, not hinges: only the inner columns count
        EXPECT_EQ(runsOf(3, image.width() - 3, post), c.hinges) << c.label;
    }
}

TEST(Families, TheDobroPlayersCoverPlateFillsTheLowerBout) {
    // A resonator guitar is named by its big round steel cover plate; a small grey disc in a
    // wooden top is only a guitar's sound hole. At 1x in the player's lap the plate's grey steel
    // is one patch at least thirteen pixels across both ways (the body is twenty wide).
    const QImage image = frontAt1x(QStringLiteral("DobroPlayer"));
    ASSERT_FALSE(image.isNull());
    const auto steel = [&](int x, int y) {
        const QRgb px = image.pixel(x, y);
        return qGray(px) >= 140 && qGray(px) <= 236 && std::abs(qRed(px) - qGreen(px)) <= 16 &&
               qBlue(px) >= qRed(px) && qBlue(px) - qRed(px) <= 28;
    };
    std::vector<char> seen(size_t(image.width() * image.height()), 0);
    QRect biggest;
    for (int y0 = 0; y0 < image.height(); ++y0)
        for (int x0 = 0; x0 < image.width(); ++x0) {
            if (seen[size_t(y0 * image.width() + x0)] || !steel(x0, y0))
                continue;
            QRect box(x0, y0, 1, 1);
            std::vector<QPoint> stack{{x0, y0}};
            seen[size_t(y0 * image.width() + x0)] = 1;
            while (!stack.empty()) {
                const QPoint q = stack.back();
                stack.pop_back();
                box = box.united(QRect(q, QSize(1, 1)));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = q + d;
                    if (image.rect().contains(n) && !seen[size_t(n.y() * image.width() + n.x())] &&
                        steel(n.x(), n.y())) {
                        seen[size_t(n.y() * image.width() + n.x())] = 1;
                        stack.push_back(n);
                    }
                }
            }
            if (std::min(box.width(), box.height()) > std::min(biggest.width(), biggest.height()))
                biggest = box;
        }
    EXPECT_GE(std::min(biggest.width(), biggest.height()), 13) << biggest.width() << "x" << biggest.height();
}

TEST(Families, TheTwelveStringShowsItsRingedHoleThroughItsStrings) {
    // A full-size guitar is named by its big round sound hole in a pale rosette; heavy pale
    // strings drawn solid across it hide the hole and leave the few bright courses of a cuatro.
    // At 1x some row through the hole shows a dark run at least six pixels long, with the pale
    // ring close on both sides.
    const QImage image = frontAt1x(QStringLiteral("TwelveString"));
    ASSERT_FALSE(image.isNull());
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 140; };
    const auto ring = [&](int x, int y) {
        if (x < 0 || x >= image.width())
            return false;
        const QRgb px = image.pixel(x, y);
        return qGray(px) >= 195 && px != qRgb(255, 255, 255);
    };
    int best = 0;
    for (int y = image.height() / 2; y < image.height() * 4 / 5;
         ++y) // the body between the neck and the bridge
        for (int x = 0; x < image.width();) {
            int end = x;
            while (end < image.width() && dark(end, y))
                ++end;
            if (end - x >= 6) {
                if ((ring(x - 1, y) || ring(x - 2, y)) && (ring(end, y) || ring(end + 1, y)))
                    best = std::max(best, end - x);
            }
            x = std::max(end, x + 1);
        }
    EXPECT_GE(best, 6) << "no row crosses a dark hole inside a pale ring";
}

TEST(Families, TheLapSteelIsAStraightSidedSlabWithANarrowNeckAndAKeyedHead) {
    // A crew tells a lap steel from a mandolin or a small electric lying on its side by its
    // straight, parallel sides: over the body, every column of the 1x picture stands the same
    // height to within a pixel, where a round or teardrop end tapers away to its tip.
    const QImage image = frontAt1x(QStringLiteral("LapSteel"));
    ASSERT_FALSE(image.isNull());
    ASSERT_GT(image.width(), image.height() * 2) << "the lap steel lies across the picture";
    int lowest = image.height(), highest = 0;
    for (int x = image.width() * 6 / 10; x < image.width() * 92 / 100; ++x) {
        int top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        lowest = std::min(lowest, bottom - top + 1);
        highest = std::max(highest, bottom - top + 1);
    }
    EXPECT_LE(highest - lowest, 1) << "the body's columns run from " << lowest << " to " << highest << " px";

    // It is a guitar lying down and not an even bar like a harmonica's: the neck between the
    // head and the body stands well short of the body, and the head's top row shows its tuner
    // keys as three separate stubs.
    const auto columnHeight = [&](int x) {
        int top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        return bottom - top + 1;
    };
    int neck = 0;
    for (int x = image.width() * 22 / 100; x < image.width() * 28 / 100; ++x)
        neck = std::max(neck, columnHeight(x));
    EXPECT_LE(neck, lowest - 4) << "a " << neck << "-px neck on a " << lowest << "-px body";
    int edge = 0; // the head's top row
    while (edge < image.height() &&
           rowSpan(image.copy(0, 0, image.width() / 5, image.height()), edge).second < 0)
        ++edge;
    const int keys =
        runsOf(0, image.width() / 5, [&](int x) { return image.pixel(x, edge) != qRgb(255, 255, 255); });
    EXPECT_EQ(keys, 3) << "tuner keys along the head's edge";
}

TEST(Families, TheLapSteelsStringsRunParallelOverAFrettedBoard) {
    // Strings fanning out from the nut read as a drum's tuning ropes. At 1x the six run straight
    // down the instrument: every column between the nut and the bridge that shows the three light
    // strings shows them on the same rows, and the board's edge beside them crosses its frets as
    // separate light ticks.
    const QImage image = frontAt1x(QStringLiteral("LapSteel")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const auto string = [](QRgb px) { return nearColour(px, QColor(222, 224, 228), 6); };
    QSet<QList<int>> rowSets;
    int columns = 0;
    for (int x = image.width() / 4; x < image.width() * 85 / 100; ++x) {
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y)
            if (string(image.pixel(x, y)))
                rows << y;
        if (rows.size() == 3)
            ++columns, rowSets.insert(rows);
    }
    EXPECT_GE(columns, 15) << "columns showing the strings";
    EXPECT_EQ(rowSets.size(), 1) << "the strings' rows change along the instrument";
    int ticks = 0;
    for (int y = 0; y < image.height(); ++y)
        ticks = std::max(ticks, runsOf(0, image.width() * 6 / 10, [&](int x) {
                             return nearColour(image.pixel(x, y), QColor(236, 228, 200), 10);
                         }));
    EXPECT_GE(ticks, 3) << "frets along the board's edge";
}

TEST(Families, SmallGuitarsShowAWaistWhereBowlBacksDoNot) {
    // A charango is a tiny guitar and a cuatro a waisted, violin-like one; a mandolin and a
    // bouzouki are waistless teardrops. At 1x, going up from the lower bout's widest row to the
    // neck, a waisted body narrows and widens again by a few pixels; a teardrop only narrows.
    const struct {
        const char *label;
        bool waisted;
    } cases[] = {
        {"Charango", true}, {"Cuatro", true}, {"Tiple", true}, {"Mandolin", false}, {"Bouzouki", false}};
    for (const auto &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label));
        ASSERT_FALSE(image.isNull()) << c.label;
        std::vector<int> width(image.height());
        for (int y = 0; y < image.height(); ++y) {
            const auto [l, r] = rowSpan(image, y);
            width[y] = r - l + 1;
        }
        int bout = image.height() / 2; // the neck points up: the lower bout is the widest lowest row
        for (int y = image.height() / 2; y < image.height(); ++y)
            bout = width[y] >= width[bout] ? y : bout;
        int narrowest = width[bout], depth = 0;
        for (int y = bout; y >= 0 && width[y] > 6; --y) { // up to where only the neck is left
            narrowest = std::min(narrowest, width[y]);
            depth = std::max(depth, width[y] - narrowest);
        }
        if (c.waisted)
            EXPECT_GE(depth, 2) << c.label << " waist " << narrowest << " px under a " << width[bout]
                                << "-px bout";
        else
            EXPECT_EQ(depth, 0) << c.label << " widens again above its waist by " << depth << " px";
    }
}

TEST(Families, TheTumbisOnePegStandsOutOfOneSideOfItsStick) {
    // A peg bar across the whole stick reads as a bow over an erhu's neck, and grips out of both
    // sides as its two pegs: in the rows above the bowl, only one side of the tumbi's stick may
    // have anything standing out past it. The stick's edges are taken halfway
    // down, clear of the peg, the tassels and the bowl.
    const QImage image = frontAt1x(QStringLiteral("Tumbi"));
    ASSERT_FALSE(image.isNull());
    const auto [stickLeft, stickRight] = rowSpan(image, image.height() / 2);
    ASSERT_LT(stickLeft, stickRight);
    int left = 0, right = 0; // rows with something out past each edge of the stick
    for (int y = 0; y < int(image.height() * 0.6); ++y) {
        const auto [l, r] = rowSpan(image, y);
        left += l < stickLeft;
        right += r > stickRight;
    }
    EXPECT_GE(std::max(left, right), 2) << "no peg stands out of the stick";
    EXPECT_EQ(std::min(left, right), 0) << left << " rows out on the left, " << right << " on the right";
}

TEST(Families, TheHarpsichordsTwoManualsShowTheirSharpsInGroupsOfTwoAndThree) {
    // Alone, a harpsichord whose manuals were evenly spaced light marks on a dark row read as a
    // zither's tuning pins. Across the front quarter of the picture, a row through a manual's
    // sharps has narrow dark keys that come in groups of two and three, the groups set apart by
    // wider gaps; two separate bands of such rows are the two manuals. The first and last groups
    // may be cut by the keyboard's ends.
    const QImage image = frontAt1x(QStringLiteral("Harpsichord"));
    ASSERT_FALSE(image.isNull());
    const auto sharpsInGroups = [&](int y) {
        std::vector<std::pair<int, int>> keys; // the dark runs inside the case: first column, width
        for (int x = 3; x < image.width() - 3; ++x) {
            const bool dark = qGray(image.pixel(x, y)) < 80;
            if (dark && (keys.empty() || keys.back().first + keys.back().second != x))
                keys.push_back({x, 1});
            else if (dark)
                ++keys.back().second;
        }
        if (keys.size() < 8)
            return false;
        std::vector<int> groups{1};
        for (size_t i = 1; i < keys.size(); ++i) {
            if (keys[i - 1].second > 3)
                return false; // a bar, not a key
            const int step = keys[i].first - keys[i - 1].first;
            if (step >= 5)
                groups.push_back(1);
            else
                ++groups.back();
        }
        if (groups.size() < 3)
            return false;
        return std::all_of(groups.begin() + 1, groups.end() - 1, [](int g) { return g == 2 || g == 3; });
    };
    EXPECT_EQ(runsOf(0, image.height() / 4, sharpsInGroups), 2) << "bands of rows with grouped sharps";
}

TEST(Families, TheHarpsichordIsAKeyboardInAThickPaintedCaseNotAZither) {
    // Alone, a pale string field in a thin green rim read as a zither. The case's painted walls
    // stand thick down both sides; the manuals' naturals are white, not ivory; and across the whole
    // case behind the manuals lies the dark jack rail, the wrest plank's lighter wood between it and
    // the keys and the pale soundboard right behind it. A nameboard straight onto the soundboard is
    // no jack rail.
    const QImage image = frontAt1x(QStringLiteral("Harpsichord"));
    ASSERT_FALSE(image.isNull());
    const int h = image.height();
    const auto share = [&](int y, const std::function<bool(QRgb)> &wanted) {
        const int width = rowWidth(image, y);
        return width ? double(pixelsWhere(image.copy(0, y, image.width(), 1), 0, wanted)) / width : 0.0;
    };
    const auto paint = [](QRgb c) { return qRed(c) >= 100 && qRed(c) - qGreen(c) >= 50 && qGreen(c) < 80; };
    for (const double at : {0.4, 0.6, 0.8}) {
        const int y = int(h * at);
        const auto [left, right] = rowSpan(image, y);
        int walls[2] = {0, 0};
        for (int i = 0; i < 6; ++i) {
            walls[0] += paint(image.pixel(left + i, y));
            walls[1] += paint(image.pixel(right - i, y));
        }
        EXPECT_GE(walls[0], 3) << "the bentside's wall, row " << y;
        EXPECT_GE(walls[1], 3) << "the spine's wall, row " << y;
    }
    const auto white = [](QRgb c) {
        return qGray(c) >= 240 &&
               std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) <= 16;
    };
    double whitest = 0;
    for (int y = 0; y < h / 4; ++y)
        whitest = std::max(whitest, share(y, white));
    EXPECT_GE(whitest, 0.45) << "the widest row of white naturals, over the case's width";
    const auto darkWood = [](QRgb c) { return qGray(c) < 80 && qRed(c) - qBlue(c) >= 25; };
    const auto plank = [](QRgb c) { return qGray(c) >= 100 && qGray(c) <= 170 && qRed(c) - qBlue(c) >= 50; };
    const auto board = [](QRgb c) { return qGray(c) >= 180 && c != qRgb(255, 255, 255); };
    int rail = -1;
    for (int y = h / 8; y < h / 3 && rail < 0; ++y)
        rail = share(y, darkWood) >= 0.75 ? y : -1;
    ASSERT_GE(rail, 0) << "no dark bar across the case behind the manuals";
    const auto anyRow = [&](int from, int to, const std::function<bool(QRgb)> &wanted, double least) {
        for (int y = from; y < to; ++y)
            if (share(y, wanted) >= least)
                return true;
        return false;
    };
    EXPECT_TRUE(anyRow(rail - 5, rail, plank, 0.6))
        << "the wrest plank between the keys and the rail at " << rail;
    EXPECT_TRUE(anyRow(rail + 1, rail + 7, board, 0.5)) << "the soundboard behind the rail at " << rail;
}

TEST(Families, ASpeakerOnAStandStandsOnItsTripodsThreeFeet) {
    // Bare thin legs reaching out from behind the box read as a flown box's rigging. On the floor
    // the tripod's legs spread well past the box, each ending in a black rubber foot: the picture's
    // leftmost, rightmost and lowest ink is a foot, and the box's widest dark row spans no more
    // than 60% of the picture's width.
    const QImage image = frontAt1x(QStringLiteral("SpeakeronStand"));
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto dark = [](QRgb c) { return qGray(c) < 40; };
    const struct {
        const char *where;
        QRect band;
    } feet[] = {
        {"left", QRect(0, 0, 3, h)}, {"right", QRect(w - 3, 0, 3, h)}, {"front", QRect(0, h - 3, w, 3)}};
    for (const auto &f : feet)
        EXPECT_GE(pixelsWhere(image.copy(f.band), 0, dark), 4) << "no foot at the " << f.where << " edge";
    const int box = fullestRow(image, dark).second;
    EXPECT_LE(box, w * 0.6) << "the box's widest dark row, in a picture " << w << " wide";
    EXPECT_GE(box, w * 0.35) << "the box's widest dark row, in a picture " << w << " wide";
}

TEST(Families, SmallGuitarsCountTheirCoursesAcrossTheLowerBoutAt1x) {
    // Alone, a cuatro and a tiple are told from a guitar by their courses: across the lower bout,
    // between the hole and the bridge, the cuatro shows four bright strings, and the tiple four
    // silver bands of three strings each, a dark gap between the bands, each band two bright
    // strings either side of a wound one. Strings that smear into the top or into each other lose
    // the count; the grey fringe of the body's outline is no string.
    const auto bright = [](QRgb p) { return qGray(p) >= 225 && p != qRgb(255, 255, 255); };
    const auto steelGrey = [](QRgb p) {
        return qGray(p) >= 200 && p != qRgb(255, 255, 255) && std::abs(qRed(p) - qBlue(p)) < 16;
    };
    const auto wound = [](QRgb p) { return nearColour(p, QColor(200, 202, 206), 8); };
    const struct {
        const char *label;
        std::function<bool(QRgb)> course;
        int courses;
    } cases[] = {{"Cuatro", bright, 4}, {"Tiple", steelGrey, 4}, {"Tiple", wound, 4}};
    for (const auto &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label));
        ASSERT_FALSE(image.isNull()) << c.label;
        const int y = int(image.height() * 0.79); // the neck points up: the lower bout above the bridge
        EXPECT_EQ(runsOf(0, image.width(), [&](int x) { return c.course(image.pixel(x, y)); }), c.courses)
            << c.label << " row " << y;
    }
}

TEST(Families, TheCharangosNeckIsLongForItsSmallBody) {
    // A charango read as a guitar when its body filled half its length like a guitar's. Going up
    // from the lower bout's widest row, the rows at least 60 % as wide are the body, down to the
    // tail: the charango's must be a plainly smaller share of its length than the guitar's or the
    // ukulele's.
    const auto bodyShare = [](const char *label) {
        const Item *item = frontOf(QString::fromLatin1(label));
        if (!item)
            return 0.0;
        const QImage image = renderItem(*item, 1.0);
        const auto width = [&](int y) { return rowWidth(image, y); };
        const int bout = lowerBout(image);
        int y = bout;
        while (y > 0 && width(y - 1) * 5 >= width(bout) * 3)
            --y;
        return double(image.height() - y) / image.height();
    };
    const double charango = bodyShare("Charango");
    ASSERT_GT(charango, 0);
    for (const char *cousin : {"AcousticGuitar", "Ukulele"}) {
        const double other = bodyShare(cousin);
        EXPECT_LE(charango * 1.1, other)
            << "charango body " << charango << " of its length against " << cousin << " " << other;
    }
    // A ukulele is all body under a stub of neck: on a guitar's long neck it reads as a parlour guitar.
    EXPECT_GE(bodyShare("Ukulele"), 0.52) << "the ukulele's body share of its length";
}

TEST(Families, EveryRackUnitShowsItsEarsWithTheirScrewHoles) {
    // A dark box with a word on it reads as a computer; rack ears at both ends are what make it
    // rack gear. Down the middle of each ear runs light metal broken by its dark screw holes.
    for (const char *label : {"Compressor", "GraphicEQ", "NoiseGates"}) {
        const QImage image = frontAt1x(QString::fromLatin1(label));
        ASSERT_FALSE(image.isNull()) << label;
        for (const int x : {2, image.width() - 3}) {
            int metalRows = 0;
            for (int y = 0; y < image.height(); ++y)
                metalRows += qGray(image.pixel(x, y)) >= 130 ? 1 : 0;
            const int holes =
                runsOf(1, image.height() - 1, [&](int y) { return qGray(image.pixel(x, y)) < 90; });
            EXPECT_GE(metalRows, image.height() / 2) << label << " ear at x " << x;
            EXPECT_GE(holes, 2) << label << " ear at x " << x;
        }
    }
}

TEST(Families, TheSandbagIsOneSoftSack) {
    // Two round pouches either side of a bridge read as bongos: the stand weight is one sack of
    // sand, solid from end to end along every row through it with no floor showing inside, and
    // soft at its corners, where a square outline reads as a box.
    const QImage image = frontAt1x(QStringLiteral("Sandbag"));
    ASSERT_FALSE(image.isNull());
    const auto subject = [&](int x, int y) { return image.pixel(x, y) != qRgb(255, 255, 255); };
    const int w = image.width(), h = image.height();
    for (int y = 2; y < h - 2; ++y)
        EXPECT_EQ(runsOf(0, w * 3 / 4, [&](int x) { return subject(x, y); }), 1) << "row " << y;
    for (const auto &[x, y] :
         {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
        EXPECT_FALSE(subject(x, y)) << "corner " << x << "," << y;
}

TEST(Families, TheSandbagsHandleIsWebbingAcrossItsFlatMiddle) {
    // The carry handle is grey webbing sewn across the strap between the pockets from one long
    // edge to the other, where a short loop lying on the bag made a ring and a loop between
    // pouches a headband: down the middle columns, webbing grey (lighter than the black vinyl,
    // far darker than the stencil) in at least half the rows, above and below the lettering.
    const QImage image = frontAt1x(QStringLiteral("Sandbag"));
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto webbing = [&](int x, int y) {
        const int g = qGray(image.pixel(x, y));
        return g >= 80 && g <= 170;
    };
    int most = 0, above = 0, below = 0;
    for (int x = w / 2 - 1; x <= w / 2; ++x) {
        int rows = 0;
        for (int y = 0; y < h; ++y) {
            rows += webbing(x, y) ? 1 : 0;
            above += webbing(x, y) && y < h / 3 ? 1 : 0;
            below += webbing(x, y) && y >= h * 2 / 3 ? 1 : 0;
        }
        most = std::max(most, rows);
    }
    EXPECT_GE(most, h / 2) << "webbing rows down the middle, of " << h;
    EXPECT_GE(above, 2) << "webbing above the lettering";
    EXPECT_GE(below, 2) << "webbing below the lettering";
}

TEST(Families, TheCuatroAndTipleAreSmallGuitarsNotLongNeckedLutes) {
    // A cuatro and a tiple under a wide neck as long as their bodies read as a mandolin or a
    // bouzouki. Each is a small guitar: going up from the lower bout's widest row, the body runs
    // on past its waist (wider than the neck) for well over half the picture's length, and the
    // neck above it is narrow, at most a third of the lower bout.
    for (const char *label : {"Cuatro", "Tiple"}) {
        const QImage image = frontAt1x(QString::fromLatin1(label));
        ASSERT_FALSE(image.isNull()) << label;
        const auto width = [&](int y) { return rowWidth(image, y); };
        const int bout = lowerBout(image);
        int neck = width(bout);
        for (int y = image.height() / 4; y < image.height() / 2; ++y)
            neck = std::min(neck, width(y));
        int top = bout;
        while (top > 0 && width(top - 1) > neck + 1)
            --top;
        EXPECT_GE(double(image.height() - top) / image.height(), 0.55)
            << label << " body from row " << top << " of " << image.height();
        const int lowerBout = widestRow(image, image.height() / 2, image.height());
        EXPECT_LE(neck * 3, lowerBout)
            << label << " neck " << neck << " px over a " << lowerBout << "-px bout";
    }
}

TEST(Families, GuitarsOnStandsKeepTheirRealSize) {
    // A guitar in a stand is the guitar at its real length, not a small picture of one: a crew
    // took a half-size guitar on a stand for a ukulele.
    const int guitar = longestSide("AcousticGuitar");
    ASSERT_GT(guitar, 0);
    for (const char *stand : {"GuitarOnStand", "DoubleGuitarsOnStand", "TripleGuitarsOnStand", "Waxes"}) {
        const QImage image = frontAt1x(QString::fromLatin1(stand));
        ASSERT_FALSE(image.isNull()) << stand;
        EXPECT_GE(image.height(), guitar) << stand << " holds its guitars at " << image.height() << " px";
    }
}

TEST(Families, OverheadCarriesALightPencilMicAtTheTop) {
    // An overhead is a bare stand to a crew unless its small condenser shows: a silver tube,
    // plainly lighter than the black boom, at the top of the picture. Count the light pixels
    // that lie inside the drawing (no background beside them), not the soft edges of dark lines.
    for (const char *label : {"Overhead", "DrumOverhead"}) {
        const QImage image = frontAt1x(QString::fromLatin1(label));
        ASSERT_FALSE(image.isNull()) << label;
        const QRgb background = qRgb(255, 255, 255);
        int light = 0;
        for (int y = 1; y < image.height() / 4; ++y)
            for (int x = 1; x + 1 < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                if (px == background || qGray(px) < 205)
                    continue;
                bool inside = true;
                for (const QPoint n :
                     {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)})
                    inside = inside && image.pixel(n) != background;
                light += inside ? 1 : 0;
            }
        EXPECT_GE(light, 4) << label;
    }
}

namespace {

// Background pixels in the given rows that the background round the picture cannot reach:
// holes closed on every side, such as the middle of a ring of tubing.
int enclosedHoles(const QImage &image, int fromRow, int toRow) {
    const QRgb background = qRgb(255, 255, 255);
    const int w = image.width(), h = image.height();
    std::vector<char> reached(size_t(w * h), 0);
    std::vector<QPoint> todo;
    for (int x = 0; x < w; ++x)
        for (int y : {0, h - 1})
            todo.push_back({x, y});
    for (int y = 0; y < h; ++y)
        for (int x : {0, w - 1})
            todo.push_back({x, y});
    while (!todo.empty()) {
        const QPoint q = todo.back();
        todo.pop_back();
        if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h)
            continue;
        char &seen = reached[size_t(q.y() * w + q.x())];
        if (seen || image.pixel(q) != background)
            continue;
        seen = 1;
        todo.insert(todo.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
    }
    int holes = 0;
    for (int y = std::max(0, fromRow); y < std::min(h, toRow); ++y)
        for (int x = 0; x < w; ++x)
            holes += image.pixel(x, y) == background && !reached[size_t(y * w + x)] ? 1 : 0;
    return holes;
}

// Rows of neck above the body, over rows of body: the body's rows are those at least half as
// wide as the widest, the neck's the narrow ones above the first of them.
double neckToBody(const QImage &image) {
    std::vector<int> widths;
    for (int y = 0; y < image.height(); ++y) {
        const auto [left, right] = rowSpan(image, y);
        widths.push_back(std::max(0, right - left + 1));
    }
    const int widest = *std::max_element(widths.begin(), widths.end());
    int firstBody = -1, bodyRows = 0;
    for (size_t y = 0; y < widths.size(); ++y)
        if (widths[y] * 2 >= widest) {
            firstBody = firstBody < 0 ? int(y) : firstBody;
            ++bodyRows;
        }
    return bodyRows > 0 ? double(firstBody) / bodyRows : 0;
}

} // namespace

TEST(Families, OnlyTheBaritoneSaxTurnsItsTubeInAClosedRing) {
    // With no size to go by, the three saxes are told apart by their crooks: the baritone's
    // tube rises above the body and turns right round in a ring, open in its middle at 1x;
    // the alto's short neck and the tenor's hump close no hole above the body.
    expectOnlyThoseHave({{"BaritoneSax", true}, {"Sax", false}, {"AltoSax", false}}, 3,
                        [](const QImage &image) { return enclosedHoles(image, 0, image.height() / 3); });
}

TEST(Families, TheTenorSaxCrookArchesOverWhereTheAltosNeckRunsStraight) {
    // Without measuring, a tenor is told from an alto by its crook: above the body the tenor's
    // tube climbs, bows over and comes down again to the mouthpiece, so rows under the hump
    // cross the tube twice with open air between; the alto's short neck crosses each row once.
    // The tenor also stands its real 2.6 to 2.8 ft.
    const auto archedRows = [](const QImage &image) {
        const QRgb background = qRgb(255, 255, 255);
        int rows = 0;
        for (int y = 0; y < image.height() / 5; ++y)
            rows +=
                runsOf(0, image.width(), [&](int x) { return image.pixel(x, y) != background; }) >= 2 ? 1 : 0;
        return rows;
    };
    const Item *tenor = frontOf(QStringLiteral("Sax"));
    const Item *alto = frontOf(QStringLiteral("AltoSax"));
    ASSERT_NE(tenor, nullptr);
    ASSERT_NE(alto, nullptr);
    const QImage tenorImage = renderItem(*tenor, 1.0), altoImage = renderItem(*alto, 1.0);
    EXPECT_GE(archedRows(tenorImage), 3);
    EXPECT_EQ(archedRows(altoImage), 0);
    EXPECT_GE(tenorImage.height(), int(2.6 * 18));
    EXPECT_LE(tenorImage.height(), int(2.8 * 18) + 1);
}

TEST(Families, TheBassNeckIsLongerForItsBodyThanTheGuitars) {
    // A bass and an electric guitar drawn at one scale are told apart by proportion: the bass's
    // neck runs plainly longer against its body than the guitar's does.
    const Item *bass = frontOf(QStringLiteral("P_bass"));
    const Item *guitar = frontOf(QStringLiteral("ElectricGuitar"));
    ASSERT_NE(bass, nullptr);
    ASSERT_NE(guitar, nullptr);
    const double bassRatio = neckToBody(renderItem(*bass, 1.0)),
                 guitarRatio = neckToBody(renderItem(*guitar, 1.0));
    EXPECT_GE(bassRatio, guitarRatio * 1.25) << "bass " << bassRatio << " against guitar " << guitarRatio;
}

TEST(Families, TheSamplersPadsStandFourByFour) {
    // A pad sampler is named by its square of sixteen pads; read as a drum machine it had a short
    // block of twelve. At print size, down one column of the square and along its bottom row the
    // light pads come four at a time, parted by the dark case between them.
    const Item *item = frontOf(QStringLiteral("Sampler"));
    ASSERT_NE(item, nullptr);
    const QImage image = renderItem(*item, 3.0);
    const auto pad = [&](int x, int y) { return qGray(image.pixel(x, y)) > 110; };
    const int column = image.width() - 12, row = image.height() - 12; // the last pad's middle
    ASSERT_TRUE(pad(column, row)) << "no pad at the square's bottom right corner";
    const int down = runsOf(image.height() / 3, image.height(), [&](int y) { return pad(column, y); });
    const int across = runsOf(image.width() * 45 / 100, image.width(), [&](int x) { return pad(x, row); });
    EXPECT_EQ(down, 4) << "pads down the last column";
    EXPECT_EQ(across, 4) << "pads along the bottom row";
}

TEST(Families, LongNeckedLutesDifferInNeckForTheirBody) {
    // Mandolin, bouzouki and sitar share a round-bottomed body; their necks tell them apart. The
    // mandolin's neck is short, the bouzouki's about twice its body, and the sitar, with its big
    // gourd and very long neck, stands well above the bouzouki.
    const auto ratio = [](const char *label) {
        const Item *item = frontOf(QString::fromLatin1(label));
        return item ? neckToBody(renderItem(*item, 1.0)) : 0.0;
    };
    const double mandolin = ratio("Mandolin"), bouzouki = ratio("Bouzouki");
    ASSERT_GT(mandolin, 0);
    EXPECT_GE(bouzouki, mandolin * 1.8) << "bouzouki " << bouzouki << " against mandolin " << mandolin;
    EXPECT_GE(bouzouki, 1.8) << "the bouzouki's neck is about twice its body";
    EXPECT_GE(longestSide("Sitar"), longestSide("Bouzouki") * 1.15);
}

TEST(Families, LongThinKindsStayLongerForTheirWidthThanTheirShortCousins) {
    // A kaval is a long shepherd's flute, a recorder short and plump; an atabaque stands plainly
    // taller for its width than a conga; a tambora is barely longer than it is across, unlike the
    // long dholak.
    const auto aspect = [](const char *label) {
        const Item *item = frontOf(QString::fromLatin1(label));
        if (!item)
            return 0.0;
        const QSize size = renderItem(*item, 1.0).size();
        return double(std::max(size.width(), size.height())) / std::min(size.width(), size.height());
    };
    const struct {
        const char *slim, *stout;
        double factor;
    } pairs[] = {
        {"Kaval", "Recorder", 1.4}, {"Atabaque", "Conga", 1.25}, {"Dholak", "TamboraDomInicana", 1.5}};
    for (const auto &c : pairs) {
        const double slim = aspect(c.slim), stout = aspect(c.stout);
        ASSERT_GT(stout, 0) << c.stout;
        EXPECT_GE(slim, stout * c.factor) << c.slim << " " << slim << " against " << c.stout << " " << stout;
    }
    EXPECT_LE(aspect("TamboraDomInicana"), 1.25) << "the tambora is barely longer than it is across";
}

TEST(Families, TheDafsChainHangsAllRoundInsideItsRimAt1x) {
    // A crew names a daf by the chain of small iron rings inside its frame, the one thing a
    // bodhran never has, and tells it from a tambourine by the chain hanging loose: at 1x dark
    // iron must show all round just inside the rim, draped inward by uneven amounts rather than
    // a neat row, and nothing bright and colourless like a jingle disc may show on the head.
    const QImage image = frontAt1x(QStringLiteral("Daf")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    const QPointF centre(image.width() / 2.0, image.height() / 2.0 - 0.5);
    const double rim = image.width() / 2.0;
    auto iron = [](QRgb c) {
        return qAlpha(c) == 255 && std::max({qRed(c), qGreen(c), qBlue(c)}) <= 110 &&
               std::abs(qRed(c) - qBlue(c)) < 20;
    };
    auto jingle = [](QRgb c) {
        return qRed(c) >= 235 && qGreen(c) >= 235 && qBlue(c) >= 235 && std::abs(qRed(c) - qBlue(c)) < 12;
    };
    const int sectors = 16;
    double innermost[sectors];
    for (double &d : innermost)
        d = rim;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
            const double r = std::hypot(d.x(), d.y());
            if (r > rim - 2.5)
                continue; // the hoop itself
            EXPECT_FALSE(jingle(image.pixel(x, y))) << "a bright disc on the head at " << x << "," << y;
            if (r < rim - 8 || !iron(image.pixel(x, y)))
                continue;
            const int s = int((std::atan2(d.y(), d.x()) + M_PI) / (2 * M_PI) * sectors) % sectors;
            innermost[s] = std::min(innermost[s], r);
        }
    double least = rim, most = 0;
    for (int s = 0; s < sectors; ++s) {
        EXPECT_LT(innermost[s], rim - 2.5) << "no chain inside the rim in sector " << s;
        least = std::min(least, innermost[s]);
        most = std::max(most, innermost[s]);
    }
    EXPECT_GE(most - least, 1.5) << "the chain hangs in a neat even row";
}

TEST(Families, BigBodiedBassesAreWideForTheirLength) {
    // The guitarrón is told from a guitar by its bulk: a body about half as wide again, on a
    // short neck, so the whole is only a little longer than the guitar. Alone, an instrument
    // lies with its neck up the picture: width across, length down.
    const struct {
        const char *big, *guitar;
        double minWider, maxLonger;
    } cases[] = {{"Guitarron", "AcousticGuitar", 1.45, 1.15}};
    for (const auto &c : cases) {
        const Item *big = frontOf(QString::fromLatin1(c.big)),
                   *guitar = frontOf(QString::fromLatin1(c.guitar));
        ASSERT_NE(big, nullptr) << c.big;
        ASSERT_NE(guitar, nullptr) << c.guitar;
        const QImage b = renderItem(*big, 1.0), g = renderItem(*guitar, 1.0);
        EXPECT_GE(b.width(), g.width() * c.minWider)
            << c.big << " " << b.width() << " across against " << g.width();
        EXPECT_LE(b.height(), g.height() * c.maxLonger)
            << c.big << " " << b.height() << " long against " << g.height();
        EXPECT_GT(b.height(), g.height()) << c.big << " is still longer than " << c.guitar;
    }
}

TEST(Families, ABassistsNeckRunsOnClearOfTheFrettingHand) {
    // Bassist and guitarist are the same pose with the same kind of instrument; what tells the
    // bass at a glance is its long neck. The fretting hand stays nearer the body on the bass, so
    // a good third of the picture's length runs on past the hand to the head, where the
    // guitarist's hand is close under the head.
    const auto clear = [](const char *label) {
        const Item *item = frontOf(QString::fromLatin1(label));
        if (!item)
            return -1.0;
        const QImage image = renderItem(*item, 1.0);
        int hand = -1; // the rightmost bare skin: the fretting hand, out along the neck
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                if (std::abs(qRed(px) - 228) < 12 && std::abs(qGreen(px) - 186) < 12 &&
                    std::abs(qBlue(px) - 152) < 12)
                    hand = std::max(hand, x);
            }
        return hand < 0 ? -1.0 : double(image.width() - hand) / image.width();
    };
    const double bassist = clear("ElecBassist"), guitarist = clear("ElecGuitarist");
    ASSERT_GT(bassist, 0);
    ASSERT_GT(guitarist, 0);
    EXPECT_GE(bassist, 0.3) << "the bass neck past the hand";
    EXPECT_GE(bassist, guitarist * 1.6) << "bassist " << bassist << " against guitarist " << guitarist;
}

TEST(Families, ElectricPlayersShowNoRoundPaleHeadLikeABanjos) {
    // From above, a banjo is told by its round white head. An electric guitar's ivory plate is a
    // thin curve beside its pickups and a bass's plate is tortoise, so at 1x the largest patch of
    // near-white on any electric player must be long and thin, never a round blob; the banjo
    // player's head must still be one. A dobro's cover plate is small grey steel in a wooden top,
    // so the dobro player shows no round pale blob either. A drummer's snare head has two sticks
    // crossed over it, which split the pale into pieces no banjo head shows.
    const struct {
        const char *label;
        bool roundHead;
    } cases[] = {{"ElecGuitarist", false}, {"ElecGuitarist1", false}, {"FemGuitarist", false},
                 {"ElecBassist", false},   {"BassistOne", false},     {"BanjoPlayer", true},
                 {"DobroPlayer", false},   {"Drummer", false},        {"DrummerOne", false}};
    for (const auto &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label));
        ASSERT_FALSE(image.isNull()) << c.label;
        auto pale = [&](int x, int y) {
            const QRgb px = image.pixel(x, y);
            return qRed(px) >= 232 && qGreen(px) >= 226 && qBlue(px) >= 212 && (px & 0xffffff) != 0xffffff;
        };
        // the largest 4-connected patch of pale pixels, by area, and its bounding box
        std::vector<char> seen(size_t(image.width() * image.height()), 0);
        int bestArea = 0;
        QRect bestBox;
        for (int y0 = 0; y0 < image.height(); ++y0)
            for (int x0 = 0; x0 < image.width(); ++x0) {
                if (seen[size_t(y0 * image.width() + x0)] || !pale(x0, y0))
                    continue;
                std::vector<QPoint> stack{{x0, y0}};
                seen[size_t(y0 * image.width() + x0)] = 1;
                int area = 0;
                QRect box(x0, y0, 1, 1);
                while (!stack.empty()) {
                    const QPoint pt = stack.back();
                    stack.pop_back();
                    ++area;
                    box = box.united(QRect(pt, QSize(1, 1)));
                    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint n = pt + d;
                        if (!image.rect().contains(n) || seen[size_t(n.y() * image.width() + n.x())] ||
                            !pale(n.x(), n.y()))
                            continue;
                        seen[size_t(n.y() * image.width() + n.x())] = 1;
                        stack.push_back(n);
                    }
                }
                if (area > bestArea) {
                    bestArea = area;
                    bestBox = box;
                }
            }
        const double aspect = bestArea > 0 ? double(std::max(bestBox.width(), bestBox.height())) /
                                                 std::min(bestBox.width(), bestBox.height())
                                           : 0.0;
        const bool round = bestArea >= 12 && aspect < 2.5;
        EXPECT_EQ(round, c.roundHead) << c.label << ": largest pale patch " << bestArea << " px in "
                                      << bestBox.width() << "x" << bestBox.height();
    }
}

TEST(Families, TheGlockenspielsMalletsLieAcrossItsBars) {
    // Rows of bright bars in a case also make a combo organ's keys; the two mallets laid across
    // the bars are what no keyboard shows. At 1x their pale sticks cross the rows of bars, below
    // the lid standing open along the top.
    const QImage image = frontAt1x(QStringLiteral("Glockenspiel"));
    ASSERT_FALSE(image.isNull());
    const int stick = pixelsWhere(image, image.height() / 3, [](QRgb px) {
        return qRed(px) - qBlue(px) > 50 && qGray(px) > 110 && px != qRgb(255, 255, 255);
    });
    EXPECT_GE(stick, 8) << "pale warm stick pixels over the bars";
}

TEST(Families, OnlyTheSuspendedCymbalCarriesYarnMallets) {
    // The percussion section's cymbal on its straight stand was read as a drum kit's crash; its
    // soft mallets, dark yarn heads lying on the brass at 1x, are what the kit's cymbals never show.
    auto yarn = [](const QImage &image) {
        return pixelsWhere(image, 0, [](QRgb px) { return qBlue(px) - qRed(px) > 25 && qGray(px) < 120; });
    };
    expectOnlyThoseHave({{"Cymbal", true}, {"CrashCymbal", false}, {"RideCymbal", false}}, 4, yarn);
}

TEST(Families, BarStoolSitsOnLightWoodWhereTheThroneIsBlackPadding) {
    // From above a bar stool and a drum throne are both a round seat on splayed legs; what tells
    // them apart at a glance is the seat itself: natural light wood on the stool, black padding
    // on the throne. Both seats fill the middle of their pictures.
    const struct {
        const char *label;
        bool lightWood;
    } cases[] = {{"Barstool", true}, {"DrumThrone", false}};
    for (const auto &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label));
        ASSERT_FALSE(image.isNull()) << c.label;
        double red = 0, green = 0, blue = 0;
        int n = 0;
        for (int y = image.height() / 2 - 2; y <= image.height() / 2 + 2; ++y)
            for (int x = image.width() / 2 - 2; x <= image.width() / 2 + 2; ++x, ++n) {
                const QRgb px = image.pixel(x, y);
                red += qRed(px), green += qGreen(px), blue += qBlue(px);
            }
        red /= n, green /= n, blue /= n;
        const double grey = 0.3 * red + 0.59 * green + 0.11 * blue;
        if (c.lightWood) {
            EXPECT_GT(grey, 140) << c.label;
            EXPECT_GT(red - blue, 60) << c.label << ": warm wood, not grey";
        } else {
            EXPECT_LT(grey, 90) << c.label;
        }
    }
}

TEST(Families, BackrestlessSeatsLookTheSameFromTheFrontAndTheBack) {
    // A bar stool has no backrest: what names it from above is its legs splayed out past a small
    // seat and the foot ring between, all round alike. A backrest on it reads as a chair or a
    // throne, so its outline must be the same mirrored top to bottom; the chair's backrest makes
    // its outline differ.
    const struct {
        const char *label;
        bool symmetric;
    } cases[] = {{"Barstool", true}, {"Chair", false}};
    for (const auto &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label));
        ASSERT_FALSE(image.isNull()) << c.label;
        auto subject = [&](int x, int y) { // some pictures have an opaque white ground
            const QRgb px = image.pixel(x, y);
            return qAlpha(px) > 128 && (px & 0xffffff) != 0xffffff;
        };
        int differ = 0, filled = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool here = subject(x, y);
                const bool mirrored = subject(x, image.height() - 1 - y);
                filled += here;
                differ += here != mirrored;
            }
        ASSERT_GT(filled, 0) << c.label;
        if (c.symmetric)
            EXPECT_LE(differ, filled / 20)
                << c.label << ": " << differ << " of " << filled << " px differ mirrored";
        else
            EXPECT_GT(differ, filled / 10)
                << c.label << ": " << differ << " of " << filled << " px differ mirrored";
    }
}

TEST(Families, TheChairsBackrestIsAStraightBarAcrossItsTop) {
    // A seat under an arched rail read as a small drum on its stand. From above the chair's
    // backrest is one straight bar across the top, half the picture wide or more in its very
    // first rows, where an arch shows only its crown.
    const QImage image = frontAt1x(QStringLiteral("Chair")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    for (int y = 0; y < 2; ++y) {
        const auto [left, right] = rowSpan(image, y);
        EXPECT_GE(right - left + 1, image.width() / 2) << "the backrest's row " << y;
    }
}

TEST(Families, TheChairIsABroadBlackSeatOnLegsAtItsCorners) {
    // An orange square seat between four splayed legs read as a drum on its stand, and an all-black
    // seat with grey feet at its sides as a flight case with handles. The chair is a venue's black
    // stage chair with a red padded seat: nothing in it is orange, brown or skin-coloured like a
    // drum's shell, wood or a head; its red padding fills much of it; its seat is a broad board,
    // most of the picture wide through rows of its lower half; its legs stand at the seat's
    // corners, so the picture's own corners, where splayed legs reach, are floor; and down its
    // middle the floor shows between the backrest and the seat.
    const QImage image = frontAt1x(QStringLiteral("Chair")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const QRgb floor = qRgb(255, 255, 255);
    EXPECT_EQ(pixelsWhere(image, 0, [&](QRgb px) { return px != floor && woodOrSkin(px); }), 0)
        << "orange, brown or skin-coloured pixels";
    EXPECT_GE(pixelsWhere(image, 0,
                          [](QRgb px) { return qRed(px) - qGreen(px) > 70 && qRed(px) - qBlue(px) > 70; }),
              w * h / 5)
        << "the red padding of the seat";
    int broad = 0; // lower rows filled across the middle three quarters
    for (int y = h / 2; y < h; ++y)
        broad += runsOf(w / 8, w - w / 8, [&](int x) { return image.pixel(x, y) != floor; }) == 1 &&
                         image.pixel(w / 8, y) != floor && image.pixel(w - 1 - w / 8, y) != floor
                     ? 1
                     : 0;
    EXPECT_GE(broad, h / 3) << "rows of the broad seat";
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 2, 0), QPoint(0, h - 2), QPoint(w - 2, h - 2)})
        EXPECT_EQ(
            pixelsWhere(image.copy(corner.x(), corner.y(), 2, 2), 0, [&](QRgb px) { return px != floor; }), 0)
            << "ink in the picture's corner at " << corner.x() << "," << corner.y();
    EXPECT_EQ(runsOf(0, h, [&](int y) { return image.pixel(w / 2, y) != floor; }), 2)
        << "backrest and seat apart down the middle";
}

TEST(Families, TheStoolIsSeenFromTheFrontOnStraightWoodenLegsTiedByARung) {
    // Seen from above, a round grained top with legs crossing under it read as a frame drum's
    // head. The stool is seen from the front: its wooden seat is the widest thing, across the top
    // third; at mid-height the floor shows between its legs; lower down the footrest's rung runs
    // from one front leg to the other; and it stands on its legs alike on either side.
    const QImage image = frontAt1x(QStringLiteral("Stool")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const QRgb ground = qRgb(255, 255, 255);
    const auto wood = [](QRgb px) { return qRed(px) - qBlue(px) > 50 && qGray(px) > 90; };
    const auto [widestRow, widest] = fullestRow(image, wood);
    EXPECT_LT(widestRow, h / 3) << "the widest run of light wood";
    EXPECT_GE(widest, w * 4 / 5) << "the seat spans the picture";
    const auto standing = [&](int x) { return image.pixel(x, h / 2) != ground; };
    EXPECT_GE(runsOf(0, w, standing), 3) << "legs with the floor between them at mid-height";
    int rungs = 0; // rows below the middle joined from leg to leg
    for (int y = h / 2; y < h - 2; ++y)
        rungs += runsOf(w / 4, w * 3 / 4, [&](int x) { return image.pixel(x, y) != ground; }) == 1 &&
                         image.pixel(w / 2, y) != ground
                     ? 1
                     : 0;
    EXPECT_GE(rungs, 1) << "the footrest's rung";
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            differ += (image.pixel(x, y) == ground) != (image.pixel(w - 1 - x, y) == ground) ? 1 : 0;
    EXPECT_LE(differ, w * h / 20) << "px that differ mirrored side to side";
}

namespace {

// A neck-up picture's body and neck: the body's rows run up from near the bottom while they
// stay wider than a third of the widest; the neck's rows above them while they stay that narrow.
struct BodyAndNeck {
    int bodyRows = 0, widest = 0, neckTop = 0, neckBottom = 0, neckCentre = 0;
};

BodyAndNeck bodyAndNeck(const QImage &image) {
    BodyAndNeck b;
    std::vector<std::pair<int, int>> spans;
    for (int y = 0; y < image.height(); ++y) {
        spans.push_back(rowSpan(image, y));
        b.widest = std::max(b.widest, spans.back().second - spans.back().first + 1);
    }
    auto width = [&](int y) { return spans[size_t(y)].second - spans[size_t(y)].first + 1; };
    int y = image.height() - 1;
    while (y >= 0 && width(y) * 3 <= b.widest) // the round tail's last rows
        --y;
    const int bottom = y;
    while (y >= 0 && width(y) * 3 > b.widest)
        --y;
    b.bodyRows = bottom - y;
    b.neckBottom = y;
    if (y >= 0)
        b.neckCentre = (spans[size_t(y)].first + spans[size_t(y)].second) / 2;
    while (y >= 0 && width(y) * 3 <= b.widest)
        --y;
    b.neckTop = y + 1;
    return b;
}

} // namespace

TEST(Families, TheLutesAlmondIsLongerThanTheOudsRoundBowlAndFretted) {
    // Both are bowl-backed with a bent-back pegbox. The lute's body is an almond plainly longer
    // than it is wide, and its neck carries tied frets that still show as pale ticks at 1x; the
    // oud's bowl is nearly round and its neck fretless.
    const Item *lute = frontOf(QStringLiteral("Lute"));
    const Item *oud = frontOf(QStringLiteral("Oud"));
    ASSERT_NE(lute, nullptr);
    ASSERT_NE(oud, nullptr);
    const QImage luteImage = renderItem(*lute, 1.0), oudImage = renderItem(*oud, 1.0);
    const BodyAndNeck l = bodyAndNeck(luteImage), o = bodyAndNeck(oudImage);
    const double luteAspect = double(l.bodyRows) / l.widest, oudAspect = double(o.bodyRows) / o.widest;
    EXPECT_GE(luteAspect, 1.4) << "lute body " << l.bodyRows << " long, " << l.widest << " wide";
    EXPECT_LE(oudAspect, 1.2) << "oud body " << o.bodyRows << " long, " << o.widest << " wide";
    auto paleTicks = [](const QImage &image, const BodyAndNeck &b) {
        return runsOf(b.neckTop, b.neckBottom + 1,
                      [&](int y) { return qGray(image.pixel(b.neckCentre, y)) > 170; });
    };
    EXPECT_GE(paleTicks(luteImage, l), 3) << "the lute's frets";
    EXPECT_EQ(paleTicks(oudImage, o), 0) << "the oud's neck is fretless";
}

TEST(Families, SmallPixelDrawnWindsStayCrispTurnedAnEighth) {
    // The piccolo and the cornet are drawn pixel by pixel at screen size, since smoothed edges
    // blur their few pixels into a lump. Turned an eighth they keep that: every pixel of the
    // turned picture is white or one of the front picture's own colours, never a smoothed blend.
    const struct {
        const char *label, *file;
    } cases[] = {{"Piccolo", "piccoloLA.png"},
                 {"Piccolo", "piccoloRA.png"},
                 {"Cornet", "cornetLA.png"},
                 {"Cornet", "cornetRA.png"}};
    for (const auto &c : cases) {
        const Item *front = frontOf(QString::fromLatin1(c.label));
        ASSERT_NE(front, nullptr) << c.label;
        const auto turned = std::find_if(catalogue().begin(), catalogue().end(), [&](const Item &item) {
            return item.file == QLatin1String(c.file);
        });
        ASSERT_NE(turned, catalogue().end()) << c.file;
        QSet<QRgb> palette;
        const QImage frontImage = renderItem(*front, 1.0);
        for (int y = 0; y < frontImage.height(); ++y)
            for (int x = 0; x < frontImage.width(); ++x)
                palette.insert(frontImage.pixel(x, y) | 0xff000000u);
        const QImage image = renderItem(*turned, 1.0);
        int blended = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                blended += palette.contains(image.pixel(x, y) | 0xff000000u) ? 0 : 1;
        EXPECT_EQ(blended, 0) << c.file << " " << image.width() << "x" << image.height();
    }
}

TEST(Families, SlimWindsOnScreenShowTheirMetalCrisply) {
    // At screen size a flute or a soprano sax is a few pixels across; smoothed, its edges grey
    // the whole tube, and a grey-black rod is a clarinet's. Drawn pixel by pixel the picture
    // holds a handful of colours, and most of it is its metal: bright silver for the flute,
    // brass for the soprano. The clarinet beside them stays dark.
    const auto silver = [](QRgb c) {
        return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 170 &&
               std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) <= 24;
    };
    const auto brassy = [](QRgb c) {
        return qRed(c) >= 150 && qRed(c) - qBlue(c) >= 70 && qGreen(c) > qBlue(c);
    };
    const struct {
        const char *label;
        std::function<bool(QRgb)> metal;
        double least, most;
        int colours; // at most, white included; 0 when smoothed
    } cases[] = {{"Flute", silver, 0.4, 1.0, 10},
                 {"SopranoSax", brassy, 0.4, 1.0, 10},
                 {"Clarinet", silver, 0.0, 0.2, 0}};
    for (const auto &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label));
        ASSERT_FALSE(image.isNull()) << c.label;
        QSet<QRgb> seen;
        int subject = 0, metal = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y) | 0xff000000u;
                seen.insert(px);
                if ((px & 0xffffff) == 0xffffff)
                    continue;
                ++subject;
                metal += c.metal(px) ? 1 : 0;
            }
        ASSERT_GT(subject, 0) << c.label;
        const double share = double(metal) / subject;
        EXPECT_GE(share, c.least) << c.label;
        EXPECT_LE(share, c.most) << c.label;
        if (c.colours > 0) {
            EXPECT_LE(seen.size(), c.colours) << c.label;
        }
    }
}

TEST(Families, SlimWindsShowTheirKeysAsRaisedCupsNotHoles) {
    // Down a flute a key is a cup standing on the tube: its lit metal face over the dark of its
    // rim, between the tube's outlines. Dots of colour on the bore with no face over them read
    // as a whistle's open finger holes. Each cup counts once per run of rows, so the keys down
    // the body are counted, not their pixels.
    const auto silver = [](QRgb c) {
        return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 170 &&
               std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) <= 24;
    };
    const struct {
        const char *label;
        std::function<bool(QRgb)> face;
        int cups; // at least
    } cases[] = {{"Flute", silver, 4}};
    for (const auto &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label));
        ASSERT_FALSE(image.isNull()) << c.label;
        const auto ink = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
                   qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) < 40;
        };
        // the tube's outline within three pixels along the row, on the given side
        const auto near = [&](int x, int y, int dx) {
            for (int step = 1; step <= 3; ++step)
                if (ink(x + dx * step, y))
                    return true;
            return false;
        };
        const auto ringed = [&](int y) {
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0 && c.face(image.pixel(x, y)) && near(x, y, -1) &&
                    near(x, y, 1) && ink(x, y + 1))
                    return true;
            return false;
        };
        // below the top fifth, where the lip plate and the mouthpiece sit
        EXPECT_GE(runsOf(image.height() / 5, image.height(), ringed), c.cups) << c.label;
    }
}

namespace {

// The areas of the separate (4-connected) patches of pixels that pass `on`.
std::vector<int> patchAreas(const QImage &image, const std::function<bool(QRgb)> &on) {
    const int w = image.width();
    std::vector<char> seen(size_t(w * image.height()), 0);
    std::vector<int> areas;
    for (int y0 = 0; y0 < image.height(); ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[size_t(y0 * w + x0)] || !on(image.pixel(x0, y0)))
                continue;
            std::vector<QPoint> stack{{x0, y0}};
            seen[size_t(y0 * w + x0)] = 1;
            int area = 0;
            while (!stack.empty()) {
                const QPoint pt = stack.back();
                stack.pop_back();
                ++area;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = pt + d;
                    if (!image.rect().contains(n) || seen[size_t(n.y() * w + n.x())] || !on(image.pixel(n)))
                        continue;
                    seen[size_t(n.y() * w + n.x())] = 1;
                    stack.push_back(n);
                }
            }
            areas.push_back(area);
        }
    return areas;
}

int patchesSized(const std::vector<int> &areas, int least, int most) {
    return int(std::count_if(areas.begin(), areas.end(), [&](int a) { return a >= least && a <= most; }));
}

} // namespace

TEST(Families, ADrummerSitsAtAWholeKit) {
    // One drum and one cymbal beside a player is a percussionist at timbales; a kit has the hi-hat
    // and cymbals either side, apart from each other, and the bass drum's shell across the front.
    for (const char *label : {"Drummer", "DrummerOne"}) {
        const QImage image = frontAt1x(QString::fromLatin1(label));
        ASSERT_FALSE(image.isNull()) << label;
        auto brass = [](QRgb c) {
            return qRed(c) >= 205 && qGreen(c) >= 160 && qBlue(c) <= 110 && qRed(c) - qBlue(c) >= 100;
        };
        // the brass patches of a cymbal's size: a mustard shirt is far bigger
        const int cymbals = patchesSized(patchAreas(image, brass), 12, 130);
        EXPECT_GE(cymbals, 3) << label;
    }
}

TEST(Families, TheElectricGuitarAloneShowsSixTunersDownItsHead) {
    // Alone, a guitar with a plain little head read as a bass. Its six-in-line head carries six
    // tuners in one row down a side: at 1x a column beside the head crosses six dark tuners
    // parted by the ground, where a bass shows four big ones.
    const QImage image = frontAt1x(QStringLiteral("ElectricGuitar"));
    ASSERT_FALSE(image.isNull());
    const int headRows = image.height() / 4; // the neck points up the picture, its head on top
    int most = 0;
    for (int x = 0; x < image.width() / 2; ++x)
        most = std::max(most, darkRuns(image, x, 0, headRows));
    EXPECT_EQ(most, 6) << "tuners down the head's side";
}

TEST(Families, TallHandDrumsShowNarrowerHeadsThanTheyStand) {
    // A tall hand drum is named by standing taller than it is wide; drawn with a head as wide as
    // the picture is high it reads as a squat barrel (a taiko) instead. The head is found by its
    // skin's colour, so the hoop and whatever holds the drum do not count.
    const struct {
        const char *label;
        QColor head;
        double most; // head's width over the picture's height
    } cases[] = {
        {"Atabaque", QColor(222, 200, 150), 0.4},
        {"Conga", QColor(240, 236, 224), 0.6},
    };
    for (const auto &c : cases) {
        const QImage image = frontAt1x(QString::fromLatin1(c.label)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << c.label;
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                if (std::abs(qRed(px) - c.head.red()) <= 10 && std::abs(qGreen(px) - c.head.green()) <= 10 &&
                    std::abs(qBlue(px) - c.head.blue()) <= 10) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        ASSERT_GE(right, left) << c.label << ": no head found";
        EXPECT_LE(double(right - left + 1) / image.height(), c.most)
            << c.label << ": head " << right - left + 1 << " px wide, picture " << image.height()
            << " px high";
    }
}

TEST(Families, TheTambourinesJinglesSitInGroupsWithBareFrameBetween) {
    // Jingle slots spaced evenly round the rim read as a drum's lugs: the bright discs must
    // gather in groups, with at least three long stretches of bare frame between them.
    const QImage image = frontAt1x(QStringLiteral("Tambourine")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    const double rim = image.width() / 2.0;
    auto jingle = [](QRgb c) { // bright colourless metal, not the ground
        return qRed(c) >= 215 && qGreen(c) >= 215 && qBlue(c) >= 215 && std::abs(qRed(c) - qBlue(c)) < 14 &&
               (c & 0xffffff) != 0xffffff;
    };
    const int sectors = 72; // five degrees each
    std::vector<bool> bright(sectors, false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
            const double r = std::hypot(d.x(), d.y());
            if (r < rim * 0.55 || r > rim - 1.2 || !jingle(image.pixel(x, y)))
                continue;
            bright[size_t(int((std::atan2(d.y(), d.x()) + M_PI) / (2 * M_PI) * sectors) % sectors)] = true;
        }
    const auto first = std::find(bright.begin(), bright.end(), true);
    ASSERT_NE(first, bright.end()) << "no bright jingle in the frame";
    // walk once round from a bright sector, measuring each run of bare frame
    int longGaps = 0, run = 0;
    std::string gaps;
    const int start = int(first - bright.begin());
    for (int i = 1; i <= sectors; ++i) {
        if (bright[size_t((start + i) % sectors)]) {
            longGaps += run * 5 >= 45 ? 1 : 0;
            gaps += run ? std::to_string(run * 5) + " " : "";
            run = 0;
        } else {
            ++run;
        }
    }
    EXPECT_GE(longGaps, 3) << "the jingles run round the rim evenly, like lugs; bare stretches in degrees: "
                           << gaps;
}

TEST(Families, TheTenorPansDishIsDarkOnOneSideAndLitOnTheOther) {
    // Light falls into a bowl: its inside is dark under the near wall and bright on the far one.
    // A face shaded alike all over reads as a flat plate with holes (a reel, a fan).
    const QImage image = frontAt1x(QStringLiteral("TenorPan")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    const double rim = std::min(image.width(), image.height()) / 2.0;
    double sum[2] = {0, 0};
    int count[2] = {0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
            const double r = std::hypot(d.x(), d.y());
            const QRgb c = image.pixel(x, y);
            // the steel only: no sticks, tips or outlines, and not the rim
            if (r < rim * 0.3 || r > rim - 2.5 || std::abs(qRed(c) - qBlue(c)) > 24 || qGray(c) < 60)
                continue;
            if (std::abs(d.x() + d.y()) < 3)
                continue;                               // the diagonal between the two halves
            const int half = d.x() + d.y() > 0 ? 1 : 0; // 0 upper left, 1 lower right
            sum[half] += qGray(c);
            ++count[half];
        }
    ASSERT_GT(count[0], 20);
    ASSERT_GT(count[1], 20);
    EXPECT_GE(sum[1] / count[1] - sum[0] / count[0], 15)
        << "upper left " << sum[0] / count[0] << ", lower right " << sum[1] / count[1];
}

TEST(Families, TheLecternsDeskOverhangsANarrowerStand) {
    // Alone, a lectern drawn as a wooden block, as wide at its foot as at its top, read as a box
    // drum. Its desk is wider than the stand under it: every row across the stand, between the
    // desk and the plinth, is narrower than the desk by a few pixels on each side.
    for (const char *label : {"Podium", "Podium_w/mic"}) {
        const QImage image = frontAt1x(QString::fromLatin1(label));
        ASSERT_FALSE(image.isNull()) << label;
        const int desk = widestRow(image, 0, image.height() / 2);
        int stand = image.width();
        for (int y = image.height() * 2 / 3; y < image.height() - 4; ++y)
            stand = std::min(stand, rowWidth(image, y));
        EXPECT_LE(stand, desk - 6) << label << ": desk " << desk << " px wide, stand " << stand;
    }
}

TEST(Families, TheLecternsDeskSlopesOverAPlainBodyWithNoBandAcross) {
    // Seen from the front, a light desk across the top over a body of dark panels read as an
    // upright piano's keys and lower doors. The lectern is seen from its side: the desk's top
    // falls from one end to the other; no row is a band of pale wood across; and the body under it is
    // plain light wood from side to side, with no dark panel in it.
    for (const char *label : {"Podium", "Podium_w/mic"}) {
        const QImage image = frontAt1x(QString::fromLatin1(label)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull()) << label;
        const int w = image.width(), h = image.height();
        const auto topOf = [&](int x) {
            int y = 0;
            while (y < h && image.pixel(x, y) == qRgb(255, 255, 255))
                ++y;
            return y;
        };
        EXPECT_GE(topOf(w - 7) - topOf(2), 4) << label << ": the desk's fall from end to end";
        int palest = 0;
        for (int y = 0; y < h; ++y)
            palest = std::max(palest, pixelsWhere(image.copy(0, y, w, 1), 0, [](QRgb px) {
                                  return qGray(px) > 170 && qRed(px) - qBlue(px) > 40; // pale wood
                              }));
        EXPECT_LE(palest, w / 2) << label << ": pale pixels in one row";
        int panels = 0; // dark pixels inside the body's outline, over the plinth
        for (int y = h * 2 / 3; y < h - 6; ++y) {
            const auto [left, right] = rowSpan(image, y);
            for (int x = left + 2; x <= right - 2; ++x)
                panels += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        }
        EXPECT_EQ(panels, 0) << label << ": dark pixels in the body";
    }
}

TEST(Families, ThePersonalMixersHeadphonesArchTheirBandHighOverTwoCups) {
    // Beside a box on a stand, what tells a personal monitor mixer from a drum module or an
    // effects unit is the pair of headphones hanging off it: two ear cups side by side with the
    // headband arching well above them and the ground showing under the arch. A band that
    // dangles below the cups, or cups under the box's edge, reads as a cable and a plug.
    const QImage image = frontAt1x(QStringLiteral("Personal_Sys"));
    ASSERT_FALSE(image.isNull());
    const QRgb ground = qRgb(255, 255, 255);
    const int w = image.width(), h = image.height(), cupRow = h * 3 / 5;

    // the two rightmost runs of subject across the cups' row are the cups
    std::vector<std::pair<int, int>> runs;
    for (int x = w / 2; x < w; ++x)
        if (image.pixel(x, cupRow) != ground) {
            if (runs.empty() || runs.back().second != x - 1)
                runs.push_back({x, x});
            else
                runs.back().second = x;
        }
    ASSERT_GE(runs.size(), 2u) << "row " << cupRow;
    const int gap = (runs[runs.size() - 2].second + runs.back().first) / 2;

    int band = -1; // the lowest dark pixel over the gap between the cups
    for (int y = cupRow; y >= 0 && band < 0; --y)
        if (qGray(image.pixel(gap, y)) < 90)
            band = y;
    ASSERT_GE(band, 0) << "nothing arches over column " << gap;
    EXPECT_LE(band, cupRow - h / 4) << "the band stands high over the cups";
    EXPECT_EQ(image.pixel(gap, band + 1), ground) << "ground under the arch at column " << gap;
}

TEST(Families, ThePersonalMixersFaceIsSixteenChannelKeysWithNoDisplay) {
    // A box with a lit screen over a few keys, headphones beside it, reads as a portable
    // recorder. A personal monitor mixer's face is its square of sixteen channel keys, one for
    // each channel of the mix, and no screen.
    const QImage image = frontAt1x(QStringLiteral("Personal_Sys")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const auto key = [](QRgb px) { return px != qRgb(255, 255, 255) && qGray(px) > 140; };
    EXPECT_GE(patchesSized(patchAreas(image, key), 4, 4), 16) << "channel keys, each a square of four pixels";
    const auto screen = [](QRgb px) { return qBlue(px) > qRed(px) + 60 && qGray(px) > 120; };
    EXPECT_EQ(pixelsWhere(image, 0, screen), 0) << "a display's lit pixels";

    // the master volume knob, broader than any key: a dark cap ringed in light two pixels out
    const auto gray = [&](int x, int y) {
        return image.rect().contains(x, y) ? qGray(image.pixel(x, y)) : 255;
    };
    bool knob = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const std::initializer_list<int> ring = {gray(x - 2, y), gray(x + 2, y), gray(x, y - 2),
                                                     gray(x, y + 2)};
            knob = knob || (gray(x, y) < 70 && std::min(ring) > 140 && std::max(ring) < 255);
        }
    EXPECT_TRUE(knob) << "a big knob on the face";

    // and "MON" lettered on it in the small capitals, light on the dark face: lettered "MIX" it
    // read as a small mixer and not as a monitor
    const QString name = QStringLiteral("MON");
    QImage letters(pixelTextWidth(name), kPixelFontHeight, QImage::Format_RGB32);
    letters.fill(Qt::black);
    drawPixelText(letters, {letters.width() / 2, kPixelFontHeight / 2}, name, Qt::white);
    bool lettered = false;
    for (int oy = 0; oy + letters.height() <= image.height() && !lettered; ++oy)
        for (int ox = 0; ox + letters.width() <= image.width() && !lettered; ++ox) {
            bool match = true;
            for (int y = 0; y < letters.height() && match; ++y)
                for (int x = 0; x < letters.width() && match; ++x)
                    match = letters.pixel(x, y) == qRgb(255, 255, 255) ? gray(ox + x, oy + y) > 180
                                                                       : gray(ox + x, oy + y) < 120;
            lettered = match;
        }
    EXPECT_TRUE(lettered) << "MON on the face";
}

TEST(Families, ThePersonalMixersHeadphonesShowTheirCushionsFacingEachOther) {
    // Two thin dark bars under an arch, as dark as the mixer beside them, read as a cable loop;
    // what makes them headphones is the pair of light ear cups with their dark cushions turned to
    // each other across the gap where the head goes: along the cups' row, cup, cushion, ground,
    // cushion, cup.
    const QImage image = frontAt1x(QStringLiteral("Personal_Sys")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), row = image.height() * 3 / 5;
    QString seen; // the row right of the mixer's keys: dark, light and ground, runs joined
    for (int x = w / 2; x < w; ++x) {
        const int g = qGray(image.pixel(x, row));
        if (g >= 90 && g <= 180)
            continue; // the soft edges between them
        const QChar kind = g < 90 ? u'#' : g < 250 ? u'+' : u'.';
        if (seen.isEmpty() || seen.back() != kind)
            seen += kind;
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("+#.#+"))) << qPrintable(seen);
}

TEST(Families, AClipboardIsASheetOnABrownBoardInOneHandNotABoxBetweenTwo) {
    // A clipboard is told from a squeezebox by how it is held and what it is made of: one hand
    // on the board's edge and the other arm hanging apart from it, a white sheet narrower than a
    // head on a brown board, a small silver clip at its top. A pale box held between both hands
    // reads as an accordion or a concertina, and drawn wide under the figure as a box drum.
    const char *const label = "Woman1"; // the woman with a clipboard
    const QImage image = frontAt1x(QString::fromLatin1(label)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    auto spread = [](QRgb px) {
        return std::max({qRed(px), qGreen(px), qBlue(px)}) - std::min({qRed(px), qGreen(px), qBlue(px)});
    };
    // the sheet: the largest patch of pale, colourless pixels inside the figure (the face and
    // hands are skin, and the soft rim against the ground is left out)
    auto pale = [&](QPoint pt) {
        if (!image.rect().adjusted(1, 1, -1, -1).contains(pt))
            return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((image.pixel(pt + QPoint(dx, dy)) & 0xffffff) == 0xffffff)
                    return false;
        const QRgb px = image.pixel(pt);
        return qGray(px) >= 190 && spread(px) <= 30;
    };
    QRect sheet;
    int sheetArea = 0;
    std::vector<char> seen(size_t(image.width() * image.height()), 0);
    auto mark = [&](QPoint pt) {
        return std::exchange(seen[size_t(pt.y() * image.width() + pt.x())], 1) == 0;
    };
    for (int y0 = 0; y0 < image.height(); ++y0)
        for (int x0 = 0; x0 < image.width(); ++x0) {
            if (!pale({x0, y0}) || !mark({x0, y0}))
                continue;
            std::vector<QPoint> stack{{x0, y0}};
            QRect box(x0, y0, 1, 1);
            int area = 0;
            while (!stack.empty()) {
                const QPoint pt = stack.back();
                stack.pop_back();
                ++area;
                box = box.united(QRect(pt, QSize(1, 1)));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    if (pale(pt + d) && mark(pt + d))
                        stack.push_back(pt + d);
            }
            if (area > sheetArea) {
                sheetArea = area;
                sheet = box;
            }
        }
    ASSERT_FALSE(sheet.isEmpty()) << label << ": no sheet found";
    EXPECT_LE(sheet.width(), image.width() / 4) << label << ": sheet " << sheet.width() << " px wide";
    // the board: brown round the sheet, darker than skin and warmer than the red shirt
    const auto brown = [&](QRgb px) {
        return qRed(px) - qBlue(px) > 25 && qGreen(px) - qBlue(px) > 12 && qGray(px) < 140;
    };
    const QRect ring = sheet.adjusted(-2, -2, 2, 2) & image.rect();
    int board = 0;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x)
            board += !sheet.contains(x, y) && brown(image.pixel(x, y)) ? 1 : 0;
    EXPECT_GE(board, sheet.height()) << label << ": " << board << " board pixels round the sheet";
    // the clip: light grey metal, darker than the sheet, in the rows just over it
    int clip = 0;
    for (int y = std::max(0, sheet.top() - 3); y < sheet.top() + 1; ++y)
        for (int x = sheet.left() - 1; x <= sheet.right() + 1; ++x) {
            const QRgb px = image.pixel(x, y);
            clip += qGray(px) >= 150 && qGray(px) <= 225 && spread(px) <= 12 ? 1 : 0;
        }
    EXPECT_GE(clip, 2) << label << ": " << clip << " silver clip pixels over the sheet";
    // the hands: skin close beside the sheet on one side only, in its rows, and the other hand
    // hanging at her side well apart from it, level with the board or a little above it
    int near[2] = {0, 0}, apart = 0;
    for (int y = std::max(0, sheet.top() - 2); y <= sheet.bottom(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!nearColour(image.pixel(x, y), colour::skin, 24))
                continue;
            const int off = x < sheet.left() ? sheet.left() - x : x > sheet.right() ? x - sheet.right() : 0;
            if (off > 0 && off <= 3 && y >= sheet.top())
                ++near[x > sheet.right() ? 1 : 0];
            apart += off > 5 ? 1 : 0;
        }
    EXPECT_TRUE((near[0] > 0) != (near[1] > 0))
        << label << ": hands beside the sheet, " << near[0] << " px left and " << near[1] << " px right";
    EXPECT_GT(apart, 0) << label << ": no hand hangs apart from the board";
}

TEST(Families, TheManWithFoldedArmsCrossesHisSleevesWithNoPaleBarBetweenHisHands) {
    // Folded arms are told from a harmonica at the mouth by what lies across the chest below the
    // face: two sleeves in the shirt's colour from one elbow to the other, the one on top
    // slanting across the other, with only small hands at their ends. Bare forearms side by side
    // made one long pale bar between the hands, which is what a harmonica held there looks like.
    const QImage image = frontAt1x(QStringLiteral("Man1")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height(), below = h * 3 / 4; // under the chin
    const QColor shirt(78, 104, 150), lit = shirt.lighter(120);
    int longestPale = 0; // bare skin in one run along a row
    for (int y = below; y < h; ++y)
        for (int x = 0, run = 0; x < w; ++x) {
            run = woodOrSkin(image.pixel(x, y)) ? run + 1 : 0;
            longestPale = std::max(longestPale, run);
        }
    EXPECT_LE(longestPale, w / 8) << "a pale bar " << longestPale << " px long across the chest";
    // the sleeves reach across the middle of the chest, in front of the face: blue cloth, even
    // where it blends into its outline
    int sleeved = 0;
    for (int x = w / 3; x < 2 * w / 3; ++x)
        for (int y = h / 2; y < h; ++y)
            if (const QRgb px = image.pixel(x, y); qBlue(px) - qRed(px) >= 25 && qBlue(px) >= 70) {
                ++sleeved;
                break;
            }
    EXPECT_GE(3 * sleeved, 2 * (2 * w / 3 - w / 3)) << sleeved << " middle columns show a sleeve";
    // the top sleeve, a shade lighter, lies higher at one end than the other: it crosses
    double rows[2] = {0, 0};
    int counts[2] = {0, 0};
    for (int y = h / 2; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (nearColour(image.pixel(x, y), lit, 10)) {
                rows[2 * x / w] += y;
                ++counts[2 * x / w];
            }
    ASSERT_GT(counts[0], 0);
    ASSERT_GT(counts[1], 0);
    EXPECT_GE(std::abs(rows[0] / counts[0] - rows[1] / counts[1]), 1.0)
        << "the top sleeve lies level, left row " << rows[0] / counts[0] << ", right " << rows[1] / counts[1];
}

TEST(Families, TheGoboThrowsAWindowPatternNotARoundPool) {
    // Alone, a gobo light whose throw was a round dark disc with a bright star under a small body
    // read as a bell, a bulb or a tambourine, and a beam to a round pool with a star in it read as
    // any spotlight. What makes it a light is the beam: below the fixture's long dark barrel the
    // lit (warm light, not white) pixels widen row by row. What makes it a gobo is what lands:
    // the pattern broken up by shadow, six bright panes in two rows of three, and a window's
    // straight near edge across the whole picture where a round pool leaves its corners bare.
    const QImage image = frontAt1x(QStringLiteral("Gobo")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto lit = [&](QRgb px) { // warm light, not the white ground or the bluish lens glass
        return px != qRgb(255, 255, 255) && qGray(px) > 180 && qRed(px) > qBlue(px) + 20;
    };
    int darkRun = 0, longestDark = 0, barrelEnd = 0; // down the middle column
    for (int y = 0; y < h; ++y) {
        darkRun = qGray(image.pixel(w / 2, y)) < 90 ? darkRun + 1 : 0;
        if (darkRun > longestDark) {
            longestDark = darkRun;
            barrelEnd = y;
        }
    }
    EXPECT_GE(longestDark, h / 3) << "the barrel down the middle";

    // the beam: from the lens the lit rows widen until the pattern begins
    std::vector<int> widths(size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            widths[size_t(y)] += lit(image.pixel(x, y)) ? 1 : 0;
    int start = barrelEnd + 1;
    while (start < h && widths[size_t(start)] == 0)
        ++start;
    ASSERT_LT(start + 4, h);
    for (int y = start + 1; y < start + 5; ++y)
        EXPECT_GE(widths[size_t(y)], widths[size_t(y - 1)]) << "the beam narrows at row " << y;
    EXPECT_GE(widths[size_t(start + 4)], widths[size_t(start)] + 4) << "the beam opens";

    // the panes: separate bright patches below the beam, parted by the bars' shadows
    QImage below = image;
    for (int y = 0; y < h * 2 / 3; ++y)
        for (int x = 0; x < w; ++x)
            below.setPixel(x, y, qRgb(255, 255, 255));
    const auto pane = [&](QRgb px) { // bright and warm; a shadow's soft edge on white is paler
        return lit(px) && qGray(px) >= 225 && qRed(px) - qBlue(px) >= 50;
    };
    const auto panes = patchAreas(below, pane);
    EXPECT_EQ(patchesSized(panes, 12, w * h / 8), 6) << "window panes of light";
    int mostInARow = 0, rowsWithPanes = 0, wasOn = 0;
    for (int y = h * 2 / 3; y < h; ++y) {
        const int n = runsOf(0, w, [&](int x) { return pane(image.pixel(x, y)); });
        mostInARow = std::max(mostInARow, n);
        rowsWithPanes += n > 0 && !wasOn ? 1 : 0; // each band of rows that holds panes
        wasOn = n > 0;
    }
    EXPECT_EQ(mostInARow, 3) << "panes across";
    EXPECT_EQ(rowsWithPanes, 2) << "rows of panes";
    // the near edge: shadowed or lit light all the way across, even in the corners
    for (int x : {0, 1, w - 2, w - 1})
        EXPECT_NE(image.pixel(x, h - 2), qRgb(255, 255, 255)) << "bare corner at column " << x;
}

// --- Pictures a reader names alone, with no cousin beside them ----------------------------------

namespace {

QImage lone(const char *label) {
    return frontAt1x(QString::fromLatin1(label)).convertToFormat(QImage::Format_RGB32);
}

// The most separate runs of `on` pixels along any one row from `fromRow` to `toRow` (exclusive).
int mostRunsInARow(const QImage &image, int fromRow, int toRow, const std::function<bool(QRgb)> &on) {
    int most = 0;
    for (int y = std::max(0, fromRow); y < std::min(toRow, image.height()); ++y)
        most = std::max(most, runsOf(0, image.width(), [&](int x) { return on(image.pixel(x, y)); }));
    return most;
}

} // namespace

TEST(Families, TheEmptyGunRacksCradlesStandOpenOverTheFloor) {
    // Across the front the rack is a row of open cradles, the floor showing inside and between
    // them; a closed dark tray along the front made a drum rack of it.
    const QImage image = lone("GunRack");
    ASSERT_FALSE(image.isNull());
    const int runs = mostRunsInARow(image, image.height() * 3 / 5, image.height() - 2,
                                    [](QRgb px) { return px == qRgb(255, 255, 255); });
    EXPECT_GE(runs, 5) << "separate runs of floor along a row through the cradles";
}

TEST(Families, TheGunRackIsARowOfBlackYokesOverAnOpenFrameOnSplayedLegs) {
    // A dark padded bar notched along the back read as a floor ramp's cable channels, and red
    // foam tips along the top as a row of lamps. The rack is drawn like the single stands: a
    // black yoke for each neck standing up along its top, no red anywhere, the frame open across
    // its width under the top bar, and at each end two legs splayed to the floor.
    const QImage image = lone("GunRack");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto red = [](QRgb px) { return qRed(px) - std::max(qGreen(px), qBlue(px)) > 60; };
    EXPECT_EQ(pixelsWhere(image, 0, red), 0) << "red along the rack";
    const std::vector<int> yokes =
        patchAreas(image.copy(0, 0, w, h * 3 / 10), [](QRgb px) { return qGray(px) < 90; });
    EXPECT_EQ(patchesSized(yokes, 20, 60), 5) << "black yokes along the top";
    int open = 0; // the most floor along one row of the frame's middle third
    for (int y = h / 3; y < h * 2 / 3; ++y) {
        int white = 0;
        for (int x = 4; x < w - 4; ++x)
            white += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        open = std::max(open, white);
    }
    EXPECT_GE(open * 4, 3 * (w - 8)) << "floor across the open frame";
    const auto feet = [&](int x) { return image.pixel(x, h - 2) != qRgb(255, 255, 255); };
    EXPECT_EQ(runsOf(0, w, feet), 4) << "feet of the splayed end legs";
    EXPECT_EQ(runsOf(w / 4, w * 3 / 4, feet), 0) << "floor between the end legs";
}

TEST(Families, AGuitarOnItsStandStandsOnBoldDarkLegsInFrontOfItsFoot) {
    // A bold guitar over a thin grey stand hidden behind it read as a guitar alone. The stand's
    // dark steel legs splay out in front of the body's foot to feet past its sides.
    const QImage image = lone("GuitarOnStand");
    ASSERT_FALSE(image.isNull());
    const int h = image.height();
    EXPECT_GE(pixelsWhere(image, h - 12, [](QRgb px) { return nearColour(px, QColor(48, 48, 52), 10); }), 20)
        << "the legs' dark steel";
}

TEST(Families, TheNagarasBowlsAreDarkIronNotCopper) {
    // Shining copper bowls read as timpani. The nagaras' kettles are dark iron.
    const QImage image = lone("Nagada");
    ASSERT_FALSE(image.isNull());
    const int copper =
        pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(190, 116, 70), 24); });
    const int iron = pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(78, 70, 66), 16); });
    EXPECT_LE(copper * 10, iron) << "copper " << copper << " against iron " << iron;
}

TEST(Families, ASingleTimpanoCarriesItsPairOfMalletsSideBySide) {
    // A round head over a pedal reads as a bass drum and its kick pedal; the pair of felt-ball
    // mallets lying on the head is what no kit piece carries. Rows across the mallets show two
    // separate dark wooden shafts.
    for (const char *label : {"Timpani1", "Timpani2", "Timpani3", "Timpani4"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        const auto shaft = [&](int x, int y) {
            return nearColour(image.pixel(x, y), QColor(120, 76, 46), 30);
        };
        int rowsWithTwo = 0;
        for (int y = 0; y < image.height(); ++y)
            rowsWithTwo += runsOf(0, image.width(), [&](int x) { return shaft(x, y); }) >= 2 ? 1 : 0;
        EXPECT_GE(rowsWithTwo, image.height() / 5) << label;
    }
}

TEST(Families, TheSandbagCarriesNoStrapAlongItsLength) {
    // A dark strap running the bag's whole width, with its stitched squares at the ends, made a
    // box with a jack at each end (a DI box). The handle crosses the sack's middle the short way:
    // no dark run along a row reaches from one end of the bag to the other.
    const QImage image = lone("Sandbag");
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    int longest = 0;
    for (int y = 2; y < image.height() - 2; ++y) {
        int run = 0;
        for (int x = 0; x < w; ++x) {
            run = qGray(image.pixel(x, y)) < 50 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_LE(longest, w / 2) << "longest dark run inside the bag, of " << w;
}

TEST(Families, TheTwoTwelvesControlStripShowsBrightKnobsOnADarkPanel) {
    // The control strip is what tells a combo from a wedge's baffle: a row of bright knobs on a
    // black panel, apart from the silver cloth under it. Black knobs on a silver strip over
    // silver cloth read as one grille.
    const QImage image = lone("FenderAmp");
    ASSERT_FALSE(image.isNull());
    // a row crossing six or more bright spots, the dark panel round them outnumbering them
    bool strip = false;
    for (int y = 0; y < image.height() * 2 / 3 && !strip; ++y) {
        const auto bright = [&](int x) { return qGray(image.pixel(x, y)) > 170; };
        int light = 0, dark = 0;
        for (int x = 0; x < image.width(); ++x) {
            light += bright(x) ? 1 : 0;
            dark += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
        }
        strip = runsOf(0, image.width(), bright) >= 6 && light * 2 <= dark;
    }
    EXPECT_TRUE(strip) << "no row of bright knobs on a dark panel";
    EXPECT_TRUE(pixelsWhere(image, 0,
                            [](QRgb px) { return qRed(px) > 150 && qGreen(px) < 90 && qBlue(px) < 90; }) > 0)
        << "the red pilot jewel";
}

TEST(Families, TheFenderIsACabinetOfSpeakersWithItsControlsOnTop) {
    // A face of knobs over a thin strip of cloth read as a head: a combo is a tall box that holds
    // its speakers. At 1x the cloth (and the speakers through it) takes at least half the
    // picture's rows, and each half of it shows a speaker's rim: a darker round whose two sides
    // stand well apart along a row, with the lighter cone between them.
    const QImage image = lone("FenderAmp");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    int clothRows = 0;
    for (int y = 0; y < h; ++y) {
        int light = 0;
        for (int x = 4; x < w - 4; ++x)
            light += qGray(image.pixel(x, y)) > 60 ? 1 : 0;
        clothRows += light * 4 >= (w - 8) * 3 ? 1 : 0;
    }
    EXPECT_GE(clothRows * 2, h) << "rows of cloth, of " << h;
    const auto rim = [](int grey) { return grey >= 60 && grey <= 100; };
    for (const auto &[from, to] : {std::pair{3, w / 2}, std::pair{w / 2, w - 3}}) {
        int ringRows = 0;
        for (int y = h / 3; y < h; ++y) {
            int first = -1, last = -1, lighter = 0;
            for (int x = from; x < to; ++x)
                if (rim(qGray(image.pixel(x, y)))) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            for (int x = first + 1; first >= 0 && x < last; ++x)
                lighter += qGray(image.pixel(x, y)) > 100 ? 1 : 0;
            ringRows += last - first >= 8 && lighter * 2 >= last - first - 1 ? 1 : 0;
        }
        EXPECT_GE(ringRows, 3) << "rows across a speaker's rim between x " << from << " and " << to;
    }
}

TEST(Families, TheGlockenspielsBarsStandApartAt1x) {
    // Each steel bar on whole pixels with felt between, so the front row stays a comb of bright
    // plates at 1x; bars between pixels blur into one grey band, a marimba's bar field.
    const QImage image = lone("Glockenspiel");
    ASSERT_FALSE(image.isNull());
    const int runs =
        mostRunsInARow(image, image.height() / 2, image.height(), [](QRgb px) { return qGray(px) > 225; });
    EXPECT_GE(runs, 12) << "bright bars along one row of the front rank";
}

TEST(Families, CongaPlayersDrumsShowTheirBarrelsInFrontOfTheHeads) {
    // Congas are tall: in front of each head the barrel shows, several pixels of wood. Two heads
    // in thin rims are any pair of drums, bongos most of all.
    for (const char *label : {"Percussionist", "PercussionistOne", "FemPerc"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        for (const bool left : {true, false}) {
            // the column holding the most of this drum's head
            int bestX = -1, bestCount = 0;
            const int from = left ? 0 : image.width() / 2, to = left ? image.width() / 2 : image.width();
            for (int x = from; x < to; ++x) {
                int n = 0;
                for (int y = 0; y < image.height(); ++y)
                    n += nearColour(image.pixel(x, y), QColor(240, 236, 224), 10) ? 1 : 0;
                if (n > bestCount)
                    bestCount = n, bestX = x;
            }
            ASSERT_GE(bestX, 0) << label << (left ? " left" : " right") << ": no head";
            // the head's own colour, not the pale fringe where the outline meets the ground
            int lowestHead = 0;
            for (int y = 0; y < image.height(); ++y)
                if (nearColour(image.pixel(bestX, y), QColor(240, 236, 224), 3))
                    lowestHead = y;
            int barrel = 0;
            for (int y = lowestHead + 1; y < image.height() && image.pixel(bestX, y) != qRgb(255, 255, 255);
                 ++y)
                ++barrel;
            EXPECT_GE(barrel, 4) << label << (left ? " left" : " right") << " drum, column " << bestX;
        }
    }
}

TEST(Families, CongaPlayersDrumsAreBandedBarrels) {
    // A conga is a barrel of staves held by metal bands: below each head a grey band crosses the
    // wood. Plain wood under two round heads reads as bongos, however deep.
    for (const char *label : {"Percussionist", "PercussionistOne", "FemPerc"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        const auto head = [](QRgb px) { return nearColour(px, QColor(240, 236, 224), 3); };
        // a band's pixel is grey, even where it blends with the wood, and wood shows below it
        const auto wood = [](QRgb px) { return qRed(px) - qBlue(px) > 80; };
        const auto band = [&](int x, int y) {
            const QRgb px = image.pixel(x, y);
            const int hi = std::max({qRed(px), qGreen(px), qBlue(px)});
            return qRed(px) - qBlue(px) < 45 && hi > 100 && hi < 185 && y + 2 < image.height() &&
                   wood(image.pixel(x, y + 2));
        };
        for (const bool left : {true, false}) {
            const int from = left ? 0 : image.width() / 2, to = left ? image.width() / 2 : image.width();
            int lowestHead = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = from; x < to; ++x)
                    if (head(image.pixel(x, y)))
                        lowestHead = y;
            ASSERT_GE(lowestHead, 0) << label << (left ? " left" : " right") << ": no head";
            // past the hoop round the head, the barrel's rows
            int bandRows = 0;
            for (int y = lowestHead + 3; y < image.height(); ++y) {
                int grey = 0;
                for (int x = from; x < to; ++x)
                    grey += band(x, y) ? 1 : 0;
                bandRows += grey >= 3 ? 1 : 0;
            }
            EXPECT_GE(bandRows, 1) << label << (left ? " left" : " right") << ": no band across the barrel";
        }
    }
}

TEST(Families, TheHurdyGurdysKeyHeadsStandOutAtTwoLengths) {
    // The key heads out of the keybox's side reach two lengths, the naturals past the sharps
    // between them, like a keyboard's edge; an even ladder of pale bars read as a dulcimer's
    // frets. Along each row right of the keybox, the pale heads' reach differs row to row.
    const QImage image = lone("Zinfonia");
    ASSERT_FALSE(image.isNull());
    const QColor lid(232, 206, 150);
    std::vector<int> reaches;
    for (int y = 0; y < image.height(); ++y) {
        int reach = 0;
        for (int x = image.width() / 2 + 1; x < image.width(); ++x)
            reach += nearColour(image.pixel(x, y), lid, 14) ? 1 : 0;
        if (reach > 0)
            reaches.push_back(reach);
    }
    ASSERT_GE(reaches.size(), 6u) << "rows with key heads";
    const auto [shortest, longest] = std::minmax_element(reaches.begin(), reaches.end());
    EXPECT_GE(*longest - *shortest, 2) << "the key heads' reach, " << *shortest << " to " << *longest;
}

TEST(Families, ADrummersTwoRackTomsSitOnTheBassDrum) {
    // A kit shows a pair of toms over the bass drum as well as the floor tom: three coated heads
    // apart from the snare's. A single tom hidden under the sticks left a percussionist's set-up.
    const QColor coated(222, 208, 178);
    for (const char *label : {"Drummer", "DrummerOne"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        const auto areas = patchAreas(image, [&](QRgb px) { return nearColour(px, coated, 10); });
        EXPECT_GE(patchesSized(areas, 4, 120), 3) << label << ": coated tom heads";
    }
}

TEST(Families, TheGuitarSynthsNameIsPrintedOnItsPanelInEveryView) {
    // Alone, a floor unit with a display and footswitches is any effects unit; the word on its
    // panel names it. The lettering is printed on the unit, so it turns with it: in a quarter turn
    // it is all there, never cut off at the narrow box's edges as an upright caption would be.
    const QColor lettering(150, 200, 236);
    int frontInk = 0;
    for (const char *view : {"front", "L", "R"}) {
        const Item *item = viewOf(QStringLiteral("GuitarSynth"), QString::fromLatin1(view));
        ASSERT_NE(item, nullptr) << view;
        const QImage image = renderItem(*item, 1.0);
        const int ink = pixelsWhere(image, 0, [&](QRgb px) { return nearColour(px, lettering, 12); });
        if (frontInk == 0)
            frontInk = ink;
        EXPECT_GE(ink, 40) << view << ": lettering pixels";
        EXPECT_EQ(ink, frontInk) << view;
    }
}

TEST(Families, TheGlockenspielsBarsAreGreySteelWithAGlintAtTheEnd) {
    // Near-white bars read as a toy xylophone's or a keyboard's keys; steel is a mid grey, the
    // light catching only the bar's end. Most bar pixels are grey, the bright glint a few.
    const QImage image = lone("Glockenspiel");
    ASSERT_FALSE(image.isNull());
    const auto cool = [](QRgb px) { return qBlue(px) >= qRed(px) + 6 && qGray(px) > 150; }; // steel, not wood
    const int steel = pixelsWhere(image, 0, [&](QRgb px) { return cool(px) && qGray(px) < 205; });
    const int glint = pixelsWhere(image, 0, [&](QRgb px) { return cool(px) && qGray(px) >= 205; });
    EXPECT_GE(steel, 2 * glint) << steel << " grey steel pixels, " << glint << " bright ones";
}

TEST(Families, TubularBellsStandInAFrameWithADamperPedal) {
    // The tubular bells stand in a frame on casters with a damper pedal at its foot. The pedal is
    // a short dark block in the middle of the bottom rows, apart from the frame's long rails.
    for (const char *label : {"TubularBells"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        const int w = image.width();
        bool pedal = false;
        for (int y = image.height() - 9; y < image.height() && !pedal; ++y) {
            int run = 0;
            for (int x = 0; x <= w; ++x) {
                const bool dark = x < w && qGray(image.pixel(x, y)) < 60;
                if (dark) {
                    ++run;
                    continue;
                }
                const int centre = x - run / 2;
                pedal = pedal || (run >= 6 && run <= w / 4 && centre > w / 3 && centre < w * 2 / 3);
                run = 0;
            }
        }
        EXPECT_TRUE(pedal) << label << ": no damper pedal at the frame's foot";
    }
}

TEST(Families, TheTwelveStringsHeadShowsAStringPostForEveryTuner) {
    // A twelve-string's head carries twelve posts where the strings wind, in two columns just
    // inside the head's edges: bright single pixels on the dark head at 1x, where a six-string's
    // head shows three a side.
    const QImage image = lone("TwelveString");
    ASSERT_FALSE(image.isNull());
    const QImage head = image.copy(0, 0, image.width(), 16); // the neck points up, its head on top
    const auto areas = patchAreas(head, [](QRgb px) { return nearColour(px, QColor(192, 194, 198), 8); });
    EXPECT_EQ(patchesSized(areas, 1, 2), 12);
}

TEST(Families, TheGuitarronsNeckStaysDarkWoodUnderItsStrings) {
    // Six pale strings of a full pixel each turned the short, broad neck into a pale band, with
    // the body's dark rim round a pale top the look of a guitar lying in its case. At 1x the
    // strings are hairlines: the head and the stub of neck above the body stay dark.
    const QImage image = lone("Guitarron");
    ASSERT_FALSE(image.isNull());
    const int cx = image.width() / 2;
    double sum = 0;
    int n = 0;
    for (int y = 4; y < 9; ++y)
        for (int x = cx - 3; x <= cx + 3; ++x, ++n)
            sum += qGray(image.pixel(x, y));
    EXPECT_LT(sum / n, 90) << "mean grey along the neck";
}

// Marks the ground reached from the picture's border black, so the white left is the holes the
// drawing closes in.
void markOutside(QImage &image) {
    const QRgb ground = qRgb(255, 255, 255), outside = qRgb(0, 0, 0);
    std::vector<QPoint> todo;
    for (int x = 0; x < image.width(); ++x)
        todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, image.height() - 1)});
    for (int y = 0; y < image.height(); ++y)
        todo.insert(todo.end(), {QPoint(0, y), QPoint(image.width() - 1, y)});
    while (!todo.empty()) {
        const QPoint q = todo.back();
        todo.pop_back();
        if (!image.rect().contains(q) || image.pixel(q) != ground)
            continue;
        image.setPixel(q, outside);
        todo.insert(todo.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
    }
}

TEST(Families, TheCornetsTubingWindsInTwoLoopsBesideItsValves) {
    // Alone, a short horn with three valves is a trumpet; the cornet is told by its tubing wound
    // twice beside the valves, the shepherd's crook over the tuning slide: two open loops, each a
    // hole of background closed in by the tube, apart from the ground round the horn.
    QImage image = lone("Cornet");
    ASSERT_FALSE(image.isNull());
    markOutside(image);
    const QRgb ground = qRgb(255, 255, 255);
    const auto holes = patchAreas(image, [&](QRgb px) { return px == ground; });
    EXPECT_EQ(patchesSized(holes, 4, 40), 2) << "loops of tubing";
}

TEST(Families, TheCornetsMouthpieceSitsOnItsCrook) {
    // A mouthpiece on a straight pipe running down into the bell is a trumpet's. The cornet's
    // lead pipe bends round at once in the shepherd's crook: straight under the silver
    // mouthpiece lies the crook's closed loop, in the upper half, before any bell.
    QImage image = lone("Cornet");
    ASSERT_FALSE(image.isNull());
    const auto silver = [](QRgb c) {
        return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 170 &&
               std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) <= 24;
    };
    int sum = 0, n = 0, bottom = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (silver(image.pixel(x, y)) && image.pixel(x, y) != qRgb(255, 255, 255))
                sum += x, ++n, bottom = y;
    ASSERT_GT(n, 0) << "a silver mouthpiece at the top";
    const int column = (sum + n / 2) / n;
    markOutside(image);
    int hole = -1;
    for (int y = bottom + 1; y < image.height() / 2 && hole < 0; ++y)
        if (image.pixel(column, y) == qRgb(255, 255, 255))
            hole = y;
    EXPECT_GE(hole, 0) << "a closed loop under the mouthpiece at column " << column;
}

TEST(Families, TheCrashCymbalCarriesItsNameOnItsBow) {
    // A cymbal alone on a boom arm is any cymbal to a reader; the maker's print on its bow names
    // it. The lettering lies on the bronze, in the cymbal's half of the picture above the stand.
    const QImage image = lone("CrashCymbal");
    ASSERT_FALSE(image.isNull());
    const QColor print(74, 50, 18);
    const int ink = pixelsWhere(image, 0, [&](QRgb px) { return nearColour(px, print, 10); });
    const int low =
        pixelsWhere(image, image.height() / 2 + 2, [&](QRgb px) { return nearColour(px, print, 10); });
    EXPECT_GE(ink, 30) << "lettering pixels";
    EXPECT_EQ(low, 0) << "lettering below the cymbal";
}

TEST(Families, TheRideCymbalCarriesItsNameOnItsBowBelowTheBell) {
    // Flat on its stand the ride is one bronze disc, a crash to a reader who cannot judge its
    // size; the print on its bow names it, on the bronze below the big bell.
    const QImage image = lone("RideCymbal");
    ASSERT_FALSE(image.isNull());
    const QColor print(74, 50, 18);
    auto printed = [&](QRgb px) { return nearColour(px, print, 10); };
    EXPECT_GE(pixelsWhere(image, image.height() / 2 + 3, printed), 20) << "lettering pixels below the bell";
}

TEST(Families, TheDoubleKeyStandShowsItsUpperTiersCrossBar) {
    // From above a second tier lined up over the first hides behind it, and the stand reads as a
    // plain X. The upper tier's arms stand in from the lower ones, joined by a bar running
    // straight across the back third, where a single X stand has only its two slanting legs.
    const struct {
        const char *label;
        bool bar;
    } cases[] = {{"KeyStand", false}, {"DoubleKeyStand", true}};
    for (const auto &c : cases) {
        const QImage image = lone(c.label);
        ASSERT_FALSE(image.isNull()) << c.label;
        int longest = 0;
        for (int y = 0; y < image.height() / 3; ++y)
            for (int x = 0, run = 0; x < image.width(); ++x) {
                run = qGray(image.pixel(x, y)) < 200 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        EXPECT_EQ(longest * 5 >= image.width() * 2, c.bar)
            << c.label << ": longest level run " << longest << " of " << image.width();
    }
}

TEST(Families, AnOverheadIsFlaggedOHOnTapeOffItsBoom) {
    // On its own an overhead is one more boom stand; the crew's tape flag marked "OH" names it.
    // The letters sit on the flag's tape, never on the bare ground beside the boom.
    for (const char *label : {"Overhead", "DrumOverhead"}) {
        Drawing d;
        ASSERT_NO_FATAL_FAILURE(expectOneCaption(label, QStringLiteral("OH"), d));
        const QImage image = renderDrawing(d, 0, 1.0, false); // in the drawing's own coordinates
        const QPoint at(int(std::floor(d.captions[0].at.x())), int(std::floor(d.captions[0].at.y())));
        for (const QPoint corner : {QPoint(-4, -3), QPoint(4, -3), QPoint(-4, 3), QPoint(4, 3)}) {
            ASSERT_TRUE(image.rect().contains(at + corner)) << label;
            EXPECT_NE(image.pixel(at + corner), qRgb(255, 255, 255)) << label << ": letters off the tape";
        }
    }
}

TEST(Families, AStandLoadedWithGuitarsIsPalerThanTheSteelHoldingThem) {
    // A stand or rack loaded with guitars is filed and fetched as a stand, so the stand must be
    // what the eye takes first: its dark steel bold and in front, the guitars behind it paler than
    // the same guitars lying alone, never in their full amber.
    for (const char *label : {"DoubleGuitarsOnStand", "TripleGuitarsOnStand", "Waxes"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        const int fullWood = pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, colour::wood, 14); });
        const int steel =
            pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(48, 48, 52), 16); });
        EXPECT_EQ(fullWood, 0) << label << ": the guitar in its full colour";
        EXPECT_GE(steel * 40, image.width() * image.height()) << label << ": the stand's steel";
    }
}

TEST(Families, TheCDPlayerIsPlayedByItsJogWheel) {
    // A dark box with a slot and a screen is any CD deck; a DJ's player is told by the big jog
    // wheel it is played by: a silver platter in its black ring, filling the left of the deck.
    const QImage image = lone("CDplayer");
    ASSERT_FALSE(image.isNull());
    const QImage left = image.copy(0, 0, image.width() / 2, image.height());
    EXPECT_GE(pixelsWhere(left, 0, [](QRgb px) { return nearColour(px, QColor(170, 172, 176), 10); }), 16)
        << "the jog wheel's platter";
    EXPECT_GE(pixelsWhere(left, 0, [](QRgb px) { return nearColour(px, QColor(24, 24, 26), 8); }), 20)
        << "its rubber ring";
}

TEST(Families, AnEmptyBoomStandsWeightIsSteelNotARoundBlackHead) {
    // A round black weight on the boom's end reads as the mic itself, and the stand as one
    // holding a mic; the empty stand's weight is a block of grey steel slid onto the boom.
    const Item *item = frontOf(QStringLiteral("Stand-No_Mic"));
    ASSERT_NE(item, nullptr);
    const QImage image =
        renderItem(*item, 4.0).convertToFormat(QImage::Format_RGB32); // shapes clear of the edges' blur
    EXPECT_GE(pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(128, 130, 138), 6); }), 80)
        << "the steel weight";
}

TEST(Families, TheTamborimsSteelShellCarriesItsTuningLugs) {
    // A small frame drum held up with a stick across it is a bodhran to a reader. The tamborim's
    // head is tuned by lugs round a steel shell: separate dark blocks round the rim, where a
    // bodhran's frame is one plain dark ring.
    const Item *item = frontOf(QStringLiteral("Tamborim"));
    ASSERT_NE(item, nullptr);
    const QImage image =
        renderItem(*item, 3.0).convertToFormat(QImage::Format_RGB32); // print scale: lugs apart
    const auto lugs = patchAreas(image, [](QRgb px) { return nearColour(px, QColor(34, 34, 38), 8); });
    EXPECT_GE(patchesSized(lugs, 8, 80), 3) << "lugs round the rim";
}

TEST(Families, AHeadsetMicsEarHooksStaySmallerThanItsCapsule) {
    // Round black cups at the ears read as headphones; a headset mic's hooks are small, and the
    // one big black round is the foam on the capsule at the mouth.
    const Item *item = frontOf(QStringLiteral("HeadsetMic"));
    ASSERT_NE(item, nullptr);
    const QImage image = renderItem(*item, 3.0).convertToFormat(QImage::Format_RGB32); // print scale
    const auto black = [](QRgb px) { return nearColour(px, QColor(44, 44, 48), 8); };
    const int top = pixelsWhere(image.copy(0, 0, image.width(), image.height() / 2), 0, black);
    const int capsule = pixelsWhere(image, image.height() * 3 / 4, black);
    EXPECT_GT(capsule, top / 2) << "black at the ears " << top << ", at the capsule " << capsule;
}

TEST(Families, AHeadsetMicsEarsCarryNothingButTheBandsEnds) {
    // Even small dark hooks at the ears read as headphones' cups. At the left (the boom leaves
    // from the right ear) there is nothing dark: a few dark pixels at most, no round.
    const QImage image = lone("HeadsetMic");
    ASSERT_FALSE(image.isNull());
    const int ear = pixelsWhere(image.copy(0, 4, 4, 8), 0, [](QRgb px) { return qGray(px) < 100; });
    EXPECT_LE(ear, 3) << "dark pixels at the left ear";
    EXPECT_GE(pixelsWhere(image, image.height() * 3 / 4, [](QRgb px) { return qGray(px) < 100; }), 6)
        << "the capsule at the boom's end";
}

TEST(Families, AHeadsetMicHooksOverOneEarWithNoBand) {
    // A band over the head with its ends at both ears read as headphones. The headset hooks over
    // one ear at the upper right: nothing at all in the upper third's left half, where a band or
    // the other ear would be.
    const QImage image = lone("HeadsetMic");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    EXPECT_EQ(
        pixelsWhere(image.copy(0, 0, w / 2, h / 3), 0, [](QRgb px) { return px != qRgb(255, 255, 255); }), 0)
        << "pixels at the upper left";
    EXPECT_GE(pixelsWhere(image.copy(w / 2, 0, w - w / 2, h / 3), 0, [](QRgb px) { return qGray(px) < 100; }),
              6)
        << "the ear hook at the upper right";
}

TEST(Families, TheGuiraIsATubeWithAnOpenEnd) {
    // A grey box with rows of dots reads as a glockenspiel in its case; the güira is a tube, its
    // open end an oval of the dark inside at the side.
    const Item *item = frontOf(QStringLiteral("GuiraDomInicana"));
    ASSERT_NE(item, nullptr);
    const QImage image = renderItem(*item, 3.0).convertToFormat(QImage::Format_RGB32); // print scale
    const QImage right =
        image.copy(image.width() * 3 / 4, 0, image.width() - image.width() * 3 / 4, image.height() / 2);
    EXPECT_GE(pixelsWhere(right, 0, [](QRgb px) { return nearColour(px, QColor(58, 60, 66), 10); }), 60)
        << "the dark inside of the open end";
}

TEST(Families, TheBigBandStandsChairIsTheEmptyStageChairBehindIt) {
    // A brown seat showing over the desk read as a person's head and shoulders at a desk. Behind
    // the stand stands the chair exactly as it is drawn on its own, whole, with nothing brown or
    // skin-coloured above the desk where a head would show.
    const QImage alone = lone("BigBand"), withChair = lone("BigBand_w"), chair = lone("Chair");
    ASSERT_FALSE(alone.isNull());
    ASSERT_FALSE(withChair.isNull());
    ASSERT_FALSE(chair.isNull());
    ASSERT_EQ(alone.width(), withChair.width());
    ASSERT_GT(withChair.height(), alone.height() + chair.height() - 3);
    const int behind = withChair.height() - alone.height(); // the rows above the stand's desk
    const QImage shown = chair.copy(0, 0, chair.width(), std::min(chair.height(), behind));
    bool found = false;
    for (int y = 0; y + shown.height() <= behind && !found; ++y)
        for (int x = 0; x + shown.width() <= withChair.width() && !found; ++x)
            found = withChair.copy(x, y, shown.width(), shown.height()) == shown;
    EXPECT_TRUE(found) << "the chair as drawn alone, whole behind the stand";
    EXPECT_EQ(pixelsWhere(withChair.copy(0, 0, withChair.width(), behind), 0,
                          [](QRgb px) { return px != qRgb(255, 255, 255) && woodOrSkin(px); }),
              0)
        << "brown or skin-coloured pixels above the desk";
}

TEST(Families, TheBigBandStandIsAPrintedFrontBeforeItsParts) {
    // A desk of parts over a thin board read as a music stand or a lectern. A big-band stand is
    // its long front: wider than deep, a thick black top edge right across it, the printed face
    // below that in the band's strong colour with its white logo, and the parts behind.
    const QImage image = lone("BigBand");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    EXPECT_GT(w, h * 1.4) << "wider than deep";
    const auto black = [](QRgb px) { return qGray(px) < 50; };
    const auto strong = [](QRgb px) {
        return std::max({qRed(px), qGreen(px), qBlue(px)}) - std::min({qRed(px), qGreen(px), qBlue(px)}) > 90;
    };
    int edge = -1; // the lowest row that is black nearly all the way across
    for (int y = 0; y < h; ++y)
        if (pixelsWhere(image.copy(0, y, w, 1), 0, black) >= w * 9 / 10)
            edge = y;
    ASSERT_GE(edge, h / 2) << "no black top edge across the lower half";
    const QImage face = image.copy(0, edge + 1, w, h - edge - 1), behind = image.copy(0, 0, w, edge - 2);
    EXPECT_GE(pixelsWhere(face, 0, strong), face.width() * face.height() / 3) << "the printed face's colour";
    EXPECT_GE(pixelsWhere(face, 0, [](QRgb px) { return qGray(px) > 225; }), 12)
        << "the white logo on the face";
    EXPECT_GE(pixelsWhere(behind, 0, [](QRgb px) { return px != qRgb(255, 255, 255) && qGray(px) > 200; }),
              w * 2)
        << "the parts behind the front";
}

TEST(Families, TheEnglishHornIsBrownWoodUnderASilverHook) {
    // In the clarinet's black with a reed slanting off its top, the English horn read as a
    // clarinet. Its wood is a warm brown that neither black-wood cousin carries, and its silver
    // crook bends across at the top, where the oboe's reed stands straight.
    const auto brownWood = [](const QImage &image) {
        return pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(92, 52, 34), 14); });
    };
    expectOnlyThoseHave({{"EnglishHorn", true}, {"Clarinet", false}, {"Oboe", false}}, 60, brownWood);
    const auto hook = [](const QImage &image) { // the widest run of silver across the top rows
        int widest = 0;
        for (int y = 0; y < 4; ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                run = nearColour(image.pixel(x, y), QColor(232, 235, 241), 12) ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
        return widest >= 3 ? widest : 0;
    };
    expectOnlyThoseHave({{"EnglishHorn", true}, {"Clarinet", false}, {"Oboe", false}}, 3, hook);
}

TEST(Families, TheDoubleBassSlopesFromItsNeckUnderMetalMachineHeads) {
    // The bass on the cello's outline read as a cello. Its shoulders slope: the body takes many
    // rows to widen from the neck's foot to the upper bout, where the cello's round shoulders take
    // a few. Machine heads reach out of its pegbox far past the cello's pegs, the endpin runs on
    // alone under its tail, and its top is a light honey.
    const auto slope = [](const QImage &image) { // rows from past the neck to three quarters wide
        const int widest = widestRow(image, 0, image.height());
        int from = -1;
        for (int y = image.height() / 4; y < image.height(); ++y) {
            const int width = rowWidth(image, y);
            if (from < 0 && width * 4 > widest)
                from = y;
            if (width * 4 >= widest * 3)
                return from < 0 ? 0 : y - from;
        }
        return 0;
    };
    const QImage bass = lone("StringBass"), cello = lone("Cello");
    ASSERT_FALSE(bass.isNull());
    ASSERT_FALSE(cello.isNull());
    EXPECT_GE(slope(bass), 12) << "rows of sloping shoulder";
    EXPECT_LE(slope(cello), 8) << "rows of the cello's round shoulder";
    // the machine heads reach out well past the pegbox; the cello's pegs hardly show past it
    EXPECT_GE(widestRow(bass, 0, bass.height() / 8) * 3, bass.width()) << "machine heads";
    EXPECT_LT(widestRow(cello, 0, cello.height() / 8) * 3, cello.width()) << "the cello's pegs";
    // the endpin, alone under the round tail
    EXPECT_LE(widestRow(bass, bass.height() - 4, bass.height()), 5) << "endpin";
    expectOnlyThoseHave({{"StringBass", true}, {"Cello", false}}, 200, [](const QImage &image) {
        return pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(218, 158, 86), 16); });
    });
}

TEST(Families, TheCellosBrightBridgeCarriesFourStringsBetweenItsFHoles) {
    // Drawn as a big violin with a dim bridge and no strings, the cello read as a viol. Its maple
    // bridge is the brightest thing across the top, four separate strings cross the top just
    // above it, an f-hole lies dark either side of it, and the endpin runs on under the tail.
    const QImage image = lone("Cello");
    ASSERT_FALSE(image.isNull());
    const auto maple = [](QRgb px) { return qGray(px) >= 200 && qRed(px) - qBlue(px) > 30; };
    const auto [bridge, across] = fullestRow(image, maple);
    ASSERT_GE(across, 6) << "maple pixels across the bridge";
    const auto [left, right] = rowSpan(image, bridge);
    int from = right, to = left; // the bridge's own columns
    for (int x = left; x <= right; ++x)
        if (maple(image.pixel(x, bridge)))
            from = std::min(from, x), to = std::max(to, x);
    for (int x = left; x <= right; ++x)
        EXPECT_LE(qGray(image.pixel(x, bridge)), qGray(image.pixel(from, bridge)))
            << "brighter than the bridge at " << x;
    const auto dark = [&](int x0, int x1) { // f-hole pixels beside the bridge, inside the outline
        int n = 0;
        for (int y = bridge - 4; y <= bridge + 4; ++y)
            for (int x = x0; x <= x1; ++x)
                n += qGray(image.pixel(x, y)) < 50 ? 1 : 0;
        return n;
    };
    EXPECT_GE(dark(left + 2, from - 1), 3) << "the f-hole left of the bridge";
    EXPECT_GE(dark(to + 1, right - 2), 3) << "the f-hole right of the bridge";
    const int y = bridge - 2;
    EXPECT_EQ(runsOf(from, to + 1, [&](int x) { return qGray(image.pixel(x, y)) >= 170; }), 4)
        << "strings across row " << y;
    EXPECT_LE(widestRow(image, image.height() - 4, image.height()), 5) << "the endpin";
}

TEST(Families, TheSurdoIsADeepDrumUnderABigFeltMallet) {
    // A pale pad on a thin wooden handle vanished into the pale head and left a stick on a drum:
    // the surdo read as a snare with its drumstick. Its mallet is a big ball of red felt, and the
    // drum stands half as tall again as its shell is wide; the snare carries no such ball.
    const auto felt = [](const QImage &image) {
        return pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(112, 34, 40), 12); });
    };
    expectOnlyThoseHave({{"Surdo", true}, {"SnareDrum", false}}, 20, felt);
    const QImage surdo = lone("Surdo");
    ASSERT_FALSE(surdo.isNull());
    const int shell = widestRow(surdo, surdo.height() / 2, surdo.height()); // below the strap
    EXPECT_GE(surdo.height() * 10, shell * 14) << "the drum's height against its shell's width " << shell;
}

TEST(Families, TheGuirasHandleStandsClearAndItsScraperIsAFork) {
    // Black wires side by side under the tube read as a lead or a pair of sticks, and a handle
    // lying on the tube's back as a microphone's body. The handle stands clear over the tube, the
    // floor showing between them down the middle; the scraper's tines are bright steel, four of
    // them with the floor between, like a fork's.
    const QImage guira = lone("GuiraDomInicana");
    ASSERT_FALSE(guira.isNull());
    const int middle = guira.width() / 2;
    int y = 0;
    while (y < guira.height() && guira.pixel(middle, y) == qRgb(255, 255, 255))
        ++y;
    const int handle = y;
    while (y < guira.height() && guira.pixel(middle, y) != qRgb(255, 255, 255))
        ++y;
    EXPECT_LT(handle, 3) << "the handle at the top";
    EXPECT_LT(y, guira.height() / 4) << "the first floor under the handle, row " << y;
    const int tines = guira.width() * 3 / 4, from = guira.height() * 2 / 3;
    EXPECT_EQ(
        runsOf(from, guira.height(), [&](int row) { return guira.pixel(tines, row) != qRgb(255, 255, 255); }),
        4)
        << "tines across column " << tines;
    for (int row = from; row < guira.height(); ++row)
        EXPECT_GE(qGray(guira.pixel(tines, row)), 100) << "a black tine at row " << row;
}

TEST(Families, TubularBellsHangTheirHammerOnTheFrame) {
    // From the front a row of long tubes in a frame could be a vibraphone's bars; the rawhide
    // hammer hung on the frame is the tubular bells' own.
    const Item *item = frontOf(QStringLiteral("TubularBells"));
    ASSERT_NE(item, nullptr);
    const QImage image = renderItem(*item, 3.0).convertToFormat(QImage::Format_RGB32); // print scale
    EXPECT_GE(pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(222, 196, 150), 12); }), 40)
        << "the hammer's rawhide faces";
}

TEST(Families, TheGlockenspielLiesInAVelvetLinedCaseWithBrassHeadedMallets) {
    // Steel bars in two rows are a vibraphone's too; what a vibraphone never shows is the open
    // case round them, lined in wine-red velvet, and the small brass heads of the mallets, where
    // a vibraphone's mallets wear dark yarn. Both show at 1x.
    const QImage image = lone("Glockenspiel");
    ASSERT_FALSE(image.isNull());
    const int velvet = pixelsWhere(image, 0, [](QRgb px) {
        return qRed(px) >= 90 && qRed(px) - qGreen(px) >= 50 && qRed(px) - qBlue(px) >= 40;
    });
    EXPECT_GE(velvet, image.width() * image.height() / 5) << "wine-red lining pixels";
    // a pale wooden stick is warm too, but never this saturated
    const int brass =
        pixelsWhere(image, 0, [](QRgb px) { return qRed(px) > 150 && qRed(px) - qBlue(px) >= 100; });
    EXPECT_GE(brass, 2) << "brass mallet-head pixels";
}

TEST(Families, TheDafsRingsShowTheSkinThroughTheirMiddles) {
    // Rings packed edge to edge run together at 1x into one grey band, a djembe's rope or a
    // drum's rim; drawn open and apart, each ring shows a speck of pale skin through its middle,
    // a dozen and more small pale islands round the inside of the hoop.
    const QImage image = lone("Daf");
    ASSERT_FALSE(image.isNull());
    const QPointF centre(image.width() / 2.0, image.height() / 2.0 - 0.5);
    const double rim = image.width() / 2.0;
    auto inside = [&](QPoint q) {
        return std::hypot(q.x() + 0.5 - centre.x(), q.y() + 0.5 - centre.y()) < rim - 3;
    };
    QImage marked = image;
    const QRgb pale = qRgb(255, 0, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inside({x, y}) && qGray(image.pixel(x, y)) >= 200)
                marked.setPixel(x, y, pale);
    const auto islands = patchAreas(marked, [&](QRgb px) { return px == pale; });
    EXPECT_GE(patchesSized(islands, 1, 4), 12) << "small pale islands in the chain";
}

TEST(Families, TheDafsHeadCarriesALineOfScriptInsideItsChain) {
    // A pale head ringed with metal is a tambourine to anyone; the daf's head carries Persian
    // calligraphy in dark ink, tall upright strokes standing over one long swash. At 1x the ink
    // is warm brown (the iron chain is grey) and lies well inside the chain, three or more
    // strokes crossing one row, and the swash a run across most of the head's middle.
    const QImage image = lone("Daf");
    ASSERT_FALSE(image.isNull());
    const QPointF centre(image.width() / 2.0, image.height() / 2.0 - 0.5);
    const double rim = image.width() / 2.0;
    const auto inkAt = [&](int x, int y) {
        const QRgb px = image.pixel(x, y);
        return std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) < rim * 0.55 && qGray(px) < 130 &&
               qRed(px) - qBlue(px) >= 20;
    };
    int inked = 0, mostStrokes = 0, widestSpan = 0;
    for (int y = 0; y < image.height(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (inkAt(x, y)) {
                ++inked;
                first = first < 0 ? x : first;
                last = x;
            }
        mostStrokes = std::max(mostStrokes, runsOf(0, image.width(), [&](int x) { return inkAt(x, y); }));
        if (first >= 0)
            widestSpan = std::max(widestSpan, last - first + 1);
    }
    EXPECT_GE(inked, 20) << "ink pixels on the head";
    EXPECT_GE(mostStrokes, 3) << "upright strokes across one row";
    EXPECT_GE(widestSpan, int(rim * 0.8)) << "the swash's reach";
    int upright = 0; // columns holding a run of ink four rows and more
    for (int x = 0; x < image.width(); ++x) {
        int run = 0, longest = 0;
        for (int y = 0; y < image.height(); ++y) {
            run = inkAt(x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        upright += longest >= 4 ? 1 : 0;
    }
    EXPECT_GE(upright, 3) << "columns with a tall stroke";
}

// --- Regional strings a reader names alone ---------------------------------------------------------

TEST(Families, TheTumbisSmallBowlHangsOnABareStickWithASlimPeg) {
    // A long stick with a round bowl below reads as a sitar as soon as anything on it looks like
    // the sitar's: a bowl as wide as the picture, bands across the stick (frets), or a round grip
    // beside its top (the second gourd). The tumbi's bowl is big but narrower than the picture,
    // the peg standing out past it; all down the stick between the peg and the bowl the pale bamboo shows in
    // every row; and the dark wood beside the stick's top, the peg's grip, is at most three rows
    // tall.
    const QImage image = lone("Tumbi");
    ASSERT_FALSE(image.isNull());
    const int bowl = widestRow(image, image.height() * 3 / 4, image.height());
    EXPECT_LT(bowl, image.width()) << "the bowl's width";
    const auto bamboo = [](QRgb px) { return nearColour(px, QColor(220, 190, 120), 12); };
    int top = image.height(), bottom = -1; // the stick: rows with bamboo in its middle columns
    for (int y = 0; y < image.height(); ++y)
        for (int x = 5; x <= 10; ++x)
            if (bamboo(image.pixel(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GT(bottom - top, 20);
    for (int y = top + 10; y < bottom - 10; ++y) { // below the peg, above the bowl
        int pale = 0;
        for (int x = 5; x <= 10; ++x)
            pale += bamboo(image.pixel(x, y)) ? 1 : 0;
        EXPECT_GE(pale, 2) << "something across the stick at row " << y;
    }
    int gripRows = 0;
    for (int y = 0; y < image.height() / 2; ++y) {
        bool wood = false;
        for (int x = 12; x < image.width(); ++x)
            wood = wood || nearColour(image.pixel(x, y), QColor(120, 76, 46), 16);
        gripRows += wood ? 1 : 0;
    }
    EXPECT_GE(gripRows, 1) << "the peg stands out beside the stick";
    EXPECT_LE(gripRows, 3) << "rows of dark wood beside the stick's top";
}

// ---- Lone pictures told from their look-alikes: the suspended cymbal.

namespace {

QImage printScale(const char *label) {
    const Item *item = frontOf(QString::fromLatin1(label));
    return item ? renderItem(*item, 3.0).convertToFormat(QImage::Format_RGB32) : QImage();
}

} // namespace

TEST(Families, TheSuspendedCymbalsBellIsADomeAtItsMiddle) {
    // A flat bronze face with a small knob at its middle and rings all over it is a gong's; a
    // cymbal's bell is a dome a third of the bow's width, rising from a darker foot.
    const QImage image = printScale("Cymbal");
    ASSERT_FALSE(image.isNull());
    // the foot is a ring round the bell; the bow's grooves blend to its colour only in specks
    const int foot = pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(190, 150, 62), 3); });
    EXPECT_GE(foot, 200) << "the bell's foot";
}

TEST(Families, TheDrumThroneIsAPuffySeatOnOnePostOverATripod) {
    // Seen from above, a dark round seat on legs read as a microphone's grille on its stand. The
    // throne is seen from the front: its black cushion is the widest thing, across the top third;
    // under it only the one narrow post stands, and the tripod's three rubber feet stand apart on
    // the floor line.
    const QImage image = lone("DrumThrone");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto vinyl = [](QRgb px) { return qGray(px) < 60; };
    const auto [widestRow, widest] = fullestRow(image, vinyl);
    EXPECT_LT(widestRow, h / 3) << "the widest run of black vinyl";
    EXPECT_GE(widest, w * 4 / 5) << "the cushion spans the picture";
    const auto [postLeft, postRight] = rowSpan(image, h / 2);
    EXPECT_LE(postRight - postLeft + 1, w / 4) << "the post alone at mid-height";
    EXPECT_EQ(mostRunsInARow(image, h - 2, h, vinyl), 3) << "the feet on the floor line";
}

TEST(Families, TheFlutesKeysSitOnTheTubeWithNoRodBeside) {
    // Square cups in a column joined to a rod down one side read as a power strip's sockets. The
    // flute's keys are round cups on the tube itself, and nothing runs beside it.
    const QImage image = lone("Flute");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, colour::metalDark, 4); }), 0)
        << "the rod's grey beside the tube";
    const auto [tubeLeft, tubeRight] = rowSpan(image, 10);
    int widest = 0; // below the lip plate the cups lie inside the tube's outline
    for (int y = 12; y < image.height(); ++y) {
        const auto [left, right] = rowSpan(image, y);
        widest = std::max(widest, right - left + 1);
    }
    EXPECT_LE(widest, tubeRight - tubeLeft + 1) << "nothing stands out of the tube";
}

TEST(Families, TheFlutesLieAlongTheDiagonalOneWidthToTheFoot) {
    // Upright, a silver tube with blocks standing out of it and a wider foot read as a stand's
    // pole on its base, or a plug. The flute and the piccolo lie across the picture, the head
    // at one side and the foot at the other, the foot's rows no wider than the tube's middle.
    for (const char *label : {"Flute", "Piccolo"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        const int h = image.height();
        const auto centre = [&](int from, int to) {
            double sum = 0;
            for (int y = from; y < to; ++y)
                sum += (rowSpan(image, y).first + rowSpan(image, y).second) / 2.0;
            return sum / (to - from);
        };
        EXPECT_GE(std::abs(centre(h * 4 / 5, h) - centre(0, h / 5)), image.width() / 3.0)
            << label << ": the foot's place across from the head's";
        const auto [tubeLeft, tubeRight] = rowSpan(image, h / 2);
        for (int y = h * 3 / 4; y < h; ++y)
            EXPECT_LE(rowSpan(image, y).second - rowSpan(image, y).first, tubeRight - tubeLeft)
                << label << ": row " << y << " against the tube's middle";
    }
}

TEST(Families, ThePiccoloIsBlownAcrossItsLipPlateAndKeyedDownItsBody) {
    // A short silver tube with dark holes down it reads as a tin whistle or a recorder. The
    // piccolo is a flute: in its top third the lip plate juts out of the tube's side with the
    // dark blow hole in it, and down its lower half the keys are bright round cups on a rod,
    // with nothing inside the tube as dark as a finger hole.
    const QImage image = lone("Piccolo");
    ASSERT_FALSE(image.isNull());
    const int h = image.height();
    const auto width = [&](int y) { return rowSpan(image, y).second - rowSpan(image, y).first + 1; };
    const int tube = width(h / 2);
    int widest = 0, blowHole = 0;
    for (int y = 0; y < h / 3; ++y) {
        widest = std::max(widest, width(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            blowHole += grey > 20 && grey < 80 ? 1 : 0; // dark, but not the outline's black
        }
    }
    EXPECT_GE(widest, tube + 2) << "the lip plate jutting out of a tube " << tube << " wide";
    EXPECT_GE(blowHole, 2) << "the blow hole's pixels";
    int holes = 0;
    for (int y = h / 2; y < h - 1; ++y) {
        const auto [left, right] = rowSpan(image, y);
        for (int x = left + 1; x < right; ++x) {
            const int grey = qGray(image.pixel(x, y));
            holes += grey > 20 && grey < 80 ? 1 : 0;
        }
    }
    EXPECT_EQ(holes, 0) << "dark holes down the body";
    const auto cupFace = [](QRgb px) { return px != qRgb(255, 255, 255) && qGray(px) >= 248; };
    const auto rod = [](QRgb px) { return qGray(px) >= 80 && qGray(px) < 110; };
    const QImage body = image.copy(0, h / 2, image.width(), h - h / 2);
    EXPECT_GE(patchesSized(patchAreas(body, cupFace), 2, 8), 2) << "bright key cups down the body";
    EXPECT_GE(pixelsWhere(image, h / 2, rod), h / 4) << "the key rod's pixels";
}

TEST(Families, TheTumbisBigBowlAndStringOutweighItsTuft) {
    // A big red tassel on a stick's end read as a mallet's head. The bowl is the big thing: its
    // widest row below three quarters of the height spans at least two thirds of the picture,
    // and the red wool is a small tuft, a fraction of the pale skin round the bridge.
    const QImage image = lone("Tumbi");
    ASSERT_FALSE(image.isNull());
    const int bowl = widestRow(image, image.height() * 3 / 4, image.height());
    EXPECT_GE(bowl * 3, image.width() * 2) << "the bowl's width";
    const int wool =
        pixelsWhere(image, 0, [](QRgb px) { return qRed(px) - std::max(qGreen(px), qBlue(px)) > 60; });
    const int skin = pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(236, 222, 190), 24); });
    EXPECT_LE(wool * 3, skin) << "red wool " << wool << " against the skin's " << skin;
}

TEST(Families, TheTumbisBowlIsSmallOnItsLongStick) {
    // A round skinned bowl filling the picture's width under a stick read as a banjo's pot on its
    // neck. The tumbi's bowl is small: its widest row spans under three quarters of the picture,
    // and the bare bamboo above it runs at least two and a half times the bowl's width.
    const QImage image = lone("Tumbi");
    ASSERT_FALSE(image.isNull());
    const int bowl = widestRow(image, image.height() * 3 / 4, image.height());
    EXPECT_LT(bowl * 4, image.width() * 3) << "the bowl's width " << bowl;
    int stick = 0; // rows with the pale bamboo across the picture's middle
    for (int y = 0; y < image.height(); ++y)
        stick += runsOf(0, image.width(),
                        [&](int x) { return nearColour(image.pixel(x, y), QColor(220, 190, 120), 12); }) > 0;
    EXPECT_GE(stick * 2, bowl * 5) << stick << " rows of stick over a " << bowl << "-px bowl";
}

TEST(Families, TheTumbisWoolStaysABunchAtTheTopOfItsStick) {
    // Bright wool hanging down either side of a long stick read as a rainstick's trim. The wool
    // stays a bunch at the very top.
    const QImage image = lone("Tumbi");
    ASSERT_FALSE(image.isNull());
    const auto wool = [](QRgb px) {
        return std::max({qRed(px), qGreen(px), qBlue(px)}) - std::min({qRed(px), qGreen(px), qBlue(px)}) >
               110;
    };
    EXPECT_EQ(pixelsWhere(image, 10, wool), 0) << "wool below the stick's top";
}

// ---- The lap steel's bar and markers: a steel guitar, not a guitar neck with a capo.

TEST(Families, TheLapSteelsBarLiesMidBoardOverCreamPositionMarkers) {
    // A bright bar across the strings just past the nut is a capo on a guitar neck. The lap
    // steel's bar lies out over the slab, in the middle of the picture, and the board under it
    // carries painted position markers, cream lines across the dark plate, not a fret's dull
    // wire: besides the nut, four and more separate cream lines along the board.
    const QImage image = lone("LapSteel");
    ASSERT_FALSE(image.isNull());
    const auto shine = [](QRgb px) { return qRed(px) >= 248 && qGreen(px) >= 248 && qBlue(px) >= 248; };
    int barColumn = -1, barPixels = 0;
    for (int x = 0; x < image.width(); ++x) {
        int n = 0;
        for (int y = 2; y < image.height() - 2; ++y) // the picture's white ground lies round the edges
            n += shine(image.pixel(x, y)) ? 1 : 0;
        if (n > barPixels) {
            barPixels = n;
            barColumn = x;
        }
    }
    EXPECT_GE(barPixels, 6) << "the bar's shine down its length";
    EXPECT_GE(barColumn * 10, image.width() * 4)
        << "the bar at column " << barColumn << " of " << image.width();
    EXPECT_LE(barColumn * 10, image.width() * 6)
        << "the bar at column " << barColumn << " of " << image.width();
    const int lines = runsOf(0, image.width(), [&](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (nearColour(image.pixel(x, y), QColor(236, 228, 200), 10))
                return true;
        return false;
    });
    EXPECT_GE(lines, 5) << "the nut and the cream position markers";
}

TEST(Families, TheLapSteelsNeckShowsItsDarkBoardAndPaleFretsBetweenTheStrings) {
    // Six strings side by side in light and mid grey merged into one grey plate, which read as a
    // harmonica's cover. Between the bright plain strings the dark board (and the dark wound
    // strings on it) shows along the neck, and the painted frets cross the whole board as pale
    // lines from edge to edge.
    const QImage image = lone("LapSteel");
    ASSERT_FALSE(image.isNull());
    const auto bright = [&](int x, int y) { return nearColour(image.pixel(x, y), QColor(222, 224, 228), 6); };
    const int from = image.width() / 4, to = image.width() * 6 / 10;
    QList<int> rows; // the plain strings' rows, where most columns along the neck are bright
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = from; x < to; ++x)
            n += bright(x, y) ? 1 : 0;
        if (n * 2 >= to - from)
            rows << y;
    }
    ASSERT_EQ(rows.size(), 3) << "rows of bright plain strings along the neck";
    for (int i = 1; i < rows.size(); ++i) {
        ASSERT_GE(rows[i] - rows[i - 1], 2) << "plain strings on neighbouring rows";
        for (int y = rows[i - 1] + 1; y < rows[i]; ++y) {
            int dark = 0;
            for (int x = from; x < to; ++x)
                dark += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
            EXPECT_GE(dark * 2, to - from) << "row " << y << " between the strings shows the dark board";
        }
    }
    int frets = 0; // columns pale from above the first plain string to the last
    for (int x = 0; x < to; ++x) {
        bool pale = true;
        for (int y = rows.first() - 1; y <= rows.last(); ++y)
            pale = pale && qGray(image.pixel(x, y)) >= 180;
        frets += pale ? 1 : 0;
    }
    EXPECT_GE(frets, 4) << "fret lines across the whole board";
}

TEST(Families, TheLapSteelCarriesTwoKnobsOnItsTailPastTheBridge) {
    // A slab with strings and nothing else is a bar of anything; an electric's volume and tone
    // knobs sit on the tail past the bridge. Right of the strings' end, two separate small dark
    // rounds stand on the wood, each with its pale pointer.
    const QImage image = lone("LapSteel");
    ASSERT_FALSE(image.isNull());
    int stringsEnd = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (nearColour(image.pixel(x, y), QColor(222, 224, 228), 6))
                stringsEnd = std::max(stringsEnd, x);
    ASSERT_LT(stringsEnd, image.width() * 85 / 100) << "the strings run to the tail's end";
    // inside the body's rim, clear of the bridge
    const QImage tail = image.copy(stringsEnd + 3, 3, image.width() - stringsEnd - 6, image.height() - 6);
    const auto areas = patchAreas(tail, [](QRgb px) { return qGray(px) < 60; });
    EXPECT_EQ(patchesSized(areas, 3, 14), 2) << "knobs on the tail";
    const int pointers =
        pixelsWhere(tail, 0, [](QRgb px) { return nearColour(px, QColor(236, 228, 200), 16); });
    EXPECT_GE(pointers, 2) << "the knobs' pointers";
}

// ---- The pedal steel: a guitar lying flat on legs, not a desk of coloured knobs.

TEST(Families, ThePedalSteelsFretsCloseUpTowardTheBodyWithNoColouredMarks) {
    // Rows of coloured marks along a long box read as a mixing desk's knobs. A pedal steel is a
    // guitar lying flat: its fret lines cross the dark board ever closer together toward the
    // body, as on any guitar, and nothing on it is blue or green.
    const QImage image = frontAt1x(QStringLiteral("Steel"));
    ASSERT_FALSE(image.isNull());
    const auto cool = [](QRgb px) { return qBlue(px) > qRed(px) + 40 || qGreen(px) > qRed(px) + 40; };
    EXPECT_EQ(pixelsWhere(image, 0, cool), 0) << "coloured marks on the steel";

    // the frets: in the row between two strings, single pixels of grey wire lighter than the
    // dark board either side of them
    const auto grey = [](QRgb px) {
        return std::max({qRed(px), qGreen(px), qBlue(px)}) - std::min({qRed(px), qGreen(px), qBlue(px)}) < 40;
    };
    std::vector<int> frets;
    for (int y = 0; y < image.height() / 2; ++y) {
        std::vector<int> row;
        for (int x = 1; x + 1 < image.width(); ++x) {
            const int left = qGray(image.pixel(x - 1, y)), here = qGray(image.pixel(x, y));
            const int right = qGray(image.pixel(x + 1, y));
            if (left < 70 && right < 70 && here >= std::max(left, right) + 25 && grey(image.pixel(x, y)))
                row.push_back(x);
        }
        if (row.size() > frets.size())
            frets = row;
    }
    ASSERT_GE(frets.size(), 8u) << "frets across the board";
    std::vector<int> gaps;
    for (size_t i = 1; i < frets.size(); ++i)
        gaps.push_back(frets[i] - frets[i - 1]);
    const size_t half = gaps.size() / 2;
    const int nearNut = std::accumulate(gaps.begin(), gaps.begin() + long(half), 0);
    const int nearBody = std::accumulate(gaps.end() - long(half), gaps.end(), 0);
    EXPECT_GT(gaps.front(), gaps.back()) << "the first and last fret gaps";
    EXPECT_GT(nearNut, nearBody) << "the frets close up toward the body";
}

TEST(Families, ThePedalSteelStandsOnLegsWithItsKeysInARowAtOneEnd) {
    // What makes the long box a guitar on legs: the tuning keys standing in a row along the
    // keyhead at the left end, as on a guitar's head, and under the cabinet two legs reaching
    // the floor far apart, the pedals hanging between them short of it.
    const QImage image = lone("Steel");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto chrome = [](QRgb px) {
        return qGray(px) > 170 && qGray(px) < 250 &&
               std::max({qRed(px), qGreen(px), qBlue(px)}) - std::min({qRed(px), qGreen(px), qBlue(px)}) < 20;
    };
    EXPECT_GE(mostRunsInARow(image.copy(0, 0, w / 4, h), 0, h, chrome), 3) << "keys in a row on the keyhead";
    // the feet along the bottom row: two of them, one in each outer third
    const auto floorAt = [&](int x) { return image.pixel(x, h - 1) != qRgb(255, 255, 255); };
    EXPECT_EQ(runsOf(0, w, floorAt), 2) << "feet on the floor";
    EXPECT_EQ(runsOf(w / 3, w * 2 / 3, floorAt), 0) << "on the floor between the legs";
    const auto [left, right] = rowSpan(image, h - 1);
    EXPECT_LT(left, w / 3);
    EXPECT_GT(right, w * 2 / 3);
}

TEST(Families, TheTabletsHomeScreenIsSmallBrightIconsSpacedOnAWallpaper) {
    // A plain blue panel in a black frame reads as a video screen, and a screen filled with a
    // grid of coloured squares as a pad controller. A tablet shows its home screen: a blue to
    // purple wallpaper carrying three rows of small icons of many colours, no icon wider than a
    // few pixels, the wallpaper showing between them and outweighing them.
    const QImage image = lone("iPad");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto wallpaper = [](QRgb px) { return qBlue(px) - qRed(px) >= 40 && qBlue(px) - qGreen(px) >= 60; };
    // an icon: a light or coloured pixel on the screen that is neither wallpaper nor the bezel
    const auto icon = [&](int x, int y) {
        const QRgb px = image.pixel(x, y);
        return x > 1 && x < w - 2 && y > h / 5 && y < h * 2 / 3 && !wallpaper(px) && qGray(px) >= 60;
    };
    int icons = 0, paper = 0, widest = 0;
    QSet<int> hues;
    for (int y = h / 5 + 1; y < h * 2 / 3; ++y) {
        int run = 0;
        for (int x = 2; x < w - 2; ++x) {
            const QRgb px = image.pixel(x, y);
            paper += wallpaper(px) ? 1 : 0;
            run = icon(x, y) ? run + 1 : 0;
            widest = std::max(widest, run);
            if (icon(x, y)) {
                ++icons;
                const QColor c(px);
                hues.insert(c.hsvSaturation() < 60 ? -1 : c.hsvHue() / 30);
            }
        }
    }
    EXPECT_GE(mostRunsInARow(image, h / 5 + 1, h * 2 / 3,
                             [&](QRgb px) { return !wallpaper(px) && qGray(px) >= 60; }),
              3)
        << "icons side by side along a row";
    int bands = 0; // rows of icons down the screen, wallpaper between them
    for (int x = 2; x < w - 2; ++x)
        bands = std::max(bands, runsOf(h / 5 + 1, h * 2 / 3, [&](int y) { return icon(x, y); }));
    EXPECT_GE(bands, 3) << "rows of icons";
    EXPECT_LE(widest, 3) << "the widest icon";
    EXPECT_GE(int(hues.size()), 5) << "icon colours";
    EXPECT_GT(paper, icons * 3 / 2) << "wallpaper " << paper << " against icons " << icons;
}

TEST(Families, TheTabletIsASlimRoundCorneredSlateWithItsHomeButton) {
    // A thick square frame round a screen reads as a monitor or a TV. The tablet is taller than
    // wide, its corners well rounded (the floor shows at each), its bezel down the sides no more
    // than two pixels before the screen, and below the screen, in the bezel's middle, the home
    // button's light spot with dark bezel either side of it.
    const QImage image = lone("iPad");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    EXPECT_GT(h, w);
    for (const auto &[x, y] :
         {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
        EXPECT_GE(qGray(image.pixel(x, y)), 200) << "corner " << x << "," << y;
    for (const int y : {h / 3, h / 2}) {
        int left = 0, right = 0;
        while (left < w && qGray(image.pixel(left, y)) < 60)
            ++left;
        while (right < w && qGray(image.pixel(w - 1 - right, y)) < 60)
            ++right;
        EXPECT_LE(left, 2) << "the bezel at the left, row " << y;
        EXPECT_LE(right, 2) << "the bezel at the right, row " << y;
    }
    int button = -1;
    for (int y = h - 4; y < h - 1 && button < 0; ++y)
        if (qGray(image.pixel(w / 2, y)) >= 100 && qGray(image.pixel(w / 2 - 3, y)) < 60 &&
            qGray(image.pixel(w / 2 + 3, y)) < 60)
            button = y;
    EXPECT_GE(button, 0) << "the home button in the bottom bezel";
}

// ---- An instrument mic on its boom: a short, broad, dark dynamic, not more boom.

TEST(Families, AnInstrumentBoomsMicIsABroadDarkCylinderAtItsEnd) {
    // A mic no broader than the boom's tube, in the same greys, reads as the boom's own end and
    // the stand as empty, or as a slim pencil condenser. The dynamic aimed down at its source is
    // a short dark cylinder plainly broader than the boom: across the rows where only it shows,
    // six pixels and more of dark body, mirrored on the right-hand stand.
    for (const char *label : {"Left_Instrument", "Right_Instrument"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        int widest = 0;
        for (int y = 0; y < image.height() / 4; ++y) // the mic's end of the picture, above the tripod
            widest = std::max(widest, pixelsWhere(image.copy(0, y, image.width(), 1), 0,
                                                  [](QRgb px) { return qGray(px) < 140; }));
        EXPECT_GE(widest, 6) << label << ": the mic's dark body across";
    }
}

// ---- A side fill named whole, a kaval in dark wood.

TEST(Families, TheSideFillsWholeNameShowsAt1xInEveryView) {
    // "FILL" alone reads as a front fill of the PA or a drum fill; the stack must spell out the
    // whole "SIDE FILL", every letter of it, in the front, back and quarter-turned views alike.
    QImage alone(64, 9, QImage::Format_RGB32);
    alone.fill(Qt::black);
    drawPixelText(alone, QPoint(32, 4), QStringLiteral("SIDE FILL"), Qt::white);
    const int letters = pixelsWhere(alone, 0, [](QRgb px) { return qGray(px) > 200; });
    for (const char *view : {"front", "Back", "L", "R"}) {
        const Item *item = viewOf(QStringLiteral("SideFill"), QString::fromLatin1(view));
        ASSERT_NE(item, nullptr) << view;
        const QImage image = renderItem(*item, 1.0).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(210, 212, 216), 2); }),
                  letters)
            << view;
    }
}

TEST(Families, TheWedgeLiesBackWithAPaleCheekWideningToItsTallBack) {
    // Drawn face-on, as an upright box with a woofer and a horn, the wedge read as a PA speaker.
    // Seen a little from its side its shape names it: down one side the pale cheek, a triangle
    // from nothing at the low lip to the full height of the back.
    const QImage image = lone("Wedge");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto cheekAcross = [&](int y) {
        int n = 0;
        for (int x = 0; x < w / 2; ++x)
            n += nearColour(image.pixel(x, y), QColor(168, 168, 174), 14) ? 1 : 0;
        return n;
    };
    int nearLip = 0, nearBack = 0; // the widest it gets in the top quarter, and in the bottom half
    for (int y = 0; y < h / 4; ++y)
        nearLip = std::max(nearLip, cheekAcross(y));
    for (int y = h / 2; y < h; ++y)
        nearBack = std::max(nearBack, cheekAcross(y));
    EXPECT_LE(nearLip, 4) << "the cheek's width by the lip";
    EXPECT_GE(nearBack * 4, w) << "the cheek's width by the back";
}

TEST(Families, TheKavalIsPlainMidWoodWithItsFingerHolesDownTheFront) {
    // A near-black tube ringed in bone at both ends, dotted down its length, read as a rain
    // stick. Down the kaval's middle at 1x the wood is a warm mid brown, no lighter than its
    // bevel and never near black, and seven finger holes show as dark dots two rows high; no
    // ring stands out of the tube's sides anywhere below its top.
    const QImage image = lone("Kaval");
    ASSERT_FALSE(image.isNull());
    const int middle = image.width() / 2, h = image.height();
    double woodGrey = 0, woodWarmth = 0;
    int wood = 0;
    for (int y = h / 4; y < h * 3 / 4; ++y) {
        const QRgb px = image.pixel(middle, y);
        if (qGray(px) < 60)
            continue; // a hole
        EXPECT_LE(qGray(px), 200) << "a light ring at row " << y;
        woodGrey += qGray(px);
        woodWarmth += qRed(px) - qBlue(px);
        ++wood;
    }
    ASSERT_GT(wood, 0);
    EXPECT_GE(woodGrey / wood, 100) << "mean grey of the wood down the middle";
    EXPECT_LE(woodGrey / wood, 200) << "mean grey of the wood down the middle";
    EXPECT_GE(woodWarmth / wood, 60) << "red over blue in the wood";
    int holes = 0, run = 0;
    for (int y = h / 3; y <= h; ++y) {
        if (y < h && qGray(image.pixel(middle, y)) < 60) {
            ++run;
            continue;
        }
        holes += run >= 2 ? 1 : 0;
        run = 0;
    }
    EXPECT_EQ(holes, 7) << "finger holes two rows high down the lower two thirds";
    const auto [tubeLeft, tubeRight] = rowSpan(image, h / 2);
    for (int y = 4; y < h; ++y)
        EXPECT_LE(rowSpan(image, y).second - rowSpan(image, y).first, tubeRight - tubeLeft)
            << "row " << y << " stands out of the tube";
}

TEST(Families, TheKavalsOpenTopShowsNothingLikeABlowHole) {
    // A dark spot inside the tube near its top reads as a side-blown flute's blow hole, and the
    // kaval is taken for an Irish or baroque flute. Between the top's outline and the ring under
    // the mouth, only wood and the bare bevel show inside the tube's outline at 1x.
    const QImage image = lone("Kaval");
    ASSERT_FALSE(image.isNull());
    const int middle = image.width() / 2;
    const auto span = [&](int y) { return rowSpan(image, y).second - rowSpan(image, y).first; };
    int ring = 1;
    while (ring < image.height() && !(span(ring) > span(ring - 1) && qGray(image.pixel(middle, ring)) > 200))
        ++ring;
    ASSERT_LT(ring, image.height() / 4) << "the ring under the mouth";
    for (int y = 1; y < ring; ++y) {
        const auto [left, right] = rowSpan(image, y);
        for (int x = left + 1; x < right; ++x)
            EXPECT_GE(qGray(image.pixel(x, y)), 40) << "a dark spot at " << x << "," << y;
    }
}

// ---- Hand drummers' tall congas; the soprano saxophone's keywork.

TEST(Families, APercussionistsCongasStandApartAndNarrow) {
    // Two short squat barrels touching under the hands read as bongos. The congas stand apart,
    // white floor between them down the whole lower third of the picture, and each barrel is
    // narrow for the picture, as a tall drum seen from above and in front is.
    for (const char *label : {"FemPerc", "Percussionist", "PercussionistOne"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        const int middle = image.width() / 2;
        for (int y = image.height() * 2 / 3; y < image.height() - 1; ++y) {
            const auto white = [&](int x) { return image.pixel(x, y) == qRgb(255, 255, 255); };
            int left = middle, right = middle;
            while (left > 0 && white(left - 1))
                --left;
            while (right < image.width() - 1 && white(right + 1))
                ++right;
            const auto [first, last] = rowSpan(image, y);
            EXPECT_GE(right - left + 1, 4) << label << ": the floor between the drums at row " << y;
            EXPECT_LE((left - first) * 100, image.width() * 45) << label << ": the left barrel at row " << y;
            EXPECT_LE((last - right) * 100, image.width() * 45) << label << ": the right barrel at row " << y;
        }
    }
}

TEST(Families, TheSopranoSaxophonesKeysRunItsLengthInALadderOfSmallCups) {
    // A straight brass tube with a flare and marks down its middle reads as a shawm; four big
    // cups standing out of its side in a column read as a trumpet's valves. The soprano
    // saxophone's keys run the length of its body: at 1x, right of the tube's outline, a ladder
    // of seven and more cup faces apart from each other, each a single bright pixel.
    const QImage image = lone("SopranoSax");
    ASSERT_FALSE(image.isNull());
    const auto [mouthLeft, mouthRight] = rowSpan(image, 1);
    const int axis = (mouthLeft + mouthRight) / 2;
    const auto bright = [&](int x, int y) {
        const QRgb px = image.pixel(x, y);
        return qGray(px) > 170 && px != qRgb(255, 255, 255);
    };
    int widest = 0;
    const int cups = runsOf(image.height() / 5, image.height() * 4 / 5, [&](int y) {
        int x = axis;
        while (x < image.width() && qGray(image.pixel(x, y)) >= 40) // to the tube's right outline
            ++x;
        bool face = false;
        for (int run = 0; x < image.width(); ++x) {
            run = bright(x, y) ? run + 1 : 0;
            widest = std::max(widest, run);
            face = face || run > 0;
        }
        return face;
    });
    EXPECT_GE(cups, 7) << "cup faces down the tube's side";
    EXPECT_LE(widest, 1) << "bright pixels side by side clear of the tube";
}

TEST(Families, TheSopranoSaxophonePlayersHornCarriesBrightPadCups) {
    // Dark dots down a player's horn read as a clarinet's or an oboe's tone holes. The soprano's
    // pad cups are lacquered brass with bright domed faces: at print size, three and more such
    // faces apart along the horn below the hands.
    const QImage image = printScale("SopranoSaxPlayer");
    ASSERT_FALSE(image.isNull());
    const auto areas = patchAreas(image, [](QRgb px) { return nearColour(px, QColor(246, 232, 176), 14); });
    EXPECT_GE(patchesSized(areas, 4, 60), 3) << "bright cup faces";
}

namespace {

// Lacquered brass, its shine and its cups' bright faces; skin and wood keep far more blue.
bool brassColoured(QRgb c) {
    return qRed(c) >= 150 && qGreen(c) - qBlue(c) >= 50;
}

// The long axis of the pixels `on` picks: through their centre, pointing down the picture, and
// how far they reach along it either side of the centre.
struct Axis {
    QPointF centre, along;
    double from = 0, to = 0;
    QPoint at(double t, double across = 0) const {
        const QPointF pt = centre + along * t + QPointF(-along.y(), along.x()) * across;
        return {int(std::lround(pt.x())), int(std::lround(pt.y()))};
    }
};
Axis longAxis(const QImage &image, const std::function<bool(QRgb)> &on) {
    std::vector<QPointF> points;
    QPointF sum;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (on(image.pixel(x, y))) {
                points.emplace_back(x, y);
                sum += points.back();
            }
    Axis axis;
    if (points.empty())
        return axis;
    axis.centre = sum / double(points.size());
    double xx = 0, xy = 0, yy = 0;
    for (const QPointF &pt : points) {
        const QPointF d = pt - axis.centre;
        xx += d.x() * d.x(), xy += d.x() * d.y(), yy += d.y() * d.y();
    }
    const double angle = 0.5 * std::atan2(2 * xy, xx - yy);
    axis.along = QPointF(std::cos(angle), std::sin(angle));
    if (axis.along.y() < 0)
        axis.along = -axis.along;
    for (const QPointF &pt : points) {
        const QPointF d = pt - axis.centre;
        const double t = d.x() * axis.along.x() + d.y() * axis.along.y();
        axis.from = std::min(axis.from, t);
        axis.to = std::max(axis.to, t);
    }
    return axis;
}

} // namespace

TEST(Families, TheSopranoSaxophoneSlantsOutFromThePlayerWhereTheTrumpetPointsStraightAhead) {
    // Held straight ahead from the lips, a brass horn is a trumpet. The soprano is held slanting
    // down and out to the side, so from above its brass runs off at a clear angle from the
    // player's facing.
    const struct {
        const char *label;
        double least, most; // degrees off straight ahead
    } cases[] = {{"SopranoSaxPlayer", 22, 50}, {"TrumpetPlayer", 0, 12}};
    for (const auto &c : cases) {
        const QImage image = printScale(c.label);
        ASSERT_FALSE(image.isNull()) << c.label;
        const Axis axis = longAxis(image, brassColoured);
        const double off = qRadiansToDegrees(std::atan2(std::abs(axis.along.x()), axis.along.y()));
        EXPECT_GE(off, c.least) << c.label;
        EXPECT_LE(off, c.most) << c.label;
    }
}

TEST(Families, TheSopranoSaxophonePlayersHandsHoldOneStraightTubeFarApart) {
    // Both hands together on a short horn is a trumpet player at the valves. Walking straight
    // down the soprano's brass toward the bell there are the two hands on it with a long stretch
    // of bare tube between them, and from the upper hand on the walk never leaves the brass but
    // for the hands' outlines; the tube flares at its far end into a bell much wider than the
    // tube between the hands.
    const QImage image = printScale("SopranoSaxPlayer");
    ASSERT_FALSE(image.isNull());
    const Axis axis = longAxis(image, brassColoured);
    const double length = axis.to - axis.from;
    ASSERT_GT(length, image.height() * 0.5) << "the horn's length";
    const int outlineGap = 4; // a hand's or an arm's black outline across the walk
    struct Run {
        char kind; // 'h'and, 'b'rass or anything 'o'ther
        double from, to;
    };
    std::vector<Run> runs;
    for (double t = axis.from; t <= axis.to; t += 1) {
        const QRgb px = image.rect().contains(axis.at(t)) ? image.pixel(axis.at(t)) : qRgb(255, 255, 255);
        const char kind = nearColour(px, colour::skin, 16) ? 'h' : brassColoured(px) ? 'b' : 'o';
        if (runs.empty() || runs.back().kind != kind)
            runs.push_back({kind, t, t});
        runs.back().to = t;
    }
    // an arm's outline where it runs into its hand cuts the hand in two: join them
    std::vector<Run> joined;
    for (const Run &r : runs) {
        const size_t n = joined.size();
        if (r.kind == 'h' && n >= 2 && joined[n - 1].kind == 'o' && joined[n - 2].kind == 'h' &&
            joined[n - 1].to - joined[n - 1].from < outlineGap) {
            joined.pop_back();
            joined.back().to = r.to;
        } else {
            joined.push_back(r);
        }
    }
    std::vector<Run> hands;
    std::copy_if(joined.begin(), joined.end(), std::back_inserter(hands),
                 [](const Run &r) { return r.kind == 'h' && r.to - r.from >= 2; });
    ASSERT_EQ(hands.size(), 2u) << "hands on the horn";
    EXPECT_GE(hands[1].from - hands[0].to, length * 0.15) << "bare tube between the hands";
    for (const Run &r : joined) {
        if (r.from > hands[0].to && r.kind == 'o') {
            EXPECT_LE(r.to - r.from + 1, outlineGap)
                << "the walk left the brass at " << r.from << ": no straight tube";
        }
    }

    // How wide the horn is across the axis at t: its brass, outline and the bell's dark mouth in
    // one unbroken run through the walk, so the arms and the floor beside it stay out.
    const auto across = [&](double t) {
        const auto horn = [&](double s) {
            const QPoint pt = axis.at(t, s);
            return image.rect().contains(pt) &&
                   (brassColoured(image.pixel(pt)) || qGray(image.pixel(pt)) < 110);
        };
        if (!horn(0))
            return 0;
        double left = 0, right = 0;
        while (horn(left - 1))
            --left;
        while (horn(right + 1))
            ++right;
        return int(right - left + 1);
    };
    // the narrowest the tube is in the middle half between the hands, between its cups
    const double gap = hands[1].from - hands[0].to;
    int tube = image.width(), bell = 0;
    for (double t = hands[0].to + gap / 4; t <= hands[1].from - gap / 4; t += 1)
        if (const int width = across(t); width > 0) // a pale speck on the walk gives no width
            tube = std::min(tube, width);
    for (double t = axis.to - length * 0.1; t <= axis.to; t += 1)
        bell = std::max(bell, across(t));
    EXPECT_GE(bell, tube * 1.5) << "the bell flaring from the tube";
}

TEST(Families, AStandsLampLightsItsMusicAndHasNoShadeLikeACymbalOverTheDesk) {
    // Two dark shades over a wide desk on a Y read as a hi-hat's cymbals. The lamp is told by what
    // it does: a warm pool of light on pages printed with notes; and nothing dark as broad as a
    // shade sits over the desk.
    for (const char *label : {"MusicStand_w/Lamp", "MusicStand_w/2Lamps"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        const int desk = image.height() / 4; // the desk's top edge, a quarter down
        int widest = 0;
        for (int y = 0; y < desk; ++y)
            for (int x = 0, run = 0; x < image.width(); ++x) {
                run = qGray(image.pixel(x, y)) < 60 ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        EXPECT_LE(widest, 4) << label << ": a dark shade over the desk";
        // a small pool: broad yellow pools on the pages read as lamps themselves
        const int warm = pixelsWhere(
            image, 0, [](QRgb px) { return qRed(px) >= 230 && qGreen(px) >= 190 && qBlue(px) <= 170; });
        EXPECT_GE(warm, 8) << label << ": the lamp's warm pool on the music";
        int notes = 0; // dark note heads on the pages, clear of the desk's rim and the fold
        for (int y = desk + 2; y < image.height() * 2 / 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                notes += std::abs(x - image.width() / 2) > 1 && qGray(image.pixel(x, y)) < 60 ? 1 : 0;
        EXPECT_GE(notes, 8) << label << ": notes on the music";
    }
}

TEST(Families, TubularBellsHangTheirSharpsInAShadedBackRow) {
    // A row of even tubes under a rail reads as a vibraphone's bars; the bells hang as the frame
    // hangs them, the sharps in shadow behind the naturals, in groups of two and three.
    const QImage image = lone("TubularBells");
    ASSERT_FALSE(image.isNull());
    const int sharps = mostRunsInARow(image, 8, image.height() / 2,
                                      [](QRgb px) { return nearColour(px, QColor(128, 132, 140), 10); });
    EXPECT_GE(sharps, 6) << "sharps behind the naturals";
    EXPECT_LE(sharps, 8);
}

TEST(Families, ChimesAreARowOfBroadTubesInAFrame) {
    // A curtain of many thin rods under one bar read as bar chimes. Orchestral chimes hang a few
    // broad tubes, each several pixels of brass wide, with the frame's uprights at both ends.
    const QImage image = lone("Chimes");
    ASSERT_FALSE(image.isNull());
    const int y = image.height() / 2;
    int tubes = 0, widest = 0, run = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb px = image.pixel(x, y);
        const bool brass = qRed(px) > 150 && qGreen(px) > 110 && qBlue(px) < 160 && qRed(px) - qBlue(px) > 50;
        run = brass ? run + 1 : 0;
        tubes += run == 1 ? 1 : 0;
        widest = std::max(widest, run);
    }
    EXPECT_GE(tubes, 6) << "tubes across the middle";
    EXPECT_LE(tubes, 10) << "tubes across the middle";
    EXPECT_GE(widest, 2) << "a tube's width";
    for (const int x : {2, image.width() - 3})
        EXPECT_LT(qGray(image.pixel(x, y)), 160) << "an upright at " << x;
}

TEST(Families, EveryBassComboNamesItselfBass) {
    // A blonde 2 x 12 is a guitar combo to a reader unless it says what it amplifies, as the
    // other bass amps do: "BASS", once, on a black plate inside the picture.
    for (const char *label : {"BassAmp", "BlondeBassman"}) {
        Drawing d;
        ASSERT_NO_FATAL_FAILURE(expectOneCaption(label, QStringLiteral("BASS"), d));
        const QImage image = lone(label);
        const QPoint at = d.captions[0].at.toPoint();
        int dark = 0, bright = 0; // pale lettering on the black plate
        for (int y = at.y() - 2; y <= at.y() + 2; ++y)
            for (int x = at.x() - 6; x <= at.x() + 6; ++x) {
                dark += qGray(image.pixel(x, y)) < 50 ? 1 : 0;
                bright += qGray(image.pixel(x, y)) > 180 ? 1 : 0;
            }
        EXPECT_GE(dark, 12) << label << ": the black plate under the name";
        EXPECT_GE(bright, 12) << label << ": the name's lettering";
    }
}

TEST(Families, TheOboeWidensDownItsLengthWithNoFlaredBell) {
    // A thin black pipe is a clarinet to a reader. The oboe is one cone, widening joint by joint
    // from a slim top, where the clarinet's bore stays one width to its flared bell; and the
    // oboe's foot does not flare.
    const QImage image = lone("Oboe");
    ASSERT_FALSE(image.isNull());
    const auto darkWidth = [&](int from, int to) { // the mean count of dark pixels a row
        double sum = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
        return sum / (to - from);
    };
    const int h = image.height();
    const double upper = darkWidth(h * 25 / 100, h * 45 / 100), lower = darkWidth(h * 70 / 100, h * 85 / 100);
    EXPECT_GE(lower, upper + 1.0) << "upper " << upper << ", lower " << lower;
    EXPECT_LE(darkWidth(h - 4, h - 1), lower + 2.5) << "a flared bell";
}

// ---- Everyday items and folk instruments that were read as their nearest cousin.

TEST(Families, NoElectricGuitaristPlaysAnAmberGuitar) {
    // Under the arms an amber body reads as an acoustic guitarist, whatever its pickups: every
    // electric player's guitar has a finish no acoustic has, and the acoustic players' amber shows.
    expectOnlyThoseHave({{"ElecGuitarist", false},
                         {"ElecGuitarist1", false},
                         {"FemGuitarist", false},
                         {"AcouGuitarist", true},
                         {"AcouSeated", true}},
                        40, [](const QImage &image) {
                            return pixelsWhere(image, 0,
                                               [](QRgb px) { return nearColour(px, colour::wood, 16); });
                        });
}

TEST(Families, TheWiredHandheldLiesOnItsSideWithItsLeadRunOffThePicture) {
    // Upright over a round coil of lead, the handheld reads as a mic on a round-based stand, and
    // with a plug lying at the lead's end as a gooseneck on its base. It lies slanted, its ball
    // off to one side of the picture, and its lead is a thin cable with no plug at its end, running
    // on off the picture's foot.
    const QImage image = lone("Wired_Mic");
    ASSERT_FALSE(image.isNull());
    double sumX = 0;
    int ball = 0;
    for (int y = 0; y < image.height() / 3; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (nearColour(image.pixel(x, y), QColor(128, 130, 136), 14)) {
                sumX += x;
                ++ball;
            }
    ASSERT_GT(ball, 0);
    EXPECT_LE(sumX / ball, image.width() / 2.0 - 1.5) << "the ball's middle";
    // thin: no three-by-three block of the lower third is all ink
    const int h = image.height(), w = image.width();
    const auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 120; };
    for (int y = h * 2 / 3 + 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            int dark = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    dark += ink(x + dx, y + dy) ? 1 : 0;
            EXPECT_LT(dark, 9) << "a thick lead or a plug at " << x << "," << y;
        }
    int foot = 0;
    for (int x = 0; x < w; ++x)
        foot += ink(x, h - 1) ? 1 : 0;
    EXPECT_GE(foot, 1) << "the lead running off the picture's foot";
    // the plug's silver is bluer than the grey of any edge's anti-aliasing
    EXPECT_EQ(pixelsWhere(image, h * 4 / 5, [](QRgb px) { return nearColour(px, QColor(214, 216, 220), 3); }),
              0)
        << "a plug's silver barrel at the lead's end";
}

TEST(Families, TheDrumMatIsAFringedPatternedRug) {
    // A dark grey deck in its edge read as a carpeted riser. The rug has no edge of boards: its
    // two ends are fringes of loose pale threads, and its field is a warm red round a patterned
    // medallion.
    const QImage image = lone("DrumMat");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto pale = [](QRgb px) { return qGray(px) > 180 && px != qRgb(255, 255, 255); };
    for (const int y : {2, h - 3}) {
        const QImage row = image.copy(0, y, w, 1);
        EXPECT_GE(runsOf(0, w, [&](int x) { return pale(row.pixel(x, 0)); }), 20)
            << "fringe threads along row " << y;
    }
    EXPECT_GE(pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(150, 44, 42), 12); }), 1500)
        << "the red field";
}

TEST(Families, TheTamborAlegreAndTheCajaAreDrumsWithNoPlayerBesideThem) {
    // A small drum between a player's thighs read as a chair, an accordion or a person seen from
    // above. Each drum stands alone, its head across the top nearly as wide as the picture.
    for (const char *label : {"TamborAlegre", "CajaVallenata"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        // a few edge pixels may blend to the trousers' blue-grey; a player's thighs are dozens
        EXPECT_LE(pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, colour::trousers, 10); }), 4)
            << label << ": a player's clothes";
        int y = 0, widest = 0; // the head's widest row, in the picture's top third
        for (int row = 0; row < image.height() / 3; ++row) {
            const auto [l, r] = rowSpan(image, row);
            if (r - l + 1 > widest)
                widest = r - l + 1, y = row;
        }
        EXPECT_GE(widest * 10, image.width() * 9) << label << ": the head's width";
        int hide = 0; // the pale skin across the head
        for (int x = 0; x < image.width(); ++x)
            hide += nearColour(image.pixel(x, y), QColor(222, 200, 150), 24) ? 1 : 0;
        EXPECT_GE(hide * 2, image.width()) << label << ": the skin across the head";
    }
}

TEST(Families, TheKavalsTopIsCutOffOnASlant) {
    // A tube squared off at the top, ringed and holed, reads as a recorder. The kaval's open
    // end is cut on a slant: its top rows are narrower than the tube and all to one side of it.
    const QImage image = lone("Kaval");
    ASSERT_FALSE(image.isNull());
    const auto [tubeLeft, tubeRight] = rowSpan(image, image.height() / 2);
    const double middle = (tubeLeft + tubeRight) / 2.0;
    const auto [left, right] = rowSpan(image, 0);
    EXPECT_LE(right - left + 1, (tubeRight - tubeLeft + 1) / 2) << "the top row's width";
    EXPECT_GT(left, middle) << "the top row's left end against the tube's middle";
}

TEST(Families, TheKavalsThreePiecesMeetAtBrassFerrules) {
    // One plain tube ringed and holed reads as any end-blown flute. The kaval is three pieces
    // joined by bright brass ferrules: down its middle two brass bands, brighter than any wood,
    // with all seven finger holes on the piece between them and the foot's small holes, each
    // one row high, on the piece below.
    const QImage image = lone("Kaval");
    ASSERT_FALSE(image.isNull());
    const int middle = image.width() / 2, h = image.height();
    const auto brass = [&](int y) {
        const QRgb px = image.pixel(middle, y);
        return qRed(px) >= 200 && qGreen(px) >= 150 && qRed(px) - qBlue(px) >= 90;
    };
    std::vector<int> ferrules; // the first row of each brass band
    for (int y = 4; y < h; ++y)
        if (brass(y) && !brass(y - 1))
            ferrules.push_back(y);
    ASSERT_EQ(ferrules.size(), 2u) << "brass ferrules down the tube";
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 60; };
    EXPECT_EQ(runsOf(ferrules[0], ferrules[1], [&](int y) { return dark(middle, y); }), 7)
        << "finger holes between the ferrules";
    EXPECT_EQ(runsOf(4, ferrules[0], [&](int y) { return dark(middle, y); }), 0) << "holes above";
    const auto holeInRow = [&](int y) {
        const auto [left, right] = rowSpan(image, y);
        for (int x = left + 1; x < right; ++x)
            if (dark(x, y))
                return true;
        return false;
    };
    int small = 0, run = 0;
    for (int y = ferrules[1]; y < h - 1; ++y) {
        run = holeInRow(y) ? run + 1 : 0;
        small += run == 1 ? 1 : 0;
        EXPECT_LE(run, 1) << "a hole on the foot more than a row high at row " << y;
    }
    EXPECT_EQ(small, 4) << "small holes on the foot";
}

TEST(Families, TheCharangoShowsItsArmadilloShellAndNoStrings) {
    // Face up, a charango is one more small guitar. It lies face down: down the middle of its
    // body the shell's bands alternate dark and pale, and no bright string crosses it.
    const QImage image = lone("Charango");
    ASSERT_FALSE(image.isNull());
    const int h = image.height();
    EXPECT_GE(darkRuns(image, image.width() / 2, int(h * 0.65), int(h * 0.9)), 4) << "bands down the shell";
    int strings = 0; // bright pixels on the body, clear of its anti-aliased edge
    for (int y = int(h * 0.6); y < h; ++y) {
        const auto [left, right] = rowSpan(image, y);
        for (int x = left + 2; x <= right - 2; ++x)
            strings += qGray(image.pixel(x, y)) >= 225 ? 1 : 0;
    }
    EXPECT_EQ(strings, 0) << "bright strings over the body";
}

TEST(Families, RedrawnLookAlikesCarryWhatSetsThemApart) {
    // Each of these read as its cousin until what only it has was drawn plainly enough to count:
    // the guitarrón's mosaic rosette in red and green, the atabaque's white sash tied round its
    // staves (a conga has none), and the two-lamp stand's lamps small over its desk (two
    // lamps on tall goosenecks read as a pair of lights on a bar).
    const QImage guitarron = lone("Guitarron");
    ASSERT_FALSE(guitarron.isNull());
    for (const QColor tile : {QColor(196, 44, 40), QColor(36, 128, 70)})
        EXPECT_GE(pixelsWhere(guitarron, 0, [&](QRgb px) { return nearColour(px, tile, 40); }), 6)
            << "rosette tiles of " << tile.name().toStdString();

    const QImage atabaque = lone("Atabaque");
    ASSERT_FALSE(atabaque.isNull());
    int sash = 0; // rows in the upper half where the cloth covers most of the drum's width
    for (int y = 0; y < atabaque.height() / 2; ++y) {
        const auto [left, right] = rowSpan(atabaque, y);
        int light = 0;
        for (int x = left; x <= right; ++x)
            light +=
                qGray(atabaque.pixel(x, y)) >= 225 && atabaque.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        sash += right > left && light * 2 >= right - left + 1 ? 1 : 0;
    }
    EXPECT_GE(sash, 1) << "rows of the white sash";

    const QImage stand = lone("MusicStand_w/2Lamps");
    ASSERT_FALSE(stand.isNull());
    int desk = 0; // the desk's top row: the first that spans nearly the whole picture
    while (desk < stand.height()) {
        const auto [left, right] = rowSpan(stand, desk);
        if ((right - left + 1) * 10 >= stand.width() * 9)
            break;
        ++desk;
    }
    int lamps = 0; // what stands over the desk: the lamps, their necks and clips
    for (int y = 0; y < desk; ++y)
        for (int x = 0; x < stand.width(); ++x)
            lamps += stand.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_LE(lamps, 64) << "pixels of the two lamps over the desk";
}

TEST(Families, TheViolaIsPlainlyBiggerBodiedThanTheViolin) {
    // Drawn as a violin a little longer, the viola read as a violin. Its body, the rows at least
    // three quarters as wide as its widest, takes a plainly longer run of the picture.
    const auto bodyRows = [](const char *label) {
        const QImage image = lone(label);
        const int widest = widestRow(image, 0, image.height());
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto [l, r] = rowSpan(image, y);
            rows += (r - l + 1) * 4 >= widest * 3 ? 1 : 0;
        }
        return rows;
    };
    EXPECT_GE(bodyRows("Viola"), bodyRows("Violin") * 1.5)
        << "viola " << bodyRows("Viola") << " rows, violin " << bodyRows("Violin");
}

TEST(Families, TheOboesReedIsNoWiderThanItsSlimTop) {
    // A tan cup as wide as a clarinet's mouthpiece at the top read as a clarinet. The oboe's
    // thin reed is no wider than the top joint under it.
    const QImage image = lone("Oboe");
    ASSERT_FALSE(image.isNull());
    const int reed = widestRow(image, 0, 6);
    EXPECT_LE(reed, 4) << "the reed's width";
}

namespace {

// The rows a picture's subject covers down column x: its first to last non-white pixel.
int columnHeight(const QImage &image, int x) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    return top < 0 ? 0 : bottom - top + 1;
}

} // namespace

TEST(Families, TheSandbagIsBlackVinylPocketsPlumpEitherSideOfItsStrap) {
    // A tan canvas sack read as a cushion and a sofa, and two round pouches as bongos. The stage
    // weight is a saddle bag of black vinyl: most of it a neutral near-black, nothing tan; each
    // end a pocket of sand standing taller than the flat strap between them and nearly the
    // bag's full height to within a few columns of its end (an end gathered by a tie read as a
    // drum's laced head); and each pocket's crown catches a sheen that its lower half lacks.
    const QImage image = lone("Sandbag");
    ASSERT_FALSE(image.isNull());
    const int subject = pixelsWhere(image, 0, [](QRgb px) { return px != qRgb(255, 255, 255); });
    const int black = pixelsWhere(image, 0, [](QRgb px) {
        return qGray(px) < 70 &&
               std::max({qRed(px), qGreen(px), qBlue(px)}) - std::min({qRed(px), qGreen(px), qBlue(px)}) <=
                   10;
    });
    const int tan = pixelsWhere(image, 0, [](QRgb px) {
        return qRed(px) > qGreen(px) && qGreen(px) > qBlue(px) && qRed(px) - qBlue(px) >= 40;
    });
    EXPECT_GE(black * 2, subject) << "black pixels " << black << " of " << subject;
    EXPECT_EQ(tan, 0) << "tan pixels";
    const int w = image.width(), h = image.height();
    const int strap = columnHeight(image, w / 2);
    for (const int x : {w / 4, w * 3 / 4}) {
        EXPECT_GE(columnHeight(image, x), strap + 2)
            << "the pocket at column " << x << " over the strap's " << strap;
        int crown = 0, lower = 255;
        for (int y = 0; y < h; ++y) {
            const int g = qGray(image.pixel(x, y));
            if (y < h / 2)
                crown = std::max(crown, g);
            else if (g < 200)
                lower = std::min(lower, g);
        }
        EXPECT_GE(crown, 90) << "the sheen on the pocket at column " << x;
        EXPECT_GE(crown - lower, 40) << "the pocket at column " << x << " shaded toward its foot";
    }
    for (const int x : {2, w - 3})
        EXPECT_GE(columnHeight(image, x) * 4, h * 3) << "the bag's height at column " << x;
}

TEST(Families, TheSandbagsStencilStaysUprightOnTheBagInEveryView) {
    // Unlettered, the bag read as a cushion, a shaker or a talking drum: it carries its maker's
    // white stencil naming its contents. The word is upright in every view, a row of lettering
    // far wider than tall, rather than turning sideways or smeared at a slant with the bag, and
    // it lies on the bag, which shows on both sides of it, on screen and in print alike.
    for (const double scale : {1.0, 3.0})
        for (const char *view : {"front", "L", "LA", "R", "RA"}) {
            const Item *item = viewOf(QStringLiteral("Sandbag"), QString::fromLatin1(view));
            ASSERT_NE(item, nullptr) << view << " at " << scale << "x";
            const QImage image = renderItem(*item, scale).convertToFormat(QImage::Format_RGB32);
            // stencil white with the bag, not the floor, on all four sides (which leaves out the
            // antialiased rim of the outline against the floor)
            const auto lettering = [&](int x, int y) {
                if (x < 1 || y < 1 || x >= image.width() - 1 || y >= image.height() - 1)
                    return false;
                for (const auto &[dx, dy] :
                     {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
                    if (image.pixel(x + dx, y + dy) == qRgb(255, 255, 255))
                        return false;
                return nearColour(image.pixel(x, y), QColor(236, 236, 232), 12);
            };
            int count = 0, left = image.width(), right = -1, top = image.height(), bottom = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (lettering(x, y)) {
                        ++count;
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            EXPECT_GE(count, 30 * scale) << view << " at " << scale << "x"
                                         << ": lettering pixels";
            if (count == 0)
                continue;
            EXPECT_GE(right - left + 1, 14 * scale) << view << " at " << scale << "x"
                                                    << ": the word's width";
            EXPECT_LE(bottom - top + 1, 6 * scale) << view << " at " << scale << "x"
                                                   << ": the word's height";
            const int mid = (top + bottom) / 2;
            EXPECT_GT(left, 0) << view << " at " << scale << "x";
            EXPECT_LT(right, image.width() - 1) << view << " at " << scale << "x";
            if (left > 0 && right < image.width() - 1) {
                EXPECT_NE(image.pixel(left - 1, mid), qRgb(255, 255, 255)) << view << " at " << scale << "x"
                                                                           << ": the bag left of the word";
                EXPECT_NE(image.pixel(right + 1, mid), qRgb(255, 255, 255)) << view << " at " << scale << "x"
                                                                            << ": the bag right of the word";
            }
        }
}

TEST(Families, TheClipOnIsAClampAGooseneckAndACapsuleWithNoBrassBellThrough) {
    // A brass bell's rim drawn through the clamp, the lead crossing it, read as a pair of crossed
    // drumsticks. The clip-on grips a drum's chrome hoop instead: no brass, and the capsule's
    // bright grille at the right.
    const QImage image = lone("Clip-On");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, colour::brass, 30); }), 0) << "brass";
    const int w = image.width(), h = image.height();
    const QImage right = image.copy(w / 2, 0, w - w / 2, h);
    EXPECT_GE(pixelsWhere(right, 0, [](QRgb px) { return nearColour(px, colour::metalLight, 20); }), 3)
        << "the capsule's grille";
}

TEST(Families, RackTomsHangFromOneArmWhereTheFloorTomStandsOnLegs) {
    // A deep shell with a chrome rod down its side to the floor read as a floor tom. Low in a
    // rack tom's picture there is only its holder's one arm turning in to one clamp, a single
    // run across every row, where the floor tom's legs stand out either side of its shell; and
    // its shell shows shallower than its tilted head is high.
    const auto lowRuns = [](const QImage &image) { // the most separate things across a low row
        return mostRunsInARow(image, image.height() * 3 / 4, image.height(),
                              [](QRgb px) { return px != qRgb(255, 255, 255); });
    };
    const auto wrap = [](QRgb px) { return qRed(px) - qGreen(px) > 60 && qRed(px) - qBlue(px) > 60; };
    const QImage floor = lone("FloorTom");
    ASSERT_FALSE(floor.isNull());
    EXPECT_GE(lowRuns(floor), 3)
        << "FloorTom: its legs either side of the shell, what a rack tom must not show";
    for (const char *label : {"Tom1", "Tom2"}) {
        const QImage tom = lone(label);
        ASSERT_FALSE(tom.isNull()) << label;
        EXPECT_EQ(lowRuns(tom), 1) << label << ": separate things low in the picture";
        int headRows = 0, wrapRows = 0;
        for (int y = 0; y < tom.height(); ++y) {
            const QImage row = tom.copy(0, y, tom.width(), 1);
            const int head =
                pixelsWhere(row, 0, [](QRgb px) { return nearColour(px, colour::drumHead, 12); });
            headRows += head > 0 ? 1 : 0;
            wrapRows += head == 0 && pixelsWhere(row, 0, wrap) > tom.width() / 3 ? 1 : 0;
        }
        EXPECT_LT(wrapRows, headRows) << label << ": the shell's rows against the head's";
    }
}

TEST(Families, TheWomanWithNothingToPlayKeepsHerHandsInsideHerElbows) {
    // An arm held out level to the side, its hand past the sleeve, read as holding a flute. With
    // her hand on her hip, her elbow is what reaches out farthest: no skin lies beyond her shirt
    // on either side.
    const QImage image = lone("Woman2");
    ASSERT_FALSE(image.isNull());
    const auto reach = [&](const std::function<bool(QRgb)> &wanted) { // leftmost and rightmost
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (wanted(image.pixel(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return std::pair{left, right};
    };
    const auto [skinLeft, skinRight] = reach([](QRgb px) { return nearColour(px, colour::skin, 16); });
    const auto [shirtLeft, shirtRight] =
        reach([](QRgb px) { return nearColour(px, QColor(78, 104, 150), 16); });
    ASSERT_LE(skinLeft, skinRight) << "no skin";
    ASSERT_LE(shirtLeft, shirtRight) << "no shirt";
    EXPECT_GT(skinLeft, shirtLeft) << "a hand out past her sleeve on the picture's left";
    EXPECT_LT(skinRight, shirtRight + 3) << "a hand out past her sleeve on the picture's right";
}

TEST(Families, TheWomanWithNothingToPlayRestsHerHandOnHerHipBesideHerBody) {
    // Both hands held out before her at her front corners read as a seated player's reaching for
    // keys that are not there. Standing, her hand on her hip rests beside her waist: on the
    // picture's left, the lowest skin lies rows above the tips of her shoes.
    const QImage image = lone("Woman2");
    ASSERT_FALSE(image.isNull());
    int handBottom = -1, shoeBottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (x < image.width() / 3 && nearColour(px, colour::skin, 16))
                handBottom = y;
            if (nearColour(px, QColor(40, 34, 30), 20))
                shoeBottom = y;
        }
    ASSERT_GE(handBottom, 0) << "no hand on the picture's left";
    ASSERT_GE(shoeBottom, 0) << "no shoes";
    EXPECT_GE(shoeBottom - handBottom, 3) << "her hand reaches as far forward as her shoes";
}

TEST(Families, TheClipOnsCapsuleHangsOverTheHeadInsideItsCurvedHoop) {
    // A big capsule on a long body with its lead curling away read as a handheld on its cable,
    // and a capsule off the drum on a gooseneck curling up from the hoop as a loop of cable. The
    // clip-on is told by the drum it is clamped to: the pale head fills much of the picture,
    // its hoop's curve falls away toward one side, and the capsule's silver grille hangs over
    // the head with the head showing either side of it.
    const Item *item = frontOf(QStringLiteral("Clip-On"));
    ASSERT_NE(item, nullptr);
    const QImage image = renderItem(*item, 2.0).convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const auto head = [&](int x, int y) { return nearColour(image.pixel(x, y), colour::drumHead, 10); };
    const int headPixels =
        pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, colour::drumHead, 10); });
    EXPECT_GE(headPixels * 5, w * h * 2) << "the head's pixels against the picture's";
    const auto headTop = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (head(x, y))
                return y;
        return h;
    };
    EXPECT_LT(headTop(w * 3 / 4) + 2, headTop(1)) << "the head's edge at the right and at the left";
    int grilleRows = 0, overHead = 0;
    for (int y = h / 2; y < h; ++y) {
        int left = w, right = -1;
        for (int x = 0; x < w; ++x)
            if (nearColour(image.pixel(x, y), colour::metalLight, 24)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (right < 0)
            continue;
        ++grilleRows;
        bool before = false, after = false;
        for (int x = 0; x < left; ++x)
            before = before || head(x, y);
        for (int x = right + 1; x < w; ++x)
            after = after || head(x, y);
        overHead += before && after ? 1 : 0;
    }
    EXPECT_GE(grilleRows, 3) << "rows of the capsule's grille in the picture's lower half";
    EXPECT_GE(overHead * 3, grilleRows * 2) << "grille rows with the head either side";
}

TEST(Families, TheTrianglesLowerLeftCornerStandsOpen) {
    // A closed triangle over a level beater read as a metronome on its base. The bar's ends stop
    // well short of each other at the lower left corner: where the side reaches furthest left,
    // its end stands alone, a short run of dark, where a closed corner runs on into the base.
    const QImage image = lone("Triangle");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int endX = w, endY = -1; // the lowest of the leftmost dark pixels
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (dark(x, y)) {
                if (x <= endX)
                    endX = x, endY = y;
                break;
            }
    ASSERT_GE(endY, 0);
    int run = 0;
    while (endX + run < w && dark(endX + run, endY))
        ++run;
    EXPECT_LE(run, 4) << "dark run from the corner at row " << endY;
}

TEST(Families, TheTriangleStandsOnALitLevelBaseWithNothingInsideIt) {
    // Tilted, hung by a loop, a dull bar with a beater crossing it read as a short boom stand.
    // The triangle stands point up on its base: a polished bar, bright down its middle, runs
    // level along one of the bottom rows, and its hollow middle stays empty, with no beater.
    const QImage image = lone("Triangle");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto lit = [](QRgb px) { return px != qRgb(255, 255, 255) && qGray(px) >= 200; };
    int levelBar = 0;
    for (int y = h - 5; y < h; ++y)
        levelBar = std::max(levelBar, pixelsWhere(image.copy(0, y, w, 1), 0, lit));
    EXPECT_GE(levelBar, w / 2) << "lit pixels along the base's row";
    EXPECT_GE(pixelsWhere(image, 0, [](QRgb px) { return px != qRgb(255, 255, 255) && qGray(px) >= 235; }),
              16)
        << "the polish's bright pixels";
    EXPECT_EQ(pixelsWhere(image.copy(w / 2 - 1, h / 2 - 1, 2, 4), 0,
                          [](QRgb px) { return px != qRgb(255, 255, 255); }),
              0)
        << "pixels in the triangle's hollow middle";
}

TEST(Families, TheFlutesKeysStandOutOnOneSideOfItsTubeOnly) {
    // Round cups standing out on both sides of the tube, one under another, read as sleigh bells
    // on a jingle stick. The flute's keys are small flat cups on one side: below the head joint
    // only the rings at its joints stand out past both of the tube's sides.
    const QImage image = lone("Flute");
    ASSERT_FALSE(image.isNull());
    const auto [tubeLeft, tubeRight] = rowSpan(image, 10);
    int bothSides = 0;
    for (int y = 12; y < image.height(); ++y) {
        const auto [left, right] = rowSpan(image, y);
        bothSides += left < tubeLeft && right > tubeRight ? 1 : 0;
    }
    EXPECT_LE(bothSides, 2) << "rows standing out past both sides of the tube";
}

TEST(Families, TheTumbisTasselIsOneRedAndItsSkinShowsRoundTheBridge) {
    // Wool of many bright colours at the top of a pole read as coloured lamps on a stand. The
    // tassel is one deep red: every bright colour in the picture, past the bamboo's, is red. And the bowl
    // reads as an instrument's when its pale skin shows round the bridge under the string.
    const QImage image = lone("Tumbi");
    ASSERT_FALSE(image.isNull());
    const auto bright = [](QRgb px) {
        return std::max({qRed(px), qGreen(px), qBlue(px)}) - std::min({qRed(px), qGreen(px), qBlue(px)}) >
               110;
    };
    const int colourful = pixelsWhere(image, 0, bright);
    const int red = pixelsWhere(
        image, 0, [&](QRgb px) { return bright(px) && qRed(px) - std::max(qGreen(px), qBlue(px)) > 60; });
    EXPECT_GT(red, 0) << "the tassel's wool";
    EXPECT_EQ(red, colourful) << "bright pixels other than the tassel's red";
    const int skin = pixelsWhere(image, image.height() * 3 / 4,
                                 [](QRgb px) { return nearColour(px, QColor(236, 222, 190), 24); });
    EXPECT_GE(skin, 8) << "the skin's pale pixels in the bowl";
}

TEST(Families, TheTwoLampStandsMusicOutweighsItsLight) {
    // Two broad yellow pools on a wide desk on one stem read as a lighting stand with two lamps
    // on a T-bar. The sheet music fills the picture: its pale paper outweighs the lamps' warm
    // light three times over.
    const QImage image = lone("MusicStand_w/2Lamps");
    ASSERT_FALSE(image.isNull());
    const int warm = pixelsWhere(
        image, 0, [](QRgb px) { return qRed(px) >= 230 && qGreen(px) >= 190 && qBlue(px) <= 170; });
    const int paper =
        pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(244, 240, 228), 10); });
    EXPECT_GE(paper, warm * 3) << "paper " << paper << " against warm light " << warm;
}

TEST(Families, TheTwoLampStandIsTheOneLampStandsSiblingWithALampAtEachTopCorner) {
    // A tall desk of pages crowded with rows of notes, its lamps shrunk to dots on its top edge,
    // read as an LED panel on a stand. It is drawn as the one-lamp stand, which reads right: the
    // desk at the same rows, and over it a lamp on a short neck at each top corner, each no
    // bigger than the one lamp, with nothing across the middle.
    const QImage one = lone("MusicStand_w/Lamp"), two = lone("MusicStand_w/2Lamps");
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(two.isNull());
    const auto over = [](const QImage &image, int top, int from, int to) { // pixels over the desk
        int n = 0;
        for (int y = 0; y < top; ++y)
            for (int x = from; x < to; ++x)
                n += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        return n;
    };
    const auto deskTop = [&](const QImage &image) { // the first row nearly all desk
        int y = 0;
        while (y < image.height() && over(image, y + 1, 0, image.width()) - over(image, y, 0, image.width()) <
                                         image.width() * 9 / 10)
            ++y;
        return y;
    };
    const int top = deskTop(two), w = two.width();
    EXPECT_EQ(top, deskTop(one)) << "the desk's top row";
    const int lamp = over(one, deskTop(one), 0, one.width());
    for (const auto &[from, to] : {std::pair(0, w / 3), std::pair(w - w / 3, w)}) {
        const int n = over(two, top, from, to);
        EXPECT_GE(n, 12) << "a lamp on its neck over the corner from column " << from;
        EXPECT_LE(n, lamp) << "the lamp over the corner from column " << from;
    }
    EXPECT_EQ(over(two, top, w / 3, w - w / 3), 0) << "a bar of light across the middle";
}

TEST(Families, TheCajaVallenataIsASquatBroadCone) {
    // A narrow head over a tall cone tapering to a small foot read as a djembe seen from the
    // front. The caja is squat: seen from above its head fills the top of the picture, and its
    // short body stays broad down to its foot, more than half the head's width a row above
    // the bottom.
    const QImage image = lone("CajaVallenata");
    ASSERT_FALSE(image.isNull());
    const int head = widestRow(image, 0, image.height() / 3);
    const auto [footLeft, footRight] = rowSpan(image, image.height() - 2);
    EXPECT_GT((footRight - footLeft + 1) * 2, head) << "the body's width near its foot";
}

TEST(Families, TheNagarasSticksRestTheirGripsOnTheFloorBetweenTheDrums) {
    // Sticks lying inside the rims blended into the bowls, and the pair of kettles read as bongos
    // or a tabla. The nagaras' sticks reach down off the heads to their grips on the floor
    // between the drums, low in the picture where only the sticks' wood shows.
    const QImage image = lone("Nagada");
    ASSERT_FALSE(image.isNull());
    const int wood = pixelsWhere(image.copy(0, 17, image.width(), image.height() - 17), 0,
                                 [](QRgb px) { return nearColour(px, QColor(150, 96, 56), 24); });
    EXPECT_GE(wood, 3) << "the sticks' wood low between the drums";
}

TEST(Families, TheTiplesTopIsFlatWoodBetweenItsCourses) {
    // Pale strings filling a small body from side to side read as the ribs of a lute's round back.
    // Across the tiple's lower bout at 1x most of the row is the top's wood, the courses thin lines.
    const QImage image = lone("Tiple");
    ASSERT_FALSE(image.isNull());
    const int y = int(image.height() * 0.79);
    const auto [left, right] = rowSpan(image, y);
    int pale = 0;
    for (int x = left; x <= right; ++x)
        pale += qGray(image.pixel(x, y)) >= 190 ? 1 : 0;
    EXPECT_LE(pale * 3, right - left + 1) << pale << " pale pixels across " << right - left + 1;
}

TEST(Families, TheGuitarronsBodyFillsAllButAStubOfNeck) {
    // A guitarrón whose head and neck took a third of its length read as a guitar. At 1x, going
    // down from the head, the body's half-width span starts within the top fifth of the picture.
    const QImage image = lone("Guitarron");
    ASSERT_FALSE(image.isNull());
    int y = 0;
    while (y < image.height()) {
        const auto [left, right] = rowSpan(image, y);
        if (right - left + 1 >= image.width() / 2)
            break;
        ++y;
    }
    EXPECT_LE(y, image.height() / 5) << "the body starts at row " << y << " of " << image.height();
}

TEST(Families, TheGuitarronShowsABasssSixThickStringsAndBigTuners) {
    // A chubby body on a stub of neck read as a ukulele. The guitarrón carries a bass's marks: six
    // thick strings down its broad neck, each a separate pale line across the upper bout at 1x,
    // and big ivory tuner keys standing out either side of its head.
    const QImage image = lone("Guitarron");
    ASSERT_FALSE(image.isNull());
    const int y = image.height() * 27 / 100; // over the upper bout, above the rosette
    const auto pale = [&](int x) {
        return qGray(image.pixel(x, y)) >= 205 && image.pixel(x, y) != qRgb(255, 255, 255);
    };
    EXPECT_EQ(runsOf(0, image.width(), pale), 6) << "strings across row " << y;
    const int cx = image.width() / 2;
    int keys = 0;
    for (int row = 0; row < image.height() / 6; ++row)
        for (int x = 0; x < image.width(); ++x)
            keys += std::abs(x - cx) > 5 && nearColour(image.pixel(x, row), QColor(232, 220, 192), 12);
    EXPECT_GE(keys, 8) << "ivory key pixels beside the head";
}

TEST(Families, TheGuitarronsTopRoundsOffAtItsTailUnderAMoustachedBridge) {
    // A top drawn to a point at the tail read as a mandolin. From above the guitarrón's V back is
    // hidden under its top, so its outline is a big guitar's, still over half the lower bout's
    // width a few rows above the tail. Its tied bridge reaches out in the curled wings of its
    // moustache across most of the lower bout, where a guitar's bridge is a short bar.
    const struct {
        const char *label;
        bool moustache;
    } cases[] = {{"Guitarron", true}, {"AcousticGuitar", false}};
    for (const auto &c : cases) {
        const QImage image = lone(c.label);
        ASSERT_FALSE(image.isNull()) << c.label;
        const int bout = widestRow(image, image.height() / 2, image.height());
        const int tail = rowWidth(image, image.height() - 4);
        EXPECT_GE(tail * 2, bout) << c.label << ": " << tail << " across near the tail, lower bout " << bout;
        int bridge = 0; // the longest dark run across the lower bout, inside its outline
        for (int y = image.height() * 2 / 3; y < image.height() - 4; ++y) {
            const auto [left, right] = rowSpan(image, y);
            int run = 0;
            for (int x = left + 2; x <= right - 2; ++x) {
                run = qGray(image.pixel(x, y)) < 70 ? run + 1 : 0;
                bridge = std::max(bridge, run);
            }
        }
        if (c.moustache)
            EXPECT_GE(bridge * 3, bout * 2)
                << c.label << ": bridge " << bridge << " across, lower bout " << bout;
        else
            EXPECT_LT(bridge * 2, bout) << c.label << ": bridge " << bridge << " across, lower bout " << bout;
    }
}

TEST(Families, TheAtabaqueStandsUprightInItsFrameTunedByRopesWithNoMetalBands) {
    // Legs splayed out under a tall roped drum draw a goblet's flared foot, and it reads as a
    // djembe; light metal bands round its staves make it a conga on a stand. At 1x the
    // atabaque's outline keeps one edge down its whole lower third, the stand's upright legs;
    // under its head the pale ropes run down the drum apart from each other, and no row of it
    // carries a band of light metal.
    const QImage image = lone("Atabaque");
    ASSERT_FALSE(image.isNull());
    const int h = image.height();
    int leftmost = image.width(), rightmost = -1;
    for (int y = h * 2 / 3; y < h - 2; ++y) {
        leftmost = std::min(leftmost, rowSpan(image, y).first);
        rightmost = std::max(rightmost, rowSpan(image, y).first);
    }
    EXPECT_LE(rightmost - leftmost, 1) << "the left edge wanders from " << leftmost << " to " << rightmost;
    const Item *item = frontOf(QStringLiteral("Atabaque"));
    ASSERT_NE(item, nullptr);
    const QImage twice = renderItem(*item, 2.0).convertToFormat(QImage::Format_RGB32); // at twice its size
    const auto rope = [](QRgb px) { return nearColour(px, QColor(226, 214, 180), 30); };
    EXPECT_GE(mostRunsInARow(twice, twice.height() / 5, twice.height() / 3, rope), 5)
        << "ropes apart across one row under the head";
    int band = 0; // the most pixels of bright or plain metal in one row
    for (int y = h / 8; y < h - 4; ++y)
        band =
            std::max(band, pixelsWhere(image.copy(0, y, image.width(), 1), 0, [](QRgb px) {
                         return nearColour(px, colour::metalLight, 10) || nearColour(px, colour::metal, 10);
                     }));
    EXPECT_LT(band * 4, image.width()) << "light metal across one row: " << band;
}

TEST(Families, TheTamborasStickLiesAcrossItsHairMarkedHeadAndOutOverTheShell) {
    // A roped drum on its side with a stick read as a dunun. The tambora's near head keeps a
    // patch of the goat's hair on its pale skin, and its one stick lies across that head with its
    // butt out past the hoop over the laced shell, longer than the head is wide: at 1x the
    // stick's light wood shows both on the head (the picture's right third) and over the shell
    // (its left half), and the hair's tan shows on the head.
    const QImage image = lone("TamboraDomInicana");
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    const auto count = [&](int from, int to, QColor want, int slack) {
        return pixelsWhere(image.copy(from, 0, to - from, image.height()), 0,
                           [&](QRgb px) { return nearColour(px, want, slack); });
    };
    const QColor stick(214, 168, 110), hair(184, 140, 90);
    EXPECT_GE(count(w * 2 / 3, w, stick, 14), 4) << "the stick on the near head";
    EXPECT_GE(count(0, w / 2 + 1, stick, 14), 3) << "the stick's butt over the shell";
    EXPECT_GE(count(w * 2 / 3, w, hair, 10), 8) << "the hair left on the head";
}

TEST(Families, TheOboesBellIsOnlyALipWiderThanItsLowerJoint) {
    // A long block wider than the tube at the foot is a clarinet's bell to a reader. At 1x only
    // the oboe's last rows stand wider than its lower joint.
    const QImage image = lone("Oboe");
    ASSERT_FALSE(image.isNull());
    const int h = image.height();
    const auto width = [&](int y) { return rowSpan(image, y).second - rowSpan(image, y).first; };
    const int joint = width(h * 80 / 100);
    int wider = 0;
    for (int y = h * 80 / 100; y < h; ++y)
        wider += width(y) > joint ? 1 : 0;
    EXPECT_LE(wider, 2) << "rows wider than the lower joint's " << joint + 1 << " px";
}

TEST(Families, TheTamborimIsANearlyRoundHeadWithItsStickLyingInsideTheRim) {
    // A hand under the drum read as a microphone's handle, and a stick running out past the rim
    // as a banjo's neck. At 1x no skin shows, the head is seen from high above (its rows reach
    // down nearly as far as its widest row is wide), and the stick's every pixel lies on the head.
    const QImage image = lone("Tamborim");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, colour::skin, 24); }), 0) << "skin";
    const auto pale = [](QRgb px) { return nearColour(px, colour::drumHead, 12); };
    int top = image.height(), bottom = -1, left = 0, right = -1; // right - left: the widest row's run
    for (int y = 0; y < image.height(); ++y) {
        int count = 0, run = 0;
        for (int x = 0; x < image.width(); ++x) {
            count += pale(image.pixel(x, y)) ? 1 : 0;
            run = pale(image.pixel(x, y)) ? run + 1 : 0;
            if (run > right - left + 1)
                left = x - run + 1, right = x;
        }
        if (count >= 3)
            top = std::min(top, y), bottom = std::max(bottom, y);
    }
    ASSERT_GE(bottom, top) << "no head found";
    EXPECT_GE((bottom - top + 1) * 10, (right - left + 1) * 7)
        << "head " << right - left + 1 << " wide, " << bottom - top + 1 << " high";
    const QRect onHead(QPoint(left - 1, top), QPoint(right + 1, bottom));
    int stick = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (nearColour(image.pixel(x, y), QColor(126, 84, 48), 24)) {
                ++stick;
                EXPECT_TRUE(onHead.contains(x, y)) << "stick at " << x << ", " << y;
            }
    EXPECT_GE(stick, 4) << "the stick's pixels";
}

TEST(Families, TheNagarasKettlesStandOnFlatFeetWithNoStrapsDownThem) {
    // Pale straps laced down a dark bowl are a tabla's braces. The nagaras' bowls are bare iron,
    // each standing on a flat foot ring: near the bottom a broad band of dark iron runs under
    // each bowl, where a round-bottomed bowl comes down to a narrow point.
    const QImage image = lone("Nagada");
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(pixelsWhere(image, 0, [](QRgb px) { return nearColour(px, QColor(236, 214, 164), 8); }), 2)
        << "strap pixels";
    const int h = image.height(), w = image.width();
    for (const auto &[from, to, least] : {std::tuple{0, w / 2 - 2, 10}, std::tuple{w * 2 / 3, w, 7}}) {
        int widest = 0;
        for (int y = h - 4; y < h; ++y) {
            int run = 0;
            for (int x = from; x < to; ++x) {
                run = qGray(image.pixel(x, y)) < 90 ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
        EXPECT_GE(widest, least) << "the foot under the drum from x " << from;
    }
}

TEST(Families, RopeTunedFolkDrumsShowTheirLacingAndWedges) {
    // Read alone, each of these was a djembe, a conga or a tabla. The caja vallenata is a squat
    // cone, straight-sided it was a tabla's drum: its foot is plainly narrower than its head, and
    // across its body the pale cords cross a row at least five times with warm wood showing between
    // them. The tambor alegre and the atabaque are tuned by a ring of light wooden wedges: some row
    // low on the body crosses at least six of them apart. The atabaque's staves show as bands of
    // dark wood between the ropes all the way down.
    const QImage caja = lone("CajaVallenata");
    ASSERT_FALSE(caja.isNull());
    const int ch = caja.height();
    EXPECT_LE(rowWidth(caja, ch - 3) * 100, widestRow(caja, 0, ch / 3) * 85)
        << "the caja's foot against its head";
    int cords = 0, wood = 0;
    for (int y = ch * 40 / 100; y < ch * 80 / 100; ++y) {
        const auto [left, right] = rowSpan(caja, y); // inside the outline at the body's edges
        cords =
            std::max(cords, runsOf(left + 1, right, [&](int x) { return qGray(caja.pixel(x, y)) >= 150; }));
        for (int x = left + 1; x < right; ++x)
            wood += qRed(caja.pixel(x, y)) - qBlue(caja.pixel(x, y)) >= 80 && qGray(caja.pixel(x, y)) < 150;
    }
    EXPECT_GE(cords, 5) << "the cords' crossings along one row";
    EXPECT_GE(wood, 25) << "warm wood pixels between the cords";

    // at 2x, the scale a reader looks at, where a wedge is more than its outline
    const auto at2x = [](const char *label) {
        const Item *item = frontOf(QString::fromLatin1(label));
        return item ? renderItem(*item, 2.0).convertToFormat(QImage::Format_RGB32) : QImage();
    };
    const auto runsAcross = [](const QImage &image, int fromRow, int toRow, double from, double to,
                               const std::function<bool(QRgb)> &on) {
        int most = 0;
        for (int y = fromRow; y < std::min(toRow, image.height()); ++y)
            most = std::max(most, runsOf(int(image.width() * from), int(image.width() * to),
                                         [&](int x) { return on(image.pixel(x, y)); }));
        return most;
    };
    const auto lightWood = [](QRgb px) { return qGray(px) >= 160 && qRed(px) - qBlue(px) >= 60; };
    for (const char *label : {"TamborAlegre", "Atabaque"}) {
        const QImage image = at2x(label);
        ASSERT_FALSE(image.isNull()) << label;
        EXPECT_GE(runsAcross(image, image.height() / 2, image.height(), 0, 1, lightWood), 6)
            << label << ": wedges apart in one row";
    }
    const QImage atabaque = at2x("Atabaque");
    const int h = atabaque.height(); // under the sash's hanging ends, over the rope ring
    EXPECT_GE(runsAcross(atabaque, h * 55 / 100, h * 64 / 100, 0.2, 0.8,
                         [](QRgb px) { return qGray(px) < 100 && qRed(px) - qBlue(px) >= 30; }),
              4)
        << "dark staves across the body";
}

TEST(Families, TheTamborAlegreShowsItsWoodAndCordsAboveAPlainHeadAndWedgesOnlyAtItsFoot) {
    // Squat, dark with cords edged black, its wedges half-way up and a dark patch on the head, it
    // was a tabla. At 1x the goat-skin head has no dark patch; between the head and the low hoop
    // the body is plainly wood, most of its pixels a warm brown, crossed by pale cords in V's at
    // least six times along a row; and the light wedges stand only in the picture's lowest third,
    // none of them up among the cords.
    const QImage image = lone("TamborAlegre");
    ASSERT_FALSE(image.isNull());
    const int w = image.width(), h = image.height();
    const auto skin = [](QRgb px) { return nearColour(px, QColor(222, 200, 150), 24); };
    int headRow = -1, most = 0; // the row across the head showing the most skin
    for (int y = 0; y < h / 3; ++y) {
        const int n = pixelsWhere(image.copy(0, y, w, 1), 0, skin);
        if (n > most)
            most = n, headRow = y;
    }
    ASSERT_GE(headRow, 0) << "no head found";
    for (int y = headRow - 1; y <= headRow + 1; ++y)
        for (int x = w / 4; x < w * 3 / 4; ++x)
            EXPECT_GE(qGray(image.pixel(x, y)), 150) << "a dark patch on the head at " << x << ", " << y;
    const auto wood = [](QRgb px) {
        return qRed(px) - qBlue(px) >= 60 && qGray(px) >= 90 && qGray(px) < 170;
    };
    const auto cord = [](QRgb px) { return qGray(px) >= 190 && qRed(px) - qBlue(px) < 60; };
    const int bodyTop = h * 35 / 100, bodyBottom = h * 60 / 100;
    const QImage body = image.copy(w / 8, bodyTop, w * 3 / 4, bodyBottom - bodyTop);
    EXPECT_GE(pixelsWhere(body, 0, wood) * 100, body.width() * body.height() * 40)
        << "wood between the cords";
    EXPECT_GE(mostRunsInARow(image, bodyTop, bodyBottom, cord), 6) << "cords crossing one row";
    const auto wedge = [](QRgb px) { return nearColour(px, QColor(246, 224, 172), 14); };
    EXPECT_EQ(pixelsWhere(image.copy(0, 0, w, h * 2 / 3), 0, wedge), 0) << "wedge pixels up the body";
    EXPECT_GE(mostRunsInARow(image, h * 2 / 3, h, wedge), 5) << "wedges across the foot";
}

TEST(Families, TheTubasWrapRisesTallBesideItsBellsThroat) {
    // Two small ovals of tubing under a tall bell read as a euphonium. The tuba's wrap winds three
    // times round and rises up beside the bell's throat: at 1x tubing shows beside the bell high
    // in the picture, and some row crosses the bell and at least four runs of tubing apart.
    const QImage image = lone("Tuba");
    ASSERT_FALSE(image.isNull());
    const auto brassy = [](QRgb px) {
        return qRed(px) > 150 && qBlue(px) < 120 && qRed(px) - qBlue(px) > 60;
    };
    int first = image.height(), most = 0;
    for (int y = 0; y < image.height(); ++y) {
        const int runs = runsOf(0, image.width(), [&](int x) { return brassy(image.pixel(x, y)); });
        if (runs >= 2)
            first = std::min(first, y);
        most = std::max(most, runs);
    }
    EXPECT_LE(first, image.height() * 36 / 100) << "the first row with tubing beside the bell";
    EXPECT_GE(most, 5) << "runs of brass across one row";
}

// ---- The hurdy-gurdy player: a lute-shaped instrument turned by a crank, not an accordion.

TEST(Families, TheHurdyGurdysKeyboxIsNarrowWithSmallKeyHeadsAloneAndInThePlayersLap) {
    // A long pale lid with a comb of keys under it reads as an accordion's keyboard. The keybox
    // is a dark strip, and the pale wood on the instrument is only the key heads out of its edge
    // and the pegs: several separate small patches, none of them a lid or a keyboard. The lone
    // instrument is the one the player holds, so the same holds for both.
    for (const char *label : {"Zinfonia", "ZinfoniaPlayer"}) {
        const QImage image = lone(label);
        ASSERT_FALSE(image.isNull()) << label;
        const auto keyWood = [](QRgb px) { return nearColour(px, QColor(236, 214, 164), 14); };
        const auto areas = patchAreas(image, keyWood);
        ASSERT_FALSE(areas.empty()) << label << ": no key heads";
        EXPECT_LE(*std::max_element(areas.begin(), areas.end()), 4)
            << label << ": a pale patch bigger than a key head";
        EXPECT_GE(patchesSized(areas, 1, 4), 4) << label << ": separate key heads";
    }
}

TEST(Families, TheLoneHurdyGurdyIsAPearWithItsHoodAndASteelCrankOutOfTheTail) {
    // Alone, a waisted body with a long pale keybox read as a lute or an accordion. It is the
    // instrument the player holds: a pear with no waist, narrowing all the way from its broad
    // lower bout up to the pegbox, the wheel's dark hood across the broad end, and out of the tail
    // a steel crank bent sideways to its dark wooden knob.
    const QImage image = lone("Zinfonia");
    ASSERT_FALSE(image.isNull());
    const int h = image.height();
    int tail = 0; // the body's lowest row of honey wood
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (nearColour(image.pixel(x, y), QColor(204, 146, 82), 20))
                tail = y;
    const int bout = lowerBout(image);
    ASSERT_LT(bout, tail) << "the broad end on the body, not the crank below it";
    for (int y = h / 4; y < bout; ++y)
        EXPECT_LE(rowWidth(image, y), rowWidth(image, y + 1))
            << "the body widens again going up at row " << y;
    EXPECT_LE(rowWidth(image, h / 4) * 3, rowWidth(image, bout) * 2) << "the taper toward the pegbox";

    const auto [hoodRow, hood] =
        fullestRow(image, [](QRgb px) { return nearColour(px, QColor(82, 50, 32), 12); });
    EXPECT_GE(hood * 3, rowWidth(image, bout) * 2) << "the hood across the broad end";
    EXPECT_LE(std::abs(hoodRow - bout), 4) << "the hood's row against the broad end's";

    const QImage below = image.copy(0, tail + 1, image.width(), h - tail - 1);
    const auto steel = [](QRgb px) { return nearColour(px, QColor(226, 228, 234), 24); };
    EXPECT_GE(fullestRow(below, steel).second, 3) << "the crank's arm across below the tail";
    EXPECT_GE(pixelsWhere(below, 0, [](QRgb px) { return nearColour(px, QColor(60, 36, 24), 16); }), 3)
        << "the knob's wood below the tail";
}

TEST(Families, TheHurdyGurdyPlayersCrankIsASteelLWithItsKnobPastTheHand) {
    // The crank is what no lute or accordion has: out past the tail a steel shaft runs along the
    // instrument and its arm turns back toward the player, both seen as runs of bright steel, and
    // the dark wooden knob at its end shows beyond the hand that turns it.
    const QImage image = lone("ZinfoniaPlayer");
    ASSERT_FALSE(image.isNull());
    const int reach = image.width() / 5; // left of the body's tail
    const auto steel = [&](int x, int y) { return nearColour(image.pixel(x, y), QColor(226, 228, 234), 24); };
    int across = 0, down = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < reach; ++x)
            across = std::max(across, run = steel(x, y) ? run + 1 : 0);
    }
    for (int x = 0; x < reach; ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y)
            down = std::max(down, run = steel(x, y) ? run + 1 : 0);
    }
    EXPECT_GE(across, 3) << "the shaft along the instrument";
    EXPECT_GE(down, 3) << "the arm back toward the player";

    int hand = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < reach; ++x)
            if (nearColour(image.pixel(x, y), QColor(228, 186, 152), 16))
                hand = std::min(hand, x);
    ASSERT_LT(hand, reach) << "no right hand out at the crank";
    const QImage beyond = image.copy(0, 0, hand, image.height()); // out past the hand
    EXPECT_GE(pixelsWhere(beyond, 0, [](QRgb px) { return nearColour(px, QColor(60, 36, 24), 16); }), 3)
        << "the knob's wood out past the hand";
}

TEST(Families, TheEuphoniumsBellLeansForwardPastItsUprightPistons) {
    // A bell standing straight up over the wrap is the tuba's. The euphonium's smaller bell
    // leans up and forward, so its mouth at the top hangs out past the wrap below it; and its
    // pistons stand upright in a row on the front of the wrap, each plainly apart.
    const QImage image = lone("Euphonium");
    ASSERT_FALSE(image.isNull());
    const int h = image.height();
    int bellLeft = image.width(), wrapLeft = image.width();
    for (int y = 0; y < 5; ++y)
        bellLeft = std::min(bellLeft, rowSpan(image, y).first);
    for (int y = h / 2; y < h; ++y)
        wrapLeft = std::min(wrapLeft, rowSpan(image, y).first);
    EXPECT_GE(wrapLeft - bellLeft, 4) << "the bell's mouth out past the wrap";
    // the upright pistons stand apart, each between dark edges, across the front half
    int most = 0;
    for (int y = h * 2 / 5; y < h * 3 / 4; ++y)
        most = std::max(most, runsOf(image.width() / 2, image.width(),
                                     [&](int x) { return qGray(image.pixel(x, y)) < 110; }));
    EXPECT_GE(most, 4) << "dark edges between the pistons";
}

TEST(Families, TheCornetsBellWidensGraduallyToAModestMouth) {
    // A trumpet's bell is a narrow pipe that flares all at once at its end; the cornet's is a
    // cone widening steadily all the way to a mouth well inside the horn's width, so it never
    // reads as a trumpet stood on a broad base.
    const QImage image = lone("Cornet");
    ASSERT_FALSE(image.isNull());
    const int h = image.height();
    int last = 0;
    for (int y = h - 5; y <= h - 2; ++y) {
        const auto [l, r] = rowSpan(image, y);
        const int width = r - l + 1;
        EXPECT_GE(width, last) << "row " << y;
        if (last > 0) {
            EXPECT_LE(width - last, 2) << "row " << y;
        }
        last = width;
    }
    EXPECT_LE(last * 4, image.width() * 3) << "the mouth " << last << " of " << image.width();
}

namespace {

// A pixel of the contra clarinet's folded metal: a neutral grey from its key pads up to its
// bright cups, neither the outline's black nor the white ground.
bool foldedMetal(QRgb px) {
    const int hi = std::max({qRed(px), qGreen(px), qBlue(px)}),
              lo = std::min({qRed(px), qGreen(px), qBlue(px)});
    return px != qRgb(255, 255, 255) && hi - lo <= 20 && qGray(px) >= 60;
}

// The [first, last] columns of each run of `on` pixels along row y.
std::vector<std::pair<int, int>> runsAlong(const QImage &image, int y, const std::function<bool(QRgb)> &on) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (!on(image.pixel(x, y)))
            continue;
        if (runs.empty() || runs.back().second != x - 1)
            runs.push_back({x, x});
        else
            runs.back().second = x;
    }
    return runs;
}

// The rows of the middle fifth crossing three or more runs of folded metal, each wide enough to
// be a tube rather than a key.
int rowsCrossingThreeTubes(const QImage &image) {
    int rows = 0;
    for (int y = image.height() * 2 / 5; y < image.height() * 3 / 5; ++y) {
        int tubes = 0;
        for (const auto &[left, right] : runsAlong(image, y, foldedMetal))
            tubes += right - left >= 2 ? 1 : 0;
        rows += tubes >= 3 ? 1 : 0;
    }
    return rows;
}

// A clarinet's mouthpiece: in the top fifth, a bright ligature band held between dark edges with
// the black beak standing over it. The beak's dark pixels over the band, 0 with no such band.
int beakOverLigature(const QImage &image) {
    const auto bright = [](QRgb px) {
        return qGray(px) >= 225 &&
               std::max({qRed(px), qGreen(px), qBlue(px)}) - std::min({qRed(px), qGreen(px), qBlue(px)}) <=
                   16;
    };
    const auto dark = [&](int x, int y) {
        return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 60;
    };
    for (int y = 1; y < image.height() / 5; ++y)
        for (const auto &[left, right] :
             runsAlong(image, y, [&](QRgb px) { return px != qRgb(255, 255, 255) && bright(px); }))
            if (right - left >= 2 && dark(left - 1, y) && dark(right + 1, y)) {
                int beak = 0;
                for (int above = 0; above < y; ++above)
                    for (int x = left; x <= right; ++x)
                        beak += dark(x, above) ? 1 : 0;
                return beak;
            }
    return 0;
}

} // namespace

TEST(Families, TheContraClarinetIsOneSilverTubeFoldedIntoThreeKeyedRuns) {
    // One wide black body with a silver crook read as a bassoon or a bass clarinet. The contra is
    // the metal paperclip: across its middle three silver-grey tubes lie side by side, where the
    // bassoons are brown wood and the bass clarinet one black pipe; the three are one tube folded
    // by its U-bends, nearly all its metal one patch; each run carries a column of bright key
    // cups; and no wood shows anywhere.
    expectOnlyThoseHave({{"ContraClarinet", true},
                         {"ContraBassoon", false},
                         {"Bassoon", false},
                         {"BassClarinet", false},
                         {"Clarinet", false}},
                        10, rowsCrossingThreeTubes);

    const QImage image = lone("ContraClarinet");
    ASSERT_FALSE(image.isNull());
    const std::vector<int> patches = patchAreas(image, foldedMetal);
    ASSERT_FALSE(patches.empty());
    const int metal = std::accumulate(patches.begin(), patches.end(), 0);
    EXPECT_GE(*std::max_element(patches.begin(), patches.end()) * 10, metal * 9)
        << "the runs and their bends as one tube";

    const auto tubes = runsAlong(image, image.height() / 2, foldedMetal);
    ASSERT_EQ(tubes.size(), 3u) << "tubes across the middle row";
    for (const auto &[left, right] : tubes) {
        const int cups = runsOf(0, image.height(), [&](int y) {
            for (int x = left; x <= right; ++x)
                if (qGray(image.pixel(x, y)) >= 240 && image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
            return false;
        });
        EXPECT_GE(cups, 5) << "key cups down the run at column " << left;
    }
    EXPECT_EQ(pixelsWhere(image, 0, woodOrSkin), 0) << "wood on the metal";
}

TEST(Families, TheContraClarinetsBlackMouthpieceStandsOnTopAndItsBellTurnsUp) {
    // It is a clarinet by its mouthpiece: the black beak over its bright ligature at the top, as
    // on the small clarinet, where the bassoons carry a reed on a silver crook. And its modest
    // bell turns up at the foot, so the picture reaches furthest out at the bell's mouth well above
    // the bow under it, where the contrabassoon's bell opens down at the floor.
    expectOnlyThoseHave(
        {{"ContraClarinet", true}, {"Clarinet", true}, {"ContraBassoon", false}, {"Bassoon", false}}, 8,
        beakOverLigature);

    const struct {
        const char *label;
        bool up;
    } bells[] = {{"ContraClarinet", true}, {"ContraBassoon", false}};
    for (const auto &c : bells) {
        const QImage image = lone(c.label);
        ASSERT_FALSE(image.isNull()) << c.label;
        const int h = image.height();
        int mouth = -1; // the lowest row reaching the rightmost column
        for (int y = 0; y < h; ++y)
            if (rowSpan(image, y).second == image.width() - 1)
                mouth = y;
        ASSERT_GE(mouth, 0) << c.label;
        if (c.up)
            EXPECT_GE(h - 1 - mouth, h / 5) << c.label << ": the mouth at row " << mouth << " of " << h;
        else
            EXPECT_LE(h - 1 - mouth, h / 10) << c.label << ": the mouth at row " << mouth << " of " << h;
    }
}

TEST(Families, TheClarinetsAndBassoonsDrawInsideTheirFramesSoTurnedViewsStayWhole) {
    // The turned views are cut from the frame a drawing declares; a bell or a fold drawn out past
    // it is lost at the edge of every view. Drawn smoothed at print scale, as the views turned an
    // eighth draw it, nothing falls outside that frame.
    constexpr double scale = 3;
    constexpr int pad = 20;
    for (const Family &family : families()) {
        if (family.name != QLatin1String("clarinets and bassoons"))
            continue;
        for (const QString &label : family.labels) {
            const Item *item = frontOf(label);
            ASSERT_NE(item, nullptr) << qPrintable(label);
            const Drawing d = drawingFor(*item);
            const QRectF frame(pad, pad, d.size.width() * scale, d.size.height() * scale);
            QImage canvas(int(std::ceil(frame.width())) + 2 * pad, int(std::ceil(frame.height())) + 2 * pad,
                          QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            {
                QPainter p(&canvas);
                p.setRenderHint(QPainter::Antialiasing);
                p.translate(pad, pad);
                p.scale(scale, scale);
                d.paint(p);
            }
            int outside = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x)
                    outside +=
                        qAlpha(canvas.pixel(x, y)) > 0 && !frame.intersects(QRectF(x, y, 1, 1)) ? 1 : 0;
            EXPECT_EQ(outside, 0) << qPrintable(label) << " drawn outside its frame";
        }
    }
}
