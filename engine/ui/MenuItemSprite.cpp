// A button made of pictures.
#include "engine/ui/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace eng {

// Builds a button from up to three child pictures and shows one of them at a time. The picture
// setters swap a child through replaceImage, while selected, unselected and setEnabled change
// flags; both routes lead to updateImagesVisibility, which picks the picture from the flags.
// activate runs the callback and leaves the flags as they are.
MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, const Callback& callback) {
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const Callback& callback) {
    auto* item = new MenuItemSprite();
    if (item->initWithNormalSprite(normalImage, selectedImage, disabledImage, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                          const Callback& callback) {
    if (normalImage == nullptr) {
        log("MenuItemSprite: no normal picture, item not made");
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    m_callback = callback;
    // The flags are reset before the pictures go in, because replaceImage reads them through
    // updateImagesVisibility.
    m_enabled = true;
    m_selected = false;
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // The picture already in the slot has this item as its parent, so without this test it would
    // be refused below with a log line. Null for an empty slot also ends here.
    if (image == slot) {
        return;
    }
    if (image != nullptr) {
        // A picture in use elsewhere, or in another slot of this item, is refused and the slot
        // keeps what it had.
        if (image->getParent() != nullptr) {
            log("MenuItemSprite: picture already has a parent, not used");
            return;
        }
        image->setAnchorPoint(Vec2(0.0f, 0.0f));
        addChild(image);
        // The pictures take this item's displayed colour and opacity as their parent's.
        image->updateDisplayedColor(getDisplayedColor());
        image->updateDisplayedOpacity(getDisplayedOpacity());
    }
    if (slot != nullptr) {
        // The old picture goes only after the new one was accepted; the slot is overwritten next,
        // so it does not keep pointing at a removed child.
        removeChild(slot, true);
    }
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (image == nullptr) {
        return;
    }
    replaceImage(m_normalImage, image);
    // replaceImage may have refused the picture. The content size, which Menu also uses as the
    // touch area, follows only a picture that took the slot.
    if (m_normalImage == image) {
        setContentSize(image->getContentSize());
    }
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabledImage, image);
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_normalImage;
    // Disabled wins over selected, and a state without its own picture falls back to the normal
    // one: an enabled, selected item with no selected picture looks unchanged.
    if (!m_enabled && m_disabledImage != nullptr) {
        shown = m_disabledImage;
    } else if (m_enabled && m_selected && m_selectedImage != nullptr) {
        shown = m_selectedImage;
    }
    for (Node* image : {m_normalImage, m_selectedImage, m_disabledImage}) {
        if (image != nullptr) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemSprite::selected() {
    m_selected = true;
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    m_selected = false;
    updateImagesVisibility();
}

void MenuItemSprite::activate() {
    // Calling an empty std::function would throw, so a button without a callback does nothing.
    if (!m_enabled || !m_callback) {
        return;
    }
    // The callback may remove this item (or its whole screen); it stays alive until it returns.
    retain();
    // Runs a copy, so a callback that calls setCallback on this item does not destroy the function
    // being executed.
    Callback callback = m_callback;
    callback(this);
    release();
}

void MenuItemSprite::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) {
        // Dropped here so that enabling the item again shows the normal picture and not an old
        // press.
        m_selected = false;
    }
    updateImagesVisibility();
}

} // namespace eng
