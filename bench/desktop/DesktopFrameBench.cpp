// One desktop frame through SDL's software renderer at 1280 x 800, offscreen: the draw commands of a
// real scene are recorded once, then each iteration hands them to the SDL sink and presents, so the
// figure is the renderer's own cost (the world step is measured in WorldStepBench).
//
// Scenes: stage 39's world after five minutes on its own (what `verdania --world 39` shows), and
// 2 000 unit pictures over a full-screen background, some mirrored, turned, faded or glowing.
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RecordingRenderSink.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/FontMetrics.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "game/services/CUtil.h"
#include "hosts/desktop/FontLibrary.h"
#include "hosts/desktop/SdlFontMetrics.h"
#include "hosts/desktop/SdlRenderSink.h"
#include "hosts/desktop/WorldWatchScene.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// The game's screen set-up on a 1280 x 800 frame, a software renderer drawing into a picture of that
// size, and a save folder of the benchmark's own.
class OffscreenDesktop {
public:
    OffscreenDesktop() {
        m_saves =
            std::filesystem::temp_directory_path() / ("verdania-frame-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_saves);
        setenv("VERDANIA_WRITABLE_PATH", m_saves.string().c_str(), 1);
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        SDL_Init(SDL_INIT_VIDEO);
        IMG_Init(IMG_INIT_PNG);
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        m_fonts = std::make_shared<desktop::FontLibrary>();
        eng::FontMetrics::setInstance(std::make_unique<desktop::SdlFontMetrics>(m_fonts));
        eng::AudioEngine::setInstance(std::make_unique<eng::RecordingAudioEngine>());

        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->getView().setFrameSize(eng::Size(kWidth, kHeight));
        director->getView().setDesignResolutionSize(960, 544, eng::ResolutionPolicy::FIXED_WIDTH);
        director->setContentScaleFactor(2.0f);
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setSearchPaths({VERDANIA_BINARY_DIR "/resources", VERDANIA_SOURCE_DIR "/assets"});
        files->setSearchResolutionsOrder({"imageHD"});
        Verdania::CUtil::SetFixedClock(12, 3);
        Verdania::CUtil::SeedRand(1);
    }
    ~OffscreenDesktop() {
        m_sink.reset();
        eng::Director::getInstance()->reset();
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
        eng::AudioEngine::setInstance(nullptr);
        eng::FontMetrics::setInstance(nullptr);
        Verdania::CUtil::SetClockProvider({});
        std::filesystem::remove_all(m_saves);
        unsetenv("VERDANIA_WRITABLE_PATH");
    }

    /// Steps the running scene `frames` frames without drawing them, then records the next frame.
    void settle(long frames) {
        eng::Director* director = eng::Director::getInstance();
        director->setRenderSink(nullptr);
        for (long i = 0; i < frames; ++i) {
            director->stepFrame(1.0f / 60.0f);
        }
        eng::RecordingRenderSink recorder;
        director->setRenderSink(&recorder);
        director->pause(); // the recorded frame draws the settled world, not one more step
        director->stepFrame(1.0f / 60.0f);
        director->setRenderSink(nullptr);
        m_frame = recorder.frame();
        m_commands = recorder.commands();
        m_sink = std::make_unique<desktop::SdlRenderSink>(m_renderer, m_fonts, m_surface);
        // Pictures and texts load on first use, and a picture turned the same way in two frames is
        // kept turned from the second: both happen outside the timing, as in a game that has been
        // showing its scene for a while.
        drawFrame();
        drawFrame();
    }

    /// The recorded frame through the SDL sink, as the desktop host draws it.
    void drawFrame() {
        m_sink->beginFrame(m_frame);
        for (const eng::RenderCommand& command : m_commands) {
            m_sink->submit(command);
        }
        m_sink->endFrame();
    }

    /// Quads in the recorded frame.
    size_t quads() const {
        size_t n = 0;
        for (const eng::RenderCommand& command : m_commands) {
            n += std::holds_alternative<eng::QuadCommand>(command) ? 1 : 0;
        }
        return n;
    }

private:
    std::filesystem::path m_saves;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::shared_ptr<desktop::FontLibrary> m_fonts;
    std::unique_ptr<desktop::SdlRenderSink> m_sink;
    eng::FrameInfo m_frame;
    std::vector<eng::RenderCommand> m_commands;
};

void frameLoop(benchmark::State& state, OffscreenDesktop& desktop) {
    for (auto _ : state) {
        desktop.drawFrame();
    }
    state.counters["quads"] = benchmark::Counter(static_cast<double>(desktop.quads()));
}

// Stage 39's world five minutes in, as `verdania --world 39` draws it.
void DesktopFrameStage39(benchmark::State& state) {
    OffscreenDesktop desktop;
    desktop::WorldWatchScene* scene = desktop::WorldWatchScene::create(39);
    if (scene == nullptr) {
        state.SkipWithError("stage 39's world was not built");
        return;
    }
    eng::Director::getInstance()->runWithScene(scene);
    desktop.settle(5L * 60 * 60);
    frameLoop(state, desktop);
}
BENCHMARK(DesktopFrameStage39)->Unit(benchmark::kMillisecond);

// 2 000 unit pictures from the unit sheets at the world's scale over a full-screen background.
void DesktopFrame2000Sprites(benchmark::State& state) {
    OffscreenDesktop desktop;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<std::string> names;
    for (const char* sheet : {"image/UnitsPacking/01.plist", "image/UnitsPacking/02.plist"}) {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        const eng::ValueMap plist = files->getValueMapFromFile(sheet);
        auto frames = plist.find("frames");
        if (frames != plist.end()) {
            for (const auto& [name, value] : frames->second.asValueMap()) {
                names.push_back(name);
            }
        }
    }
    if (names.empty()) {
        state.SkipWithError("no unit sheets on the search paths");
        return;
    }
    eng::Scene* scene = eng::Scene::create();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    if (eng::Sprite* ground = eng::Sprite::create("image/Combined1/haikei1.png")) {
        ground->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
        ground->setScale(visible.width / ground->getContentSize().width,
                         visible.height / ground->getContentSize().height);
        scene->addChild(ground, -1);
    }
    Verdania::CUtil* util = Verdania::getMyUtil();
    for (int i = 0; i < 2000; ++i) {
        eng::Sprite* sprite =
            eng::Sprite::createWithSpriteFrameName(names[static_cast<size_t>(i * 7919) % names.size()]);
        if (sprite == nullptr) {
            continue;
        }
        sprite->setPosition(origin.x + static_cast<float>(util->Rand() % 960),
                            origin.y + static_cast<float>(util->Rand() % static_cast<int>(visible.height)));
        sprite->setScale(0.6f + static_cast<float>(util->Rand() % 5) * 0.1f); // the world's fit, and zoomed
        sprite->setFlippedX(i % 2 == 1);
        if (i % 10 == 0) {
            sprite->setRotation(static_cast<float>(util->Rand() % 360)); // shots and falling leaves turn
        }
        if (i % 7 == 0) {
            sprite->setOpacity(160);
            sprite->setColor(eng::Color3B(255, 200, 200));
        }
        if (i % 25 == 0) {
            sprite->setBlendFunc(eng::BlendFunc::Additive);
        }
        scene->addChild(sprite, i);
    }
    eng::Director::getInstance()->runWithScene(scene);
    desktop.settle(0);
    frameLoop(state, desktop);
}
BENCHMARK(DesktopFrame2000Sprites)->Unit(benchmark::kMillisecond);

} // namespace
