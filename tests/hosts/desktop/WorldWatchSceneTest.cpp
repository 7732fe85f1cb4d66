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
#include "game/app/CUtil.h"
#include "game/data/CLoadStage.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitRender.h"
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

    // The placeholders of the last frame, as the rectangles the player sees, in world points.
    std::vector<eng::Rect> placeholderBoxes() const {
        std::vector<eng::Rect> boxes;
        for (const eng::PolygonCommand& p : sink.commandsOf<eng::PolygonCommand>()) {
            const eng::AffineTransform toWorld = world->getNodeToWorldTransform().invert().concat(p.transform);
            const eng::Vec2 a = toWorld.apply(p.points[0]);
            const eng::Vec2 c = toWorld.apply(p.points[2]);
            boxes.emplace_back(a, eng::Size(c.x - a.x, c.y - a.y));
        }
        return boxes;
    }

    engtest::TempFolder folder;
    eng::RecordingRenderSink sink;
    Verdania::CUnitRender* world = nullptr;
};

TEST_F(WorldWatchSceneTest, TheStagesStartingUnitsStandWhereItsFilePutsThemAndFollowTheWorld) {
    eng::LogCapture log;
    WorldWatchScene* scene = WorldWatchScene::create(21);
    ASSERT_NE(scene, nullptr);
    world = scene->getWorld();
    eng::Director::getInstance()->replaceScene(scene);
    const int timer = Verdania::getMyUtil()->miTimer;
    eng::Director::getInstance()->mainLoop(kFrame);
    eng::Director::getInstance()->mainLoop(kFrame);
    EXPECT_EQ(Verdania::getMyUtil()->miTimer, timer + 2) << "one tick of the play clock per frame";

    // The starting table as the stage reader placed it in world points (the file counts y downward).
    const Verdania::CLoadStage& stage = *world->mpLoadStage;
    const int count = stage.miInitCount;
    std::vector<eng::Vec2> placed;
    for (int i = 0; i < count; ++i) {
        placed.emplace_back(static_cast<float>(stage.mpInitX[static_cast<size_t>(i)]),
                            static_cast<float>(stage.mpInitY[static_cast<size_t>(i)]));
    }
    ASSERT_GT(count, 0);
    const std::vector<eng::Rect> boxes = placeholderBoxes();
    ASSERT_EQ(static_cast<int>(boxes.size()), count);
    for (const eng::Vec2& p : placed) {
        const bool shown = std::any_of(boxes.begin(), boxes.end(), [&](const eng::Rect& b) {
            return std::fabs(b.getMidX() - p.x) < 0.5f && std::fabs(b.getMidY() - p.y) < 0.5f && b.size.width > 0;
        });
        EXPECT_TRUE(shown) << "nothing shown at " << p.x << "," << p.y;
    }

    // A unit that moves is seen moving in the next frame.
    Verdania::CUnitBase* unit = nullptr;
    for (eng::Node* child : world->getChildren()) {
        if ((unit = dynamic_cast<Verdania::CUnitBase*>(child)) != nullptr) {
            break;
        }
    }
    ASSERT_NE(unit, nullptr);
    unit->mfX = 700;
    unit->mfY = 100;
    unit->mfZ = -20; // above the ground: drawn 20 points higher
    eng::Director::getInstance()->mainLoop(kFrame);
    const std::vector<eng::Rect> after = placeholderBoxes();
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const eng::Rect& b) {
        return std::fabs(b.getMidX() - 700) < 0.5f && std::fabs(b.getMidY() - 120) < 0.5f;
    }));
}

TEST_F(WorldWatchSceneTest, AStageWithoutFilesStillShowsAnEmptyWorld) {
    eng::LogCapture log;
    WorldWatchScene* scene = WorldWatchScene::create(9876);
    ASSERT_NE(scene, nullptr) << "a missing stage file is logged and the world stays empty";
    world = scene->getWorld();
    eng::Director::getInstance()->replaceScene(scene);
    eng::Director::getInstance()->mainLoop(kFrame);
    EXPECT_TRUE(placeholderBoxes().empty());
    EXPECT_TRUE(log.contains("9876"));
}

} // namespace
