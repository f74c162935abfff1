#pragma once
// Start-up and shutdown: the order in which the application object, the menu bar and its
// handlers, the stage window and the application's Open event come into being, and the order in
// which they go at the end.
#include <QStringList>
#include <memory>

class App;

namespace Program {
// Runs the start-up that follows the event loop's start, and the shutdown after it.
int run(int argc, char **argv);
// The steps of a run, for run() and for tests that drive the whole program: the application
// object with its menu bar and commands; then, once the event loop runs, the Open event, the
// stage window and the documents given; at the end, the Close event and the windows' release.
std::unique_ptr<App> boot();
// Creates the application object with its commands bound (start-up step 7); the caller owns it
// for the run.
std::unique_ptr<App> create_app();
// The documents named on the command line (argv as QApplication left it), absolute, each name
// kept as the bytes it is even where they are not UTF-8.
QStringList documentArguments(int argc, char **argv);
void startUp(App &app, const QStringList &documents);
void shutDown(std::unique_ptr<App> app);
} // namespace Program
