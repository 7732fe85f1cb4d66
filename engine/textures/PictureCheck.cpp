// Reading a PNG's signature and size from its first bytes.
#include "engine/textures/PictureCheck.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <utility>

namespace eng {

namespace {

// Decides from the first 24 bytes of a file whether it is a PNG of an accepted size. Both file
// readers hand their bytes to the same header check, so a short probe and a full load follow the
// same rules. A refusal comes back as a header with ok left false and a reason text.
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian(const unsigned char* p) {
    // Widened before shifting, since a byte from 0x80 up would overflow a signed int when moved by
    // 24 bits. 00 00 01 00 gives 256.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

PictureHeader Refused(std::string reason) {
    PictureHeader header;
    header.reason = std::move(reason);
    return header;
}

} // namespace

PictureHeader checkPictureHeader(const unsigned char* bytes, size_t size) {
    if (bytes == nullptr || size < kPictureHeaderBytes) {
        return Refused("too short for a PNG header (" + std::to_string(size) + " bytes)");
    }
    if (std::memcmp(bytes, kSignature, sizeof kSignature) != 0) {
        return Refused("not a PNG (no PNG signature)");
    }
    // The image header chunk comes first: length 13, type "IHDR", width, height.
    if (BigEndian(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0) {
        return Refused("PNG without its image header first");
    }
    // 8 bytes of signature, 4 of length and 4 of type put the width at 16 and the height at 20,
    // ending at the 24 bytes required above.
    const uint32_t width = BigEndian(bytes + 16);
    const uint32_t height = BigEndian(bytes + 20);
    // Compared while unsigned, so 0xFFFFFFFF is too large here instead of becoming -1 in the casts
    // below.
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        return Refused("claims " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels, outside 1 .. " + std::to_string(kMaxPictureSide) + " a side");
    }
    PictureHeader header;
    header.ok = true;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    return header;
}

PictureHeader checkPictureFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        return Refused("cannot be opened");
    }
    unsigned char bytes[kPictureHeaderBytes] = {};
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    // Passing the count really read lets a short file fail the length check, rather than having
    // its zero padding examined.
    return checkPictureHeader(bytes, static_cast<size_t>(in.gcount()));
}

PictureHeader readPictureFile(const std::string& fullPath, std::string& bytes) {
    bytes.clear();
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        return Refused("cannot be opened");
    }
    // A PNG of the largest size, stored uncompressed, stays well below this; decoders take int sizes.
    constexpr std::streamoff kMaxFileBytes = std::streamoff{512} << 20;
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    // tellg gives -1 on failure, which must not reach the resize below.
    if (length < 0 || length > kMaxFileBytes) {
        return Refused("file of " + std::to_string(length) + " bytes is too large for a picture");
    }
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<size_t>(length));
    in.read(bytes.data(), length);
    // Drops the zero filling left at the end if fewer bytes arrived than were measured.
    bytes.resize(static_cast<size_t>(in.gcount()));
    PictureHeader header =
        checkPictureHeader(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (!header.ok) {
        bytes.clear();
    }
    return header;
}

} // namespace eng
