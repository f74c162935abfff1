// The JPEG plug-in: the system's JPEG library behind one entry point, loaded by JpegLibrary the
// first time a JPEG is written.
#include "output/JpegLibrary.h"

extern "C" __attribute__((visibility("default"))) const JpegLibrary *bl_jpeg_library() {
    static const JpegLibrary library = [] {
        JpegLibrary l;
        l.stdError = jpeg_std_error;
        l.createCompress = jpeg_CreateCompress;
        l.destroyCompress = jpeg_destroy_compress;
        l.setDefaults = jpeg_set_defaults;
        l.setQuality = jpeg_set_quality;
        l.startCompress = jpeg_start_compress;
        l.writeScanlines = jpeg_write_scanlines;
        l.finishCompress = jpeg_finish_compress;
        return l;
    }();
    return &library;
}
