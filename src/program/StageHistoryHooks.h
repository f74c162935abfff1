#pragma once
// The stage window's edit history, handed to the count of changes (PlotState) that runs below
// the windows and so cannot reach it on its own.
void connectStageHistory();
