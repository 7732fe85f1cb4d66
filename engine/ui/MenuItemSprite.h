// A button made of pictures: one shown normally, one while a finger is on it, optionally one while
// it is disabled; pressing it calls the game back.
#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace eng {

/// A menu item. Its content size is the normal picture's; the pictures are its children, anchored
/// at its lower-left corner. Colour and opacity cascade to the pictures so tinting or fading the
/// item tints or fades what is shown. Tags come from Node.
class MenuItemSprite : public Node {
public:
    /// The game's callback; it receives the item.
    using Callback = std::function<void(Ref*)>;

    /// A new autoreleased item; a null normal picture fails (null result, logged).
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, const Callback& callback = nullptr);
    /// As above with a picture for the disabled state (may be null).
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const Callback& callback);

    /// Sets the item up; false for a null normal picture.
    virtual bool initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                      const Callback& callback);

    /// Replaces the normal picture (the content size follows it); null is ignored.
    void setNormalImage(Node* image);
    /// Replaces the picture shown while selected (null: the normal one stays).
    void setSelectedImage(Node* image);
    /// Replaces the picture shown while disabled (null: the normal one stays).
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normalImage; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabledImage; }

    /// Shows the selected picture (a finger is on the item).
    virtual void selected();
    /// Shows the normal picture again.
    virtual void unselected();
    /// Calls the callback when enabled; a disabled item does nothing.
    virtual void activate();
    /// Enables or disables the item; disabling also unselects it.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    /// Replaces the callback.
    void setCallback(const Callback& callback) { m_callback = callback; }

    /// The item's rectangle in its parent's points.
    Rect rect() const { return getBoundingBox(); }

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* m_normalImage = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabledImage = nullptr;
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

} // namespace eng
