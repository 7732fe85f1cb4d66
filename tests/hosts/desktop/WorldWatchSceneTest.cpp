// Watching a stage's world on its own: the stage's starting units stand where the stage file puts them
// and follow the world as it steps.
#include "hosts/desktop/WorldWatchScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RecordingRenderSink.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "game/app/AppDelegate.h"
#include "game/data/CLoadStage.h"
#include "game/forest/CUnitRender.h"
#include "game/services/CUtil.h"
#include "game/world/CUnitBase.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using desktop::WorldWatchScene;

constexpr float kFrame = 1.0f / 60.0f;

class WorldWatchSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance()->reset();
        eng::FileUtils::destroyInstance();
        eng::FileUtils::getInstance()->setSearchPaths({VERDANIA_BINARY_DIR "/resources", VERDANIA_SOURCE_DIR "/assets"});
        setenv("VERDANIA_WRITABLE_PATH", (folder.path() + "save").c_str(), 1);
        eng::Director::getInstance()->getView().setFrameSize(eng::Size(1280, 800));
        ASSERT_TRUE(Verdania::applicationDidFinishLaunching());
        eng::Director::getInstance()->setRenderSink(&sink);
    }
    void TearDown() override {
        eng::Director::getInstance()->reset();
        Verdania::ReleasemUtil();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::FileUtils::destroyInstance();
        unsetenv("VERDANIA_WRITABLE_PATH");
    }

    // Centres of what the last frame drew through the world (pictures and placeholders), in world
    // points.
    std::vector<eng::Vec2> drawnCentres() const {
        const eng::AffineTransform frameToWorld = world->getNodeToWorldTransform().invert();
        std::vector<eng::Vec2> centres;
        for (const eng::QuadCommand& q : sink.commandsOf<eng::QuadCommand>()) {
            const eng::Rect& d = q.destRect;
            centres.push_back(frameToWorld.concat(q.transform).apply(eng::Vec2(d.getMidX(), d.getMidY())));
        }
        for (const eng::PolygonCommand& p : placeholders()) {
            centres.push_back(frameToWorld.concat(p.transform).apply((p.points[0] + p.points[2]) * 0.5f));
        }
        return centres;
    }
    std::vector<eng::PolygonCommand> placeholders() const { return sink.commandsOf<eng::PolygonCommand>(); }
    static bool near(const std::vector<eng::Vec2>& centres, eng::Vec2 p, float within) {
        return std::any_of(centres.begin(), centres.end(), [&](const eng::Vec2& c) { return c.distance(p) < within; });
    }

    engtest::TempFolder folder;
    eng::RecordingRenderSink sink;
    Verdania::CUnitRender* world = nullptr;
};

TEST_F(WorldWatchSceneTest, TheStagesStartingUnitsShowWhereItPutsThemAndPicturelessUnitsShowAsPlaceholders) {
    eng::LogCapture log;
    WorldWatchScene* scene = WorldWatchScene::create(21);
    ASSERT_NE(scene, nullptr);
    world = scene->getWorld();
    eng::Director::getInstance()->replaceScene(scene);
    const int timer = Verdania::getMyUtil()->miTimer;
    eng::Director::getInstance()->mainLoop(kFrame);
    eng::Director::getInstance()->mainLoop(kFrame);
    EXPECT_EQ(Verdania::getMyUtil()->miTimer, timer + 2) << "one tick of the play clock per frame";

    // The starting table as the stage reader placed it in world points (the file counts y downward);
    // each unit is drawn within its cell of where it stands.
    const Verdania::CLoadStage& stage = *world->mpLoadStage;
    ASSERT_GT(stage.miInitCount, 0);
    const std::vector<eng::Vec2> centres = drawnCentres();
    for (int i = 0; i < stage.miInitCount; ++i) {
        const eng::Vec2 p(static_cast<float>(stage.mpInitX[static_cast<size_t>(i)]),
                          static_cast<float>(stage.mpInitY[static_cast<size_t>(i)]));
        EXPECT_TRUE(near(centres, p, 32)) << "nothing drawn at " << p.x << "," << p.y;
    }

    // A unit without a picture of its own is its cell in its kind's colour, where its picture would
    // stand (z below zero lifts it), and it follows the unit.
    const size_t before = placeholders().size();
    auto* bare = new Verdania::CUnitBase();
    bare->miKindOne = 103;
    bare->miCellW = bare->miCellH = 128; // pixels of the high-resolution sheets: 64 points
    bare->mfX = 700;
    bare->mfY = 100;
    bare->mfZ = -20;
    bare->AddToWorld(nullptr, 0);
    eng::Director::getInstance()->mainLoop(kFrame);
    ASSERT_EQ(placeholders().size(), before + 1);
    const eng::PolygonCommand shown = placeholders().back();
    const eng::AffineTransform toWorld = world->getNodeToWorldTransform().invert().concat(shown.transform);
    const eng::Vec2 low = toWorld.apply(shown.points[0]);
    const eng::Vec2 high = toWorld.apply(shown.points[2]);
    EXPECT_NEAR((low.x + high.x) / 2, 700, 0.01f);
    EXPECT_NEAR((low.y + high.y) / 2, 120, 0.01f);
    EXPECT_NEAR(high.x - low.x, 64, 0.01f);
    bare->mfX = 200;
    eng::Director::getInstance()->mainLoop(kFrame);
    EXPECT_TRUE(near(drawnCentres(), eng::Vec2(200, 120), 0.5f));
    EXPECT_FALSE(near(drawnCentres(), eng::Vec2(700, 120), 0.5f));
    bare->miAlive = 0; // a finished unit leaves no placeholder behind
    eng::Director::getInstance()->mainLoop(kFrame);
    EXPECT_EQ(placeholders().size(), before);
}

TEST_F(WorldWatchSceneTest, AStageWithoutFilesIsRefusedNamingTheFilesLookedFor) {
    eng::LogCapture log;
    EXPECT_EQ(WorldWatchScene::create(9876), nullptr);
    EXPECT_TRUE(log.contains("stage/stage9876.dat"));
    EXPECT_TRUE(log.contains("stage/stage_s9876.dat"));
}

} // namespace
