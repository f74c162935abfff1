#pragma once
// The riser dialog "Riser": the user gives a riser's width, depth and height and its angle,
// or a choral riser's size and choir, and whether it carries its dimensions; OK draws the
// riser at the stage's scale and arms it for the next click on the stage.
//
// RiserDialog.cpp: construction, the accessor and the dialog's events;
// RiserDialog_fields.cpp: the size fields' masks and limits, the check boxes;
// RiserDialog_build.cpp: OK: building, choral branch and arming.
// The pictures themselves are drawn by RiserPictures.
#include "dialogs/RiserPictures.h"
#include "platform/Picture.h"

#include <QDialog>
#include <cstdint>

class Document;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct ProgramPrefs;

class RiserDialog : public QDialog {
    Q_OBJECT
  public:
    // The dialog: the one that exists (shown or hidden), else a new one (its open step runs).
    static RiserDialog &instance();
    // The dialog when one exists (never builds one).
    static RiserDialog *existing();
    // Shows the dialog modally within the stage window (a sheet).
    void showWithin();

    static constexpr int kWidth = 394;
    static constexpr int kHeight = 189;

    ~RiserDialog() override;

    // The document of the stage the dialog was made for: what it arms its risers on.
    Document &document;

    // ---- Controls ----
    QLabel *widthLabel = nullptr;
    QLineEdit *widthField = nullptr; // width
    QLabel *labelW = nullptr;
    QLabel *depthLabel = nullptr;
    QLineEdit *depthField = nullptr; // depth
    QLabel *labelD = nullptr;
    QLabel *heightLabel = nullptr;
    QLineEdit *heightField = nullptr; // height
    QLabel *labelH = nullptr;
    QGroupBox *angleGroup = nullptr;
    QRadioButton *button90 = nullptr;
    QRadioButton *button60 = nullptr;
    QRadioButton *button30 = nullptr;
    QRadioButton *buttoncenter = nullptr;
    QRadioButton *button_30 = nullptr;
    QRadioButton *button_60 = nullptr;
    QRadioButton *button_90 = nullptr;
    QGroupBox *choirGroup = nullptr;
    QCheckBox *CheckBoxchoir = nullptr;
    QLabel *choirWidthLabel = nullptr;
    QRadioButton *button6 = nullptr;
    QRadioButton *button8 = nullptr;
    QCheckBox *CheckBoxinclude = nullptr;
    QCheckBox *checkdim = nullptr;
    QComboBox *placemenu = nullptr;
    QPushButton *rejectButton = nullptr; // "Cancel"
    QPushButton *acceptButton = nullptr; // "OK"

    // ---- Properties ----
    Picture floorpic;
    Picture frontpic;
    double si = 0; // the limit of the size field that last got the focus
    QString ss;    // the dimension label last drawn
    std::int32_t posx = 0;
    std::int32_t posy = 0;
    Picture pixo; // the turned label of the last labelled angled riser
    QString myannex;
    bool bov = false;
    bool low = false;
    Picture tempic;
    QString wi;
    bool choral = false;
    Picture holdpic;
    Picture mainpicture;

    // ---- Handlers ----
    void onIncludeChoirToggled();
    void onChoralToggled();
    void onSizeFieldFocused(QLineEdit *field);
    void onSizeFieldEdited(QLineEdit *field);
    void onOkClicked();
    void onCancelClicked();
    void onShowDimensionsToggled();
    void fillLabelPlaceMenu();
    void showUnitsInForce();
    void onOpened();
    void onActivated();
    void onClosed();

    // The upper limit of a size field in the present units: 45 ft or 13.7 m across, 72 in or
    // 183 cm high (the same riser either way).
    static double limitOf(int fieldIndex, bool metric);
    // A size field's number: metres take decimals ("2.4", or "2,4"); an empty text is 0.
    static double sizeOf(const QLineEdit *field);

  protected:
    // `prefs`: the preferences in force, whose units and stored settings the dialog shows.
    RiserDialog(Document &armsFor, QWidget *parent, const ProgramPrefs &prefs);

    Picture do_30(double W, double D, double H, bool above, bool below, std::int32_t band,
                  const QString &label);
    Picture do_60(double W, double D, double H, bool above, bool below, std::int32_t band,
                  const QString &label);
    Picture do30(double W, double D, double H, bool above, bool below, std::int32_t band,
                 const QString &label);
    Picture do60(double W, double D, double H, bool above, bool below, std::int32_t band,
                 const QString &label);
    void do_choral();

    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void makeControls();
    Picture angled(RiserPictures::Angle angle, double W, double D, double H, bool above, bool below,
                   std::int32_t band, const QString &label);
    void buildStraight(bool turned, const RiserPictures::Units &units, const QString &label);
    void arm();
    void choralBranch(const RiserPictures::Units &units);
    int fieldIndex(const QLineEdit *field) const;
    const ProgramPrefs &prefs_;
    bool closed_ = false;
};
