// The engine's draw commands on SDL's software renderer, checked pixel by pixel.
#include "hosts/desktop/SdlRenderSink.h"

#include "engine/base/Log.h"
#include "hosts/desktop/FontLibrary.h"
#include "hosts/desktop/PlaceholderStyle.h"
#include "hosts/desktop/SpriteRuns.h"
#include "tests/engine/support/TempFolder.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

namespace {

using namespace eng;
using desktop::SdlRenderSink;

constexpr int kSize = 100;

// A 100 x 100 frame showing a 100 x 100 design area one point per pixel, y up.
class SdlRenderSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        fonts = std::make_shared<desktop::FontLibrary>();
        sink = std::make_unique<SdlRenderSink>(renderer, fonts, surface);
        frame.designSize = Size(kSize, kSize);
        frame.frameSize = Size(kSize, kSize);
        frame.viewport = Rect(0, 0, kSize, kSize);
    }
    void TearDown() override {
        sink.reset();
        fonts.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // The pixel at design point (x, y) (y up) of the last frame, as 0xRRGGBB.
    uint32_t at(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + (kSize - 1 - y) * surface->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
    }

    // A picture of 2 x 2 cells of 8 pixels: red top left, green top right, blue bottom left, white
    // bottom right, so every turn and mirror shows.
    std::string quadrantPicture() {
        SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        const uint32_t colours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pic->pixels) + y * pic->pitch)[x] =
                    colours[(y / 8) * 2 + x / 8];
            }
        }
        const std::string path = folder.path() + "quadrants.png";
        IMG_SavePNG(pic, path.c_str());
        SDL_FreeSurface(pic);
        return path;
    }

    QuadCommand pictureQuad(const std::string& path, Rect dest) {
        QuadCommand q;
        q.texturePath = path;
        q.sourceRect = Rect(0, 0, 16, 16);
        q.destRect = dest;
        return q;
    }

    RectCommand fill(Rect r, Color4B c) {
        RectCommand cmd;
        cmd.rect = r;
        cmd.bottomLeft = cmd.bottomRight = cmd.topLeft = cmd.topRight = c;
        return cmd;
    }

    engtest::TempFolder folder;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<desktop::FontLibrary> fonts;
    std::unique_ptr<SdlRenderSink> sink;
    FrameInfo frame;
};

