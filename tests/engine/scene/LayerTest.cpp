// Colour and gradient layers: the rectangle they fill and the colour at each corner.
#include "../support/DirectorFixture.h"

#include "engine/scene/LayerGradient.h"

// Checks the rectangle command that a coloured layer sends in a frame: its size, its transform and
// the colours at its corners. A plain layer carries one colour, while a gradient spreads two along
// a direction vector, and the layer's opacity scales the alphas in both.
class ColourLayers : public enginetest::DirectorTest {};

TEST_F(ColourLayers, AColourLayerFillsItsSizeInItsDisplayedColour) {
    // Set before the curtain is created: no size is passed to it, so it takes this 960 x 544.
    director()->getView().setDesignResolutionSize(960, 544, eng::ResolutionPolicy::SHOW_ALL);
    eng::Scene* scene = runScene();
    eng::LayerColor* curtain = eng::LayerColor::create(eng::Color4B(0, 0, 0, 160));
    eng::LayerColor* panel = eng::LayerColor::create(eng::Color4B(10, 20, 30, 255), 100, 50);
    panel->setPosition(200, 100);
    scene->addChild(curtain);
    scene->addChild(panel);
    EXPECT_EQ(curtain->getContentSize(), eng::Size(960, 544));
    // The alpha of the colour passed to create() becomes the layer's opacity.
    EXPECT_EQ(curtain->getOpacity(), 160);
    director()->stepFrame(enginetest::kFrame);
    const auto rects = sink.commandsOf<eng::RectCommand>();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].bottomLeft, eng::Color4B(0, 0, 0, 160));
    // The rectangle stays at the layer's own origin; the position travels only in the transform.
    EXPECT_EQ(rects[1].rect, eng::Rect(0, 0, 100, 50));
    EXPECT_EQ(rects[1].topRight, eng::Color4B(10, 20, 30, 255));
    EXPECT_EQ(rects[1].transform.apply({0, 0}), eng::Vec2(200, 100));
}

TEST_F(ColourLayers, AGradientRunsFromStartToEndAlongItsVector) {
    eng::Scene* scene = runScene();
    const eng::Color4B sky(0, 0, 255, 255);
    // Alpha 0 here makes the gradient blend alpha as well as colour.
    const eng::Color4B ground(0, 255, 0, 0);
    eng::LayerGradient* down = eng::LayerGradient::create(sky, ground); // default: start on top
    eng::LayerGradient* right = eng::LayerGradient::create(sky, ground, eng::Vec2(1, 0));
    eng::LayerGradient* diagonal = eng::LayerGradient::create(sky, ground, eng::Vec2(1, 1));
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (eng::Node* layer :
         {static_cast<eng::Node*>(down), static_cast<eng::Node*>(right), static_cast<eng::Node*>(diagonal)}) {
        scene->addChild(layer);
    }
    diagonal->setOpacity(128);
    director()->stepFrame(enginetest::kFrame);
    const auto rects = sink.commandsOf<eng::RectCommand>();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].topLeft, sky);
    EXPECT_EQ(rects[0].topRight, sky);
    EXPECT_EQ(rects[0].bottomLeft, ground);
    EXPECT_EQ(rects[1].bottomLeft, sky);
    EXPECT_EQ(rects[1].topRight, ground);
    // Diagonal, compressed: the far corners get the full colours, the other two the middle; the
    // layer's own opacity halves every alpha.
    EXPECT_EQ(rects[2].bottomLeft, eng::Color4B(0, 0, 255, 128));
    EXPECT_EQ(rects[2].topRight, eng::Color4B(0, 255, 0, 0));
    // Halfway between 0 and 255 is 127.5, rounded to 128 for green and blue. Alpha runs from 128
    // to 0 after the opacity, so its middle is 64.
    EXPECT_EQ(rects[2].topLeft, eng::Color4B(0, 128, 128, 64));
}
