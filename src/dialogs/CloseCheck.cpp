// The stage window's close check: a changed plot asks whether to save before it closes.
#include "dialogs/CloseCheck.h"

#include "dialogs/DocumentPrompts.h"
#include "document/PlotState.h"
#include "plot/Plot.h"

namespace {
CloseCheck::Session &session() {
    static CloseCheck::Session s;
    return s;
}
} // namespace

void CloseCheck::install(Session s) {
    session() = std::move(s);
}

// True calls the close off. The prompt only answers; saving and the flags that the close,
// quit and open flows read are set here, after it has returned. A Save whose dialog is
// cancelled, or whose writing fails, asks again, as the prompt would stay open.
bool CloseCheck::callsCloseOff(QWidget *stage, const Plot &plot) {
    const Session &doc = session();
    bool calledOff = false;
    // A revert throws the changes away on purpose: no question.
    const bool reverting = doc.takeRevert && doc.takeRevert();
    if (!reverting) {
        while (PlotState::changed()) {
            calledOff = false;
            const auto answer =
                SaveChangesPrompt::ask(stage, doc.fileName ? doc.fileName() : QString(), plot.nameOnStage);
            if (answer == SaveChangesPrompt::Answer::Save && doc.save) {
                calledOff = doc.save();
                continue; // saved: the plot is its file now; otherwise ask again
            }
            // Without a way to save, Save keeps the plot open, as Cancel does.
            if (answer != SaveChangesPrompt::Answer::DontSave) {
                calledOff = true;
                if (doc.cancelled)
                    doc.cancelled();
            }
            break;
        }
    }
    return calledOff;
}