TEST_F(SdlRenderSinkTest, QuadsShowTheirPictureTurnedAndMirroredAsAsked) {
    const std::string path = quadrantPicture();
    auto aboutCentre = [](const AffineTransform& t) {
        return AffineTransform::translation(50, 50).concat(t).concat(AffineTransform::translation(-50, -50));
    };
    // Columns: what the quad asks for, then the colours seen at the design area's top-left, top-right,
    // bottom-left and bottom-right quarters.
    struct Case {
        const char* name;
        bool flipX, flipY, rotated;
        AffineTransform transform;
        uint32_t tl, tr, bl, br;
    };
    const Case cases[] = {
        {"upright", false, false, false, {}, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF},
        {"flip x", true, false, false, {}, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x0000FF},
        {"flip y", false, true, false, {}, 0x0000FF, 0xFFFFFF, 0xFF0000, 0x00FF00},
        // Stored turned clockwise: turned back, the sheet's top-right cell is the upright top-left one.
        {"rotated frame", false, false, true, {}, 0x00FF00, 0xFFFFFF, 0xFF0000, 0x0000FF},
        // A node turned 90 degrees clockwise about the centre of the area.
        {"node turned", false, false, false, aboutCentre(AffineTransform::rotationClockwise(90)), 0x0000FF,
         0xFF0000, 0xFFFFFF, 0x00FF00},
        {"node half turned", false, false, false, aboutCentre(AffineTransform::rotationClockwise(180)),
         0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000},
        {"node mirrored", false, false, false, aboutCentre(AffineTransform::scale(-1, 1)), 0x00FF00, 0xFF0000,
         0xFFFFFF, 0x0000FF},
        {"mirrored twice", true, false, false, aboutCentre(AffineTransform::scale(-1, 1)), 0xFF0000, 0x00FF00,
         0x0000FF, 0xFFFFFF},
        {"rotated frame, flip x", true, false, true, {}, 0xFFFFFF, 0x00FF00, 0x0000FF, 0xFF0000},
        {"rotated frame, node turned", false, false, true,
         aboutCentre(AffineTransform::rotationClockwise(90)), 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF},
        {"turned, flip y", false, true, false, aboutCentre(AffineTransform::rotationClockwise(90)), 0xFF0000,
         0x0000FF, 0x00FF00, 0xFFFFFF},
        // Sheared a little: no copy can draw it, the triangles do, and the cells still land in place.
        {"node skewed", false, false, false, aboutCentre(AffineTransform{1, 0, 0.1f, 1, 0, 0}), 0xFF0000,
         0x00FF00, 0x0000FF, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        sink->beginFrame(frame);
        QuadCommand q = pictureQuad(path, Rect(0, 0, kSize, kSize));
        q.flipX = c.flipX;
        q.flipY = c.flipY;
        q.rotated = c.rotated;
        q.transform = c.transform;
        sink->drawQuad(q);
        sink->endFrame();
        EXPECT_EQ(at(25, 75), c.tl) << c.name;
        EXPECT_EQ(at(75, 75), c.tr) << c.name;
        EXPECT_EQ(at(25, 25), c.bl) << c.name;
        EXPECT_EQ(at(75, 25), c.br) << c.name;
    }
}

TEST_F(SdlRenderSinkTest, APictureWithClearMarginsLandsInPlaceAtEverySizeTintAndMirroring) {
    // 16 x 16: clear except a red block from (2, 4) to (10, 12), so its margins differ on every side.
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pic, nullptr, 0x00000000u);
    const SDL_Rect block{2, 4, 8, 8};
    SDL_FillRect(pic, &block, 0xFFFF0000u);
    const std::string path = folder.path() + "margins.png";
    IMG_SavePNG(pic, path.c_str());
    SDL_FreeSurface(pic);
    // Columns: mirrored left-right, tint, then the block's expected left and right edge in pixels.
    struct Case {
        bool flipX;
        Color3B tint;
        int left, right;
    };
    const Case cases[] = {
        {false, Color3B(255, 255, 255), 10, 50},
        {true, Color3B(255, 255, 255), 30, 70},
        {true, Color3B(128, 128, 128), 30, 70},
        {false, Color3B(128, 128, 128), 10, 50},
    };
    for (int frameNo = 0; frameNo < 2; ++frameNo) { // drawn anew, then from what was kept
        for (const Case& c : cases) {
            sink->beginFrame(frame);
            QuadCommand q = pictureQuad(path, Rect(0, 20, 80, 80)); // five pixels per texel
            q.flipX = c.flipX;
            q.color = c.tint;
            sink->drawQuad(q);
            sink->endFrame();
            const uint32_t red = c.tint.r == 255 ? 0xFF0000u : 0x800000u;
            const std::string name = std::string(c.flipX ? "mirrored" : "upright") + " tint " +
                                     std::to_string(c.tint.r) + " frame " + std::to_string(frameNo);
            // Rows 4..12 of the picture from the top: y 80 down to 40 in design points.
            EXPECT_EQ(at(c.left + 1, 60), red) << name;
            EXPECT_EQ(at(c.right - 1, 60), red) << name;
            EXPECT_EQ(at(c.left - 1, 60), 0u) << name;
            EXPECT_EQ(at(c.right + 1, 60), 0u) << name;
            EXPECT_EQ(at(c.left + 1, 81), 0u) << name;
            EXPECT_EQ(at(c.left + 1, 79), red) << name;
            EXPECT_EQ(at(c.left + 1, 41), red) << name;
            EXPECT_EQ(at(c.left + 1, 39), 0u) << name;
        }
    }
}

// A 24 x 16 picture with soft edges: clear corners, a half-clear rim and every colour inside, so
// that any pixel blended or placed differently shows; its middle rows are solid from rim to rim,
// as long a stretch as a unit's body.
std::string softPicture(const std::string& folder) {
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 24; ++x) {
            const int rim = std::min({x, y, 23 - x, 15 - y});
            const uint32_t alpha = rim == 0                               ? 0
                                   : rim == 1                             ? 90
                                   : (x + y) % 5 == 0 && (y < 6 || y > 9) ? 200
                                                                          : 255;
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pic->pixels) + y * pic->pitch)[x] =
                alpha << 24 | static_cast<uint32_t>(x * 10) << 16 | static_cast<uint32_t>(y * 15) << 8 |
                0x40u;
        }
    }
    const std::string path = folder + "soft.png";
    IMG_SavePNG(pic, path.c_str());
    SDL_FreeSurface(pic);
    return path;
}

