// Sprite sheets: a frame read from a sheet of any format has the right rect, offset, rotation and
// untrimmed size; broken sheets and pictures add nothing and log one line naming file and reason.
#include "engine/textures/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/TextureCache.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <stb/stb_image_write.h>

using eng::Rect;
using eng::Size;
using eng::SpriteFrame;
using eng::SpriteFrameCache;
using eng::Vec2;

namespace {

// The frames text is pasted in as it is, so the caller must pass complete key and dict pairs using
// the keys that belong to the given format number. The texture name is resolved beside the sheet:
// units.png here means image/UnitsPacking/units.png.
std::string sheet(const std::string& frames, int format, const std::string& texture = "units.png") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict>\n<key>frames</key><dict>\n" +
           frames + "</dict>\n<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>size</key><string>{128,128}</string><key>textureFileName</key><string>" + texture +
           "</string></dict>\n</dict></plist>\n";
}

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting must come before the instances are fetched. A cache pointer taken earlier
        // would dangle, and the resource root would be set on a FileUtils that is then destroyed.
        resetCaches();
        m_cache = SpriteFrameCache::getInstance();
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(m_folder.path());
        // One opaque white RGBA picture, 128 * 128 * 4 = 65536 bytes, serves the sheets that keep
        // the default texture name. Its rows are 128 * 4 = 512 bytes apart, which is the stride
        // handed to the writer.
        std::vector<uint8_t> pixels(128 * 128 * 4, 255);
        // The placeholder is written for its side effect: it creates the nested folders. The PNG
        // writer opens a path but makes no folders, so without this the next step would fail.
        m_folder.write("image/UnitsPacking/.keep", "");
        ASSERT_NE(stbi_write_png((m_folder.path() + "image/UnitsPacking/units.png").c_str(), 128, 128, 4,
                                 pixels.data(), 128 * 4),
                  0);
    }
    void TearDown() override {
        resetCaches();
        // The content scale is static and outlives the caches, so a test that sets it to 2 would
        // otherwise halve the point sizes seen by later tests.
        SpriteFrame::setContentScaleFactor(1.0f);
    }
    // After this call m_cache points to a destroyed object until SetUp fetches a new instance.
    static void resetCaches() {
        SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::FileUtils::destroyInstance();
    }
    // The name is relative to the packing folder, while the cache is asked for
    // "image/UnitsPacking/" plus the same name, which it finds through the resource root set in
    // SetUp.
    void writeSheet(const std::string& name, const std::string& content) {
        m_folder.write("image/UnitsPacking/" + name, content);
    }

    // As a member, the folder is made before SetUp runs and removed after TearDown, so the files
    // exist for as long as the caches do.
    engtest::TempFolder m_folder;
    SpriteFrameCache* m_cache = nullptr;
};

} // namespace

