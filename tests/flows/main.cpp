// Test runner on an off-screen desktop as large as a real one (so that a stage can grow to its
// widest, as it does on a user's screen).
#include "common/ScreenTestMain.h"

int main(int argc, char **argv) {
    return runTestsOnScreen(argc, argv, 1920, 1200);
}
