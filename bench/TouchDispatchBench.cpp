// The cost of one tap on a busy play field: ordering the listeners by scene-graph priority walks
// the whole scene once per finger that goes down.
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

// A scene of `nodes` plain nodes (units) under one world layer, with a listener on the world layer,
// one on the scene and one on every hundredth node (buttons, the scroll view).
void TapOnBusyField(benchmark::State& state) {
    eng::Director::getInstance()->reset();
    eng::EventDispatcher dispatcher;
    eng::Scene* scene = eng::Scene::create();
    scene->retain();
    scene->onEnter();
    eng::Node* world = eng::Node::create();
    scene->addChild(world);
    int claims = 0;
    auto listen = [&](eng::Node* node) {
        auto* l = eng::EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&claims](eng::Touch*, eng::Event*) {
            ++claims;
            return true;
        };
        dispatcher.addEventListenerWithSceneGraphPriority(l, node);
    };
    const int nodes = static_cast<int>(state.range(0));
    for (int i = 0; i < nodes; ++i) {
        eng::Node* unit = eng::Node::create();
        world->addChild(unit, 600 - i % 97);
        if (i % 100 == 0) {
            listen(unit);
        }
    }
    listen(world);
    listen(scene);
    for (auto _ : state) {
        dispatcher.dispatchTouchesBegan({{1, {100, 100}}});
        dispatcher.dispatchTouchesEnded({{1, {100, 100}}});
    }
    benchmark::DoNotOptimize(claims);
    dispatcher.removeAllEventListeners();
    scene->onExit();
    scene->release();
    eng::Director::getInstance()->reset();
}
BENCHMARK(TapOnBusyField)->Arg(100)->Arg(1000);

} // namespace