TEST_F(SpriteFrameCacheTest, FramesOfEveryFormatHaveTheirRectOffsetRotationAndSize) {
    struct Row {
        int format;
        const char* frame;
        // In format 3 the size comes from spriteSize and only the origin from textureRect:
        // {{10,20},{99,99}} with sprite size {28,26} gives (10, 20, 28, 26). A rotated frame keeps
        // its upright width and height here, without swapping them.
        Rect rect;
        bool rotated;
        // Without an explicit offset it is derived from the trimmed area's centre against the
        // untrimmed centre, with y turned upwards. For {{4,5},{28,26}} in 32x32, x is 4 + 14 - 16
        // = 2 and y is 16 - (5 + 13) = -2. An explicit offset wins: the rotated format 2 row would
        // derive y = 2 from its colour rect, yet 0.5 is expected.
        Vec2 offset;
        // Format 0 may store a negative untrimmed size, and its sign is dropped: -32 is read as
        // 32.
        Size original;
    };
    // Columns: sheet format, frame dictionary "ten01_07.png" holds, rect, rotated, offset, untrimmed size.
    const Row rows[] = {
        {0,
         "<key>x</key><integer>2</integer><key>y</key><integer>4</integer><key>width</key><real>30</real>"
         "<key>height</key><integer>28</integer><key>offsetX</key><real>-1.5</real><key>offsetY</key>"
         "<integer>2</integer><key>originalWidth</key><integer>-32</integer><key>originalHeight</key>"
         "<integer>32</integer>",
         Rect(2, 4, 30, 28), false, Vec2(-1.5f, 2), Size(32, 32)},
        {1,
         "<key>frame</key><string>{{2,4},{30,28}}</string><key>offset</key><string>{1,-1}</string>"
         "<key>sourceSize</key><string>{32,30}</string>",
         Rect(2, 4, 30, 28), false, Vec2(1, -1), Size(32, 30)},
        {2,
         "<key>frame</key><string>{{ 66 , 4 },{ 28.5 , 60 }}</string><key>offset</key><string>{-2, "
         "0.5}</string>"
         "<key>rotated</key><true/><key>sourceColorRect</key><string>{{0,0},{28,60}}</string>"
         "<key>sourceSize</key><string>{32,64}</string>",
         Rect(66, 4, 28.5f, 60), true, Vec2(-2, 0.5f), Size(32, 64)},
        {2,
         "<key>frame</key><string>{{0,0},{28,26}}</string><key>rotated</key><false/>"
         "<key>sourceColorRect</key><string>{{4,5},{28,26}}</string><key>sourceSize</key><string>{32,32}</"
         "string>",
         Rect(0, 0, 28, 26), false, Vec2(2, -2), Size(32, 32)},
        {3,
         "<key>textureRect</key><string>{{10,20},{99,99}}</string><key>spriteSize</key><string>{28,26}</"
         "string>"
         "<key>spriteOffset</key><string>{2,-2}</string><key>spriteSourceSize</key><string>{32,32}</string>"
         "<key>textureRotated</key><true/><key>aliases</key><array/>",
         Rect(10, 20, 28, 26), true, Vec2(2, -2), Size(32, 32)},
        {3,
         "<key>textureRect</key><string>{{10,20},{28,26}}</string><key>spriteSize</key><string>{28,26}</"
         "string>"
         "<key>spriteColorRect</key><string>{{4,5},{28,26}}</string><key>spriteSourceSize</key>"
         "<string>{32,32}</string><key>textureRotated</key><false/><key>spriteTrimmed</key><true/>",
         Rect(10, 20, 28, 26), false, Vec2(2, -2), Size(32, 32)},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("format " + std::to_string(row.format) + ", row " + std::to_string(index));
        // Every row gets its own file name, so no row can be answered from a sheet that was loaded
        // before it.
        const std::string name = "sheet" + std::to_string(index++) + ".plist";
        writeSheet(name,
                   sheet("<key>ten01_07.png</key><dict>" + std::string(row.frame) + "</dict>\n", row.format));
        // All rows define the same frame name and the first holder of a name wins, so without
        // emptying the cache the second row would be compared with the first row's frame.
        m_cache->removeSpriteFrames();
        eng::LogCapture capture;
        ASSERT_TRUE(m_cache->addSpriteFramesWithFile("image/UnitsPacking/" + name));
        // The message is evaluated only when the expectation fails, so reading the first line is
        // in range: a failure means there is at least one.
        EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0];
        SpriteFrame* frame = m_cache->getSpriteFrameByName("ten01_07.png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRectInPixels(), row.rect);
        EXPECT_EQ(frame->isRotated(), row.rotated);
        EXPECT_EQ(frame->getOffsetInPixels(), row.offset);
        EXPECT_EQ(frame->getOriginalSizeInPixels(), row.original);
        // The width is that of units.png, which shows that the frame is tied to the picture named
        // in the metadata.
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), 128);
    }
}

