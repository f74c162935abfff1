#pragma once
// The Preferences window: units, input-list layout, selection colour, stage-size display,
// the Open Recent limit and the scaling of new items. It loads its controls from the current
// settings each time it becomes active; Save applies them and keeps four in the store.
#include <QDialog>

#include <cstdint>
#include <functional>

class Document;
class Plot;
struct ProgramPrefs;

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The selection-colour preview: a light rectangle whose 1-pixel border is the chosen colour.
class PrefsColorRect : public QWidget {
    Q_OBJECT
  public:
    explicit PrefsColorRect(QWidget *parent);
    QColor border() const { return border_; }
    void setBorder(const QColor &c);

  protected:
    void paintEvent(QPaintEvent *e) override;

  private:
    QColor border_ = Qt::black;
};

class PrefsWindow : public QDialog {
    Q_OBJECT
  public:
    // The window for the document whose plot it shows, which its choices of list style and stage
    // size change, and for the preferences in force, which it shows and changes.
    static PrefsWindow &instance(Document &shown, ProgramPrefs &prefs);
    static PrefsWindow *existing();

    // The Open Recent limit the window shows and sets: the program keeps the list, and hands the
    // window the way to read its limit and to apply a new one.
    struct RecentLimit {
        std::function<std::int32_t()> current;
        std::function<void(std::int32_t)> apply;
    };
    static void setRecentLimit(RecentLimit link);

    QString unit; // "m." or "'", set by Save

    QPushButton *acceptButton = nullptr; // "Save"
    QPushButton *rejectButton = nullptr; // "Cancel"
    QGroupBox *panel = nullptr;
    QGroupBox *measuresGroup = nullptr;
    QRadioButton *buttonUS = nullptr;
    QRadioButton *buttonMetric = nullptr;
    QGroupBox *inputListGroup = nullptr;
    QRadioButton *button48 = nullptr;
    QRadioButton *button60 = nullptr;
    QRadioButton *ButtonList = nullptr;
    QRadioButton *buttonsub = nullptr;
    QGroupBox *selectionColourGroup = nullptr;
    PrefsColorRect *selectionColourSwatch = nullptr;
    QRadioButton *buttonblack = nullptr;
    QRadioButton *buttonblue = nullptr;
    QRadioButton *buttonRed = nullptr;
    QLabel *selectionColourLabel = nullptr;
    QGroupBox *stageSizeGroup = nullptr;
    QCheckBox *CheckBoxAs = nullptr;
    QLineEdit *showAsWidthField = nullptr;
    QLineEdit *showAsDepthField = nullptr;
    QLabel *showAsWidthUnit = nullptr;
    QCheckBox *CheckBoxShow = nullptr;
    QLabel *showAsDepthUnit = nullptr;
    QGroupBox *recentGroup = nullptr;
    QLabel *recentLabel = nullptr;
    QRadioButton *recent10Button = nullptr;
    QRadioButton *recent25Button = nullptr;
    QRadioButton *recent50Button = nullptr;
    QCheckBox *CheckBox_sts = nullptr;

    // Ticks or unticks "Scale New Instruments to Stage (smaller)" from code; its handler sets
    // scale_to_stage as a click does.
    void setScaleToStage(bool on);

    void showCurrentValues();
    void onSaveClicked();
    void onCancelClicked();
    void onUSUnitsChosen();
    void onMetricChosen();
    void onBlackSelectionChosen();
    void onBlueSelectionChosen();
    void onRedSelectionChosen();
    void onShowAsToggled();
    void onShowStageSizeToggled();
    void onScaleToStageToggled();
    void clearShowAsFields();

  protected:
    PrefsWindow(Document &shown, ProgramPrefs &prefs);
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

  private:
    Document &document_;
    Plot &plot_;
    ProgramPrefs &prefs_; // the preferences in force, which the window shows and changes
    void makeControls();
    // Labels, enabling and preview that follow the loaded values (loading from code runs no
    // handler, so that showing the window never marks the plot as changed).
    void followLoadedValues();
    void showSizeUnits();
    // A floor is in use and its size is known (a plot read from a file knows it only when it was
    // saved showing it): "Show as" then starts from that size, in the unit it was given in.
    bool floorSizeKnown() const;
    // The user ticked or unticked "Scale New Instruments to Stage" since the last Save. The tick
    // is in force at once and a Cancel does not take it back, so the window shows it when opened
    // again and that window's Save stores it; a scaling that a plot's floor switched on for
    // itself is never stored. It outlives the window, which a close deletes.
    static inline bool stsChosen_ = false;
    // The program ticks the box itself (a floor's scaling, the window's loading): no choice.
    void tickSts(bool on);
    bool tickingSts_ = false;
    static inline RecentLimit recentLimit_;
};
