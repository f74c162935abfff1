#include "app/App.h"
#include "platform/FontWarmup.h"
#include "platform/StartupHeap.h"

#include <unistd.h>

namespace {
// Runs as the program is loaded, before any library's own initialisation: the heap is laid out
// before anything allocates, and fontconfig starts reading its configuration at once, alongside
// the libraries' initialisation rather than after it. fontconfig reads the environment (the
// user's home and configuration folders), which the C library sets up only in its own
// initialisation, a moment later, to this same list.
void atLoad(int, char **, char **envp) {
    StartupHeap::prepare();
    if (!environ)
        environ = envp;
    FontWarmup::startEarly();
}
} // namespace

__attribute__((section(".preinit_array"), used)) static void (*const g_atLoad)(int, char **,
                                                                               char **) = atLoad;

int main(int argc, char **argv) { return App::run(argc, argv); }
