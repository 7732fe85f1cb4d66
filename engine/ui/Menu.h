// A group of buttons that share one touch: the finger that goes down on a button presses it, and
// lifting the finger on that same button activates it.
#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace eng {

class Event;
class EventListenerTouchOneByOne;
class MenuItemSprite;
class Touch;

/// A menu. Its position places its origin (the anchor is ignored), which starts at the centre of
/// the visible area; items are its children, positioned relative to that origin. The menu claims
/// and swallows a touch that begins on an enabled, visible item; one touch at a time.
class Menu : public Layer {
public:
    /// Padding between items used by the alignments without an explicit padding, in points.
    static constexpr float kDefaultPadding = 5.0f;

    /// A new autoreleased empty menu.
    static Menu* create();
    /// A new autoreleased menu holding the items in order (null entries are skipped).
    static Menu* createWithArray(const std::vector<MenuItemSprite*>& items);

    Menu();
    ~Menu() override;

    /// Sets an empty menu up.
    bool init() override;
    /// Sets the menu up with its items and registers its touch listener.
    virtual bool initWithArray(const std::vector<MenuItemSprite*>& items);

    /// Adds an item at local z 0.
    void addItem(MenuItemSprite* item);

    /// Enables or disables the whole menu; disabling lets go of a press in progress.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    /// Places the children in a row centred on the origin, `padding` points apart, in child order.
    void alignItemsHorizontallyWithPadding(float padding);
    /// As above with kDefaultPadding.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    /// Places the children in a column centred on the origin, the first at the top.
    void alignItemsVerticallyWithPadding(float padding);
    /// As above with kDefaultPadding.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

    /// The item pressed by the current touch, or null.
    MenuItemSprite* getSelectedItem() const { return m_selectedItem; }

    /// Claims the touch when the menu is enabled and shown and it begins on an enabled, visible
    /// item, which is then selected.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    /// Unselects the pressed item while the finger is off it and selects it again when it is back.
    virtual void onTouchMoved(Touch* touch, Event* event);
    /// Activates the pressed item when the finger lifts on it and the menu is still enabled.
    virtual void onTouchEnded(Touch* touch, Event* event);
    /// Lets go of the pressed item without activating it.
    virtual void onTouchCancelled(Touch* touch, Event* event);
    /// Leaving the scene lets go of a press in progress.
    void onExit() override;

protected:
    /// The topmost enabled, visible item under the touch, or null.
    MenuItemSprite* getItemForTouch(const Touch* touch) const;

private:
    void releasePress();

    EventListenerTouchOneByOne* m_touchListener = nullptr; // retained
    MenuItemSprite* m_selectedItem = nullptr;              // retained while pressed
    bool m_enabled = true;
};

} // namespace eng
