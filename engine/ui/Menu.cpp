// A group of buttons that share one touch.
#include "engine/ui/Menu.h"

#include "engine/director/Director.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/ui/MenuItemSprite.h"

namespace eng {

// Routes a single touch to a menu's buttons and lays the buttons out in rows or columns.
// initWithArray registers a swallowing touch listener whose callbacks lead into the touch methods.
// A claimed touch keeps its item retained in m_selectedItem; that pointer both locks out a second
// touch and is what later moves and the lift are compared with. Ending, cancelling, disabling the
// menu or leaving the scene clears it and drops the reference.
Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItemSprite*>& items) {
    auto* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

Menu::Menu() = default;

Menu::~Menu() {
    // Balances the retain made in onTouchBegan if a press is still held.
    if (m_selectedItem != nullptr) {
        m_selectedItem->release();
    }
    if (m_touchListener != nullptr) {
        EventDispatcher::getInstance().removeEventListener(m_touchListener);
        m_touchListener->release();
    }
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItemSprite*>& items) {
    if (!Layer::init()) {
        return false;
    }
    m_enabled = true;
    const Size visible = Director::getInstance()->getVisibleSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(visible);
    // With the anchor ignored the position places the origin itself, so half the visible size
    // centres it: 480 x 320 gives (240, 160).
    setPosition(visible.width / 2.0f, visible.height / 2.0f);
    for (MenuItemSprite* item : items) {
        addItem(item);
    }
    // A repeated init keeps the listener it already has, so touches are not delivered twice.
    if (m_touchListener == nullptr) {
        m_touchListener = EventListenerTouchOneByOne::create();
        m_touchListener->retain();
        m_touchListener->setSwallowTouches(true);
        // The dispatcher keeps this menu alive while the listener is registered.
        m_touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        m_touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        m_touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        m_touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(m_touchListener, this);
    }
    return true;
}

void Menu::addItem(MenuItemSprite* item) {
    if (item != nullptr) {
        addChild(item, 0);
    }
}

void Menu::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) {
        releasePress();
    }
}

void Menu::releasePress() {
    if (m_selectedItem != nullptr) {
        MenuItemSprite* item = m_selectedItem;
        // Cleared before the item is told, so code run by unselected() finds no press in progress;
        // the local pointer still carries the reference until the release.
        m_selectedItem = nullptr;
        item->unselected();
        item->release();
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starts at minus one padding because the loop adds one per child while n children have n - 1
    // gaps: widths 40 and 60 with padding 5 give -5 + 45 + 65 = 105.
    float width = -padding;
    for (const Node* child : getChildren()) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    float x = -width / 2.0f;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        // x is the left edge of the child's slot and the position is its middle, which suits
        // children anchored at their centre, as MenuItemSprite is. In the row of 105 the centres
        // land at -32.5 and 22.5.
        child->setPosition(x + w / 2.0f, 0.0f);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (const Node* child : getChildren()) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    // Starts at the top edge and works down, as y grows upwards: heights 20 and 30 with padding 5
    // total 55, so y starts at 27.5 and the centres are 17.5 and -12.5.
    float y = height / 2.0f;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.0f, y - h / 2.0f);
        y -= h + padding;
    }
}

MenuItemSprite* Menu::getItemForTouch(const Touch* touch) const {
    const Vec2 location = touch->getLocation();
    const std::vector<Node*>& children = getChildren();
    // Children later in draw order are on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemSprite*>(*it);
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        // Tested in the item's own space, where its box starts at zero whatever its anchor,
        // position or scale.
        const Vec2 local = item->convertToNodeSpace(location);
        if (Rect(Vec2::ZERO, item->getContentSize()).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    if (m_selectedItem != nullptr || !m_enabled || !isVisible()) {
        return false;
    }
    // isVisible() was asked of the menu alone, so a hidden ancestor has to be found by walking up
    // the parents.
    for (const Node* n = getParent(); n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    MenuItemSprite* item = getItemForTouch(touch);
    if (item == nullptr) {
        return false;
    }
    // The reference keeps an item that is removed from the menu during the press valid until the
    // press ends.
    item->retain();
    m_selectedItem = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (m_selectedItem == nullptr) {
        return;
    }
    // Another item lying on top of the pressed one counts as off it, since only the topmost hit is
    // returned; so does the pressed item itself once it is disabled or hidden.
    const bool onItem = getItemForTouch(touch) == m_selectedItem;
    if (onItem && !m_selectedItem->isSelected()) {
        m_selectedItem->selected();
    } else if (!onItem && m_selectedItem->isSelected()) {
        m_selectedItem->unselected();
    }
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (m_selectedItem == nullptr) {
        return;
    }
    MenuItemSprite* item = m_selectedItem;
    // Cleared before activate, so that a callback which disables the menu or makes it leave the
    // scene does not release the item a second time through releasePress.
    m_selectedItem = nullptr;
    item->unselected();
    // Only a lift on the pressed item counts; the lift point is tested itself, so a lift that lands
    // off the item without a move before it does not activate.
    if (m_enabled && getItemForTouch(touch) == item) {
        item->activate();
    }
    item->release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    releasePress();
}

void Menu::onExit() {
    releasePress();
    Layer::onExit();
}

} // namespace eng
