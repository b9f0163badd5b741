/*
 * Encodes an image as an 8-bit RGBA PNG, one row at a time from y = 0, and reports each failure as
 * false plus a message that names the path.
 */
#include "frontend/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace frontend {

bool write_png(const std::string& path, const render::Image& image, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write '" + path + "'";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error in the later png_ calls by jumping back here, where setjmp then
    // returns nonzero. This one block so cleans up after failed setup and failed encoding alike.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        error = "cannot encode '" + path + "'";
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The frame is opaque, so its premultiplied bytes are the plain colours.
    for (int y = 0; y < image.height; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(image.row(y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what stdio still buffers, so a full disk may show only here.
    const bool ok = std::fclose(file) == 0;
    if (!ok) error = "cannot finish '" + path + "'";
    return ok;
}

}  // namespace frontend
