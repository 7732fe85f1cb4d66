// Format-2 sprite-sheet property lists.
#include "tools/assetgen/PlistWriter.h"

#include <algorithm>

namespace assetgen {
namespace {

// Builds the property list as plain text, appended piece by piece to one string. sheetPlist sorts
// its own list of frames, then writes one dictionary per frame and a closing metadata block;
// keyString writes the string entries, and size and rect supply the brace notation.
std::string size(int w, int h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

// size serves for the corner as well as the extent: rect(2, 4, 10, 20) gives {{2,4},{10,20}}.
std::string rect(int x, int y, int w, int h) {
    return "{" + size(x, y) + "," + size(w, h) + "}";
}

// The text goes in unescaped, so keys and values must hold no characters reserved by XML.
void keyString(std::string& out, const char* indent, const std::string& key, const std::string& value) {
    out += indent;
    out += "<key>" + key + "</key>\n";
    out += indent;
    out += "<string>" + value + "</string>\n";
}

} // namespace

std::string sheetPlist(std::vector<PlistFrame> frames, const std::string& textureFileName, int textureWidth,
                       int textureHeight) {
    std::sort(frames.begin(), frames.end(),
              [](const PlistFrame& a, const PlistFrame& b) { return a.name < b.name; });
    std::string out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
    out += "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    for (const PlistFrame& f : frames) {
        out += "\t\t<key>" + f.name + "</key>\n\t\t<dict>\n";
        keyString(out, "\t\t\t", "frame", rect(f.x, f.y, f.w, f.h));
        keyString(out, "\t\t\t", "offset", "{0,0}");
        out += "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n";
        // Frames are untrimmed, so the coloured part starts at 0,0 and is as large as the source,
        // matching the zero offset.
        keyString(out, "\t\t\t", "sourceColorRect", rect(0, 0, f.w, f.h));
        keyString(out, "\t\t\t", "sourceSize", size(f.w, f.h));
        out += "\t\t</dict>\n";
    }
    out += "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n";
    out += "\t\t<key>format</key>\n\t\t<integer>2</integer>\n";
    keyString(out, "\t\t", "realTextureFileName", textureFileName);
    keyString(out, "\t\t", "size", size(textureWidth, textureHeight));
    keyString(out, "\t\t", "textureFileName", textureFileName);
    out += "\t</dict>\n</dict>\n</plist>\n";
    return out;
}

} // namespace assetgen
