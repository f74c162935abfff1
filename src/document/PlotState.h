#pragma once
// Whether the plot is changed, by one rule: it is changed exactly when what Save would write
// now differs from what was last saved, opened or reverted to (or from the plot a new stage
// window starts with). Nothing sets it by hand; every reader asks changed(). It is told without
// writing the plot: the items by their states as the history's snapshots keep them, the rest by
// what Save writes of it (small, with its pictures and the list text as digests kept with them).
//
// settle() runs where a user action ends: after a menu command, a mouse gesture, a key, a
// palette or list edit, a dialog's OK, a window's close. When the action noted an edit on the
// plot's history (every edit does, see EditHistory::noteEdit) it records the action as one step
// of the history, and shows the unsaved marker in the title; an action that noted none leaves
// nothing to look at. An application-wide net (installSettleNet) reaches it after any user input
// too, so a new path that forgets to settle still does.
#include <QByteArray>
#include <cstdint>
#include <functional>

class QObject;

namespace PlotState {

// What the count asks of the program: whether it runs (no plot is counted before it starts or
// after it ends), whether a command is under way (its end settles), and what follows a change
// of the title's unsaved marker or a step recorded (the menus, Undo and Redo among them, are
// enabled anew); whether a document is being read (what the read lays out is no step); the open
// stage window (none: nothing to count), whether a modal dialog is up (its end settles), and
// the window's unsaved marker. The program connects it when it starts; unconnected, nothing is
// counted.
struct ProgramState {
    std::function<bool()> running;
    std::function<bool()> commandRunning;
    std::function<void()> enableAnew;
    std::function<bool()> readingDocument;
    std::function<QObject *()> window;
    std::function<bool()> modalOpen;
    std::function<bool(QObject &window)> marked;
    std::function<void(QObject &window, bool changed)> mark;
};
void connectProgram(ProgramState program);

// The plot as it stands is the one on disk: saved, opened or reverted.
void markSaved();
// The plot was changed by being read (converted): it stays changed until it is saved.
void markConverted();

bool changed();

// Brings the history and the title up to the plot as it stands. Does nothing while a command
// or a modal dialog is under way (its end settles), while a document is read, or while a mouse
// button is held (a gesture ends at its release).
void settle();

// Takes the plot as it stands as where the next step starts, recording nothing: what changed
// it was no edit (the window resized, and items locked to its edges followed).
void rebase();

// The application-wide net: one settle, soon, after any user input that can end an action.
void installSettleNet();
// Told by the stage window once the net is installed: it was made and shown (the plot it starts
// with is the unchanged one), and around the end of its resize: before the stage is laid out for
// the new size (`ends` false), and after items locked to its edges have followed (`ends` true).
void windowMade();
void windowResized(bool ends);
// A command has run, or one is about to start, perhaps without an event (an action triggered
// from code): what it changed counts, and the plot is settled.
void settleCommand();

// Every edit notes itself on the plot's history (EditHistory::noteEdit, or the item step it
// records): the end of an action that noted none has nothing to look at. With the check on (the
// tests and debug builds) the end of every action still looks at the plot, takes the whole plot's
// digest beside its snapshot, and counts each change that no edit had noted and each judgement of
// the snapshots ("changed" or "the same") that the digests contradict.
void checkEdits(bool on);
// How often the plot was found changed where no edit had been noted on its history, or judged
// changed or the same against what its digest said, so far.
int unnotedEdits();
// The whole-plot digests taken so far.
std::uint64_t digestsTaken();

} // namespace PlotState
