// Writes a sprite-sheet property list in the engine's format 2: frame, offset, rotated,
// sourceColorRect and sourceSize per frame, and the texture's name and size in the metadata.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct PlistFrame {
    std::string name;
    int x, y, w, h; // untrimmed: the frame is the whole source
};

/// The complete XML text; frames are written sorted by name so the bytes never depend on the
/// order they were packed in.
std::string sheetPlist(std::vector<PlistFrame> frames, const std::string& textureFileName, int textureWidth,
                       int textureHeight);

} // namespace assetgen
