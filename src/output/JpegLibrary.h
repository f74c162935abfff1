#pragma once
// The system's JPEG library, loaded with the program's JPEG plug-in (bl_jpeg) the first time a
// JPEG is written, so that a start neither loads nor binds it. Its calls go through here.
#include <cstddef>
#include <cstdio> // jpeglib.h needs FILE declared first

#include <jpeglib.h>

struct JpegLibrary {
    jpeg_error_mgr *(*stdError)(jpeg_error_mgr *) = nullptr;
    void (*createCompress)(j_compress_ptr, int version, std::size_t structSize) = nullptr;
    void (*destroyCompress)(j_compress_ptr) = nullptr;
    void (*setDefaults)(j_compress_ptr) = nullptr;
    void (*setQuality)(j_compress_ptr, int quality, boolean forceBaseline) = nullptr;
    void (*startCompress)(j_compress_ptr, boolean writeAllTables) = nullptr;
    JDIMENSION (*writeScanlines)(j_compress_ptr, JSAMPARRAY rows, JDIMENSION count) = nullptr;
    void (*finishCompress)(j_compress_ptr) = nullptr;

    // The library's functions; none when the plug-in (or the library) cannot be loaded.
    static const JpegLibrary *get();
};
