#pragma once
// The load-in palette: the small tool window beside the stage window through which a
// catalogue item is armed for placing. It shows the armed item's name, offers the views the
// item has, holds "Leave on Dock" and "Cancel", and writes number, letter and monitor-mix
// badges. The pending insert itself (pick_pic, pick_name, placing and what kind of thing is
// armed) is the open document's; the palette follows it.
//
// LoadInWindow.cpp: construction, the window's events and the accessor;
// LoadInWindow_views.cpp: view buttons, do_sts, do_reset, lose_buttons;
// LoadInWindow_badges.cpp: Write, the preview and the badge style buttons.
#include "insert/BadgeDictionaries.h"
#include "insert/ViewsWords.h"
#include "platform/Picture.h"

#include <QHash>
#include <QWidget>
#include <functional>

class CanvasControl;
class Document;
struct ProgramPrefs;
class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class LoadInWindow : public QWidget {
    Q_OBJECT
  public:
    // The palette: the one that exists, else a new one that arms for `armsFor`, built and shown.
    static LoadInWindow &instance(Document &armsFor);
    // The palette when one exists (never builds one).
    static LoadInWindow *existing();

    static constexpr int kWidth = 236;
    static constexpr int kHeight = 258;

    ~LoadInWindow() override;

    // The document whose items the palette arms for placing.
    Document &document;

    // ---- Controls (created in this order) ----
    QGroupBox *badgeGroup = nullptr;
    QLineEdit *badgeField = nullptr; // the badge entry
    QPushButton *ButtonWrite = nullptr;
    CanvasControl *badgePreview = nullptr; // the badge preview
    QRadioButton *buttonclosed = nullptr;
    QRadioButton *buttonopen = nullptr;
    QGroupBox *positionGroup = nullptr; // "Position"
    QRadioButton *ButtonRA = nullptr;
    QRadioButton *ButtonCenter = nullptr;
    QRadioButton *ButtonR = nullptr;
    QRadioButton *ButtonLA = nullptr;
    QRadioButton *ButtonL = nullptr;
    QRadioButton *buttonBack = nullptr;
    QRadioButton *ButtonBackLA = nullptr;
    QRadioButton *ButtonBackRA = nullptr;
    QGroupBox *nameGroup = nullptr;
    QLabel *nameStrip = nullptr; // the name strip
    QCheckBox *CheckLeave = nullptr;
    QRadioButton *buttonnumbers = nullptr;
    QRadioButton *buttonletters = nullptr;
    QPushButton *disbutton = nullptr; // "Cancel"

    // ---- Public properties ----
    Picture Lp;    // the badge waiting for the preview to show it
    QString annex; // view suffix of the armed picture ("" for the front view)

    // ---- Operations ----
    QRadioButton *viewButton(View v) const;
    // Selects a radio button from code and runs its action, as a click does: also when the
    // button is selected already (Qt itself signals nothing then).
    void select(QRadioButton *button);
    // Something else is armed, or nothing: the view suffix, the badge waiting and the mix
    // number go with what was armed before; a monitor gets the monitor-mix badge set-up and
    // anything else the badge buttons back; the name strip and Cancel show what is armed.
    void followArmed();
    // The palette's own part of that: the monitor set-up or the badge buttons, the view
    // buttons, the name strip and Cancel show what is armed now. A palette built while
    // something is armed (the last one was closed) starts from this.
    void showArmed();
    // Hides the eight view buttons (they keep their selection).
    void lose_buttons();
    // Ends placing and returns the palette to its empty state.
    void do_reset();
    // Takes back what is armed as Cancel does, when Cancel is offered; false when it is not.
    bool takeBackArmed();
    // A copy at 0.8 of the size, white transparent. Arms it and returns null, unless a
    // document is being read or the Scale to Stage command asks, which get the copy back.
    Picture do_sts(const Picture &picture);
    // A shown view button is enabled only while its entry in the view dictionary holds a
    // picture.
    void refreshViewButtons();
    // Clears the badge entry and the preview and hides the view buttons (the stage closed).
    void clearBadgeArea();

    bool lettered() const { return lettered_; }
    const BadgeDictionaries &badges() const { return badges_; }

    // ---- Handlers ----
    void onWriteBadgeClicked();
    void paintBadgePreview(QPainter &g);
    void onClosedBadgeChosen();
    void onOpenBadgeChosen();
    void onNumbersChosen();
    void onLettersChosen();
    void onCancelClicked();
    void onViewClicked(View v); // the eight view buttons

    // Puts the palette beside the stage window, on the screen (while a stage is open).
    void placeBesideStage();

  protected:
    // `prefs`: the preferences in force, whose Scale to Stage a view picked follows.
    LoadInWindow(Document &armsFor, const ProgramPrefs &prefs, QWidget *parent);

    void onOpened();
    void onActivated();
    void onClosed();
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void makeControls();
    void onAction(QAbstractButton *button, std::function<void()> action);
    void runAction(QAbstractButton *button);
    void setEntryForNumbers();
    void setEntryForLetters();
    void disarm();
    void setUpForMonitor();

    QHash<QAbstractButton *, std::function<void()>> actions_;
    QAbstractButton *pressedWhileOn_ = nullptr; // a press on a button that was on already
    BadgeDictionaries badges_;
    bool lettered_ = false;
    const ProgramPrefs &prefs_;
};
