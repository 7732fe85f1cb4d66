// The cost of drawing a frame: visiting a scene of 1000 sprites into the null sink, and a whole
// director frame with the same sprites moving.
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderSink.h"
#include "engine/render/RenderVisitor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture2D.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSprites = 1000;

/// A scene of sprites in a grid with mixed local z, some with a global z, as a busy play field has.
eng::Scene* buildField(eng::Texture2D* texture) {
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture, eng::Rect(0, 0, 32, 32));
        sprite->setPosition(static_cast<float>(i % 40) * 24.0f, static_cast<float>(i / 40) * 20.0f);
        sprite->setRotation(static_cast<float>(i % 7) * 10.0f);
        if (i % 50 == 0) {
            sprite->setGlobalZOrder(1.0f);
        }
        scene->addChild(sprite, 600 - i % 97);
    }
    return scene;
}

void SceneVisit1000Sprites(benchmark::State& state) {
    eng::Director::getInstance()->reset();
    auto* texture = eng::create<eng::Texture2D>(&eng::Texture2D::initWithSize, 64, 64);
    eng::Scene* scene = buildField(texture);
    scene->retain();
    eng::NullRenderSink sink;
    eng::RenderVisitor visitor;
    for (auto _ : state) {
        visitor.render(*scene, sink);
        benchmark::DoNotOptimize(visitor.commandCount());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    scene->release();
    eng::Director::getInstance()->reset();
}
BENCHMARK(SceneVisit1000Sprites);

void DirectorFrame1000MovingSprites(benchmark::State& state) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    auto* texture = eng::create<eng::Texture2D>(&eng::Texture2D::initWithSize, 64, 64);
    eng::Scene* scene = buildField(texture);
    director->runWithScene(scene);
    for (eng::Node* child : scene->getChildren()) {
        child->runAction(eng::RepeatForever::create(eng::MoveBy::create(0.5f, eng::Vec2(1, 0))));
    }
    for (auto _ : state) {
        director->stepFrame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    director->reset();
}
BENCHMARK(DirectorFrame1000MovingSprites);

} // namespace
