#pragma once
// The application's events: Open (finishing start-up), OpenDocument, Close (quit) and the
// application's rows of the menu-enabling pass, run on the application object.
class App;
class QString;

namespace AppEvents {
void open(App &app);
// A document handed over by the system, an Open Recent entry or File > Open: closes the plot in
// use (asking to save it, unless reverting) and reads `path` into a new stage window; false when
// the file was refused or the user kept the plot.
bool openDocument(App &app, const QString &path, bool reverting = false);
// Closes the stage window and its plot (asking to save a changed plot, unless reverting) while
// the program goes on; false when the user kept the plot. True with no window.
bool closePlotInUse(App &app, bool reverting);
void close(App &app);
// The application's rows of the enabling pass, for its plot.
void enableMenuItems(const App &app);
} // namespace AppEvents
