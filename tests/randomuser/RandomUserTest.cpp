// The random user's walks: a fixed set of seeds here, each walked as it comes and again with a
// Save and a reopen in its middle, which must end at the same plot. BL_SEED walks one seed
// (BL_STEPS long), BL_SEEDS a range "first-last"; tools/random_user.sh walks long ranges.
#include "RandomUser.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The seeds CI walks, and how far (each twice: as it comes and with a reopen in its middle). A
// seed that a long run finds failing joins them once its fault is mended.
struct FixedWalk {
    unsigned seed;
    int steps;
};
const FixedWalk kFixedWalks[] = {
    {1, 60},
    {2, 60},
    {3, 60},
    {4, 60},
    {7, 60},
    {8, 60},
    {9, 60},
    {10, 60},
    {11, 60},
    {12, 60},
    {13, 60},
    {14, 60},
    {15, 60},
    {16, 60},
    {18, 60},
    {19, 60},
    // The curtain, its wings and handles, the drawing layer and resized items as they were
    // before a reopen.
    {1135, 60},
    {1154, 60},
    {1161, 60},
    // A floor's size on the label of a plot opened again; a floor in the middle for a new band.
    {1010, 60},
    {1013, 60},
    {1054, 60},
    {1081, 60},
    {1109, 60},
    {1112, 60},
    {1113, 60},
    {1184, 60},
    // Stairs set on the bare stage, then Stage > Create and the curtain, with a reopen between:
    // the stairs keep the place they stood at on the floor.
    {101, 60},
    // A grid cell typed in a reopened plot, then File > New: the grid window goes with its plot
    // and the new plot's page shows none of it.
    {53, 60},
    // Grid page 10 written on a screen that shows eight: refused, the stage keeps its width and
    // no step is recorded.
    {32, 60},
    // Show Stage Size ticked after window resizes, then a reopen: the stage-area label stands
    // where it stood, at the floor's front right.
    {123, 60},
    // Stage > Create, a reopen, then Show Stage Size ticked: the label gives the floor's own
    // size, as the plot it was made in does.
    {213, 60},
    // A floor made in an opened plot whose curtain is hung, saved and opened again: the dressed
    // floor shows as it was saved.
    {281, 60},
    // Free text typed and not written, then File > Save: Undo then Redo give back the plot as
    // saved, band and width.
    {2091, 60},
    // Stage > Create, the curtain and the wings or legs hung on it, then a reopen: the fringe
    // shows over the floor as it did before the save.
    {3048, 60},
    {3073, 95},
    // Grid pages typed into, saved and opened again, then the list turned to a page never
    // stored and written: it keeps the layout shown, as in the plot never closed.
    {6084, 100},
    // Curtain and wings hung over a made floor, saved and opened again: the fringe's last row
    // shows as the file holds it.
    {3192, 60},
    {4193, 69},
    // Items placed and all undone, then the free-text list written with its window left in front:
    // Redo still brings the items back.
    {6182, 60},
    // A dressed floor removed, the window made smaller, then Undo and Redo: Redo gives back the
    // size the user gave, and with it the plot as it was.
    {6137, 92},
    // Grid page 6 typed, a reopen, then page 5 typed and written: it keeps the window's layout,
    // as in the plot never closed.
    {6140, 87},
    // Undo to the start, then the free-text list written with its window in front: Redo to the
    // end gives the newest plot, which the list's own Edit > Redo does not hide.
    {3000, 18},
    // The floor taken off and the window made smaller by hand: Undo grows it for the floor, and
    // Redo gives back the size the user gave.
    {3035, 97},
    // A changed plot, then File > New cancelled where the walk with a reopen has it saved: the
    // two walks do the same from there.
    {6267, 76},
    // Stairs nudged and aligned on a floor, the curtain let down over it, then a new list band:
    // the stairs go with the floor from where the user left them.
    {3007, 98},
    // Grid pages written, another list style chosen, a reopen, then the grid again: the pages
    // are kept.
    {1196, 100},
    // A floor at the top under the curtain and wings, the window resized with the drawing grid
    // shown: the stage shows the fringe over the floor's front line as the plot opened again does.
    {6377, 60},
    // A note placed, a reopen, then a note of the same first twelve letters resized by its grip:
    // it scales its own text, not the picture the opened plot's note left under that name.
    {7093, 60},
    // A higher list band chosen in Preferences under a floor with the curtain down, the window
    // growing to show the floor whole: the stairs on it stand where Undo then Redo put them.
    {898380, 40},
};

