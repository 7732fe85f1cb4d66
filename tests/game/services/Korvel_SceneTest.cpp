// The screen base: opacity handed to direct children, hooks and input flags.
#include "game/services/Korvel_Scene.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using Verdania::Korvel_Scene;

TEST(ScreenBase, CreateGivesAnOpaqueCascadingScreen) {
    // The director is one shared instance, so each test here resets it at both ends to keep scenes
    // and settings from leaking into the next.
    eng::Director::getInstance()->reset();
    Korvel_Scene* screen = Korvel_Scene::create();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getOpacity(), 255);
    EXPECT_TRUE(screen->isCascadeOpacityEnabled());
    EXPECT_FALSE(screen->isCascadeColorEnabled());
    EXPECT_TRUE(screen->Render());

    eng::Scene* holder = Korvel_Scene::scene();
    ASSERT_NE(holder, nullptr);
    // A fatal check, because front() on an empty child list would be undefined behaviour.
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Korvel_Scene*>(holder->getChildren().front()), nullptr);
    eng::Director::getInstance()->reset();
}

TEST(ScreenBase, OpacityGoesToDirectChildrenOnly) {
    eng::Director::getInstance()->reset();
    Korvel_Scene* screen = Korvel_Scene::create();
    eng::Node* child = eng::Node::create();
    eng::Node* cascadingChild = eng::Node::create();
    // The two branches differ only in this flag, so any difference between the grandchildren comes
    // from cascading.
    cascadingChild->setCascadeOpacityEnabled(true);
    eng::Node* grandchild = eng::Node::create();
    eng::Node* cascadedGrandchild = eng::Node::create();
    screen->addChild(child);
    screen->addChild(cascadingChild);
    child->addChild(grandchild);
    cascadingChild->addChild(cascadedGrandchild);

    // Set once the tree is complete, so that both levels are in place to show how far the value
    // travels.
    screen->setOpacity(100);
    EXPECT_EQ(screen->getOpacity(), 100);
    EXPECT_EQ(child->getOpacity(), 100);
    EXPECT_EQ(cascadingChild->getOpacity(), 100);
    // Grandchildren keep their own opacity; only a cascading child passes its value on for drawing.
    EXPECT_EQ(grandchild->getOpacity(), 255);
    EXPECT_EQ(cascadedGrandchild->getOpacity(), 255);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    // Its own 255 is scaled by its parent's opacity when drawn. The screen cascades too, so only
    // an upper bound is checked, not an exact product.
    EXPECT_LT(cascadedGrandchild->getDisplayedOpacity(), 255);
    eng::Director::getInstance()->reset();
}

TEST(ScreenBase, HaltFlagsAreClearedByInitInput) {
    eng::Director::getInstance()->reset();
    Korvel_Scene* screen = Korvel_Scene::create();
    // Both flags must start clear, or the true values below would not prove that the halt calls
    // set them.
    EXPECT_FALSE(screen->IsInputHalted());
    EXPECT_FALSE(screen->IsUpdateHalted());
    screen->HaltInputLoop();
    screen->HaltUpdateLoop();
    EXPECT_TRUE(screen->IsInputHalted());
    EXPECT_TRUE(screen->IsUpdateHalted());
    // One call clears the update flag as well as the input flag.
    screen->InitInput();
    EXPECT_FALSE(screen->IsInputHalted());
    EXPECT_FALSE(screen->IsUpdateHalted());
    eng::Director::getInstance()->reset();
}
