#pragma once
// A list window closed or hidden by the user hands the keys back to the stage, so that the
// stage's keys ("]", the arrows) work at once and a screen reader lands on the stage rather
// than on the menu bar.
namespace StageKeys {

// The stage window in front with the keys on its canvas; nothing while the program ends, the
// plot is closing or no stage window shows.
void giveBack();

} // namespace StageKeys
