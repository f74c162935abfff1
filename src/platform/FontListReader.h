#pragma once
// The system's list of installed fonts, read ahead on a thread of its own so that the start's
// first text measure finds it ready.
#include <condition_variable>
#include <mutex>
#include <thread>

class FontListReader {
  public:
    // Made before the application object: the font system's own set-up (fontconfig reads and
    // parses its configuration files, the larger share of reading the list) starts at once and
    // runs while the application object is being made.
    FontListReader();
    ~FontListReader();
    FontListReader(const FontListReader &) = delete;
    FontListReader &operator=(const FontListReader &) = delete;

    // While it lives, Qt's list of families is read on the reader's thread; made once the
    // application object exists, it waits for the reading as it goes, so that the thread never
    // outlives the application object whatever the way out.
    class Reading {
      public:
        explicit Reading(FontListReader &reader) : reader_(reader) {}
        ~Reading() { reader_.finish(); }
        Reading(const Reading &) = delete;
        Reading &operator=(const Reading &) = delete;

      private:
        FontListReader &reader_;
    };
    [[nodiscard]] Reading readFamilies();

  private:
    enum class Next { Wait, ReadFamilies, Finish };
    void run();
    void finish();
    std::mutex mutex_;
    std::condition_variable wake_;
    Next next_ = Next::Wait;
    std::thread thread_;
};