std::vector<uint32_t> pixelsOf(const SDL_Surface* s) {
    std::vector<uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

RectCommand backdrop() {
    RectCommand r;
    r.rect = Rect(0, 0, kSize, kSize);
    r.bottomLeft = Color4B(200, 30, 30, 255);
    r.bottomRight = Color4B(30, 200, 30, 255);
    r.topLeft = Color4B(30, 30, 200, 255);
    r.topRight = Color4B(220, 220, 220, 255);
    return r;
}

TEST_F(SdlRenderSinkTest, ATurnedPictureKeptAfterItsFirstDrawShowsSdlsOwnPixels) {
    const std::string path = softPicture(folder.path());
    // Columns: where the picture's box goes (design points), its turn about the box's centre, then
    // mirroring, tint, opacity and blending.
    struct Case {
        const char* name;
        Rect box;
        float degrees;
        bool flipX;
        Color3B tint;
        uint8_t opacity;
        BlendFunc blend;
    };
    const Case cases[] = {
        {"a third of a turn", Rect(20.3f, 30.6f, 48, 32), 33, false, Color3B(255, 255, 255), 255,
         BlendFunc::Normal},
        {"a quarter turn", Rect(10, 10, 24, 16), 90, false, Color3B(255, 255, 255), 255, BlendFunc::Normal},
        {"mirrored, turned back", Rect(40.5f, 50.25f, 36, 24), -47.5f, true, Color3B(255, 255, 255), 255,
         BlendFunc::Normal},
        {"past the left edge", Rect(-12.7f, 60.1f, 30, 20), 200, false, Color3B(255, 255, 255), 255,
         BlendFunc::Normal},
        {"tinted and faded", Rect(30, 20, 40, 26), 12, false, Color3B(255, 120, 60), 170, BlendFunc::Normal},
        {"glowing", Rect(35.5f, 35.5f, 30, 20), 300, false, Color3B(255, 255, 255), 200, BlendFunc::Additive},
    };
    for (const Case& c : cases) {
        QuadCommand q;
        q.texturePath = path;
        q.sourceRect = Rect(0, 0, 24, 16);
        q.destRect = c.box;
        q.flipX = c.flipX;
        q.color = c.tint;
        q.opacity = c.opacity;
        q.blend = c.blend;
        const Vec2 centre(c.box.getMidX(), c.box.getMidY());
        q.transform = AffineTransform::translation(centre.x, centre.y)
                          .concat(AffineTransform::rotationClockwise(c.degrees))
                          .concat(AffineTransform::translation(-centre.x, -centre.y));
        std::vector<uint32_t> turnedBySdl;
        for (int frameNo = 0; frameNo < 3; ++frameNo) { // turned by SDL, then twice from what was kept
            sink->beginFrame(frame);
            sink->drawRect(backdrop());
            sink->drawQuad(q);
            sink->endFrame();
            if (frameNo == 0) {
                turnedBySdl = pixelsOf(surface);
            } else {
                EXPECT_EQ(pixelsOf(surface), turnedBySdl) << c.name << ", frame " << frameNo;
            }
        }
    }
}

TEST_F(SdlRenderSinkTest, PicturesCompositedIntoTheScreenShowTheSamePixelsAsSdlDrawsThem) {
#if defined(__x86_64__)
    // Where SDL blends with its 64-bit x86 blitter the screen is drawn into directly; elsewhere SDL
    // draws every picture and this compares SDL with itself.
    ASSERT_TRUE(desktop::SpriteRuns::matchesSdl(SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND));
    ASSERT_TRUE(desktop::SpriteRuns::matchesSdl(SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_ADD));
#endif
    const std::string path = softPicture(folder.path());
    SDL_Surface* bySdl = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(bySdl);
    SdlRenderSink sdlOnly(sdlRenderer, fonts); // not told its screen: SDL draws everything
    auto draw = [&](SdlRenderSink& s) {
        s.beginFrame(frame);
        s.drawRect(backdrop());
        ClipBeginCommand clip;
        clip.rect = Rect(5, 5, 80, 70);
        s.beginClip(clip);
        // Columns: box, mirrored, opacity, blending.
        const std::tuple<Rect, bool, uint8_t, BlendFunc> pictures[] = {
            {Rect(10, 10, 24, 16), false, 255, BlendFunc::Normal},
            {Rect(30.4f, 20.6f, 48, 32), true, 255, BlendFunc::Normal},
            {Rect(-10, 60, 36, 24), false, 255, BlendFunc::Normal},
            {Rect(70, 65, 40, 30), true, 255, BlendFunc::Normal},
            {Rect(50, 5, 20, 14), false, 140, BlendFunc::Normal},
            {Rect(20, 40, 48, 32), false, 255, BlendFunc::Additive},
            {Rect(60, 30, 24, 16), true, 120, BlendFunc::Additive},
        };
        for (const auto& [box, flipX, opacity, blend] : pictures) {
            QuadCommand q;
            q.texturePath = path;
            q.sourceRect = Rect(0, 0, 24, 16);
            q.destRect = box;
            q.flipX = flipX;
            q.opacity = opacity;
            q.blend = blend;
            s.drawQuad(q);
        }
        s.endClip();
        s.endFrame();
    };
    for (int frameNo = 0; frameNo < 2; ++frameNo) {
        draw(*sink);
        draw(sdlOnly);
        EXPECT_EQ(pixelsOf(surface), pixelsOf(bySdl)) << "frame " << frameNo;
    }
    SDL_DestroyRenderer(sdlRenderer);
    SDL_FreeSurface(bySdl);
}

TEST_F(SdlRenderSinkTest, APictureDrawnAtHalfItsSizeOrLessComesFromTheStandardSet) {
    // The high-resolution set holds a 40 x 40 picture and a page whose right half is the frame
    // "leaf.png", all red; the standard set the same picture at 20 x 20 and the frame on a page of
    // its own packing, green.
    const std::string high = folder.path() + "imageHD/image/";
    const std::string standard = folder.path() + "imageSD/image/";
    std::filesystem::create_directories(high);
    std::filesystem::create_directories(standard);
    auto solid = [](const std::string& path, int w, int h, uint32_t colour) {
        SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(pic, nullptr, colour);
        IMG_SavePNG(pic, path.c_str());
        SDL_FreeSurface(pic);
    };
    auto sheet = [](const std::string& path, const char* frame) {
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                               "<key>frames</key><dict><key>leaf.png</key><dict><key>frame</key><string>"
                            << frame << "</string><key>rotated</key><false/></dict></dict></dict></plist>\n";
    };
    solid(high + "ground.png", 40, 40, 0xFFFF0000u);
    solid(standard + "ground.png", 20, 20, 0xFF00FF00u);
    solid(high + "page.png", 80, 40, 0xFFFF0000u);
    sheet(high + "page.plist", "{{40,0},{40,40}}");
    solid(standard + "other.png", 30, 20, 0xFF00FF00u);
    sheet(standard + "other.plist", "{{10,0},{20,20}}");
    // Columns: the picture, its rectangle, the size it is drawn at (pixels), the colour seen.
    const std::tuple<std::string, Rect, float, uint32_t> cases[] = {
        {"ground.png", Rect(0, 0, 40, 40), 20, 0x00FF00}, {"ground.png", Rect(0, 0, 40, 40), 8, 0x00FF00},
        {"ground.png", Rect(0, 0, 40, 40), 21, 0xFF0000}, {"page.png", Rect(40, 0, 40, 40), 20, 0x00FF00},
        {"page.png", Rect(40, 0, 40, 40), 30, 0xFF0000},
    };
    for (const auto& [name, rect, drawn, colour] : cases) {
        QuadCommand q;
        q.texturePath = high + name;
        q.sourceRect = rect;
        q.destRect = Rect(10, 10, drawn, drawn);
        sink->beginFrame(frame);
        sink->drawQuad(q);
        sink->endFrame();
        const int middle = 10 + static_cast<int>(drawn) / 2;
        EXPECT_EQ(at(middle, middle), colour) << name << " drawn at " << drawn;
    }
}

TEST_F(SdlRenderSinkTest, ColourOpacityAndAdditiveBlendingModulateThePicture) {
    const std::string path = quadrantPicture();
    sink->setClearColor(SDL_Color{0, 0, 100, 255});
    sink->beginFrame(frame);
    QuadCommand tinted = pictureQuad(path, Rect(0, 0, 50, 100));
    tinted.color = Color3B(255, 0, 0); // white cell shows red, green cell shows black
    sink->drawQuad(tinted);
    QuadCommand faint = pictureQuad(path, Rect(50, 0, 50, 100));
    faint.opacity = 128;
    sink->drawQuad(faint);
    sink->endFrame();
    EXPECT_EQ(at(10, 75), 0xFF0000u); // red cell, red tint
    EXPECT_EQ(at(40, 25), 0xFF0000u); // white cell tinted red
    EXPECT_EQ(at(40, 75), 0x000000u); // green cell tinted red
    // Half of white over the dark blue clear colour.
    const uint32_t half = at(90, 25);
    EXPECT_NEAR(static_cast<int>(half >> 16), 128, 2);
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 178, 2);

    sink->beginFrame(frame);
    sink->drawRect(fill(Rect(0, 0, kSize, kSize), Color4B(100, 0, 0, 255)));
    QuadCommand glow = pictureQuad(path, Rect(0, 0, kSize, kSize));
    glow.color = Color3B(100, 100, 100);
    glow.blend = BlendFunc::Additive;
    sink->drawQuad(glow);
    sink->endFrame();
    EXPECT_NEAR(static_cast<int>(at(75, 25) >> 16), 200, 2); // white × 100 added to red 100
    EXPECT_NEAR(static_cast<int>((at(75, 25) >> 8) & 0xFF), 100, 2);
}

