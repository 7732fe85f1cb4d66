// The loupe's drawing chain end to end: the engine's clipping node with a disc-shaped stencil sprite
// (alpha threshold 0) around a render texture, drawn by the director into the SDL sink.
#include "hosts/desktop/SdlRenderSink.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "hosts/desktop/FontLibrary.h"
#include "tests/engine/support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

// The world is drawn into a render texture first. That texture then becomes the child of a
// clipping node whose stencil is the disc, and one director frame sends the result to a software
// renderer. The test reads the finished pixels straight from the surface behind that renderer.
TEST(LoupeChain, TheWorldPictureShowsOnlyInsideTheDiscStencil) {
    engtest::TempFolder folder;
    SDL_Surface* disc = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The centre is 31.5 because the middle of 64 pixels falls between pixels 31 and 32.
            // Pixel (0, 31) gives 992.5, below 1024, so it is in; corner (0, 0) gives 1984.5 and
            // is out. Both kinds of pixel are white, so only alpha tells them apart.
            const bool in = (x - 31.5) * (x - 31.5) + (y - 31.5) * (y - 31.5) < 32 * 32;
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(disc->pixels) + y * disc->pitch)[x] =
                in ? 0xFFFFFFFFu : 0x00FFFFFFu;
        }
    }
    IMG_SavePNG(disc, (folder.path() + "lupemask.png").c_str());
    SDL_FreeSurface(disc);
    // The search path has to be in place before the stencil sprite is created, since that sprite
    // is asked for by bare file name.
    eng::FileUtils::destroyInstance();
    eng::FileUtils::getInstance()->setSearchPaths({folder.path()});

    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    {
        // The inner scope ends the sink's life before the renderer it draws with is destroyed
        // below.
        desktop::SdlRenderSink sink(renderer, std::make_shared<desktop::FontLibrary>());
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        // Frame and design area are both 100 x 100, so one design point is one pixel and the
        // checks can use scene coordinates.
        director->getView().setFrameSize(eng::Size(100, 100));
        director->getView().setDesignResolutionSize(100, 100, eng::ResolutionPolicy::SHOW_ALL);
        director->setRenderSink(&sink);

        eng::Scene* scene = eng::Scene::create();
        // What the loupe magnifies: a picture of the world, here a green field with a red stripe.
        eng::RenderTexture* world = eng::RenderTexture::create(100, 100);
        ASSERT_NE(world, nullptr);
        eng::LayerColor* field = eng::LayerColor::create(eng::Color4B(0, 200, 0, 255), 100, 100);
        eng::LayerColor* stripe = eng::LayerColor::create(eng::Color4B(200, 0, 0, 255), 100, 10);
        // The stripe covers heights 45 to 55, so a probe at 50 hits it and one at 70 hits the
        // field.
        stripe->setPosition(0, 45);
        field->addChild(stripe);
        // The field never joins the scene, so the test holds its own reference while rendering it
        // and gives it back after end().
        field->retain();
        world->beginWithClear(1, 1, 1, 1);
        world->renderNode(field);
        world->end();
        field->release();
        world->setPosition(50, 50); // a render texture shows its picture centred on its position

        eng::Sprite* stencil = eng::Sprite::create("lupemask.png");
        ASSERT_NE(stencil, nullptr);
        stencil->setPosition(50, 50);
        eng::ClippingNode* loupe = eng::ClippingNode::create(stencil);
        loupe->setAlphaThreshold(0);
        loupe->addChild(world);
        scene->addChild(loupe);
        director->runWithScene(scene);
        director->stepFrame(1.0f / 60.0f);
        // The director was handed a plain pointer to the sink, so it is reset while the sink still
        // exists.
        director->reset();
    }
    // Surface rows run downwards, so the height is flipped: yUp 70 reads row 29. The mask drops
    // alpha and leaves 0xRRGGBB.
    auto at = [&](int x, int yUp) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(screen->pixels) +
                                                 (99 - yUp) * screen->pitch)[x] &
               0xFFFFFFu;
    };
    EXPECT_EQ(at(50, 50), 0xC80000u) << "the stripe, in the middle of the disc";
    EXPECT_EQ(at(50, 70), 0x00C800u) << "the field, inside the disc";
    EXPECT_EQ(at(50, 90), 0x000000u) << "outside the disc, inside its square";
    // This point lies inside the stencil's square, which spans 18 to 82, but about 39.6 from the
    // centre, beyond the radius of 32.
    EXPECT_EQ(at(22, 22), 0x000000u);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
    eng::TextureCache::destroyInstance();
    eng::FileUtils::destroyInstance();
}

} // namespace
