#pragma once
// The application's menu commands (File, Help, Preferences, About): thin steps that hand the
// work to its owner. Each answers as a menu handler does (true: the command took the menu).
class App;

namespace FileCommands {
// Binds them by item name, once (start-up): each reaches the application object of the moment.
void bind();

bool newPlot(App &app);
bool open(App &app);
bool save(App &app);
bool saveAs(App &app);
bool revertToSaved(App &app);
bool quit(App &app);
// File > Quit's own action: the stage window closes (asking to save) and the loop ends.
void quitProgram(App &app);
bool helpDocumentation();
bool morePreferences(App &app);
bool about();
} // namespace FileCommands
