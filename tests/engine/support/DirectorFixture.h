// Shared by the engine tests: a fresh director per test with a recording sink, and a node that draws
// a marker so a test can read the draw order back.
#pragma once

#include "engine/director/Director.h"
#include "engine/render/RecordingRenderSink.h"
#include "engine/render/RenderVisitor.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace enginetest {

constexpr float kFrame = 1.0f / 60.0f;

/// Every test starts and ends with a clean director drawing into `sink`.
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        director()->setRenderSink(&sink);
    }
    void TearDown() override { director()->reset(); }
    static eng::Director* director() { return eng::Director::getInstance(); }
    /// A running scene the test can fill.
    eng::Scene* runScene() {
        eng::Scene* scene = eng::Scene::create();
        director()->runWithScene(scene);
        return scene;
    }
    void stepFrames(int n) {
        for (int i = 0; i < n; ++i) {
            director()->stepFrame(kFrame);
        }
    }

    eng::RecordingRenderSink sink;
};

/// Draws one rectangle whose x is the node's tag, so draw order reads back as a list of tags.
class Marker : public eng::Node {
public:
    static Marker* create(int tag) {
        auto* m = new Marker();
        m->init();
        m->setTag(tag);
        m->autorelease();
        return m;
    }
    void draw(eng::RenderVisitor& visitor, const eng::AffineTransform& transform) override {
        eng::RectCommand rect;
        rect.rect = eng::Rect(static_cast<float>(getTag()), 0, 1, 1);
        rect.transform = transform;
        visitor.add(getGlobalZOrder(), rect);
    }
};

/// The tags of the markers in the order the sink received them (other commands are skipped).
inline std::vector<int> drawnTags(const eng::RecordingRenderSink& sink) {
    std::vector<int> tags;
    for (const eng::RectCommand& r : sink.commandsOf<eng::RectCommand>()) {
        tags.push_back(static_cast<int>(r.rect.origin.x));
    }
    return tags;
}

} // namespace enginetest
