// Picture headers: only PNGs of a size the game can hold get past the check to a decoder.
#include "engine/textures/PictureCheck.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/TextureCache.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The first 24 bytes of a PNG: signature, IHDR length and type, width and height.
std::string PngHeader(uint32_t width, uint32_t height, const char* type = "IHDR") {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12);
    bytes += type;
    for (uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((v >> shift) & 0xFF);
        }
    }
    return bytes;
}

TEST(PictureHeaderCheck, OnlyPngsOfAtMost8192ASidePass) {
    // Columns: the first bytes of the file, passes, the words of the reason (when refused).
    const struct {
        std::string bytes;
        bool ok;
        const char* reason;
    } cases[] = {
        {PngHeader(1, 1), true, ""},
        {PngHeader(8192, 8192), true, ""},
        {PngHeader(640, 480) + "rest of the file", true, ""},
        {PngHeader(8193, 10), false, "claims 8193 x 10 pixels, outside 1 .. 8192 a side"},
        {PngHeader(10, 40000), false, "claims 10 x 40000 pixels"},
        {PngHeader(0, 10), false, "claims 0 x 10 pixels"},
        {PngHeader(0xFFFFFFFF, 0xFFFFFFFF), false, "claims 4294967295 x 4294967295 pixels"},
        {PngHeader(10, 10, "IDAT"), false, "PNG without its image header first"},
        // A PNM header under a .png name, as small as a decoder that sniffs formats would accept.
        {"P6\n8192 8192\n255\n", false, "too short for a PNG header (17 bytes)"},
        {"P6\n99999 99999\n255\n......", false, "not a PNG (no PNG signature)"},
        {PngHeader(10, 10).substr(0, 23), false, "too short"},
        {"", false, "too short for a PNG header (0 bytes)"},
    };
    for (const auto& c : cases) {
        const eng::PictureHeader h =
            eng::checkPictureHeader(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(h.ok, c.ok) << c.reason;
        EXPECT_NE(h.reason.find(c.reason), std::string::npos) << h.reason;
        if (c.ok) {
            EXPECT_TRUE(h.reason.empty());
            EXPECT_GT(h.width, 0);
        }
    }
}

TEST(PictureHeaderCheck, ThePixelsAreReadOnlyFromAFileThatStillPasses) {
    engtest::TempFolder folder;
    eng::FileUtils::destroyInstance();
    eng::TextureCache::destroyInstance();
    eng::FileUtils::getInstance()->setDefaultResourceRootPath(folder.path());
    // A header that claims a 1.5 GB picture is refused before any decoding.
    folder.write("image/huge.png", PngHeader(20000, 20000) + std::string(6000, '\0'));
    eng::LogCapture log;
    EXPECT_EQ(eng::TextureCache::getInstance()->addImage("image/huge.png"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("image/huge.png: not a readable image: claims 20000 x 20000"),
              std::string::npos)
        << log.lines()[0];

    // A picture replaced by something else after its size was read is not decoded.
    folder.write("image/swap.png", PngHeader(4, 4) + std::string(40, '\0'));
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage("image/swap.png");
    ASSERT_NE(texture, nullptr);
    folder.write("image/swap.png", "P6\n9999 9999\n255\n0000000000");
    log.clear();
    EXPECT_FALSE(texture->loadPixels());
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_TRUE(log.contains("image/swap.png: cannot decode: not a PNG")) << log.lines().front();
    eng::TextureCache::destroyInstance();
    eng::FileUtils::destroyInstance();
}

} // namespace
