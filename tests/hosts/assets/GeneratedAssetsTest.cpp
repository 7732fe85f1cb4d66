// The generated resources hold every sheet page, frame name and picture the game asks for, with the
// sizes the game relies on, and every rectangle lies inside its texture.
#include "tools/assetgen/Manifest.h"

#include "engine/platform/FileUtils.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

using namespace assetgen;

const std::string kResources = std::string(VERDANIA_BINARY_DIR) + "/resources/";

struct Rect {
    int x, y, w, h;
};

struct SheetFile {
    bool ok = false;
    int format = 0;
    int width = 0, height = 0;
    std::string texture;
    std::map<std::string, Rect> frames;
};

bool parsePair(const char* text, int& a, int& b) {
    return std::sscanf(text, " { %d , %d }", &a, &b) == 2;
}

bool parseRect(const char* text, Rect& r) {
    return std::sscanf(text, " { { %d , %d } , { %d , %d } }", &r.x, &r.y, &r.w, &r.h) == 4;
}

// Reads the frame rectangles and metadata of a format-2 sheet, checking the parts the engine reads.
SheetFile readSheet(const std::string& path) {
    SheetFile sheet;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) {
        ADD_FAILURE() << "cannot parse " << path;
        return sheet;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node frames, metadata;
    for (pugi::xml_node key = root.child("key"); key; key = key.next_sibling("key")) {
        const std::string name = key.text().get();
        if (name == "frames") {
            frames = key.next_sibling();
        } else if (name == "metadata") {
            metadata = key.next_sibling();
        }
    }
    for (pugi::xml_node key = metadata.child("key"); key; key = key.next_sibling("key")) {
        const std::string name = key.text().get();
        pugi::xml_node value = key.next_sibling();
        if (name == "format") {
            sheet.format = value.text().as_int();
        } else if (name == "size") {
            EXPECT_TRUE(parsePair(value.text().get(), sheet.width, sheet.height)) << path;
        } else if (name == "textureFileName") {
            sheet.texture = value.text().get();
        }
    }
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node dict = key.next_sibling("dict");
        Rect frame{}, colour{};
        int sw = 0, sh = 0;
        bool rotated = true;
        for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
            const std::string field = k.text().get();
            pugi::xml_node v = k.next_sibling();
            if (field == "frame") {
                EXPECT_TRUE(parseRect(v.text().get(), frame)) << key.text().get();
            } else if (field == "sourceColorRect") {
                EXPECT_TRUE(parseRect(v.text().get(), colour)) << key.text().get();
            } else if (field == "sourceSize") {
                EXPECT_TRUE(parsePair(v.text().get(), sw, sh)) << key.text().get();
            } else if (field == "rotated") {
                rotated = std::string(v.name()) == "true";
            }
        }
        // Untrimmed and unrotated: a unit's sprite box is the whole cell, which hit tests rely on.
        EXPECT_FALSE(rotated) << key.text().get();
        EXPECT_EQ(sw, frame.w) << key.text().get();
        EXPECT_EQ(sh, frame.h) << key.text().get();
        EXPECT_EQ(colour.w, frame.w) << key.text().get();
        EXPECT_TRUE(sheet.frames.emplace(key.text().get(), frame).second) << "twice: " << key.text().get();
    }
    sheet.ok = true;
    return sheet;
}

bool pngSize(const std::string& path, int& w, int& h) {
    int channels = 0;
    return stbi_info(path.c_str(), &w, &h, &channels) == 1;
}

bool inside(const Rect& r, int w, int h) {
    return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= w && r.y + r.h <= h;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(GeneratedAssets, EverySheetPageHoldsItsFramesInsideItsTexture) {
    for (const SheetPage& page : sheetPages()) {
        const std::string dir = kResources + page.imageSet + "/";
        SCOPED_TRACE(dir + page.plistPath);
        const SheetFile sheet = readSheet(dir + page.plistPath);
        ASSERT_TRUE(sheet.ok);
        EXPECT_EQ(sheet.format, 2);
        // The texture named in the sheet lies next to it and has the size the sheet states.
        EXPECT_EQ("image/UnitsPacking/" + sheet.texture, page.texturePath);
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(dir + page.texturePath, w, h));
        EXPECT_EQ(w, sheet.width);
        EXPECT_EQ(h, sheet.height);

        EXPECT_EQ(sheet.frames.size(), page.frames.size());
        std::vector<Rect> placed;
        for (int index : page.frames) {
            const SheetFrame& f = unitFrames()[index];
            auto it = sheet.frames.find(f.name);
            ASSERT_NE(it, sheet.frames.end()) << f.name;
            // Cells are sized in points; the set stores them at its pixels per point.
            EXPECT_EQ(it->second.w, f.width * page.scale) << f.name;
            EXPECT_EQ(it->second.h, f.height * page.scale) << f.name;
            EXPECT_TRUE(inside(it->second, w, h)) << f.name;
            placed.push_back(it->second);
        }
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j) {
                EXPECT_FALSE(overlap(placed[i], placed[j]))
                    << unitFrames()[page.frames[i]].name << " and " << unitFrames()[page.frames[j]].name;
            }
        }
    }
}

