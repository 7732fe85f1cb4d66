// Textures: the size from the checked PNG header (no decoding), the pixels (stb_image) only on request.
#include "engine/textures/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/textures/PictureCheck.h"
#include "engine/textures/SpriteFrame.h"

#include <stb/stb_image.h>

namespace eng {

namespace {
// Gives a texture its size from a PNG header, a pixel buffer or bare numbers, and holds RGBA bytes
// once loadPixels has decoded the remembered path. A successful init replaces path, size and
// pixels together; a failed one leaves all three as they were. A non-empty path means the pixels
// can be decoded again after releasePixels, and the in-memory inits clear it. Ids come from one
// plain counter that starts at 1.
uint32_t g_nextId = 1;
}

Texture2D::Texture2D() : m_id(g_nextId++) {}

bool Texture2D::initWithFile(const std::string& fullPath) {
    const PictureHeader header = checkPictureFile(fullPath);
    if (!header.ok) {
        log("Texture2D: %s: not a readable image: %s", fullPath.c_str(), header.reason.c_str());
        return false;
    }
    m_path = fullPath;
    m_pixelsWide = header.width;
    m_pixelsHigh = header.height;
    // Pixels of an earlier image would make hasPixels true and keep loadPixels from decoding the
    // new file.
    m_pixels.clear();
    return true;
}

bool Texture2D::initWithPixels(std::vector<uint8_t> rgba, int pixelsWide, int pixelsHigh) {
    // The sign check comes first, so the casts never see a negative number. A 2 x 3 picture needs
    // exactly 24 bytes.
    if (pixelsWide <= 0 || pixelsHigh <= 0 ||
        rgba.size() != static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh) * 4u) {
        log("Texture2D: pixels do not match a %d x %d RGBA image (%zu bytes)", pixelsWide, pixelsHigh,
            rgba.size());
        return false;
    }
    m_path.clear();
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_pixels = std::move(rgba);
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        log("Texture2D: cannot make a %d x %d texture", pixelsWide, pixelsHigh);
        return false;
    }
    m_path.clear();
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_pixels.clear();
    return true;
}

Size Texture2D::getContentSizeInPixels() const {
    return Size(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh));
}

Size Texture2D::getContentSize() const {
    // The factor is read on each call: at 2, a picture 100 pixels wide measures 50 points.
    float scale = SpriteFrame::getContentScaleFactor();
    return Size(static_cast<float>(m_pixelsWide) / scale, static_cast<float>(m_pixelsHigh) / scale);
}

bool Texture2D::loadPixels() {
    if (hasPixels()) {
        return true;
    }
    if (m_path.empty()) {
        log("Texture2D: texture %u has no file to decode", m_id);
        return false;
    }
    std::string bytes;
    const PictureHeader header = readPictureFile(m_path, bytes);
    if (!header.ok) {
        log("Texture2D: %s: cannot decode: %s", m_path.c_str(), header.reason.c_str());
        return false;
    }
    int width = 0;
    int height = 0;
    int components = 0;
    // The last argument asks for four channels whatever the file holds, which is why the copy
    // below counts 4 bytes per pixel.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &components, 4);
    if (data == nullptr) {
        const char* reason = stbi_failure_reason();
        log("Texture2D: %s: cannot decode: %s", m_path.c_str(), reason != nullptr ? reason : "unknown");
        return false;
    }
    // The file may have changed since its size was read; the decoded size is the truth.
    m_pixelsWide = width;
    m_pixelsHigh = height;
    m_pixels.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    stbi_image_free(data);
    return true;
}

void Texture2D::releasePixels() {
    m_pixels.clear();
    // clear() alone keeps the vector's capacity, so the memory would stay taken.
    m_pixels.shrink_to_fit();
}

} // namespace eng