TEST_F(SdlRenderSinkTest, AMissingPictureIsAnOutlinedPlaceholderOfItsCellLoggedOnce) {
    LogCapture log;
    const desktop::PlaceholderStyle style = desktop::PlaceholderStyle::forName("mush_walk_01.png");
    for (int frameNo = 0; frameNo < 2; ++frameNo) {
        sink->beginFrame(frame);
        sink->drawQuad(pictureQuad(folder.path() + "image/mush_walk_01.png", Rect(20, 20, 40, 30)));
        sink->endFrame();
        EXPECT_EQ(sink->placeholdersDrawn(), 1);
    }
    const auto over = [](uint8_t fill, uint8_t alpha) { return (fill * alpha + 127) / 255; }; // over black
    const uint32_t inside = at(40, 35);
    EXPECT_NEAR(static_cast<int>(inside >> 16), over(style.fill.r, style.fill.a), 2);
    EXPECT_NEAR(static_cast<int>((inside >> 8) & 0xFF), over(style.fill.g, style.fill.a), 2);
    EXPECT_NEAR(static_cast<int>(inside & 0xFF), over(style.fill.b, style.fill.a), 2);
    const uint32_t edge = at(20, 35);
    EXPECT_EQ(edge, (uint32_t(style.outline.r) << 16) | (uint32_t(style.outline.g) << 8) | style.outline.b);
    EXPECT_EQ(at(65, 35), 0u); // nothing beyond the cell
    EXPECT_EQ(at(40, 55), 0u);
    int lines = 0;
    for (const std::string& line : log.lines()) {
        lines += line.find("mush_walk_01.png") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(SdlRenderSinkTest, APictureThatIsNoPngOrTooLargeIsAPlaceholderNamingTheReason) {
    // Columns: file name, its bytes, the reason the log line gives.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        // A PNM header behind a .png name, and a PNG header that claims 40000 x 40000 pixels.
        {"pnm.png", "P6\n8192 8192\n255\n0123456789", "not a PNG"},
        {"huge.png",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x9c\x40\0\0\x9c\x40", 24) + std::string(6000, '\0'),
         "claims 40000 x 40000 pixels"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const std::string path = folder.write(std::string("image/") + c.name, c.bytes);
        sink->beginFrame(frame);
        sink->drawQuad(pictureQuad(path, Rect(20, 20, 40, 30)));
        sink->endFrame();
        EXPECT_EQ(sink->placeholdersDrawn(), 1) << c.name;
        EXPECT_TRUE(log.contains(std::string(c.name) + " cannot be shown (" + c.reason)) << c.name;
    }
    // A real picture still passes the same check.
    sink->beginFrame(frame);
    sink->drawQuad(pictureQuad(quadrantPicture(), Rect(0, 0, kSize, kSize)));
    sink->endFrame();
    EXPECT_EQ(sink->placeholdersDrawn(), 0);
}

TEST_F(SdlRenderSinkTest, GradientRectsAndConcavePolygonsFillWhereTheyShould) {
    sink->beginFrame(frame);
    RectCommand gradient = fill(Rect(0, 0, kSize, 40), Color4B(0, 0, 0, 255));
    gradient.topLeft = gradient.topRight = Color4B(0, 250, 0, 255);
    sink->drawRect(gradient);
    PolygonCommand l; // an L: its notch (top right) must stay empty
    l.points = {{50, 50}, {90, 50}, {90, 60}, {60, 60}, {60, 90}, {50, 90}};
    l.fill = Color4B(255, 0, 0, 255);
    l.borderWidth = 2;
    l.border = Color4B(255, 255, 0, 255);
    sink->drawPolygon(l);
    sink->endFrame();
    EXPECT_LT((at(50, 2) >> 8) & 0xFF, 30u);   // near the dark bottom
    EXPECT_GT((at(50, 37) >> 8) & 0xFF, 220u); // near the green top
    EXPECT_EQ(at(55, 80), 0xFF0000u);          // in the upright bar
    EXPECT_EQ(at(80, 55), 0xFF0000u);          // in the foot
    EXPECT_EQ(at(75, 75), 0x000000u);          // in the notch
    EXPECT_EQ(at(50, 70), 0xFFFF00u);          // on the left border
}

TEST_F(SdlRenderSinkTest, TextDrawsInkInsideItsBoxOnTheSideItIsAlignedTo) {
    LogCapture log; // the game's font file is absent: the fallback font stands in
    auto inkColumns = [&](TextHAlignment align) {
        TextCommand t;
        t.text = "Ab";
        t.fontFile = "fonts/TT_Humming-B.ttf";
        t.fontSize = 20;
        t.dimensions = Size(kSize, 40);
        t.hAlignment = align;
        t.color = Color4B(255, 255, 255, 255);
        t.transform = AffineTransform::translation(0, 30);
        sink->beginFrame(frame);
        sink->drawText(t);
        sink->endFrame();
        int minX = kSize;
        int maxX = -1;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (at(x, y) != 0) {
                    EXPECT_TRUE(y >= 30 && y < 70) << "ink outside the box at " << x << "," << y;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
            }
        }
        return std::make_pair(minX, maxX);
    };
    const auto left = inkColumns(TextHAlignment::Left);
    const auto right = inkColumns(TextHAlignment::Right);
    ASSERT_GE(left.second, 0) << "no text was drawn";
    EXPECT_LT(left.first, 5);
    EXPECT_GT(right.second, kSize - 6);
    EXPECT_GT(right.first, left.first + 30);
}

TEST_F(SdlRenderSinkTest, UprightTextShowsEveryPixelOfItsLettersAsTheFontDrawsThem) {
    LogCapture log; // the game's font file is absent: the fallback font stands in
    // Small letters with thin strokes, where a pixel lost along a seam turns "n" into "r" and "y"
    // into "/".
    const char* line = "nnnn by tapping";
    TextCommand t;
    t.text = line;
    t.fontFile = "fonts/TT_SPSeurat-B.ttf";
    t.fontSize = 14;
    t.color = Color4B(255, 255, 255, 255);
    t.transform = AffineTransform::translation(2, 60);
    sink->beginFrame(frame);
    sink->drawText(t);
    sink->endFrame();
    TTF_Font* font = fonts->font(t.fontFile, 14);
    ASSERT_NE(font, nullptr);
    SDL_Surface* letters = TTF_RenderUTF8_Blended(font, line, SDL_Color{255, 255, 255, 255});
    ASSERT_NE(letters, nullptr);
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(letters, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(letters);
    ASSERT_NE(reference, nullptr);
    // Where the font's own picture is solid ink, the frame must be inked too, wherever the line landed.
    auto solid = [&](int x, int y) {
        return (reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(reference->pixels) +
                                                  y * reference->pitch)[x] >>
                24) > 200;
    };
    int bestMissing = -1;
    for (int dy = 0; dy < kSize - reference->h; ++dy) {
        for (int dx = 0; dx <= 4; ++dx) {
            int missing = 0;
            for (int y = 0; y < reference->h; ++y) {
                for (int x = 0; x < std::min(reference->w, kSize - dx); ++x) {
                    missing += solid(x, y) && (at(x + dx, kSize - 1 - (y + dy)) & 0xFF) < 100 ? 1 : 0;
                }
            }
            bestMissing = bestMissing < 0 ? missing : std::min(bestMissing, missing);
        }
    }
    SDL_FreeSurface(reference);
    EXPECT_EQ(bestMissing, 0) << "pixels of the letters are lost";
}

TEST_F(SdlRenderSinkTest, ClipsLetThroughOnlyTheirShape) {
    // Columns: the clip, then a point inside it and a point inside its bounding box but outside it.
    const std::string disc = folder.path() + "disc.png";
    {
        SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const bool in = (x - 31.5) * (x - 31.5) + (y - 31.5) * (y - 31.5) < 32 * 32;
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pic->pixels) + y * pic->pitch)[x] =
                    in ? 0xFFFFFFFFu : 0x00000000u;
            }
        }
        IMG_SavePNG(pic, disc.c_str());
        SDL_FreeSurface(pic);
    }
    struct Case {
        const char* name;
        ClipBeginCommand clip;
        bool nodeStencil;
        Vec2 in, out;
    };
    ClipBeginCommand rect;
    rect.kind = StencilKind::Rect;
    rect.rect = Rect(20, 20, 30, 30);
    ClipBeginCommand turned = rect;
    turned.rect = Rect(-20, -20, 40, 40);
    turned.transform = AffineTransform::translation(50, 50).concat(AffineTransform::rotationClockwise(45));
    ClipBeginCommand circle;
    circle.kind = StencilKind::Circle;
    circle.center = Vec2(50, 50);
    circle.radius = 30;
    ClipBeginCommand node;
    node.kind = StencilKind::Node;
    node.alphaThreshold = 0;
    ClipBeginCommand outsideCircle = circle;
    outsideCircle.inverted = true;
    const Case cases[] = {
        {"rect", rect, false, {30, 30}, {55, 30}},
        {"turned rect", turned, false, {50, 75}, {25, 75}},
        {"circle", circle, false, {50, 75}, {25, 75}},
        {"node stencil disc", node, true, {50, 75}, {25, 75}},
        {"outside a circle", outsideCircle, false, {25, 75}, {50, 75}},
    };
    for (const Case& c : cases) {
        sink->beginFrame(frame);
        sink->beginClip(c.clip);
        if (c.nodeStencil) {
            QuadCommand stencil = pictureQuad(disc, Rect(20, 20, 60, 60));
            stencil.sourceRect = Rect(0, 0, 64, 64);
            sink->drawQuad(stencil);
            sink->endClipStencil();
        }
        sink->drawRect(fill(Rect(0, 0, kSize, kSize), Color4B(0, 200, 0, 255)));
        sink->endClip();
        sink->drawRect(fill(Rect(0, 0, 4, 4), Color4B(0, 0, 255, 255))); // after the clip: unclipped
        sink->endFrame();
        EXPECT_EQ(at(static_cast<int>(c.in.x), static_cast<int>(c.in.y)), 0x00C800u) << c.name;
        EXPECT_EQ(at(static_cast<int>(c.out.x), static_cast<int>(c.out.y)), 0x000000u) << c.name;
        EXPECT_EQ(at(1, 1), 0x0000FFu) << c.name;
    }
}

