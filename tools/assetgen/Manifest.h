// Every picture, sprite sheet and frame name the game asks for, with its size: the one table the
// generator draws from and the asset test checks the build output against.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace assetgen {

/// What a frame or picture shows; the drawing code picks its painter by this.
enum class Subject {
    // Animals
    Dot,
    Rawberry,
    Oozy,
    Ellyps,
    Headram,
    Rex,
    // Plants
    Shrub,
    Orchard,
    Greenroof,
    Palm,
    Trench,
    // Machines
    Peep,
    Peepo,
    Peepix,
    Richmond,
    Roobix,
    Eblo,
    Finister,
    Ufahh,
    AwfulTower,
    Towerton,
    Silord,
    // Small pictures kept in the unit sheets
    BlueFood,
    RedFood,
    ZapIcon,
    RawberryBurst,
    Spit,
    SpitSplash,
    Spore,
    SporeBurst,
    NuclearBomb,
};

/// The moment of an animation a frame shows.
enum class Pose {
    Walk,   // a step of the walk (or hover) cycle
    Bite,   // jaws opening and closing on food
    Attack, // a strike at an enemy or prey
    Death,  // falling over
    Egg,    // the egg the family hatches from
    Grown,  // a plant at rest
    Seed,   // the seed a plant grows from
    Wither, // a plant drying up
    Shoot,  // firing (spores, guns, rockets, bombs, beams)
    Glow,   // a boss charging up
    Launch, // a boss firing its big shot
    Still,  // a picture with no motion
};

/// How one frame is to be drawn. `phase` runs 0..phases-1 through the animation; `front` is the view
/// from the front (facing down the screen) rather than from the back; `right` picks the right-hand
/// picture where a machine has separate left and right pictures instead of a mirrored one.
struct FrameArt {
    Subject subject;
    int variant; // species colour: the sheet number for most families, the colour row for Shrub/Orchard
    Pose pose;
    bool front;
    bool right;
    int phase;
    int phases;
};

/// One named frame of the unit sprite sheets. Frames are untrimmed: the frame is the whole cell.
/// Sizes here and in every table below are in points; an image set stores them at its scale.
struct SheetFrame {
    std::string name; // e.g. "ten01_07.png"
    int width;        // cell size in points: 64, 128, 256
    int height;
    int hdPage; // 0..7: which of the eight high-resolution pages holds it
    FrameArt art;
};

/// One sprite-sheet page: a property list and its texture, both under image/UnitsPacking/.
struct SheetPage {
    std::string plistPath;   // "image/UnitsPacking/01.plist"
    std::string texturePath; // "image/UnitsPacking/01.png"
    std::string imageSet;    // "imageHD" or "imageSD"
    int scale;               // pixels per point of the image set
    int width;               // texture width in pixels; the height follows from the packing
    std::vector<int> frames; // indices into unitFrames(), in packing order
};

/// A rectangle the game cuts out of a picture, in points (y down from the top edge); the engine
/// multiplies by the image set's scale to find the pixels.
struct NamedRect {
    std::string what;
    int x, y, w, h;
};

/// A picture loaded by file name.
struct Picture {
    std::string path; // relative to the image set, e.g. "image/Combined1/effe.png"
    int width;
    int height;
    std::string kind;     // which painter draws it, e.g. "effects", "hud", "help"
    std::string language; // "jp", "en" or "" for the language-less pictures
    int page;             // page number for paged pictures (help, story), else 0
    std::vector<NamedRect> rects;
};

/// An image set the game can choose: its folder and its pixels per point (the content scale factor
/// the game sets with it).
struct ImageSet {
    std::string folder;
    int scale;
};

/// The image sets: "imageHD" at 2 pixels per point, "imageSD" at 1. Every sheet page and picture
/// exists in each, at that set's scale.
const std::vector<ImageSet>& imageSets();

/// Every frame name the unit classes compose, each once, in a fixed order.
const std::vector<SheetFrame>& unitFrames();

/// The eight high-resolution pages and the two low-resolution pages; both sets hold every frame.
const std::vector<SheetPage>& sheetPages();

/// Every picture loaded by file name, with the rectangles the game cuts from it.
const std::vector<Picture>& pictures();

/// The frame with this name, or null.
const SheetFrame* findFrame(const std::string& name);

/// The application icon's file name below icons/hicolor/NxN/apps/ (the desktop entry names it
/// without ".png"), and the square sizes in pixels it is drawn at.
inline constexpr const char* kIconFileName = "org.verdania.Verdania.png";
inline constexpr std::array<int, 8> kIconSizes = {16, 24, 32, 48, 64, 128, 256, 512};

} // namespace assetgen
