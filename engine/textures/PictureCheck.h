// The check every picture file passes before a decoder sees it: the game's pictures are PNGs of at most
// 8192 pixels a side, and a file that claims otherwise is refused while it is still a few bytes.
#pragma once

#include <cstddef>
#include <string>

namespace eng {

/// The largest width or height a picture may have, in pixels.
constexpr int kMaxPictureSide = 8192;
/// The bytes of a PNG file that hold its signature and its size.
constexpr size_t kPictureHeaderBytes = 24;

/// What the header of a picture file says.
struct PictureHeader {
    bool ok = false;    ///< a PNG whose width and height are 1 .. kMaxPictureSide
    int width = 0;      ///< pixels, when ok
    int height = 0;     ///< pixels, when ok
    std::string reason; ///< why it is refused, "" when ok
};

/// Checks the first `size` bytes of a picture file: the PNG signature, an IHDR chunk first, and a
/// width and height of 1 .. kMaxPictureSide. Fewer than kPictureHeaderBytes bytes are refused.
PictureHeader checkPictureHeader(const unsigned char* bytes, size_t size);
/// Reads the first bytes of the file at a full path and checks them; a file that cannot be read is
/// refused with the reason.
PictureHeader checkPictureFile(const std::string& fullPath);
/// Reads the whole file at a full path into `bytes` and checks its header; on refusal `bytes` is
/// emptied. Decoders are handed these bytes, never the path, so the file checked is the file decoded.
PictureHeader readPictureFile(const std::string& fullPath, std::string& bytes);

} // namespace eng
