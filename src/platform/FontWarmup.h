#pragma once
// The system's font configuration and its list of installed fonts, read on a thread of their own
// from the very start of the program, so that the first text the stage window measures does not
// wait for them.
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class QFont;

class FontWarmup {
  public:
    // Starts the thread at once: fontconfig reads its configuration files and font caches while
    // the application object and its platform plug-in are still being made.
    FontWarmup();
    // Starts the warm-up as the program is loaded, once the C library is set up and before the
    // program's own initialisation: fontconfig needs nothing else, and reading its configuration
    // is the longest single piece of a start. The program's start takes it over (takeStarted).
    static void startEarly();
    // The warm-up startEarly() started, if any; the caller owns it from here.
    static std::unique_ptr<FontWarmup> takeStarted();
    // The application object exists: the thread goes on to Qt's own list of the installed fonts.
    void applicationReady();
    // Waits, on the main thread before its first text, until fontconfig has read its configuration
    // on the thread of the warm-up under way (none: returns at once). fontconfig does not wait for
    // a load under way on another thread; it would read the whole configuration a second time.
    static void awaitConfiguration();
    // The font the program's first text is drawn in, once the application has chosen it. After
    // the list of fonts, the thread looks it up and measures a few words in it as the first text
    // will be: the fallback families fontconfig sorts out for it are kept for every thread, so
    // the main thread's first measure finds them ready, or waits for the look-up under way rather
    // than making it again. None under way: nothing happens.
    static void warmFont(const QFont &font);
    // Waits for the thread (before the application object goes); when the application never
    // came, the thread stops after fontconfig. Again, or from the destructor, it does nothing.
    void finish();
    ~FontWarmup() { finish(); }
    FontWarmup(const FontWarmup &) = delete;
    FontWarmup &operator=(const FontWarmup &) = delete;

  private:
    void run();
    void measureFirstText();
    std::mutex mutex_;
    std::condition_variable changed_;
    bool configured_ = false;
    bool decided_ = false;
    bool applicationReady_ = false;
    bool fontGiven_ = false;
    bool finishing_ = false;
    QString font_; // the description of the font to warm, as QFont::toString() gives it
    std::thread thread_;
};
