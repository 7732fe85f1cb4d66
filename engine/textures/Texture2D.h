// A picture the engine can show: its file, its size in pixels and, for the software host, its pixels.
// Headless runs only ever need the size, which is read from the file header without decoding.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// One image. Made by the TextureCache (from a file) or directly from pixels (render targets,
/// generated art). Sizes in points are pixels divided by the content scale factor of SpriteFrame.
class Texture2D : public Ref {
public:
    Texture2D();

    /// Reads the size of the image at a full path from its header; false with one log line naming
    /// the file and the reason when it is missing or not an image.
    bool initWithFile(const std::string& fullPath);
    /// Takes RGBA pixels (4 bytes per pixel, rows top to bottom) of the given size; false with a log
    /// line when the sizes are not positive or do not match the pixel count.
    bool initWithPixels(std::vector<uint8_t> rgba, int pixelsWide, int pixelsHigh);
    /// A texture of a size with no picture yet (a render target); false with a log line for sizes <= 0.
    bool initWithSize(int pixelsWide, int pixelsHigh);

    /// The full path of the image file, or "" for a texture made in memory.
    const std::string& getPath() const { return m_path; }
    /// A number no other texture of this run has, for hosts that keep their own copy per texture.
    uint32_t getId() const { return m_id; }
    /// Width in pixels.
    int getPixelsWide() const { return m_pixelsWide; }
    /// Height in pixels.
    int getPixelsHigh() const { return m_pixelsHigh; }
    /// Size in pixels.
    Size getContentSizeInPixels() const;
    /// Size in points (pixels / content scale factor).
    Size getContentSize() const;

    /// True when the RGBA pixels are in memory.
    bool hasPixels() const { return !m_pixels.empty(); }
    /// Decodes the file's pixels as RGBA if not already in memory; false with one log line when the
    /// file cannot be decoded (or the texture has no file and no pixels).
    bool loadPixels();
    /// The RGBA pixels, rows top to bottom; empty until loadPixels() or initWithPixels().
    const std::vector<uint8_t>& getPixels() const { return m_pixels; }
    /// Frees the pixels (the size stays known).
    void releasePixels();

private:
    uint32_t m_id;
    std::string m_path;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    std::vector<uint8_t> m_pixels;
};

} // namespace eng
