// The whole game drawn offscreen, walked to a screen as a player gets there.
#include "tests/hosts/desktop/GameScreenFixture.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/app/AppDelegate.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CSaveData.h"
#include "game/menus/CChallengeScene.h"
#include "game/menus/CChallengeScroll.h"
#include "game/menus/CTitleScene.h"
#include "game/play/CMissionScene.h"
#include "game/services/CUtil.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace desktop {

namespace {
// Game time moves only when a step of this length is handed to the director, so waits are counted
// in frames: Run(90) is 1.5 s of play, however long it takes to compute. Launch opens the host and
// takes its render sink off the director, Run steps without one, and Draw puts it back for a
// single frame. The walks build on each other: Launch, then ToTitle, ToStageSelect and ToStage,
// each leaving the app where the next one expects it.
constexpr float kFrame = 1.0f / 60.0f;
} // namespace

void GameScreenFixture::SetUp() {
    // The dummy drivers: no display, no sound card, and no GL library, whose own allocations would
    // read as leaks under the sanitizers.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Both drivers have to be chosen before Launch opens the host, because SDL reads these
    // variables when it initialises the subsystem.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Saves go into the test's own folder, so a test neither reads nor changes those of a real
    // player.
    setenv("VERDANIA_WRITABLE_PATH", (mFolder.path() + "saves").c_str(), 1);
}

void GameScreenFixture::TearDown() {
    mpHost.reset();
    Verdania::ReleasemUtil();
    // Language and scene are set through static calls and so outlast the fixture; putting them
    // back keeps one test's choice out of the next. -1 is none of the language ids 0 to 2.
    Verdania::CSaveData::SetSessionLanguage(-1);
    Verdania::CSaveData::SetNowScene(0);
    eng::EventDispatcher::getInstance().removeAllEventListeners();
    unsetenv("VERDANIA_WRITABLE_PATH");
}

void GameScreenFixture::Launch(int language, int width, int height) {
    HostOptions options;
    options.width = width;
    options.height = height;
    // A screenshot path makes the host draw into a picture of the frame instead of a window; the
    // pictures are read here, so the file is never written.
    options.screenshotPath = mFolder.path() + "unused.png";
    mpHost = std::make_unique<DesktopHost>(options);
    ASSERT_TRUE(mpHost->open());
    // Set ahead of the launch, so that whatever the launch builds already finds the chosen
    // language.
    Verdania::CSaveData::SetSessionLanguage(language);
    ASSERT_TRUE(Verdania::applicationDidFinishLaunching());
    eng::Director* director = eng::Director::getInstance();
    // Borrowed, not owned: Draw hands this same sink back to the director, so it must be taken
    // before the next line clears it.
    mpSink = &director->getRenderSink();
    director->setRenderSink(nullptr);
    director->stepFrame(kFrame); // the launch's scene becomes the running one
    // The cast gives null when another kind of scene is running, and the assertion then stops
    // Launch here.
    mpApp = dynamic_cast<Verdania::VerdaniaApp*>(director->getRunningScene());
    ASSERT_NE(mpApp, nullptr);
}

void GameScreenFixture::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        eng::Director::getInstance()->stepFrame(kFrame);
    }
}

// The condition is tested before each step and once more after the last, so one that already holds
// costs no frame and one that comes true on frame `limit` still counts.
bool GameScreenFixture::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) {
            return true;
        }
        Run(1);
    }
    return done();
}

Picture GameScreenFixture::Draw(const std::string& name) {
    eng::Director* director = eng::Director::getInstance();
    director->setRenderSink(mpSink);
    // Taking a picture moves the game on by one frame, so it shows the state after this step.
    director->stepFrame(kFrame);
    director->setRenderSink(nullptr);
    Picture picture;
    SDL_Renderer* renderer = mpHost->renderer();
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                   surface->pixels, surface->pitch) != 0) {
        ADD_FAILURE() << "the frame could not be read: " << SDL_GetError();
        // SDL_FreeSurface accepts null, so this one path serves both a failed allocation and a
        // failed read. The caller gets a 0 x 0 picture whose at() must not be used.
        SDL_FreeSurface(surface);
        return picture;
    }
    picture.width = w;
    picture.height = h;
    picture.pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // Rows are found through the pitch, which counts bytes and may exceed w * 4 when SDL pads
        // them.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            // Drops the alpha byte, so 0xFF102030 is stored as 0x102030 and compares directly with
            // a plain RGB value.
            picture.pixels[static_cast<size_t>(y) * w + x] = row[x] & 0xFFFFFFu;
        }
    }
    if (const char* keep = std::getenv("VERDANIA_KEEP_SCREENS"); keep != nullptr && keep[0] != '\0') {
        IMG_SavePNG(surface, (std::string(keep) + "/" + name + ".png").c_str());
    }
    SDL_FreeSurface(surface);
    return picture;
}