int stepsGiven(int fallback) {
    const char *given = std::getenv("BL_STEPS");
    return given ? std::max(1, std::atoi(given)) : fallback;
}

} // namespace

class RandomUserWalks : public RandomUser {
  public:
    // The seed's path walked as it comes, then again from a fresh start with a Save and a reopen
    // at a step the seed picks: both end at the same plot.
    void walkTwice(unsigned seed, int steps) {
        const int reopenAt = 3 + int(std::mt19937(seed * 7919u + 1)() % unsigned(std::max(1, steps - 3)));
        Walk plain{seed, steps, -1, reopenAt, QStringLiteral("plain%1").arg(seed)};
        const int failuresBefore = failuresSoFar();
        const StreamList end = walkPath(plain);
        const QStringList plainPath = lastPath();
        if (failuresSoFar() != failuresBefore)
            return;
        restart();
        Walk reopened{seed, steps, reopenAt, reopenAt, QStringLiteral("reopened%1").arg(seed)};
        const StreamList endReopened = walkPath(reopened);
        if (failuresSoFar() != failuresBefore)
            return;
        if (end == endReopened)
            return;
        // The paths side by side from where they part.
        const QStringList reopenedPath = lastPath();
        std::string paths;
        for (qsizetype i = 0; i < std::max(plainPath.size(), reopenedPath.size()); ++i)
            paths +=
                "\n  " + std::to_string(i) + ": " + plainPath.value(i).toStdString() +
                (plainPath.value(i) == reopenedPath.value(i) ? std::string()
                                                             : "  |  " + reopenedPath.value(i).toStdString());
        ADD_FAILURE() << "seed " << seed << ": the path with a Save and a reopen before step " << reopenAt
                      << " ends at another plot than without them: " << differing(end, endReopened)
                      << "\nthe paths (where the reopened one differs, after a |):" << paths
                      << "\n(BL_SEED=" << seed << " BL_STEPS=" << steps << " walks it again)";
    }
    // Walks every seed given, from a fresh start each.
    void walkSeeds(const std::vector<FixedWalk> &walks) {
        bool first = true;
        int failed = 0;
        for (const FixedWalk &walk : walks) {
            if (!first)
                restart();
            first = false;
            const int failuresBefore = failuresSoFar();
            walkTwice(walk.seed, walk.steps);
            if (failuresSoFar() != failuresBefore) {
                ++failed;
                std::printf("seed %u failed\n", walk.seed);
            }
        }
        std::printf("walked %d seeds, %d failed\n", int(walks.size()), failed);
    }
};

TEST_F(RandomUserWalks, WhatIsSavedIsWhatTheUserMade) {
    std::vector<FixedWalk> walks(std::begin(kFixedWalks), std::end(kFixedWalks));
    if (const char *seed = std::getenv("BL_SEED")) {
        walks = {{unsigned(std::strtoul(seed, nullptr, 10)), stepsGiven(120)}};
    } else if (const char *range = std::getenv("BL_SEEDS")) {
        const std::string r(range);
        const std::size_t dash = r.find('-');
        const unsigned first = unsigned(std::strtoul(r.c_str(), nullptr, 10));
        const unsigned last =
            dash == std::string::npos ? first : unsigned(std::strtoul(r.c_str() + dash + 1, nullptr, 10));
        walks.clear();
        for (unsigned s = first; s <= last; ++s)
            walks.push_back({s, stepsGiven(120)});
    }
    walkSeeds(walks);
}
