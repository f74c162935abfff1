// The palette's view buttons: arming a view of the pending item, the scaled arming, the
// reset and hiding the buttons.
#include "insert/LoadInWindow.h"

#include "app/App.h"
#include "app/Document.h"
#include "app/ProgramPrefs.h"
#include "app/StageView.h"
#include "catalogue/ViewDictionary.h"
#include "platform/CanvasControl.h"
#include "platform/Dispatch.h"
#include "platform/ImageKit.h"
#include "plot/ItemPictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

QRadioButton *LoadInWindow::viewButton(View v) const {
    switch (v) {
    case View::Center:
        return ButtonCenter;
    case View::L:
        return ButtonL;
    case View::R:
        return ButtonR;
    case View::LA:
        return ButtonLA;
    case View::RA:
        return ButtonRA;
    case View::Back:
        return buttonBack;
    case View::BackLA:
        return ButtonBackLA;
    case View::BackRA:
        return ButtonBackRA;
    }
    return ButtonCenter;
}

// A view is armed from the view dictionary under the pending name plus the view's suffix;
// the pending name itself stays the bare label. A view with no picture is refused: nothing
// changes, and placing is never left on without a picture.
void LoadInWindow::onViewClicked(View v) {
    const QString suffix = viewSuffix(v);
    const std::optional<Picture> pic = ViewDictionary::viewPicture(document.pending.pick_name + suffix);
    if (!pic) {
        refreshViewButtons();
        if (document.pending.pick_pic.isNull())
            document.pending.placing = false;
        return;
    }
    annex = suffix;
    if (prefs_.scaleToStage)
        do_sts(*pic);
    else
        do_pick(*pic);
}

void LoadInWindow::refreshViewButtons() {
    for (int i = 0; i < kViewCount; ++i) {
        const View v = View(i);
        QRadioButton *b = viewButton(v);
        if (!b->isHidden())
            b->setEnabled(
                ViewDictionary::viewPicture(document.pending.pick_name + viewSuffix(v)).has_value());
    }
}

Picture LoadInWindow::do_sts(const Picture &picture) {
    const Picture copy = ItemPictures::scaledToStage(picture);
    if (copy.isNull())
        return Picture();
    const StageView *stage = StageView::existing();
    const App *app = App::instance();
    const bool reading = app && app->readingDocument;
    if (!reading && !(stage && stage->inserting.handScaledCopyBack)) {
        do_pick(copy);
        return Picture();
    }
    return copy;
}

void LoadInWindow::do_reset() {
    document.pending.clear();
    followArmed(); // also when no palette hook is installed
    CheckLeave->setChecked(false);
}

void LoadInWindow::followArmed() {
    annex.clear();
    Lp = Picture();
    if (StageView *stage = StageView::existing()) {
        stage->inserting.monitorMix.clear();
        // the picture that follows the pointer over the stage is the one armed now, or none
        stage->repaintStage();
    }
    showArmed();
}

void LoadInWindow::showArmed() {
    const PendingInsert &pending = document.pending;
    if (pending.mon()) {
        setUpForMonitor();
    } else {
        buttonletters->setEnabled(true);
        buttonclosed->setEnabled(true);
        buttonopen->setEnabled(true);
    }
    // Only catalogue items have views to choose.
    if (pending.armed != Armed::Item && pending.armed != Armed::Monitor)
        lose_buttons();
    nameStrip->setText(pending.pick_name);
    // A text block is the text palette's to cancel.
    disbutton->setVisible(pending.placing && pending.armed != Armed::Text);
    badgePreview->update();
}

// Monitor-mix badges only: numbers, no letters, no open or closed style. The monitor is
// armed already, so Numbers is selected without its action, which would disarm it.
void LoadInWindow::setUpForMonitor() {
    buttonclosed->setEnabled(false);
    buttonopen->setEnabled(false);
    {
        const QSignalBlocker quietNumbers(buttonnumbers);
        const QSignalBlocker quietLetters(buttonletters);
        buttonnumbers->setChecked(true);
    }
    buttonletters->setEnabled(false);
    lettered_ = false;
    setEntryForNumbers();
    badgeField->clear();
}

void LoadInWindow::lose_buttons() {
    for (View v :
         {View::R, View::RA, View::Center, View::LA, View::L, View::Back, View::BackLA, View::BackRA})
        viewButton(v)->setVisible(false);
}
