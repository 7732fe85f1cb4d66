// Dispatches a unit frame to the painter of its family and turns poses into motion numbers.
#include "tools/assetgen/UnitArt.h"

#include <cmath>

namespace assetgen {

Motion motionOf(const FrameArt& art) {
    Motion m{0, 0, 0, 0, 0, art.front};
    const double t = art.phases > 0 ? static_cast<double>(art.phase) / art.phases : 0.0;
    switch (art.pose) {
    case Pose::Walk:
        m.step = std::sin(2 * M_PI * t);
        m.bob = std::fabs(std::cos(2 * M_PI * t));
        break;
    case Pose::Bite:
    case Pose::Attack:
        // Six-frame actions play 0..5 and back to 0: open towards the middle. Four-frame actions play
        // 0,1,2,3,2,1,0: wide open on the last frame.
        m.open = art.phases >= 6 ? std::sin(M_PI * art.phase / (art.phases - 1)) : art.phase / 3.0;
        if (art.pose == Pose::Attack) {
            m.lunge = m.open;
        }
        break;
    case Pose::Death:
        m.fall = (art.phase + 1.0) / art.phases;
        break;
    default:
        break;
    }
    return m;
}

void drawUnitFrame(cairo_t* cr, const SheetFrame& frame) {
    switch (frame.art.subject) {
    case Subject::Dot:
    case Subject::Rawberry:
    case Subject::Oozy:
    case Subject::Ellyps:
    case Subject::Headram:
    case Subject::Rex:
        drawCreature(cr, frame);
        break;
    case Subject::Shrub:
    case Subject::Orchard:
    case Subject::Greenroof:
    case Subject::Palm:
    case Subject::Trench:
        drawPlant(cr, frame);
        break;
    case Subject::Peep:
    case Subject::Peepo:
    case Subject::Peepix:
    case Subject::Richmond:
    case Subject::Roobix:
    case Subject::Eblo:
    case Subject::Finister:
    case Subject::Ufahh:
    case Subject::AwfulTower:
    case Subject::Towerton:
    case Subject::Silord:
        drawMachine(cr, frame);
        break;
    default:
        drawSmallPicture(cr, frame);
        break;
    }
}

} // namespace assetgen
