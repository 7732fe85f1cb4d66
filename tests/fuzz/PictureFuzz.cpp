// Pictures: a file passes the header check only as a PNG of at most 8192 pixels a side, and what
// passes is decoded (or refused) by stb_image without fault.
#include "engine/textures/PictureCheck.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const eng::PictureHeader header = eng::checkPictureHeader(data, size);
    if (!header.ok || size > INT_MAX) {
        return 0;
    }
    int width = 0;
    int height = 0;
    int components = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &components, 4);
    if (pixels != nullptr) {
        if (width > eng::kMaxPictureSide || height > eng::kMaxPictureSide) {
            std::abort();
        }
        stbi_image_free(pixels);
    }
    return 0;
}
