#pragma once
// The state that every window shares: preference mirrors and window and quit flags. The plot
// itself, its items included, and the item waiting to be placed are the Document's.
// It lives in this one struct; everything else is reached through its owner.
#include "platform/Picture.h"
#include "plot/Plot.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

class QTextEdit;

struct Globals {
    // Window and quit state
    bool stage_open = false;
    bool grid_list_open = false;
    bool quitting = false;
    bool cancel_close = false;
    bool loading_doc = false;
    QTextEdit *text_entry = nullptr; // the text palette's entry field (owned by the palette)
    bool caution = false; // the revert question is up: the logo in questions bears the caution sign

    // The input-list style and whether the stage-size label shows, as the preferences store
    // holds them: what the program's first plot starts with. Reading the store writes no plot.
    struct StoredPlotPrefs {
        bool eightLines = false, subcolumns = false, listOff = false;
        bool sizeLabelShown = false;
    } stored_plot_prefs;

    // Preference mirrors and stage-import state
    bool metric = false;
    QColor select_color = Qt::black;
    bool scale_to_stage = false;
    // The stored "Scale New Instruments to Stage (smaller)" preference, as read at start-up or
    // last saved from Preferences: what a new plot starts with.
    bool scale_to_stage_stored = false;
    // The riser dialog's stored setting: Show Dimensions, and the label's place ("above" or
    // "below"), as read at start-up.
    bool riser_shows_dimensions = false;
    QString riser_label_place;
    std::vector<Picture> stage_pics = std::vector<Picture>(1);
    bool library_has_floors = false; // the user library holds stage floors
    QString startup_list_style;      // the input-list style the preferences give the first plot
};

extern Globals G;
