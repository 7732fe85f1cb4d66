// Who hears when the game's scroll view pans or zooms its container.
#pragma once

namespace Verdania {

class CScrollView;

class CScrollViewDelegate {
public:
    virtual ~CScrollViewDelegate() = default;
    /// The container moved (a drag, a glide step, an animation step or a set offset).
    virtual void scrollViewDidScroll(CScrollView* view) = 0;
    /// The zoom scale changed.
    virtual void scrollViewDidZoom(CScrollView* view) = 0;
};

} // namespace Verdania
