// A family's pictures by sheet and frame number: each frame name is composed and looked up in the
// sprite-frame cache once, not on every tick of every unit that shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {
class SpriteFrame;
}

namespace Verdania {

class CFrameTable {
public:
    /// Writes the frame name of (sheet, number) into out, at most size bytes with the terminator.
    using NameFn = void (*)(char* out, std::size_t size, int sheet, int number, const void* context);

    /// Sheets 0..kSheets-1 and numbers 0..kNumbers-1 are kept; others are looked up on every ask.
    static constexpr int kSheets = 16;
    static constexpr int kNumbers = 100;

    /// A table naming its frames through `name`, which is handed `context` (not owned).
    CFrameTable(NameFn name, const void* context) : mpName(name), mpContext(context) {}

    /// The cached frame of (sheet, number), or nullptr when the cache holds no frame of that name
    /// (never logs). Looked up on the first ask and again once the cache has gained or lost a frame.
    eng::SpriteFrame* Find(int sheet, int number);
    /// Writes the frame name of (sheet, number) into out.
    void Name(char* out, std::size_t size, int sheet, int number) const {
        mpName(out, size, sheet, number, mpContext);
    }

private:
    eng::SpriteFrame* LookUp(int sheet, int number) const;

    struct Slot {
        eng::SpriteFrame* mpFrame = nullptr;
        bool mbResolved = false;
    };
    NameFn mpName;
    const void* mpContext;
    std::vector<Slot> mvSlots;
    std::uint64_t miGeneration = 0;
};

} // namespace Verdania