TEST_F(SpriteFrameCacheTest, PointsArePixelsOverTheContentScaleAndAliasesFindTheFrame) {
    writeSheet(
        "01.plist",
        sheet("<key>a.png</key><dict><key>textureRect</key><string>{{8,16},{40,20}}</string>"
              "<key>spriteSize</key><string>{40,20}</string><key>spriteOffset</key><string>{2,-4}</string>"
              "<key>spriteSourceSize</key><string>{44,28}</string><key>textureRotated</key><false/>"
              "<key>aliases</key><array><string>b.png</string></array></dict>\n",
              3));
    // With a scale of 2 the pixel values in the sheet are halved when read as points:
    // {{8,16},{40,20}} becomes (4, 8, 20, 10), the offset {2,-4} becomes (1, -2) and the source
    // size {44,28} becomes (22, 14).
    SpriteFrame::setContentScaleFactor(2.0f);
    ASSERT_TRUE(m_cache->addSpriteFramesWithFile("image/UnitsPacking/01.plist"));
    SpriteFrame* frame = m_cache->getSpriteFrameByName("a.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), Rect(4, 8, 20, 10));
    EXPECT_EQ(frame->getOffset(), Vec2(1, -2));
    EXPECT_EQ(frame->getOriginalSize(), Size(22, 14));
    // The alias leads to the very same object and is not counted as a frame of its own, so the
    // count stays at 1.
    EXPECT_EQ(m_cache->getSpriteFrameByName("b.png"), frame);
    EXPECT_EQ(m_cache->getSpriteFrameCount(), 1u);

    eng::LogCapture capture;
    // Points are pixels divided by the scale, so zero has no meaning. The setter logs one line and
    // keeps the 2 set above.
    SpriteFrame::setContentScaleFactor(0.0f);
    EXPECT_EQ(SpriteFrame::getContentScaleFactor(), 2.0f);
    EXPECT_EQ(capture.lines().size(), 1u);

    // An alias is resolved to its frame before removal, so both names stop working, not just the
    // one given.
    m_cache->removeSpriteFrameByName("b.png");
    EXPECT_FALSE(m_cache->hasSpriteFrame("a.png")) << "removing by alias removes the frame";
    EXPECT_FALSE(m_cache->hasSpriteFrame("b.png"));
}

TEST_F(SpriteFrameCacheTest, BrokenSheetsAddNothingAndLogOneLine) {
    // The sheets with a bad frame put this valid one first. A loader that added frames while still
    // parsing would leave ok.png behind, and the count check at the end of each row would show it.
    const std::string good = "<key>ok.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>\n";
    // This file exists but cannot be decoded, which separates the unreadable picture case from the
    // absent gone.png.
    m_folder.write("image/UnitsPacking/text.png", "not a picture");
    struct Row {
        const char* file;
        std::string content;
        const char* reason;
        // Rows that leave this out get a null pointer, and the sheet's own name is then expected
        // in the log. Only the unreadable picture row names another file, because there the
        // picture is at fault.
        const char* named = nullptr;
    };
    // Columns: sheet file, its content ("" = no file), words of the log line, file the line names
    // (the sheet unless given).
    const Row rows[] = {
        {"missing.plist", "", "not found"},
        {"notxml.plist", "<plist><dict><key>frames</key>", "not well-formed"},
        {"tworoots.plist", sheet(good, 2) + "<plist/>", "second root element"},
        {"noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>",
         "no \"frames\" dictionary"},
        {"array.plist", "<plist><array/></plist>", "not a dictionary"},
        {"format.plist", sheet(good, 7), "unsupported sheet format 7"},
        {"badrect.plist",
         sheet(good + "<key>bad.png</key><dict><key>frame</key><string>{{0,0},{8}}</string></dict>", 2),
         "frame \"bad.png\": bad frame"},
        {"noframe.plist", sheet(good + "<key>bad.png</key><dict><key>rotated</key><true/></dict>", 2),
         "frame \"bad.png\": no frame"},
        {"notdict.plist", sheet(good + "<key>bad.png</key><string>x</string>", 2),
         "frame \"bad.png\": not a dict"},
        {"negative.plist",
         sheet(good + "<key>bad.png</key><dict><key>frame</key><string>{{0,0},{-8,8}}</string></dict>", 1),
         "negative size"},
        {"nopicture.plist", sheet(good, 2, "gone.png"), "gone.png not found"},
        {"badpicture.plist", sheet(good, 2, "text.png"), "not a readable image", "UnitsPacking/text.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        if (!row.content.empty()) {
            writeSheet(row.file, row.content);
        }
        // A new capture per row, opened after the sheet is written, keeps the count of one line
        // tied to this load alone.
        eng::LogCapture capture;
        EXPECT_FALSE(m_cache->addSpriteFramesWithFile(std::string("image/UnitsPacking/") + row.file));
        // A refused sheet must not be recorded as loaded, since a later request would then report
        // success without any frames.
        EXPECT_FALSE(m_cache->isSpriteFramesWithFileLoaded(std::string("image/UnitsPacking/") + row.file));
        // This has to stop the test on failure, because the next line indexes the first entry.
        ASSERT_EQ(capture.lines().size(), 1u);
        const std::string& line = capture.lines()[0];
        const std::string named = row.named != nullptr ? row.named : row.file;
        EXPECT_NE(line.find(named), std::string::npos) << line;
        EXPECT_NE(line.find(row.reason), std::string::npos) << line;
        // Nothing is cleared between rows, so the count would also expose frames left over from an
        // earlier one.
        EXPECT_EQ(m_cache->getSpriteFrameCount(), 0u) << "a broken sheet adds no frame at all";
    }
}

TEST_F(SpriteFrameCacheTest, SheetsLoadOnceFirstNameWinsAndUnloadAlone) {
    // The x position is the only difference between these frames, so it serves as a mark of which
    // sheet a frame came from.
    auto frameAt = [](int x) {
        return "<dict><key>frame</key><string>{{" + std::to_string(x) + ",0},{8,8}}</string></dict>\n";
    };
    // The first sheet holds shared.png at x = 1 and one.png at 2; the second holds shared.png at 3
    // and two.png at 4.
    writeSheet("01.plist",
               sheet("<key>shared.png</key>" + frameAt(1) + "<key>one.png</key>" + frameAt(2), 2));
    writeSheet("02.plist",
               sheet("<key>shared.png</key>" + frameAt(3) + "<key>two.png</key>" + frameAt(4), 2));
    const std::string first = "image/UnitsPacking/01.plist";
    const std::string second = "image/UnitsPacking/02.plist";
    ASSERT_TRUE(m_cache->addSpriteFramesWithFile(first));
    ASSERT_TRUE(m_cache->addSpriteFramesWithFile(second));
    EXPECT_TRUE(m_cache->addSpriteFramesWithFile(first)) << "a loaded sheet is not read again";
    EXPECT_TRUE(m_cache->isSpriteFramesWithFileLoaded(first));
    // Four entries give three frames, because the second shared.png is dropped while its sheet
    // still loads successfully. The x of 1 below confirms which one stayed.
    EXPECT_EQ(m_cache->getSpriteFrameCount(), 3u);
    EXPECT_EQ(m_cache->getSpriteFrameByName("shared.png")->getRectInPixels().origin.x, 1.0f);

    // Unloading goes by the sheet that supplied the frame. The second sheet's shared.png was not
    // kept in reserve, so the name disappears instead of falling back to x = 3.
    m_cache->removeSpriteFramesFromFile(first);
    EXPECT_FALSE(m_cache->isSpriteFramesWithFileLoaded(first));
    EXPECT_TRUE(m_cache->hasSpriteFrame("two.png"));
    EXPECT_FALSE(m_cache->hasSpriteFrame("one.png"));
    EXPECT_FALSE(m_cache->hasSpriteFrame("shared.png")) << "the name belonged to the first sheet";

    // A frame someone still shows survives the sweep; an unused one goes, and its sheet can come back.
    SpriteFrame* kept = m_cache->getSpriteFrameByName("two.png");
    // This extra reference is what marks the frame as in use; the sweep drops frames that nobody
    // but the cache holds.
    kept->retain();
    ASSERT_TRUE(m_cache->addSpriteFramesWithFile(first));
    // Before the sweep there are three frames: two.png plus the reloaded shared.png and one.png.
    // Only the retained one remains, and the first sheet loses its loaded mark, without which the
    // next load would return early and bring nothing back.
    m_cache->removeUnusedSpriteFrames();
    EXPECT_EQ(m_cache->getSpriteFrameCount(), 1u);
    EXPECT_FALSE(m_cache->isSpriteFramesWithFileLoaded(first));
    ASSERT_TRUE(m_cache->addSpriteFramesWithFile(first));
    EXPECT_TRUE(m_cache->hasSpriteFrame("one.png"));
    kept->release();

    eng::LogCapture capture;
    // Fetching an unknown name logs a line, while hasSpriteFrame only answers. Code that merely
    // wants to know whether a frame exists should use the latter.
    EXPECT_EQ(m_cache->getSpriteFrameByName("ten09_99.png"), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("ten09_99.png"), std::string::npos);
    EXPECT_FALSE(m_cache->hasSpriteFrame("ten09_99.png"));
    EXPECT_EQ(capture.lines().size(), 1u) << "asking is not an error";
}

TEST_F(SpriteFrameCacheTest, SheetWithoutMetadataUsesItsOwnPictureAndFramesCanBeAddedByHand) {
    // With no metadata there is neither a format nor a picture name. The frame is read from plain
    // x, y, width and height keys, as in format 0, and the picture is the sheet's path with the
    // extension png.
    m_folder.write(
        "image/UnitsPacking/bare.plist",
        "<plist><dict><key>frames</key><dict><key>f.png</key><dict><key>x</key><integer>0</integer>"
        "<key>y</key><integer>0</integer><key>width</key><integer>4</integer><key>height</key>"
        "<integer>4</integer></dict></dict></dict></plist>");
    // The picture is 16 wide, unlike the 128 of units.png, so the width check tells which of the
    // two was opened.
    std::vector<uint8_t> pixels(16 * 16 * 4, 0);
    ASSERT_NE(stbi_write_png((m_folder.path() + "image/UnitsPacking/bare.png").c_str(), 16, 16, 4,
                             pixels.data(), 16 * 4),
              0);
    ASSERT_TRUE(m_cache->addSpriteFramesWithFile("image/UnitsPacking/bare.plist"));
    EXPECT_EQ(m_cache->getSpriteFrameByName("f.png")->getTexture()->getPixelsWide(), 16);

    auto* own = new SpriteFrame();
    ASSERT_TRUE(own->initWithTextureFilename("image/UnitsPacking/units.png", Rect(1, 2, 3, 4)));
    // Adding by hand replaces a frame that already has the name, whereas loading a sheet keeps the
    // earlier one. Here (0, 0, 4, 4) from bare.plist gives way to (1, 2, 3, 4).
    m_cache->addSpriteFrame(own, "f.png");
    // The cache holds its own reference, so the one from new is given up here and the frame stays
    // valid for the lookup that follows.
    own->release();
    EXPECT_EQ(m_cache->getSpriteFrameByName("f.png")->getRectInPixels(), Rect(1, 2, 3, 4));
}
