// The riser dialog's OK: the sizes are checked and turned into pixels, the riser for the
// chosen angle (or the choral riser) is drawn, and the picture is armed for placing.
#include "dialogs/RiserDialog.h"

#include "app/Document.h"
#include "app/ProgramPrefs.h"
#include "app/StageView.h"
#include "catalogue/Catalogue.h"
#include "insert/LoadInWindow.h"
#include "platform/Dialogs.h"
#include "plot/EditHistory.h"
#include "plot/ItemPictures.h"
#include "plot/StageItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace RiserPictures;

namespace {
Picture mirrored(const Picture &picture) {
    return ItemPictures::reversed(picture);
}

// A size as the label and the riser's name give it: a decimal comma is a point ("2,4" is "2.4").
QString sizeText(const QLineEdit *field) {
    return QString(field->text()).replace(QLatin1Char(','), QLatin1Char('.'));
}
} // namespace

void RiserDialog::onOkClicked() {
    const Units units = unitsFor(prefs_.metric);
    if (choral) {
        choralBranch(units);
        return;
    }
    // A field holding no number (empty, or a lone point or comma) is blank: it would give the
    // riser no floor.
    for (QLineEdit *field : {widthField, depthField, heightField}) {
        bool number = false;
        sizeText(field).toDouble(&number);
        if (!number) {
            Dialogs::message(this, QStringLiteral("Please Fill in the Blanks or Press 'Cancel'."));
            return;
        }
    }
    // A riser needs a floor: a width or depth of 0 (or one too small to make a pixel) would
    // place a line with no floor.
    if (toInt32(sizeOf(widthField) * units.pixelsPerUnit) < 1 ||
        toInt32(sizeOf(depthField) * units.pixelsPerUnit) < 1) {
        Dialogs::message(this, QStringLiteral("Please enter a width and a depth greater than 0."));
        return;
    }
    QString label = dimensionLabel(sizeText(widthField), sizeText(depthField), sizeText(heightField), units);
    std::int32_t band = 0;
    if (checkdim->isChecked()) {
        ss = label;
        low = placemenu->currentIndex() == 0;
        bov = !low;
        band = kLabelBand;
    } else {
        label.clear();
    }
    const double W = sizeOf(widthField) * units.pixelsPerUnit;
    const double D = sizeOf(depthField) * units.pixelsPerUnit;
    const double H = sizeOf(heightField) * kHeightScale;

    if (buttoncenter->isChecked())
        buildStraight(false, units, label);
    else if (button30->isChecked())
        tempic = do30(W, D, H, bov, low, band, label);
    else if (button_30->isChecked())
        tempic = do_30(W, D, H, bov, low, band, label);
    else if (button60->isChecked())
        tempic = do60(W, D, H, bov, low, band, label);
    else if (button_60->isChecked())
        tempic = do_60(W, D, H, bov, low, band, label);
    else
        buildStraight(true, units, label);

    tempic.setTransparent(1);
    StageView &stage = StageView::instance();
    stage.inserting.riserViews.push_back(tempic);
    stage.document.history.noteEdit();
    stage.plot.riserNames.append(QStringLiteral("riser") + label + QLatin1Char('(') +
                                 QString::number(stage.inserting.riserViews.size() - 1) + QLatin1Char(')'));
    LoadInWindow &palette = LoadInWindow::instance(stage.document);
    stage.document.pending.arm(Armed::Riser, tempic, QStringLiteral("riser") + label);
    palette.annex = myannex;
    hide();
}

// The straight riser, or with `turned` the one turned by 90 degrees (width and depth swap).
void RiserDialog::buildStraight(bool turned, const Units &units, const QString &label) {
    myannex = QStringLiteral("0");
    const int W = toInt32(sizeOf(widthField) * units.pixelsPerUnit);
    const int D = toInt32(sizeOf(depthField) * units.pixelsPerUnit);
    const int frontH = toInt32(sizeOf(heightField) * kHeightScale);
    const LabelPlace place = !checkdim->isChecked() ? LabelPlace::None
                             : bov                  ? LabelPlace::Above
                                                    : LabelPlace::Below;
    Straight s = RiserPictures::buildStraight(turned ? D : W, turned ? W : D, frontH,
                                              Catalogue::picture(QStringLiteral("riserfront.png")), place,
                                              label, mirrored);
    floorpic = s.floorpic;
    frontpic = s.frontpic;
    tempic = s.tempic;
}

Picture RiserDialog::angled(Angle angle, double W, double D, double H, bool above, bool below,
                            std::int32_t band, const QString &label) {
    myannex = angledSpec(angle).annex;
    MarkerPos pos{posx, posy};
    Angled result = buildAngled(angle, W, D, H, above, below, band, label, checkdim->isChecked(),
                                Catalogue::picture(QStringLiteral("rs30.png")),
                                Catalogue::picture(QStringLiteral("rf30.png")), pos, mirrored);
    posx = pos.x;
    posy = pos.y;
    if (!result.label.isNull())
        pixo = result.label;
    return result.riser;
}

Picture RiserDialog::do_30(double W, double D, double H, bool above, bool below, std::int32_t band,
                           const QString &label) {
    return angled(Angle::Minus30, W, D, H, above, below, band, label);
}
Picture RiserDialog::do_60(double W, double D, double H, bool above, bool below, std::int32_t band,
                           const QString &label) {
    return angled(Angle::Minus60, W, D, H, above, below, band, label);
}
Picture RiserDialog::do30(double W, double D, double H, bool above, bool below, std::int32_t band,
                          const QString &label) {
    return angled(Angle::Plus30, W, D, H, above, below, band, label);
}
Picture RiserDialog::do60(double W, double D, double H, bool above, bool below, std::int32_t band,
                          const QString &label) {
    return angled(Angle::Plus60, W, D, H, above, below, band, label);
}

void RiserDialog::choralBranch(const Units &units) {
    if (prefs_.metric)
        wi = button6->isChecked() ? QStringLiteral("2") : QStringLiteral("3");
    else
        wi = button8->isChecked() ? QStringLiteral("8") : QStringLiteral("6");
    StageView &stage = StageView::instance();
    const QString prefix =
        stage.inserting.withChoir ? QStringLiteral("Riser+Choir_") : QStringLiteral("ChoralRiser_");
    stage.document.pending.pick_name = prefix + wi + units.choralUnit;
    do_choral();
    hide();
}

void RiserDialog::do_choral() {
    StageView &stage = StageView::instance();
    holdpic = Catalogue::picture(choralFile(wi, stage.inserting.withChoir));
    LoadInWindow::instance(stage.document);
    QString label;
    if (checkdim->isChecked()) {
        label = stage.document.pending.pick_name.mid(12);
        ss = label;
    }
    mainpicture = buildChoral(holdpic, label);
    // A choral riser is placed on top like any item: it is not marked a riser.
    PendingInsert &pending = stage.document.pending;
    pending.arm(Armed::Item, mainpicture, pending.pick_name);
    mainpicture = Picture();
}
