// Mouse, wheel and touch-screen events as fingers.
#include "hosts/desktop/InputMapper.h"

#include <algorithm>
#include <cmath>

namespace desktop {

void InputMapper::setMapping(float windowWidth, float windowHeight, float scaleX, float scaleY, float offsetX,
                             float offsetY) {
    // Written as !(x > 0) rather than x <= 0 so that NaN is refused as well. A refused call leaves
    // the whole previous mapping in force.
    if (!(windowWidth > 0) || !(windowHeight > 0) || !(scaleX > 0) || !(scaleY > 0)) {
        return;
    }
    m_windowWidth = windowWidth;
    m_windowHeight = windowHeight;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    m_offsetX = offsetX;
    m_offsetY = offsetY;
}

// With scale 2 and offset -10, window position 100 becomes frame position 190.
eng::FingerPoint InputMapper::toFrame(float windowX, float windowY, int id) const {
    return eng::FingerPoint{id, windowX * m_scaleX + m_offsetX, windowY * m_scaleY + m_offsetY};
}

size_t InputMapper::fingersDown() const {
    return (m_mouseDown ? 1u : 0u) + (m_pinch.active() ? 2u : 0u) + m_touches.size();
}

// The lowest id no touch holds, from 1 because 0 is the mouse's: with 1 and 3 down, the next
// finger gets 2.
int InputMapper::freeTouchId() const {
    for (int id = 1;; ++id) {
        const bool used = std::any_of(m_touches.begin(), m_touches.end(),
                                      [id](const auto& entry) { return entry.second.id == id; });
        if (!used) {
            return id;
        }
    }
}

bool InputMapper::handleEvent(const SDL_Event& event, SDL_Keymod modifiers) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
        const SDL_MouseButtonEvent& b = event.button;
        // One press at a time: a second button during a press or a drag is ignored.
        if (b.which == SDL_TOUCH_MOUSEID || m_mouseDown || m_pinch.kind() == eng::MousePinch::Kind::Drag) {
            return false;
        }
        // A wheel pinch may still be down; it is lifted before the press puts down fingers of its
        // own.
        m_pinch.end();
        const eng::FingerPoint p = toFrame(static_cast<float>(b.x), static_cast<float>(b.y), kMouseFinger);
        // Ctrl counts only at the press; letting go of it during the drag changes nothing.
        const bool ctrl = (modifiers & KMOD_CTRL) != 0;
        if ((b.button == SDL_BUTTON_LEFT && ctrl) || b.button == SDL_BUTTON_RIGHT) {
            m_pinch.beginDrag(p.x, p.y);
            return true;
        }
        if (b.button != SDL_BUTTON_LEFT) {
            return false;
        }
        m_mouseDown = true;
        // Kept up to date for cancelAll, which has no event to take a position from.
        m_mouse = p;
        m_sink.touchesBegan({p});
        return true;
    }
    case SDL_MOUSEMOTION: {
        const SDL_MouseMotionEvent& m = event.motion;
        if (m.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        const eng::FingerPoint p = toFrame(static_cast<float>(m.x), static_cast<float>(m.y), kMouseFinger);
        if (m_mouseDown) {
            m_mouse = p;
            m_sink.touchesMoved({p});
            return true;
        }
        if (m_pinch.kind() == eng::MousePinch::Kind::Drag) {
            // Only the vertical position drives the pinch; sideways movement has no effect.
            m_pinch.dragTo(p.y);
            return true;
        }
        if (m_pinch.kind() == eng::MousePinch::Kind::Wheel) {
            // The pinch happened about where the pointer was; a pointer on the move has left it.
            m_pinch.end();
            return true;
        }
        return false;
    }
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        // Either button's release ends the drag, since the button that began it is not kept.
        if (m_pinch.kind() == eng::MousePinch::Kind::Drag &&
            (b.button == SDL_BUTTON_LEFT || b.button == SDL_BUTTON_RIGHT)) {
            m_pinch.end();
            return true;
        }
        if (m_mouseDown && b.button == SDL_BUTTON_LEFT) {
            m_mouseDown = false;
            m_sink.touchesEnded({toFrame(static_cast<float>(b.x), static_cast<float>(b.y), kMouseFinger)});
            return true;
        }
        return false;
    }
    case SDL_MOUSEWHEEL: {
        const SDL_MouseWheelEvent& w = event.wheel;
        if (w.which == SDL_TOUCH_MOUSEID || m_mouseDown || m_pinch.kind() == eng::MousePinch::Kind::Drag) {
            return false;
        }
        float steps = w.preciseY;
        // Flipped events carry the opposite sign; turning them back makes 1.5 and a flipped -1.5
        // the same step.
        if (w.direction == SDL_MOUSEWHEEL_FLIPPED) {
            steps = -steps;
        }
        // A purely sideways scroll has no vertical part and must not start a pinch.
        if (steps == 0.0f || !std::isfinite(steps)) {
            return false;
        }
        const eng::FingerPoint p = toFrame(static_cast<float>(w.mouseX), static_cast<float>(w.mouseY), 0);
        m_pinch.wheel(steps, p.x, p.y, w.timestamp);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        // SDL can also make touches up from the mouse; those were already handled as mouse events.
        if (f.touchId == SDL_MOUSE_TOUCHID) {
            return false;
        }
        // Touch positions are fractions of the window, so 0.5 in a window 1280 wide is 640 before
        // the frame mapping.
        const eng::FingerPoint at = toFrame(f.x * m_windowWidth, f.y * m_windowHeight, 0);
        auto it = m_touches.find(f.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            if (it != m_touches.end()) {
                return false;
            }
            const eng::FingerPoint finger{freeTouchId(), at.x, at.y};
            m_touches.emplace(f.fingerId, finger);
            m_sink.touchesBegan({finger});
            return true;
        }
        // A finger not in the map, such as one cancelAll took away while it still rested on the
        // screen, stays ignored until it is pressed again.
        if (it == m_touches.end()) {
            return false;
        }
        const eng::FingerPoint finger{it->second.id, at.x, at.y};
        if (event.type == SDL_FINGERMOTION) {
            it->second = finger;
            m_sink.touchesMoved({finger});
        } else {
            // `finger` is a copy, so it outlives the erased entry, whose id is free for the next
            // touch.
            m_touches.erase(it);
            m_sink.touchesEnded({finger});
        }
        return true;
    }
    default:
        return false;
    }
}

void InputMapper::update(uint32_t nowMs) {
    m_pinch.update(nowMs);
}

// The release that follows a cancelled press finds no finger down and is ignored, so the sink
// never gets both a cancel and an end for it.
void InputMapper::cancelAll() {
    if (m_mouseDown) {
        m_mouseDown = false;
        m_sink.touchesCancelled({m_mouse});
    }
    m_pinch.end(true);
    if (!m_touches.empty()) {
        // The fingers are copied out and the map emptied before the sink hears of it, so
        // fingersDown() no longer counts them during the call. They are all cancelled in one call.
        std::vector<eng::FingerPoint> fingers;
        for (const auto& [fingerId, finger] : m_touches) {
            fingers.push_back(finger);
        }
        m_touches.clear();
        m_sink.touchesCancelled(fingers);
    }
}

} // namespace desktop
