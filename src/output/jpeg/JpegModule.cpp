// The JPEG plug-in: the system's JPEG library behind one entry point, loaded by JpegLibrary the
// first time a JPEG is written.
#include "output/JpegLibrary.h"

extern "C" __attribute__((visibility("default"))) const JpegLibrary *bl_jpeg_library() {
    static const JpegLibrary library{.stdError = jpeg_std_error,
                                     .createCompress = jpeg_CreateCompress,
                                     .destroyCompress = jpeg_destroy_compress,
                                     .setDefaults = jpeg_set_defaults,
                                     .setQuality = jpeg_set_quality,
                                     .startCompress = jpeg_start_compress,
                                     .writeScanlines = jpeg_write_scanlines,
                                     .finishCompress = jpeg_finish_compress};
    return &library;
}
