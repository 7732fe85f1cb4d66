// Fitting the design resolution into the frame.
#include "engine/director/View.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Turns a frame size and a requested design size into one mapping that layout and touches share.
// Both setters store their input and end in refit(), which recomputes design size, scales and
// viewport together. The conversions and visible-area getters only read that result, so a new
// setter must call refit() too.
View::View() : m_frameSize(960, 640) {
    refit();
}

void View::setFrameSize(const Size& pixels) {
    // A zero side would give a zero scale, which convertToGL divides by.
    if (pixels.width <= 0 || pixels.height <= 0) {
        log("View::setFrameSize: refused %gx%g, a frame needs a positive size", pixels.width, pixels.height);
        return;
    }
    m_frameSize = pixels;
    refit();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        log("View::setDesignResolutionSize: refused %gx%g, a design needs a positive size", width, height);
        return;
    }
    m_requestedDesignSize = Size(width, height);
    m_policy = policy;
    m_designSet = true;
    refit();
}

void View::refit() {
    if (!m_designSet) {
        m_designSize = m_frameSize;
        m_scaleX = m_scaleY = 1.0f;
        m_viewport = Rect(0, 0, m_frameSize.width, m_frameSize.height);
        return;
    }
    // Restarts from the request, because the FIXED_* cases overwrite one side of m_designSize and
    // a later frame change must not build on that.
    m_designSize = m_requestedDesignSize;
    m_scaleX = m_frameSize.width / m_designSize.width;
    m_scaleY = m_frameSize.height / m_designSize.height;
    switch (m_policy) {
    case ResolutionPolicy::EXACT_FIT:
        break;
    case ResolutionPolicy::NO_BORDER:
        // The larger scale overflows one axis: a 480x480 design in a 960x640 frame gets scale 2
        // and a viewport at y -160, 960 high.
        m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
        m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        m_scaleX = m_scaleY;
        // Rounded up so the viewport never falls short of the frame: 1001 pixels at scale 2 give
        // 501 points.
        m_designSize.width = std::ceil(m_frameSize.width / m_scaleX);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        m_scaleY = m_scaleX;
        m_designSize.height = std::ceil(m_frameSize.height / m_scaleY);
        break;
    }
    const float w = m_designSize.width * m_scaleX;
    const float h = m_designSize.height * m_scaleY;
    m_viewport = Rect((m_frameSize.width - w) / 2, (m_frameSize.height - h) / 2, w, h);
}

Size View::getVisibleSize() const {
    if (m_policy == ResolutionPolicy::NO_BORDER && m_designSet) {
        return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    }
    return m_designSize;
}

Vec2 View::getVisibleOrigin() const {
    const Size visible = getVisibleSize();
    // Half the cropped part: 480 design points with 320 visible start at y 80.
    return Vec2((m_designSize.width - visible.width) / 2, (m_designSize.height - visible.height) / 2);
}

Vec2 View::convertToGL(const Vec2& screen) const {
    const float x = (screen.x - m_viewport.origin.x) / m_scaleX;
    const float yDown = (screen.y - m_viewport.origin.y) / m_scaleY;
    // Flips y against the design height, after the viewport offset and scale are undone.
    return Vec2(x, m_designSize.height - yDown);
}

Vec2 View::convertToScreen(const Vec2& design) const {
    return Vec2(design.x * m_scaleX + m_viewport.origin.x,
                (m_designSize.height - design.y) * m_scaleY + m_viewport.origin.y);
}

} // namespace eng
