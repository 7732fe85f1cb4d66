// Render textures: the play field is drawn into one and seen through its sprite; after the app
// returns from the background the game throws it away and makes a new one.
#include "../support/DirectorFixture.h"

#include "engine/base/Log.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using eng::RenderTexture;
using enginetest::Marker;

namespace {

class RenderTextureTest : public enginetest::DirectorTest {
protected:
    // The kinds of the frame's commands in order: T target begin, t target end, R rect, Q quad.
    std::string kinds() const {
        std::string out;
        for (const eng::RenderCommand& c : sink.commands()) {
            if (std::holds_alternative<eng::TargetBeginCommand>(c)) {
                out += 'T';
            } else if (std::holds_alternative<eng::TargetEndCommand>(c)) {
                out += 't';
            } else if (std::holds_alternative<eng::RectCommand>(c)) {
                out += 'R';
            } else if (std::holds_alternative<eng::QuadCommand>(c)) {
                out += 'Q';
            } else {
                out += '?';
            }
        }
        return out;
    }
};

} // namespace

TEST_F(RenderTextureTest, APassIsDrawnIntoTheTargetBeforeItsSpriteAndThePictureStays) {
    eng::Scene* scene = runScene();
    RenderTexture* texture = RenderTexture::create(800, 600);
    ASSERT_NE(texture, nullptr);
    texture->setPosition(480, 272);
    scene->addChild(texture);

    // The world layer: drawn through its own position, shown only for the pass, hidden otherwise.
    eng::Node* world = eng::Node::create();
    world->retain();
    world->setPosition(10, 20);
    world->addChild(Marker::create(5));
    world->setVisible(true);
    texture->beginWithClear(0, 0, 0, 1);
    texture->renderNode(world);
    texture->end();
    world->setVisible(false);
    stepFrames(1);

    EXPECT_EQ(kinds(), "TRtQ");
    const auto begin = sink.commandsOf<eng::TargetBeginCommand>().at(0);
    EXPECT_EQ(begin.targetId, texture->getTargetId());
    EXPECT_EQ(begin.pixelSize, eng::Size(800, 600));
    EXPECT_TRUE(begin.clear);
    EXPECT_EQ(begin.clearColor, eng::Color4B(0, 0, 0, 255));
    EXPECT_EQ(sink.commandsOf<eng::RectCommand>().at(0).transform.apply(eng::Vec2(0, 0)), eng::Vec2(10, 20));
    const auto quad = sink.commandsOf<eng::QuadCommand>().at(0);
    EXPECT_EQ(quad.texturePath, "");
    EXPECT_EQ(quad.textureId, texture->getTargetId());
    EXPECT_EQ(sink.commandsOf<eng::TargetEndCommand>().at(0).targetId, texture->getTargetId());

    // No new pass: the picture is shown as it was.
    stepFrames(1);
    EXPECT_EQ(kinds(), "Q");

    // A hidden node draws nothing into the pass; a pass still open waits for its end.
    texture->begin();
    texture->renderNode(world);
    stepFrames(1);
    EXPECT_EQ(kinds(), "Q");
    texture->end();
    stepFrames(1);
    EXPECT_EQ(kinds(), "TtQ");
    EXPECT_FALSE(sink.commandsOf<eng::TargetBeginCommand>().at(0).clear);
    world->release();
}

TEST_F(RenderTextureTest, AClearDropsThePassesWaitingBeforeIt) {
    eng::Scene* scene = runScene();
    RenderTexture* texture = RenderTexture::create(64, 64);
    scene->addChild(texture);
    texture->begin();
    texture->renderNode(Marker::create(1));
    texture->end();
    texture->clear(1, 1, 1, 1);
    stepFrames(1);
    EXPECT_EQ(kinds(), "TtQ");
    EXPECT_EQ(sink.commandsOf<eng::TargetBeginCommand>().at(0).clearColor, eng::Color4B(255, 255, 255, 255));
}

TEST_F(RenderTextureTest, CanBeDestroyedAndMadeAgain) {
    eng::Scene* scene = runScene();
    director()->setContentScaleFactor(2.0f);
    RenderTexture* first = RenderTexture::create(100, 50);
    scene->addChild(first, 1);
    const uint32_t firstId = first->getTargetId();
    EXPECT_EQ(first->getPixelSize(), eng::Size(200, 100));
    stepFrames(1);

    // Coming back from the background: the old target is gone, a new one takes its place.
    first->removeFromParent();
    RenderTexture* second = RenderTexture::create(100, 50);
    scene->addChild(second, 1);
    EXPECT_NE(second->getTargetId(), firstId);
    second->beginWithClear(0, 0, 0, 1);
    second->renderNode(Marker::create(3));
    second->end();
    stepFrames(1);
    EXPECT_EQ(kinds(), "TRtQ");
    const auto begin = sink.commandsOf<eng::TargetBeginCommand>().at(0);
    EXPECT_EQ(begin.targetId, second->getTargetId());
    EXPECT_EQ(begin.transform.apply(eng::Vec2(1, 1)), eng::Vec2(2, 2)) << "points to target pixels";
    EXPECT_EQ(sink.commandsOf<eng::QuadCommand>().at(0).textureId, second->getTargetId());
}

TEST_F(RenderTextureTest, BadUseIsLoggedAndHarmless) {
    eng::LogCapture log;
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_TRUE(log.contains("0 x 10"));
    RenderTexture* texture = RenderTexture::create(8, 8);
    texture->renderNode(Marker::create(1)); // no pass open
    EXPECT_TRUE(log.contains("outside begin/end"));
    texture->end();
    EXPECT_FALSE(texture->isDrawing());
}

TEST_F(RenderTextureTest, UndrawnFramesStepButDrawNothingNotEvenIntoTargets) {
    eng::Scene* scene = runScene();
    RenderTexture* texture = RenderTexture::create(64, 64);
    scene->addChild(texture);
    int updates = 0;
    scene->schedule([&updates](float) { ++updates; }, 0.0f, "count");
    director()->setDrawing(false);
    texture->begin();
    texture->renderNode(Marker::create(1));
    texture->end();
    const int drawn = sink.framesBegun();
    stepFrames(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(sink.framesBegun(), drawn);

    // Drawing again, the next frame shows the texture with no pass left over from the undrawn ones.
    director()->setDrawing(true);
    stepFrames(1);
    EXPECT_EQ(kinds(), "Q");
}