TEST_F(SdlRenderSinkTest, NestedRectClipsNarrowEachOther) {
    ClipBeginCommand outer;
    outer.rect = Rect(0, 0, 60, 60);
    ClipBeginCommand inner;
    inner.rect = Rect(40, 40, 60, 60);
    sink->beginFrame(frame);
    sink->beginClip(outer);
    sink->beginClip(inner);
    sink->drawRect(fill(Rect(0, 0, kSize, kSize), Color4B(255, 0, 0, 255)));
    sink->endClip();
    sink->drawRect(fill(Rect(0, 0, 10, 10), Color4B(0, 255, 0, 255))); // only the outer clip is left
    sink->endClip();
    sink->endFrame();
    EXPECT_EQ(at(50, 50), 0xFF0000u);
    EXPECT_EQ(at(70, 70), 0x000000u); // inside inner, outside outer
    EXPECT_EQ(at(30, 30), 0x000000u); // inside outer, outside inner
    EXPECT_EQ(at(5, 5), 0x00FF00u);
}

TEST_F(SdlRenderSinkTest, ARenderTargetShowsWhatWasDrawnIntoItUprightInLaterFrames) {
    const std::string path = quadrantPicture();
    TargetBeginCommand target;
    target.targetId = 7;
    target.pixelSize = Size(50, 50);
    target.clearColor = Color4B(0, 0, 0, 255);
    target.transform = AffineTransform::scale(0.5f, 0.5f); // the whole design area into 50 x 50 pixels
    sink->beginFrame(frame);
    sink->beginTarget(target);
    sink->drawQuad(pictureQuad(path, Rect(0, 0, kSize, kSize)));
    sink->endTarget(TargetEndCommand{7});
    sink->endFrame();
    EXPECT_EQ(at(50, 50), 0x000000u) << "drawing into a target leaves the screen alone";

    sink->beginFrame(frame); // the target keeps its picture into the next frame
    QuadCommand shown;
    shown.textureId = 7;
    shown.sourceRect = Rect(0, 0, 50, 50);
    shown.destRect = Rect(0, 0, kSize, kSize);
    sink->drawQuad(shown);
    sink->endFrame();
    EXPECT_EQ(at(25, 75), 0xFF0000u);
    EXPECT_EQ(at(75, 75), 0x00FF00u);
    EXPECT_EQ(at(25, 25), 0x0000FFu);
    EXPECT_EQ(at(75, 25), 0xFFFFFFu);
}

