#pragma once
// The two start-up threads that fill the view dictionary: "progthread" stores the front,
// side and angled views (thread A rows), "progthreadB" the back views (thread B rows),
// each in table order. A row whose picture fails leaves its key with no picture and the
// thread goes on. stop() asks both to finish after their current row and waits for them.
//
//     ViewLoader loader(dict);
//     loader.start();
//     ...
//     loader.stop(); // on quit
#include <QDeadlineTimer>
#include <QThread>
#include <memory>

class PictureCatalogue;
class ViewDictionary;

class ViewLoader {
  public:
    explicit ViewLoader(ViewDictionary &dict);
    ViewLoader(ViewDictionary &dict, PictureCatalogue &catalogue);
    ~ViewLoader(); // stops the threads
    ViewLoader(const ViewLoader &) = delete;
    ViewLoader &operator=(const ViewLoader &) = delete;

    // Starts "progthread", then "progthreadB". Does nothing while they run.
    void start();
    // Asks both threads to end after their current row; returns at once.
    void requestStop();
    // requestStop(), then waits until both threads have ended.
    void stop();
    // Waits for both threads to end; false when the deadline passed first.
    bool wait(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    bool isRunning() const;

    QThread *progthread() const;
    QThread *progthreadB() const;

  private:
    std::unique_ptr<QThread> threadA_;
    std::unique_ptr<QThread> threadB_;
};
