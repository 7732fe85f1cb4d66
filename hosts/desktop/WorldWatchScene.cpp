// Watching a stage's world run by itself.
#include "hosts/desktop/WorldWatchScene.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Label.h"
#include "game/app/VerdaniaApp.h"
#include "game/data/CLoadStage.h"
#include "game/forest/CUnitRender.h"
#include "game/services/CUtil.h"
#include "game/services/Korvel_SoundManager.h"
#include "game/world/CUnitBase.h"
#include "game/world/CUnitList.h"
#include "hosts/desktop/PlaceholderStyle.h"

#include <algorithm>
#include <string>

namespace desktop {

namespace {
const eng::Color4B kForestFloor(44, 70, 38, 255);
const eng::Color4B kCaption(235, 240, 220, 255);
constexpr float kCaptionSize = 18.0f;
// Below every unit picture, which the world orders from about 400 up by nearness.
constexpr int kPlaceholderZOrder = -1;
constexpr float kPlaceholderBorder = 1.0f;
// The game's own fonts are resource names; the host stands VL PGothic in when they are absent.
const char* const kCaptionFont = "fonts/TT_Humming-B.ttf";
} // namespace

WorldWatchScene* WorldWatchScene::create(int stage) {
    auto* scene = new WorldWatchScene();
    if (scene->initWithStage(stage)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

WorldWatchScene::~WorldWatchScene() {
    // The world layer frees every unit with it: the lists, which only point at units, let go first.
    if (m_world != nullptr) {
        Verdania::CUtil* util = Verdania::getMyUtil();
        util->ReleaseAllLists();
        util->mpOffList->Destroy();
    }
}

bool WorldWatchScene::initWithStage(int stage) {
    if (!eng::Scene::init()) {
        return false;
    }
    if (!Verdania::CLoadStage::HasStageFiles(stage)) {
        eng::log("WorldWatchScene: stage %d has neither %s nor %s in the resource folders", stage,
                 Verdania::CLoadStage::EnemyFileName(stage).c_str(),
                 Verdania::CLoadStage::InitialPositionFileName(stage).c_str());
        return false;
    }
    // The game's one-time start-up, in the game's order, by the root scene that owns it; the
    // reference frame always picks the high-resolution sheets. One sheet per call, as at launch.
    Verdania::VerdaniaApp* boot = Verdania::VerdaniaApp::create();
    if (boot == nullptr) {
        return false;
    }
    boot->setQuality(1);
    boot->InitSetting();
    while (boot->NowLoading() == 0) {
    }

    Verdania::CLoadStage::SetStageNum(stage);
    m_world = Verdania::CUnitRender::create();
    if (m_world == nullptr) {
        eng::log("WorldWatchScene: the world of stage %d could not be built", stage);
        return false;
    }
    m_world->miStage = stage;

    eng::Director* director = eng::Director::getInstance();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    if (eng::LayerColor* floor = eng::LayerColor::create(kForestFloor, visible.width, visible.height)) {
        floor->setPosition(origin);
        addChild(floor, -1);
    }
    const float scale = std::min(visible.width / kWorldWidth, visible.height / kWorldHeight);
    m_world->setScale(scale);
    m_world->setPosition(origin.x + (visible.width - kWorldWidth * scale) / 2,
                         origin.y + (visible.height - kWorldHeight * scale) / 2);
    addChild(m_world, 0);
    m_placeholders = eng::DrawNode::create();
    if (m_placeholders != nullptr) {
        m_world->addChild(m_placeholders, kPlaceholderZOrder);
    }
    const std::string caption = "Stage " + std::to_string(stage) + ": the world on its own";
    if (eng::Label* label = eng::Label::createWithTTF(caption, kCaptionFont, kCaptionSize)) {
        label->setAnchorPoint(eng::Vec2(0, 1));
        label->setPosition(origin.x + 12, origin.y + visible.height - 8);
        label->setTextColor(kCaption);
        addChild(label, 1);
    }
    scheduleUpdate();
    return true;
}

void WorldWatchScene::update(float dt) {
    Verdania::CUtil* util = Verdania::getMyUtil();
    // The play clock counts whole ticks; the fraction carries to the next frame.
    m_tickRest += dt * 60.0f * util->mfGameSpeed;
    const int whole = static_cast<int>(m_tickRest + 1e-4f);
    m_tickRest -= static_cast<float>(whole);
    util->miTimer += whole;
    Verdania::Korvel_SoundManager::ResetSoundEffectsNum();
    m_world->update(dt * util->mfGameSpeed);
    drawPlaceholders();
}

void WorldWatchScene::drawPlaceholders() {
    if (m_placeholders == nullptr) {
        return;
    }
    m_placeholders->clear();
    std::vector<const Verdania::CUnitBase*> units;
    for (eng::Node* child : m_world->getChildren()) {
        const auto* unit = dynamic_cast<const Verdania::CUnitBase*>(child);
        if (unit != nullptr && unit->miAlive != 0 && unit->mpSprite == nullptr) {
            units.push_back(unit);
        }
    }
    // Far (high y) first, so nearer units cover farther ones as their pictures would.
    std::stable_sort(units.begin(), units.end(),
                     [](const Verdania::CUnitBase* a, const Verdania::CUnitBase* b) { return a->mfY > b->mfY; });
    const float pixelsPerPoint = eng::Director::getInstance()->getContentScaleFactor();
    for (const Verdania::CUnitBase* unit : units) {
        const std::string key = "kind " + std::to_string(unit->miKindOne) + " species " + std::to_string(unit->miAshu);
        const PlaceholderStyle style = PlaceholderStyle::forKey(key);
        const float halfW = static_cast<float>(unit->miCellW) / pixelsPerPoint / 2;
        const float halfH = static_cast<float>(unit->miCellH) / pixelsPerPoint / 2;
        const float x = unit->mfX;
        const float y = unit->mfY - unit->mfZ;
        m_placeholders->drawPolygon({{x - halfW, y - halfH}, {x + halfW, y - halfH}, {x + halfW, y + halfH}, {x - halfW, y + halfH}},
                                    style.fill, kPlaceholderBorder, style.outline);
    }
}

} // namespace desktop
