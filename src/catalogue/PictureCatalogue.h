#pragma once
// One lazy, cached accessor per resource file, driven by the catalogue table.
//
// A picture is read the first time it is asked for and kept for the run; a failed read is
// tried again on the next call. The first read of each picture is guarded, so two threads
// asking at once get one read, and a transparent picture has Transparent = 1 before anyone
// receives it. Callers get copies that share the pixels: a caller that draws into its copy
// or changes its flag changes only its own copy.
//
// The program uses the one shared() instance (see Catalogue.h); tests make their own.
#include "platform/Picture.h"

#include <QCursor>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class PictureCatalogue {
  public:
    PictureCatalogue();
    ~PictureCatalogue();
    PictureCatalogue(const PictureCatalogue &) = delete;
    PictureCatalogue &operator=(const PictureCatalogue &) = delete;

    static PictureCatalogue &shared();

    // The picture of a catalogue file (exact name), or a null Picture when the name is not
    // in the catalogue or the file does not read as a picture. Safe from any thread.
    Picture picture(const QString &fileName);
    // The same, by accessor name ("pic_KorgSV_1L").
    Picture byAccessor(const QString &accessor);
    Picture picture(int row);

    // Full path of "tuning_up.wav", or empty when it was missing at the first call.
    QString snd_tuning_up();
    // The licence text "EULA.txt" as UTF-8, read at the first call; empty when unreadable.
    QString txt_EULA();

    // The fill cursor (168) and the line/rectangle/oval cursor (169); nullopt while their
    // pictures do not load (tried again on the next call). GUI thread only.
    std::optional<QCursor> CursorResource168();
    std::optional<QCursor> CursorResource169();

    // Drops the cursors (they hold pixmaps, which must go before the GUI application does).
    void releaseCursors();

  private:
    struct Entry {
        std::mutex mutex;
        std::atomic<bool> loaded{false};
        Picture picture;
    };
    std::unique_ptr<Entry[]> entries_;

    std::once_flag soundOnce_;
    QString soundPath_;
    std::once_flag eulaOnce_;
    QString eula_;

    std::optional<QCursor> fillCursor_;
    std::optional<QCursor> drawCursor_;
};
