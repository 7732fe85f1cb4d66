// Sprites: what they draw for a whole texture, a rect, a trimmed or rotated sheet frame, flips,
// blending and colour, and what a missing picture or frame gives the caller.
#include "../support/DirectorFixture.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

namespace {

class SpriteDrawing : public enginetest::DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        m_texture = eng::create<eng::Texture2D>(&eng::Texture2D::initWithSize, 256, 128);
        m_texture->retain();
        scene = runScene();
    }
    void TearDown() override {
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        m_texture->release();
        DirectorTest::TearDown();
    }
    /// A frame trimmed from 40x40 to 20x30 with offset (+4, -2), optionally stored rotated.
    eng::SpriteFrame* trimmedFrame(bool rotated) {
        auto* frame = new eng::SpriteFrame();
        frame->initWithTextureInPixels(m_texture, eng::Rect(10, 20, 20, 30), rotated, eng::Vec2(4, -2),
                                       eng::Size(40, 40));
        frame->autorelease();
        return frame;
    }
    eng::QuadCommand drawOnlyQuad() {
        director()->stepFrame(enginetest::kFrame);
        const auto quads = sink.commandsOf<eng::QuadCommand>();
        EXPECT_EQ(quads.size(), 1u);
        return quads.empty() ? eng::QuadCommand{} : quads.front();
    }

    eng::Texture2D* m_texture = nullptr;
    eng::Scene* scene = nullptr;
};

} // namespace

TEST_F(SpriteDrawing, AWholeTextureOrARectDrawsThatRectCentredOnThePosition) {
    eng::Sprite* whole = eng::Sprite::createWithTexture(m_texture);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), eng::Size(256, 128));
    whole->setPosition(100, 100);
    scene->addChild(whole);
    eng::QuadCommand quad = drawOnlyQuad();
    EXPECT_EQ(quad.sourceRect, eng::Rect(0, 0, 256, 128));
    EXPECT_EQ(quad.textureId, m_texture->getId());
    EXPECT_EQ(quad.transform.apply(quad.destRect.origin), eng::Vec2(-28, 36));

    whole->setTextureRect(eng::Rect(16, 8, 32, 16));
    EXPECT_EQ(whole->getContentSize(), eng::Size(32, 16));
    quad = drawOnlyQuad();
    EXPECT_EQ(quad.sourceRect, eng::Rect(16, 8, 32, 16));
    EXPECT_EQ(quad.destRect, eng::Rect(0, 0, 32, 16));
}

TEST_F(SpriteDrawing, ATrimmedRotatedFrameKeepsItsUntrimmedSizeAndOffset) {
    // Columns: stored rotated, content scale factor.
    for (const auto& [rotated, scale] :
         {std::pair{false, 1.0f}, std::pair{true, 1.0f}, std::pair{true, 2.0f}}) {
        director()->setContentScaleFactor(scale);
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(trimmedFrame(rotated));
        ASSERT_NE(sprite, nullptr);
        scene->removeAllChildren();
        scene->addChild(sprite);
        EXPECT_EQ(sprite->getContentSize(), eng::Size(40 / scale, 40 / scale));
        const eng::QuadCommand quad = drawOnlyQuad();
        EXPECT_EQ(quad.rotated, rotated);
        // A rotated frame occupies height x width pixels of the sheet.
        EXPECT_EQ(quad.sourceRect, rotated ? eng::Rect(10, 20, 30, 20) : eng::Rect(10, 20, 20, 30));
        // Centred in the 40x40 box, moved by the offset: x (40-20)/2+4, y (40-30)/2-2, in points.
        EXPECT_EQ(quad.destRect, eng::Rect(14 / scale, 3 / scale, 20 / scale, 30 / scale));
    }
}

TEST_F(SpriteDrawing, FlipsBlendAndDisplayedColourReachTheQuad) {
    eng::Node* parent = eng::Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    scene->addChild(parent);
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(trimmedFrame(false));
    parent->addChild(sprite);
    sprite->setFlippedX(true);
    sprite->setBlendFunc(eng::BlendFunc::Additive);
    sprite->setColor(eng::Color3B(255, 0, 0));
    const eng::QuadCommand quad = drawOnlyQuad();
    EXPECT_TRUE(quad.flipX);
    EXPECT_FALSE(quad.flipY);
    EXPECT_EQ(quad.destRect.origin.x, 40 - 14 - 20); // the trim offset mirrors with the picture
    EXPECT_EQ(quad.blend, eng::BlendFunc::Additive);
    EXPECT_EQ(quad.color, eng::Color3B(255, 0, 0));
    EXPECT_EQ(quad.opacity, 128);
}

TEST_F(SpriteDrawing, FramesByNameAndWhatAMissingPictureOrFrameGives) {
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(trimmedFrame(false), "ten01_07.png");
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName("ten01_07.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(
        sprite->isFrameDisplayed(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("ten01_07.png")));

    // Columns: how the sprite is asked for. Each gives nullptr and exactly one log line.
    for (const auto& make : std::vector<std::function<eng::Sprite*()>>{
             [] { return eng::Sprite::create("image/no_such_picture.png"); },
             [] { return eng::Sprite::create("image/no_such_picture.png", eng::Rect(0, 0, 4, 4)); },
             [] { return eng::Sprite::createWithSpriteFrameName("no_such_frame.png"); }}) {
        eng::LogCapture log;
        EXPECT_EQ(make(), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_EQ(eng::Sprite::createWithTexture(nullptr), nullptr);

    // An unknown frame name keeps the current picture.
    eng::LogCapture log;
    sprite->setSpriteFrame("no_such_frame.png");
    EXPECT_TRUE(log.contains("no_such_frame.png"));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(40, 40));
    EXPECT_NE(sprite->getSpriteFrame(), nullptr);
}