TEST(GeneratedAssets, BothImageSetsDefineEveryFrameNameOnce) {
    std::map<std::string, std::set<std::string>> namesBySet;
    for (const SheetPage& page : sheetPages()) {
        for (int index : page.frames) {
            EXPECT_TRUE(namesBySet[page.imageSet].insert(unitFrames()[index].name).second)
                << unitFrames()[index].name << " on two pages of " << page.imageSet;
        }
    }
    ASSERT_EQ(namesBySet.size(), imageSets().size());
    for (const auto& [set, names] : namesBySet) {
        EXPECT_EQ(names.size(), unitFrames().size()) << set;
    }
}

// Frame names as the unit classes compose them, with the cell size each class expects.
// Columns: frame name, cell width, cell height.
struct NamedCell {
    const char* name;
    int w, h;
};
const NamedCell kRequestedFrames[] = {
    {"ten01_01.png", 64, 64},
    {"ten04_17.png", 64, 64},
    {"ten01_13.png", 64, 64},
    {"ten_r02_16.png", 64, 64},
    {"ten_r01_e1.png", 64, 64},
    {"ten_r01_e2.png", 64, 64},
    {"tamatukuri01a_17.png", 64, 64},
    {"tamatukuri04a_29.png", 64, 64},
    {"tamatukuri01a_30.png", 64, 64},
    {"tamatukuri01a_31.png", 64, 64},
    {"thirteen03a_33.png", 64, 64},
    {"zusi08a_33.png", 128, 128},
    {"zusi01a_17.png", 128, 128},
    {"gamou08a_41.png", 128, 128},
    {"gamou05a_14.png", 128, 128},
    {"hana01_01.png", 64, 64},
    {"hana01_20.png", 64, 64},
    {"konohana01_31.png", 64, 64},
    {"konohana01_40.png", 64, 64},
    {"konohana01_05.png", 64, 64},
    {"ngk04_07.png", 128, 128},
    {"ngk01_06.png", 128, 128},
    {"nawate04_21.png", 64, 64},
    {"nawate03_15.png", 64, 64},
    {"nawate02_16.png", 64, 64},
    {"nawate01_14.png", 64, 64},
    {"koboreguchi04_21.png", 128, 128},
    {"koboreguchi02_16.png", 128, 128},
    {"effe_03.png", 64, 64},
    {"effe_04.png", 64, 64},
    {"effe_l01.png", 64, 64},
    {"sumi01_01.png", 64, 64},
    {"sumi01_22.png", 64, 64},
    {"sumi01_34.png", 64, 64},
    {"suita01_12.png", 64, 64},
    {"dainichi01_24.png", 128, 128},
    {"nakamozu01_19.png", 128, 128},
    {"taniyon01a_02.png", 256, 256},
    {"taniyon01b_10.png", 256, 256},
    {"tondabayashi01_08.png", 256, 256},
    {"tutenkaku01.png", 256, 512},
    {"guransyato01_07.png", 256, 512},
    {"marubiru01a_05.png", 256, 512},
    {"marubiru01a_09.png", 256, 256},
    {"marubiru01b_06.png", 256, 512},
};

TEST(GeneratedAssets, FramesTheUnitsComposeExistWithTheirCellSize) {
    for (const NamedCell& c : kRequestedFrames) {
        const SheetFrame* f = findFrame(c.name);
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_EQ(f->width, c.w) << c.name;
        EXPECT_EQ(f->height, c.h) << c.name;
    }
    // Names outside what the units compose must not creep in (a typo in a family word would).
    EXPECT_EQ(findFrame("ten05_01.png"), nullptr);
    EXPECT_EQ(findFrame("tamatukuri01_01.png"), nullptr);
}

TEST(GeneratedAssets, EveryPictureHasItsSizeAndItsRectanglesLieInside) {
    for (const ImageSet& set : imageSets()) {
        for (const Picture& p : pictures()) {
            const std::string path = kResources + set.folder + "/" + p.path;
            int w = 0, h = 0;
            ASSERT_TRUE(pngSize(path, w, h)) << path;
            EXPECT_EQ(w, p.width * set.scale) << path;
            EXPECT_EQ(h, p.height * set.scale) << path;
            // The game cuts rectangles in points; the engine scales them to the set's pixels.
            const int s = set.scale;
            for (const NamedRect& r : p.rects) {
                EXPECT_TRUE(inside({r.x * s, r.y * s, r.w * s, r.h * s}, w, h)) << path << ": " << r.what;
            }
        }
    }
}

