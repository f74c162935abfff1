#pragma once
// The program's answers to what the stage window asks of it (stage/ProgramHooks.h): its open
// document, the stairs' lock and its state around a close, read from the application object
// whenever asked.
void installStageProgramHooks();
