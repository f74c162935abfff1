#pragma once
// The main thread's heap, laid out as the program is loaded so that the memory a start touches
// (the libraries' own setting up, the application object, the stage window's buffers) comes in
// huge pages where the system offers them: one fault maps 2 MB, where in 4 KB pages a window's
// buffer alone takes over 400 faults, each of which costs several microseconds in a virtual
// machine.
namespace StartupHeap {
// Called once, before anything else allocates (the program's pre-initialisation): keeps blocks
// of up to 4 MB (window-sized pictures) on the heap and the freed memory at its top for reuse,
// grows the heap by 16 MB at once and asks the system for huge pages across it. The part of the
// heap before its first whole huge page is set aside, so that nothing large lands in 4 KB pages.
// Without huge pages (or if the heap cannot grow), only the allocator's thresholds change.
void prepare();
// Called first thing on a thread that starts alongside the main thread's start (fontconfig's):
// its own arena gets a huge page for its first 2 MB of allocations. Once, on one thread.
void prepareThisThread();
} // namespace StartupHeap
