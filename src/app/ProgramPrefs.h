#pragma once
// The preferences in force for this run: read from the store at start-up, changed by
// Preferences (some at once, the rest by its Save). The preferences store keeps the one copy
// (PrefsStore::prefs()); the program hands it to the windows as it makes them, and what works
// on a window reads it there.
#include <QColor>
#include <QString>

struct ProgramPrefs {
    // Measurements in metres rather than feet.
    bool metric = false;
    // The colour that marks a selected item.
    QColor selectColor = Qt::black;
    // New items are scaled to the stage floor (smaller): in force for the plot open.
    bool scaleToStage = false;
    // The stored "Scale New Instruments to Stage (smaller)" preference, as read at start-up or
    // last saved from Preferences: what a new plot starts with.
    bool scaleToStageStored = false;
    // The riser dialog's stored setting: Show Dimensions, and the label's place ("above" or
    // "below"), as read at start-up.
    bool riserShowsDimensions = false;
    QString riserLabelPlace;
    // The input-list style the preferences give the first plot ("forty8", "columnar" or
    // "no_list"; empty when none or once the first plot has taken it).
    QString startupListStyle;

    // The input-list style and whether the stage-size label shows, as the preferences store
    // holds them: what the program's first plot starts with. Reading the store writes no plot.
    struct StoredPlotPrefs {
        bool eightLines = false, subcolumns = false, listOff = false;
        bool sizeLabelShown = false;
    } storedPlotPrefs;
};
