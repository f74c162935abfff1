#pragma once
// The drawing palette of the stage's draw mode: four drawing tools (the tool in force lives in
// DrawingTools, where the drawing overlay reads it; the tool buttons set it and show it), the
// grey of the Fill tool, the stage grid on or off with its step in the current units, Print
// Grid, Clear and Done.
//
// DrawingPalette.cpp: construction, tools, grey, window events;
// DrawingPalette_grid.cpp: Show Grid, Print Grid and the step buttons.
#include "app/DrawingTools.h"
#include "platform/Picture.h"

#include <QColor>
#include <QWidget>

class CanvasControl;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
struct ProgramPrefs;

class DrawingPalette : public QWidget {
    Q_OBJECT
  public:
    // The palette: the one that exists (shown or hidden), else a new one, built and shown.
    static DrawingPalette &instance();
    // The palette when one exists (never builds one).
    static DrawingPalette *existing();

    static constexpr int kWidth = 178;
    static constexpr int kHeight = 424;
    // A floating tool window with a title bar and no window buttons.
    static constexpr Qt::WindowFlags kFlags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

    ~DrawingPalette() override;

    // ---- Controls (created in this order) ----
    QGroupBox *toolsPanel = nullptr;
    QRadioButton *RadioRectangle = nullptr;
    QRadioButton *RadioFill = nullptr;
    QRadioButton *RadioLine = nullptr;
    QRadioButton *RadioCircle = nullptr;
    CanvasControl *palcanvas = nullptr;
    QFrame *greyFrame = nullptr;
    CanvasControl *colorcan = nullptr;
    QPushButton *donebutton = nullptr;
    QPushButton *clearbutton = nullptr;
    QCheckBox *printGridBox = nullptr; // "Print Grid"
    QSlider *greySlider = nullptr;
    QGroupBox *gridGroup = nullptr;
    QCheckBox *showGridBox = nullptr; // "Show Grid"
    QRadioButton *buttongrid1 = nullptr;
    QRadioButton *buttongrid2 = nullptr;
    QRadioButton *buttongrid3 = nullptr;
    QLabel *gridlabel1 = nullptr;
    QLabel *gridlabel2 = nullptr;
    QLabel *gridlabel3 = nullptr;

    // ---- Properties ----
    Picture palette;      // the grey ramp, 10 x 256: white at the top, black at the bottom
    QColor c = Qt::black; // the grey of the next fills (also the stage's pen colour)
    double mg = 0;        // the step the step buttons chose, in canvas pixels
    double m = 0;         // canvas pixels per step unit: 29.5 in metric units, else 18

    // ---- Handlers ----
    void onToolToggled(DrawingTools::Tool tool, bool on);
    // The tool buttons show the tool in force (none selected for no tool).
    void showTool();
    // Where the keys go when the palette is called up: the tool in force, else the first tool.
    QRadioButton *firstTool() const;
    void buildGreyRamp();
    void takeStartingGrey();
    void onGreyChanged();
    void onShowGridToggled();
    void onPrintGridToggled();
    void onGridSpacingChosen(int n); // n = 1, 2, 3
    void onClearDrawingClicked();
    void onDoneClicked();
    void drawgrid();

    void onOpened();
    void onActivated();
    void onBackgroundClicked();

  protected:
    // `prefs`: the preferences in force, whose units the grid's steps are in.
    DrawingPalette(QWidget *parent, const ProgramPrefs &prefs);
    bool event(QEvent *e) override;
    // A close from the window manager (its close button, its close key) ends drawing mode as
    // Done does; otherwise the mode would stay on with no palette to leave it by.
    void closeEvent(QCloseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

  private:
    void makeControls();
    // Ends drawing mode when it is on (as Done does), which hides the palette.
    static void leaveDrawingMode();
    void makeGridControls();
    void setUnitTexts();
    void takeGrey(int g);
    // Ticks `b`, or no step button when it is null.
    void selectStep(QRadioButton *b);
    // Ticks the button of the stage's grid step, if any has it (`quietly`: without its action).
    void showStageStep(bool quietly);
    // The tools and the steps are two groups of their own: one checked button in each, one Tab
    // stop each, the arrows moving within a group. Qt's automatic grouping would take every
    // radio button of the palette's outer box, the steps' inner box included, as one group.
    QButtonGroup *toolGroup_ = nullptr;
    QButtonGroup *stepGroup_ = nullptr;
    const ProgramPrefs &prefs_;
};
