// PNG output through libpng at a fast compression level, from cairo's premultiplied pixels to
// straight RGBA.
#include "tools/assetgen/PngWriter.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace assetgen {

// Encodes a cairo image surface as a PNG, one row at a time. writePngFile checks the surface,
// opens the file, turns each row into straight RGBA in one reused buffer and passes it to libpng;
// errors inside libpng jump back to a single clean-up path. Set-up is an empty call, as no state
// is kept between files.
void setUpPngWriter() {}

bool writePngFile(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (data == nullptr || w <= 0 || h <= 0) {
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
    bool ok = png != nullptr && info != nullptr;
    // On an error libpng jumps back here with a non-zero value, which leads to the else branch.
    // The row buffer is created before this point so that the jump skips no destructor.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        // Level 2 with the "up" filter: the large sheet pages encode several times faster than with
        // the default settings, for files a little larger.
        png_set_compression_level(png, 2);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                     PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        for (int y = 0; y < h; ++y) {
            const uint32_t* in = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                const uint32_t p = in[x];
                const unsigned a = p >> 24;
                unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                // Zero alpha is handled apart to avoid dividing by zero, and opaque pixels need no
                // change. Elsewhere a red of 64 under alpha 128 becomes (16320 + 64) / 128 = 128.
                if (a == 0) {
                    r = g = b = 0;
                } else if (a != 255) {
                    // Undo the premultiplication, rounding to nearest.
                    r = (r * 255 + a / 2) / a;
                    g = (g * 255 + a / 2) / a;
                    b = (b * 255 + a / 2) / a;
                }
                row[4 * x + 0] = static_cast<unsigned char>(r);
                row[4 * x + 1] = static_cast<unsigned char>(g);
                row[4 * x + 2] = static_cast<unsigned char>(b);
                row[4 * x + 3] = static_cast<unsigned char>(a);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    png_destroy_write_struct(&png, &info);
    // Closing comes first so that it happens even after a failure, and a failed final flush makes
    // the result false.
    return std::fclose(file) == 0 && ok;
}

} // namespace assetgen
