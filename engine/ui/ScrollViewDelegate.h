// Who hears about a scroll view's moves and zooms.
#pragma once

namespace eng {

class ScrollView;

/// Told after the container moved or the zoom changed; both do nothing unless overridden.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// The content offset changed (a drag, a deceleration step, an animation step or a set).
    virtual void scrollViewDidScroll(ScrollView*) {}
    /// The zoom scale changed.
    virtual void scrollViewDidZoom(ScrollView*) {}
};

} // namespace eng
