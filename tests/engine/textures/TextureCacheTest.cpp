// Pictures: the size comes from the file without a GPU, each file is loaded once, and a missing or
// damaged picture is refused with one log line.
#include "engine/textures/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/SpriteFrame.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

using eng::FileUtils;
using eng::TextureCache;

namespace {

// Writes a w x h RGBA picture whose first pixel is (10, 20, 30, 255), the rest transparent.
void writePng(const std::string& path, int w, int h) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 0);
    pixels[0] = 10;
    pixels[1] = 20;
    pixels[2] = 30;
    pixels[3] = 255;
    // A failed assertion returns from this helper only: the test is marked as failed, but its body
    // carries on.
    ASSERT_NE(stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4), 0);
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both singletons are dropped first so that no texture or path from an earlier test is
        // reused; the root is then set on the new FileUtils.
        FileUtils::destroyInstance();
        TextureCache::destroyInstance();
        FileUtils::getInstance()->setDefaultResourceRootPath(m_folder.path());
        // Writing the placeholder creates the image folder, which the PNG writer would not do
        // itself.
        m_folder.write("image/.keep", "");
    }
    void TearDown() override {
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
        // The scale is static and is not reset by destroying the caches.
        eng::SpriteFrame::setContentScaleFactor(1.0f);
    }

    engtest::TempFolder m_folder;
};

} // namespace

TEST_F(TextureCacheTest, LoadsTheSizeOnceAndHandsOutTheSameTexture) {
    writePng(m_folder.path() + "image/kage.png", 200, 240);
    TextureCache* cache = TextureCache::getInstance();
    eng::Texture2D* texture = cache->addImage("image/kage.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 200);
    EXPECT_EQ(texture->getPixelsHigh(), 240);
    EXPECT_FALSE(texture->hasPixels()) << "headless runs never decode";
    EXPECT_EQ(texture->getPath(), m_folder.path() + "image/kage.png");

    // The full path and the relative name lead to one entry, so the same pointer comes back and
    // the count stays at 1.
    EXPECT_EQ(cache->addImage(m_folder.path() + "image/kage.png"), texture);
    EXPECT_EQ(cache->getTextureForKey("image/kage.png"), texture);
    EXPECT_EQ(cache->getTextureCount(), 1u);

    // The scale is changed after loading and still takes effect: the size in points is worked out
    // on request, 200 / 2 = 100 and 240 / 2 = 120, while the pixel size stays.
    eng::SpriteFrame::setContentScaleFactor(2.0f);
    EXPECT_EQ(texture->getContentSize(), eng::Size(100, 120));
    EXPECT_EQ(texture->getContentSizeInPixels(), eng::Size(200, 240));

    // Decoding is a separate, explicit step. Until then only the size is known; afterwards there
    // are four bytes per pixel, 192000 in all.
    ASSERT_TRUE(texture->loadPixels());
    ASSERT_EQ(texture->getPixels().size(), 200u * 240u * 4u);
    // Bytes 0 and 2 are the first pixel's red and blue, so swapped channels would show. Byte 7 is
    // the second pixel's alpha.
    EXPECT_EQ(texture->getPixels()[0], 10);
    EXPECT_EQ(texture->getPixels()[2], 30);
    EXPECT_EQ(texture->getPixels()[7], 0);
}

TEST_F(TextureCacheTest, MissingOrDamagedPicturesAreRefusedWithOneLine) {
    m_folder.write("image/text.png", "this is not a picture");
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end. The result is the eight-byte PNG signature and two more bytes, too short to hold an
    // image size.
    m_folder.write("image/cut.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    // Columns: name asked for, words the log line must hold.
    const std::pair<const char*, const char*> rows[] = {
        {"image/none.png", "not found"},
        {"image/text.png", "not a readable image"},
        {"image/cut.png", "not a readable image"},
        {"", "not found"},
    };
    for (const auto& [name, reason] : rows) {
        SCOPED_TRACE(name);
        eng::LogCapture capture;
        EXPECT_EQ(TextureCache::getInstance()->addImage(name), nullptr);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find(name), std::string::npos) << capture.lines()[0];
        EXPECT_NE(capture.lines()[0].find(reason), std::string::npos) << capture.lines()[0];
    }
    // Refused pictures leave no entry behind, not even an empty one.
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);

    eng::LogCapture capture;
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("image/none.png"), nullptr);
    EXPECT_TRUE(capture.lines().empty()) << "asking what is loaded is not an error";
}

TEST_F(TextureCacheTest, RemovingATextureNeverFreesOneInUse) {
    writePng(m_folder.path() + "image/a.png", 4, 4);
    writePng(m_folder.path() + "image/b.png", 8, 8);
    TextureCache* cache = TextureCache::getInstance();
    eng::Texture2D* a = cache->addImage("image/a.png");
    eng::Texture2D* b = cache->addImage("image/b.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto* frame = new eng::SpriteFrame();
    // The frame takes a reference to the first texture, while the second is held by the cache
    // alone. That difference decides which one the sweep removes.
    ASSERT_TRUE(frame->initWithTexture(a, eng::Rect(0, 0, 2, 2)));

    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("image/b.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("image/a.png"), a);

    // This drops the cache's entry and reference even though the texture is in use. The frame's
    // reference keeps it alive until the frame is released, after which the old pointer must not
    // be used.
    cache->removeTexture(a);
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 4) << "the frame still holds its texture";
    frame->release();

    eng::Texture2D* again = cache->addImage("image/a.png");
    ASSERT_NE(again, nullptr);
    cache->removeTextureForKey("image/a.png");
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST(EngineTexture2D, PixelTexturesCheckTheirSize) {
    eng::LogCapture capture;
    auto* texture = new eng::Texture2D();
    // A 2x2 picture needs 2 * 2 * 4 = 16 bytes, so 15 is one short. This and the zero width below
    // each log a line.
    EXPECT_FALSE(texture->initWithPixels(std::vector<uint8_t>(15, 0), 2, 2));
    EXPECT_FALSE(texture->initWithSize(0, 5));
    EXPECT_EQ(capture.lines().size(), 2u);
    // The texture has neither pixels nor a file to read them from.
    EXPECT_FALSE(texture->loadPixels()) << "nothing to decode";
    // A refused init leaves the object usable, so the same texture can be set up again. Once it
    // has pixels, loadPixels succeeds without a file.
    EXPECT_TRUE(texture->initWithPixels(std::vector<uint8_t>(16, 7), 2, 2));
    EXPECT_TRUE(texture->hasPixels());
    EXPECT_TRUE(texture->loadPixels());
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    auto* other = new eng::Texture2D();
    // The id is already distinct before any init has been called on the second texture.
    EXPECT_NE(other->getId(), texture->getId());
    other->release();
    texture->release();
}
