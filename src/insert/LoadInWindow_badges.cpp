// The palette's badge box: Write, the preview and the four badge style buttons.
#include "insert/LoadInWindow.h"

#include "app/Document.h"
#include "app/StageView.h"
#include "platform/CanvasControl.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {
// One letter, shown and kept as a capital.
class CapitalLetterValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override {
        input = input.toUpper();
        if (input.isEmpty())
            return Intermediate;
        return input.size() == 1 && input.at(0) >= QLatin1Char('A') && input.at(0) <= QLatin1Char('Z')
                   ? Acceptable
                   : Invalid;
    }
};

QString missingBadge(const QString &file) {
    return QStringLiteral("The badge picture \"%1\" could not be loaded.").arg(file);
}
} // namespace

void LoadInWindow::setEntryForNumbers() {
    badgeField->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), badgeField));
    badgeField->setMaxLength(2);
}

void LoadInWindow::setEntryForLetters() {
    badgeField->setValidator(new CapitalLetterValidator(badgeField));
    badgeField->setMaxLength(1);
}

// Every refusal comes before anything is armed, so a refused badge changes nothing that
// was pending.
void LoadInWindow::onWriteBadgeClicked() {
    PendingInsert &pending = document.pending;
    const QString text = badgeField->text();
    if (text.isEmpty())
        return;
    if (text.startsWith(QLatin1Char('0'))) {
        badgeField->clear();
        Dialogs::message(this, QStringLiteral("Please do not start a number with, or use \"0\" alone."));
        return;
    }

    if (pending.mon()) {
        if (text.toInt() > 24) {
            Dialogs::message(this, QStringLiteral("Maximum number of monitor mixes is 24."));
            return;
        }
        const QString key = text + QLatin1Char('w');
        const std::optional<Picture> badge = badges_.dic_x.lookup(key);
        if (!badge || badge->isNull()) {
            Dialogs::message(this, missingBadge(mixBadgeFile(key)));
            return;
        }
        if (pending.pick_pic.isNull())
            return; // no monitor to write on
        pending.placing = true;
        disbutton->setVisible(true);

        Picture mix(22, 22);
        {
            QPainter g(&mix.edit());
            g.drawImage(0, 0, badge->image());
        }
        mix.setTransparent(1);
        // The badge goes onto a copy: the dictionary's picture of the monitor stays clean.
        Picture badged(pending.pick_pic.image().copy(), 1);
        {
            QPainter g(&badged.edit());
            mix.drawOn(g, int(badged.width() / 2.0 - 11), int(badged.height() / 2.0 - 8));
        }
        pending.pick_pic = badged;
        if (StageView *stage = StageView::existing())
            stage->inserting.monitorMix = QStringLiteral("_mix") + text;
        badgeField->clear();
        // The mix badge is drawn already: the preview must not hand the bare badge on later.
        Lp = Picture();
    } else {
        const bool closed = buttonclosed->isChecked();
        QString key;
        QString name;
        std::optional<Picture> badge;
        if (!lettered_) {
            key = closed ? text : QStringLiteral("open") + text;
            name = QLatin1Char('#') + text;
            badge = badges_.dic_n.lookup(key);
        } else {
            const QString letter = text.left(1).toUpper();
            key = closed ? letter : letter + QLatin1Char('X');
            name = QLatin1Char('#') + letter;
            badge = badges_.A_Letter.lookup(key);
        }
        if (!closed)
            name += QStringLiteral("_open");
        if (!badge || badge->isNull()) {
            Dialogs::message(this, missingBadge(lettered_ ? letterBadgeFile(key) : numberBadgeFile(key)));
            return;
        }
        // The badge is an item of its own (a marker), whatever was armed before.
        Picture marker(28, 28);
        {
            QPainter g(&marker.edit());
            g.drawImage(0, 0, badge->image());
        }
        marker.setTransparent(1);
        pending.arm(Armed::Item, marker, name);
        lose_buttons();
        Lp = marker; // the preview shows it
        badgeField->clear();
        badgePreview->setVisible(true);
        badgePreview->update();
    }

    // The badge is armed: the keyboard goes back to the stage, where it is placed, so that the
    // stage's shortcuts (Delete among them) act there and not on the emptied entry.
    badgeField->clearFocus();
    if (StageView *stage = StageView::existing()) {
        stage->bringToFront();
        CanvasWindow::of(*stage).canvas().setFocus(Qt::OtherFocusReason);
    }
}

// The preview shows a new badge once, and hands it over as the pending picture.
void LoadInWindow::paintBadgePreview(QPainter &g) {
    PendingInsert &pending = document.pending;
    if (Lp.isNull())
        return;
    pending.pick_pic = Lp;
    Lp = Picture();
    pending.pick_pic.setTransparent(1);
    const Picture &pic = pending.pick_pic;
    pending.pick_pic.drawOn(g, int(badgePreview->width() / 2.0 - pic.width() / 2.0),
                            int(badgePreview->height() / 2.0 - pic.height() / 2.0));
}

void LoadInWindow::disarm() {
    PendingInsert &pending = document.pending;
    pending.placing = false;
    pending.pick_pic = Picture();
    disbutton->setVisible(false);
    badgePreview->update();
}

void LoadInWindow::onClosedBadgeChosen() {
    disarm();
    badgeField->setFocus();
}

void LoadInWindow::onOpenBadgeChosen() {
    onClosedBadgeChosen();
}

void LoadInWindow::onNumbersChosen() {
    lettered_ = false;
    setEntryForNumbers();
    badgeField->clear();
    disarm();
    badgeField->setFocus();
}

void LoadInWindow::onLettersChosen() {
    disarm();
    lettered_ = true;
    setEntryForLetters();
    badgeField->clear();
    badgeField->setFocus();
}