TEST_F(SdlRenderSinkTest, TheDesignAreaLandsInTheViewportAndTheScreenshotIsTheOutput) {
    // A 50 x 100 design area shown at one pixel per point in the middle of the frame.
    frame.designSize = Size(50, 100);
    frame.viewport = Rect(25, 0, 50, 100);
    sink->requestScreenshot(folder.path() + "shot.png");
    sink->beginFrame(frame);
    sink->drawRect(fill(Rect(0, 0, 50, 100), Color4B(255, 255, 255, 255)));
    sink->endFrame();
    EXPECT_EQ(at(20, 50), 0u);
    EXPECT_EQ(at(30, 50), 0xFFFFFFu);
    EXPECT_EQ(at(80, 50), 0u);
    ASSERT_TRUE(sink->screenshotWritten());
    SDL_Surface* shot = IMG_Load((folder.path() + "shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, kSize);
    EXPECT_EQ(shot->h, kSize);
    SDL_FreeSurface(shot);
}

TEST(SdlRenderSinkLarge, AWideBackgroundOverAFullWindowDrawsWhole) {
    // The software renderer crashes on one big textured triangle pair of this size; the sink must
    // draw it in cells.
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    engtest::TempFolder folder;
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 1920, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pic, nullptr, 0xFF336699u);
    const std::string path = folder.path() + "wide.png";
    IMG_SavePNG(pic, path.c_str());
    SDL_FreeSurface(pic);
    {
        SdlRenderSink sink(renderer, std::make_shared<desktop::FontLibrary>());
        FrameInfo frame;
        frame.designSize = Size(1280, 800);
        frame.viewport = Rect(0, 0, 1280, 800);
        sink.beginFrame(frame);
        QuadCommand q;
        q.texturePath = path;
        q.sourceRect = Rect(0, 0, 1920, 512);
        q.destRect = Rect(0, -100, 1280, 1000); // past the bottom and the top
        sink.drawQuad(q);
        sink.endFrame();
    }
    const auto* pixels = static_cast<const uint32_t*>(screen->pixels);
    const int stride = screen->pitch / 4;
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{0, 0}, {1279, 0}, {640, 400}, {0, 799}, {1279, 799}}) {
        EXPECT_EQ(pixels[y * stride + x] & 0xFFFFFFu, 0x336699u) << x << "," << y;
    }

    // The same picture seen through a circle as large as the window: the clipped layer is drawn back
    // as a fan of big textured triangles.
    {
        SdlRenderSink sink(renderer, std::make_shared<desktop::FontLibrary>());
        FrameInfo frame;
        frame.designSize = Size(1280, 800);
        frame.viewport = Rect(0, 0, 1280, 800);
        sink.setClearColor(SDL_Color{0, 0, 0, 255});
        sink.beginFrame(frame);
        ClipBeginCommand circle;
        circle.kind = StencilKind::Circle;
        circle.center = Vec2(640, 400);
        circle.radius = 600;
        sink.beginClip(circle);
        QuadCommand q;
        q.texturePath = path;
        q.sourceRect = Rect(0, 0, 1920, 512);
        q.destRect = Rect(0, 0, 1280, 800);
        sink.drawQuad(q);
        sink.endClip();
        sink.endFrame();
    }
    EXPECT_EQ(pixels[400 * stride + 640] & 0xFFFFFFu, 0x336699u);
    EXPECT_EQ(pixels[0] & 0xFFFFFFu, 0x000000u) << "the corner lies outside the circle";
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

