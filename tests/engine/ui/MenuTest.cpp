// Menus of picture buttons: a press activates only when the finger lifts on the item it went down
// on, never while the item or the menu is disabled; rows and columns line up with their padding.
#include "UiFixture.h"

#include "engine/base/Log.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

#include <string>

using eng::Menu;
using eng::MenuItemSprite;
using eng::Size;
using eng::Vec2;

namespace {

eng::Node* picture(float w, float h) {
    eng::Node* n = eng::Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// A menu at (200, 100) with two 40 × 20 buttons A and B in a row, 10 apart: A spans x 155..195 and
// B 205..245, both y 90..110 in the scene.
class MenuTest : public enginetest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = runScene();
        a = MenuItemSprite::create(picture(40, 20), picture(40, 20), [this](eng::Ref*) { activated += "A"; });
        b = MenuItemSprite::create(picture(40, 20), picture(40, 20), [this](eng::Ref*) { activated += "B"; });
        menu = Menu::createWithArray({a, b});
        menu->alignItemsHorizontallyWithPadding(10);
        menu->setPosition(200, 100);
        scene->addChild(menu);
    }

    eng::Scene* scene = nullptr;
    Menu* menu = nullptr;
    MenuItemSprite* a = nullptr;
    MenuItemSprite* b = nullptr;
    std::string activated;
};

const Vec2 kOnA(175, 100);
const Vec2 kOnB(225, 100);
const Vec2 kOff(175, 150);

} // namespace

TEST_F(MenuTest, ActivatesOnlyWhenTheTouchEndsOnTheItemItBeganOn) {
    struct Case {
        const char* name;
        std::vector<Vec2> path; // down at the first point, moves through the middle, up at the last
        const char* activated;
    };
    const Case cases[] = {
        {"tap on A", {kOnA, kOnA}, "A"},
        {"lift off A without a move", {kOnA, kOff}, ""},
        {"slide off A and lift", {kOnA, kOff, kOff}, ""},
        {"slide off A and back", {kOnA, kOff, kOnA, kOnA}, "A"},
        {"slide from A onto B", {kOnA, kOnB, kOnB}, ""},
        {"begin beside the items", {kOff, kOnA, kOnA}, ""},
        {"tap on B", {kOnB, kOnB}, "B"},
    };
    for (const Case& c : cases) {
        activated.clear();
        down(1, c.path.front());
        for (size_t i = 1; i + 1 < c.path.size(); ++i) {
            move(1, c.path[i]);
        }
        up(1, c.path.back());
        EXPECT_EQ(activated, c.activated) << c.name;
        EXPECT_FALSE(a->isSelected()) << c.name;
        EXPECT_FALSE(b->isSelected()) << c.name;
    }
}

TEST_F(MenuTest, PressShowsTheSelectedPictureWhileTheFingerIsOnTheItem) {
    down(1, kOnA);
    EXPECT_TRUE(a->isSelected());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    move(1, kOff);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    move(1, kOnA);
    EXPECT_TRUE(a->isSelected());
    down(2, kOnB); // one press at a time
    EXPECT_FALSE(b->isSelected());
    up(2, kOnB);
    up(1, kOnA);
    EXPECT_EQ(activated, "A");
}

TEST_F(MenuTest, NeverActivatesWhileDisabled) {
    b->setEnabled(false);
    down(1, kOnB);
    up(1, kOnB);
    EXPECT_EQ(activated, "");

    menu->setEnabled(false);
    down(2, kOnA);
    up(2, kOnA);
    EXPECT_EQ(activated, "");

    // Disabled in the middle of a press: the press is let go and the lift does nothing.
    menu->setEnabled(true);
    down(3, kOnA);
    EXPECT_TRUE(a->isSelected());
    menu->setEnabled(false);
    EXPECT_FALSE(a->isSelected());
    up(3, kOnA);
    EXPECT_EQ(activated, "");

    menu->setEnabled(true);
    b->setEnabled(true);
    down(4, kOnB);
    up(4, kOnB);
    EXPECT_EQ(activated, "B");
}

TEST_F(MenuTest, SwallowsWhatItClaimsAndLetsTheRestThrough) {
    // A listener on a layer under the menu sees only touches that miss the buttons.
    eng::Node* under = eng::Node::create();
    scene->addChild(under, -1);
    int seenBelow = 0;
    auto* l = eng::EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        ++seenBelow;
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, under);
    down(1, kOnA);
    up(1, kOnA);
    EXPECT_EQ(seenBelow, 0);
    down(2, kOff);
    up(2, kOff);
    EXPECT_EQ(seenBelow, 1);
}

TEST_F(MenuTest, HiddenMenuTakesNoTouch) {
    menu->setVisible(false);
    down(1, kOnA);
    up(1, kOnA);
    scene->setVisible(false);
    menu->setVisible(true);
    down(2, kOnA);
    up(2, kOnA);
    EXPECT_EQ(activated, "");
}

TEST_F(MenuTest, AlignmentPlacesItemsByTheirScaledSizeAndPadding) {
    MenuItemSprite* wide = MenuItemSprite::create(picture(60, 30), nullptr);
    MenuItemSprite* scaled = MenuItemSprite::create(picture(40, 40), nullptr);
    scaled->setScale(0.5f); // counts as 20 × 20
    Menu* row = Menu::createWithArray({MenuItemSprite::create(picture(40, 20), nullptr), wide, scaled});

    // Widths 40, 60 and 20 with padding 10 span 140 points centred on the origin.
    row->alignItemsHorizontallyWithPadding(10);
    std::vector<Vec2> positions;
    for (eng::Node* child : row->getChildren()) {
        positions.push_back(child->getPosition());
    }
    EXPECT_EQ(positions, (std::vector<Vec2>{{-50, 0}, {10, 0}, {60, 0}}));

    // Heights 20, 30 and 20 with the default padding 5 span 80 points; the first item on top.
    row->alignItemsVertically();
    positions.clear();
    for (eng::Node* child : row->getChildren()) {
        positions.push_back(child->getPosition());
    }
    EXPECT_EQ(positions, (std::vector<Vec2>{{0, 30}, {0, 0}, {0, -30}}));
}

TEST_F(MenuTest, ItemShowsItsDisabledPictureAndTakesTheTint) {
    eng::Node* disabled = picture(40, 20);
    MenuItemSprite* item = MenuItemSprite::create(picture(40, 20), picture(40, 20), disabled, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(40, 20));
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    item->setColor(eng::Color3B(120, 120, 120));
    EXPECT_EQ(disabled->getDisplayedColor(), eng::Color3B(120, 120, 120));
    item->activate(); // disabled: no callback, no crash without one either
    eng::LogCapture log;
    EXPECT_EQ(MenuItemSprite::create(nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.contains("no normal picture"));
}
