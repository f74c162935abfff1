// Test runner on an off-screen desktop 1600 pixels wide: a stage there can show the input list's
// first eight pages and no more, so a later page is refused as it is on such a screen.
#include "common/ScreenTestMain.h"

int main(int argc, char **argv) {
    return runTestsOnScreen(argc, argv, 1600, 1000);
}
