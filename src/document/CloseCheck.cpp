// The stage window's close check: a changed plot asks whether to save before it closes.
#include "document/CloseCheck.h"

#include "app/App.h"
#include "app/Globals.h"
#include "document/DocumentPrompts.h"
#include "document/PlotState.h"
#include "plot/Plot.h"

// True calls the close off. The prompt only answers; saving and the flags that the close,
// quit and open flows read are set here, after it has returned. A Save whose dialog is
// cancelled, or whose writing fails, asks again, as the prompt would stay open.
bool CloseCheck::callsCloseOff(QWidget *stage) {
    App &app = theApp();
    // Only this check's own answers call the close off: a Save As cancelled earlier, outside
    // any close, must not stop the next Open or Quit.
    G.cancel_close = false;
    if (app.revert) {
        app.revert = false; // a revert throws the changes away on purpose
    } else {
        while (PlotState::changed()) {
            G.cancel_close = false;
            const auto answer = saveitwindow::ask(stage, app.FileName, Plot::current().nameOnStage);
            if (answer == saveitwindow::Answer::Save) {
                app.preparetosave();
                continue; // saved: the plot is its file now; otherwise ask again
            }
            if (answer == saveitwindow::Answer::Cancel) {
                G.cancel_close = true;
                G.quitting = false;
                if (app.close_me) {
                    app.cancel_open = true;
                    app.close_me = false;
                }
            } else {
                G.quitting = true;
            }
            break;
        }
    }
    if (G.cancel_close) {
        G.cancel_close = false;
        return true;
    }
    return false;
}