TEST_F(SdlRenderSinkTest, UnbalancedCommandsAreClosedAtTheEndOfTheFrame) {
    LogCapture log;
    ClipBeginCommand circle;
    circle.kind = StencilKind::Circle;
    circle.center = Vec2(50, 50);
    circle.radius = 10;
    sink->beginFrame(frame);
    sink->endClip(); // never opened
    sink->beginClip(circle);
    sink->drawRect(fill(Rect(0, 0, kSize, kSize), Color4B(255, 0, 0, 255)));
    sink->endFrame(); // the clip is still open: it is closed, and its content shows clipped
    EXPECT_EQ(at(50, 50), 0xFF0000u);
    EXPECT_EQ(at(5, 5), 0x000000u);
    EXPECT_FALSE(log.lines().empty());

    // A broken transform draws nothing rather than garbage across the frame.
    sink->beginFrame(frame);
    RectCommand broken = fill(Rect(0, 0, 10, 10), Color4B(255, 0, 0, 255));
    broken.transform = AffineTransform{NAN, 0, 0.5f, 1, 0, 0};
    sink->drawRect(broken);
    broken.transform = AffineTransform::scale(NAN, 1); // the plain-colour path
    sink->drawRect(broken);
    QuadCommand brokenQuad = pictureQuad(quadrantPicture(), Rect(0, 0, 10, 10));
    brokenQuad.transform = AffineTransform::scale(INFINITY, 1);
    sink->drawQuad(brokenQuad);
    sink->endFrame();
    for (int y = 0; y < kSize; y += 7) {
        for (int x = 0; x < kSize; x += 7) {
            ASSERT_EQ(at(x, y), 0u) << x << "," << y;
        }
    }
}

} // namespace