void GameScreenFixture::TapAt(const eng::Vec2& at) {
    // Both events carry finger id 1, which makes them one touch. No frame passes between them, so
    // anything the tap sets going over time needs a Run afterwards.
    eng::EventDispatcher::getInstance().dispatchTouchesBegan({{1, at}});
    eng::EventDispatcher::getInstance().dispatchTouchesEnded({{1, at}});
}

void GameScreenFixture::Tap(const eng::Node* node) {
    ASSERT_NE(node, nullptr);
    const eng::Size size = node->getContentSize();
    // The middle is taken in the node's own space, (50, 20) for a 100 x 40 node, and then
    // converted, so the position and scale of its parents count.
    TapAt(node->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
}

void GameScreenFixture::ToTitle() {
    // A tap shortens each logo once it has been on screen a little while.
    int frame = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // RunUntil calls this once per frame, so it can count them: the first tap falls on the
            // tenth check, after nine steps.
            if (++frame % 10 == 0) {
                TapAt(eng::Vec2(480, 300));
            }
            return mpApp->GetAppState() == Verdania::VerdaniaApp::kStateTitle;
        },
        2000));
    Run(40); // the fade from black
}

void GameScreenFixture::ToStageSelect() {
    ASSERT_NE(mpApp->mpTitle, nullptr);
    Tap(mpApp->mpTitle->GetButtonMenu()->getChildByTag(1));
    ASSERT_TRUE(RunUntil([&] { return mpApp->mpChallenge != nullptr; }, 200));
    Run(90); // the pages slide in and the fade ends
}

void GameScreenFixture::ToStage(int stage) {
    ASSERT_NE(mpApp->mpChallenge, nullptr);
    const eng::Node* leaf = mpApp->mpChallenge->GetScroll()->GetStageButton(stage);
    Tap(leaf);
    Run(5);
    Tap(leaf);
    ASSERT_TRUE(RunUntil([&] { return mpApp->mpMission != nullptr; }, 200));
    // The mission dialog, then in the tutorial stages the first advice: each opens, then a tap.
    const Verdania::CUtil* util = Verdania::getMyUtil();
    // Taps at most two dialogs and stops sooner once the game is no longer paused. The 45 frames
    // give each one 0.75 s to open before its tap.
    for (int dialog = 0; dialog < 2 && util->mbPaused; ++dialog) {
        Run(45);
        TapAt(eng::Vec2(util->mfCenterX, util->mfCenterY));
    }
    Run(40); // the instruction bar comes 0.4 s after the last dialog
}

PixelBox GameScreenFixture::BoxOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    // All four corners are converted because a turned node's extremes can lie on any of them, and
    // because y points up in the design and down on the frame.
    const eng::Vec2 corners[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const eng::Vec2& corner : corners) {
        const eng::Vec2 at = PixelOf(node->convertToWorldSpace(corner));
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
    }
    // Rounds outwards to whole pixels: edges at 10.3 and 20.2 give x 10 and width 21 - 10 = 11.
    return PixelBox{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                    static_cast<int>(std::ceil(maxX) - std::floor(minX)),
                    static_cast<int>(std::ceil(maxY) - std::floor(minY))};
}

eng::Vec2 GameScreenFixture::PixelOf(const eng::Vec2& design) {
    return eng::Director::getInstance()->getView().convertToScreen(design);
}

PixelBox InkBox(const Picture& picture, const PixelBox& within, const std::function<bool(uint32_t)>& ink) {
    // The bounds start inside out, so a box without ink still has maxX below minX at the end. The
    // loops are clipped to the picture, so `within` may reach past its edges.
    int minX = within.x + within.w, minY = within.y + within.h, maxX = within.x - 1, maxY = within.y - 1;
    for (int y = std::max(0, within.y); y < std::min(picture.height, within.y + within.h); ++y) {
        for (int x = std::max(0, within.x); x < std::min(picture.width, within.x + within.w); ++x) {
            if (ink(picture.at(x, y))) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < minX) {
        return PixelBox{};
    }
    // Both ends are inclusive, hence the + 1: ink from x 12 to 15 is 4 wide.
    return PixelBox{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

double ContrastRatio(uint32_t a, uint32_t b) {
    auto luminance = [](uint32_t c) {
        auto channel = [](uint32_t v) {
            const double s = v / 255.0;
            // Undoes the sRGB curve, which is a straight line near black and a power above it; the
            // weights below apply to linear light only.
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
               0.0722 * channel(c & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter: black and white
    // give 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace desktop
