#pragma once
// A short sound played from a file. Qt Multimedia (and the audio system behind it) is a
// plug-in of ours that is loaded the first time a sound plays, so the program starts without
// it; when the plug-in or the audio system is missing the sound stays silent.
#include <QObject>
#include <QUrl>

class SoundEffect : public QObject {
    Q_OBJECT
  public:
    explicit SoundEffect(QObject *parent = nullptr);
    ~SoundEffect() override;

    void setSource(const QUrl &source) { source_ = source; }
    QUrl source() const { return source_; }
    void play();
    void stop();
    // The plug-in was found and the sound handed to it.
    bool loaded() const { return handle_ != nullptr; }

  private:
    QUrl source_;
    void *handle_ = nullptr;
};