// The game's own loading path: the image set as the search path, its content scale factor, the
// sheets through the frame cache; every frame then has its cell size in points.
TEST(GeneratedAssets, SheetsLoadThroughTheFrameCacheAtTheirPointSizes) {
    for (const ImageSet& set : imageSets()) {
        SCOPED_TRACE(set.folder);
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::FileUtils::destroyInstance();
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(kResources);
        eng::FileUtils::getInstance()->setSearchPaths({set.folder});
        eng::SpriteFrame::setContentScaleFactor(static_cast<float>(set.scale));
        eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
        for (const SheetPage& page : sheetPages()) {
            if (page.imageSet == set.folder) {
                EXPECT_TRUE(cache->addSpriteFramesWithFile(page.plistPath)) << page.plistPath;
            }
        }
        EXPECT_EQ(cache->getSpriteFrameCount(), unitFrames().size());
        for (const SheetFrame& f : unitFrames()) {
            ASSERT_TRUE(cache->hasSpriteFrame(f.name)) << f.name;
            const eng::Size size = cache->getSpriteFrameByName(f.name)->getOriginalSize();
            EXPECT_FLOAT_EQ(size.width, static_cast<float>(f.width)) << f.name;
            EXPECT_FLOAT_EQ(size.height, static_cast<float>(f.height)) << f.name;
        }
    }
    eng::SpriteFrameCache::destroyInstance();
    eng::TextureCache::destroyInstance();
    eng::FileUtils::destroyInstance();
    eng::SpriteFrame::setContentScaleFactor(1.0f);
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Drawing runs on many threads and text goes through the system's font code: a second run must still
// give the very bytes the build wrote, or rebuilding would churn every picture.
TEST(GeneratedAssets, ASecondRunWritesTheSameBytes) {
    engtest::TempFolder out;
    ASSERT_FALSE(out.path().empty());
    // Fontconfig's caches outlive the generator; under the sanitizer build that would read as a leak of ours.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(VERDANIA_BINARY_DIR) +
                                "/tools/assetgen/verdania-assetgen " + out.path() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out.path())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), out.path());
        ++files;
        EXPECT_TRUE(fileBytes(entry.path()) == fileBytes(kResources + relative.string())) << relative;
    }
    size_t expected = 2 * sheetPages().size(); // a texture and a property list per page
    expected += pictures().size() * imageSets().size();
    expected += assetgen::kIconSizes.size(); // the application icon at each size
    EXPECT_EQ(files, expected);
}

// The colour of one pixel of a PNG, as 0xRRGGBBAA (0 when unreadable).
uint32_t pixelAt(const std::string& path, int x, int y) {
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (data == nullptr || x >= w || y >= h) {
        stbi_image_free(data);
        return 0;
    }
    const stbi_uc* p = data + (static_cast<size_t>(y) * w + x) * 4;
    const uint32_t c = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    stbi_image_free(data);
    return c;
}

void solidPng(const std::string& path, int w, int h, uint32_t rgba) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<unsigned char> pixels;
    for (int i = 0; i < w * h; ++i) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            pixels.push_back(static_cast<unsigned char>(rgba >> shift));
        }
    }
    ASSERT_NE(stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4), 0);
}

// Hand-made art of the right pixel size replaces a picture or a sheet frame; art of another size is
// refused with a line naming the file and the size the game needs, and the drawing stays.
TEST(GeneratedAssets, HandMadeArtOfTheRightSizeReplacesTheDrawing) {
    engtest::TempFolder art, out;
    ASSERT_FALSE(art.path().empty());
    solidPng(art.path() + "imageSD/image/font_icons.png", 64, 32, 0xff0000ff);
    solidPng(art.path() + "imageSD/frames/effe_04.png", 64, 64, 0x0000ffff);
    solidPng(art.path() + "imageSD/frames/effe_03.png", 10, 10, 0x00ff00ff);
    const std::string log = out.path() + "log.txt";
    const std::string command = std::string(VERDANIA_BINARY_DIR) + "/tools/assetgen/verdania-assetgen " +
                                out.path() + "res " + art.path() + " > " + log + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string res = out.path() + "res/";

    EXPECT_EQ(pixelAt(res + "imageSD/image/font_icons.png", 5, 5), 0xff0000ffu);
    EXPECT_NE(pixelAt(res + "imageHD/image/font_icons.png", 40, 20), 0xff0000ffu)
        << "only the set it was put in";

    const SheetFile sheet = readSheet(res + "imageSD/image/UnitsPacking/verdania_chara01.plist");
    ASSERT_TRUE(sheet.ok);
    const Rect own = sheet.frames.at("effe_04.png"), refused = sheet.frames.at("effe_03.png");
    const std::string texture = res + "imageSD/image/UnitsPacking/verdania_chara01.png";
    EXPECT_EQ(pixelAt(texture, own.x + 3, own.y + 3), 0x0000ffffu);
    EXPECT_NE(pixelAt(texture, refused.x + 3, refused.y + 3), 0x00ff00ffu);
    EXPECT_NE(fileBytes(log).find("effe_03.png: is 10x10 pixels, the game needs 64x64"), std::string::npos)
        << fileBytes(log);
}

} // namespace
