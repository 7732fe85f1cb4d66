// verdania-assetgen: draws every unit frame, packs the sprite-sheet pages and paints the screen
// pictures into the resource folder the game searches, the same bytes on every run.
#include "tools/assetgen/IconArt.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/PlistWriter.h"
#include "tools/assetgen/PngWriter.h"
#include "tools/assetgen/ScreenArt.h"
#include "tools/assetgen/SheetPacker.h"
#include "tools/assetgen/UnitArt.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Gap between frames on a page, so that linear filtering never picks up a neighbour.
constexpr int kFrameGap = 2;

// Held by the worker threads for both the error list and the warnings on stderr.
std::mutex g_errorMutex;
std::vector<std::string> g_errors;

// Only records the message, so one bad output does not stop the others. main prints the list once
// the work is over and then returns 1. The order of messages follows the threads' timing.
void fail(const std::string& message) {
    std::lock_guard<std::mutex> lock(g_errorMutex);
    g_errors.push_back(message);
}

// Prints at once and leaves the exit code alone. It takes the same lock as fail so that lines from
// different workers do not mix.
void warn(const std::string& message) {
    std::lock_guard<std::mutex> lock(g_errorMutex);
    std::fprintf(stderr, "verdania-assetgen: %s\n", message.c_str());
}

// Hand-made art: a PNG at the same place below the art folder replaces the drawing, when it has the
// exact pixel size the game relies on. Anything else keeps the drawing and says why.
cairo_surface_t* handMade(const fs::path& file, int width, int height) {
    // The error_code form reports trouble without throwing; an exception leaving a worker thread
    // would end the whole program. A missing file is the normal case and returns null without a
    // warning.
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) {
        return nullptr;
    }
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    // Cairo reports a failed load through the surface's status, not a null pointer, so even a
    // failed surface goes to the destroy call at the end.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        warn(file.string() + ": not a readable PNG; drawing it instead");
    } else if (cairo_image_surface_get_width(s) != width || cairo_image_surface_get_height(s) != height) {
        warn(file.string() + ": is " + std::to_string(cairo_image_surface_get_width(s)) + "x" +
             std::to_string(cairo_image_surface_get_height(s)) + " pixels, the game needs " +
             std::to_string(width) + "x" + std::to_string(height) + "; drawing it instead");
    } else {
        // Pictures without an alpha channel load as RGB24; the page and the writer want ARGB32.
        cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        // The caller owns this surface and must destroy it.
        return argb;
    }
    cairo_surface_destroy(s);
    return nullptr;
}

// Runs work(i) once for each i below count and returns when all are done. Jobs run at the same
// time in no fixed order, so each must write only to its own place or take a lock.
// hardware_concurrency may return 0 when the number is unknown; the max still gives one thread.
void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    const unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            // The atomic increment hands each index to one thread. A thread stuck on a slow job
            // simply takes fewer, while the others carry on.
            for (size_t i = next++; i < count; i = next++) {
                work(i);
            }
        });
    }
    // The threads use next and work by reference, so they must end before this function returns.
    // Joining also makes their results visible to the caller.
    for (std::thread& th : pool) {
        th.join();
    }
}

bool writePng(cairo_surface_t* surface, const fs::path& path) {
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the write below fails and
    // reports the path.
    fs::create_directories(path.parent_path(), ec);
    if (!writePngFile(surface, path.string())) {
        fail("cannot write " + path.string());
        return false;
    }
    return true;
}

bool writeText(const std::string& text, const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // Binary mode keeps line ends as they are, so the bytes do not depend on the platform.
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        fail("cannot write " + path.string());
        return false;
    }
    return true;
}

// A cairo context keeps its first error and ignores later drawing calls, so one check after the
// painting covers all of it. It must come before cairo_destroy.
void checkDrawing(cairo_t* cr, const std::string& what) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        fail("drawing " + what + ": " + cairo_status_to_string(cairo_status(cr)));
    }
}

// Draws one frame at a scale into a surface of its own, so frames can be drawn on many threads.
cairo_surface_t* renderFrame(const SheetFrame& frame, const ImageSet& set, const fs::path& art) {
    const int scale = set.scale;
    // An empty art path is passed on as it is. Joined with the folder and name it would become a
    // relative path, looked up in the working directory.
    if (cairo_surface_t* own = handMade(art.empty() ? art : art / set.folder / "frames" / frame.name,
                                        frame.width * scale, frame.height * scale)) {
        return own;
    }
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width * scale, frame.height * scale);
    cairo_t* cr = cairo_create(s);
    // Painters draw in points; the scale turns them into the image set's pixels.
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, frame.width, frame.height);
    cairo_clip(cr);
    drawUnitFrame(cr, frame);
    checkDrawing(cr, frame.name);
    cairo_destroy(cr);
    return s;
}

// frameArt[i] is frame i drawn at this page's scale.
void writePage(const SheetPage& page, const std::vector<cairo_surface_t*>& frameArt, const fs::path& root) {
    // page.frames holds indices into this list, and the same indices pick the surfaces in
    // frameArt.
    const std::vector<SheetFrame>& frames = unitFrames();
    std::vector<PackedRect> sizes;
    for (int i : page.frames) {
        // Packing works in pixels, so the sizes and the gap are both scaled: at scale 2 a 30x20
        // frame takes 60x40 and the gap is 4.
        sizes.push_back({0, 0, frames[i].width * page.scale, frames[i].height * page.scale});
    }
    const Packing packing = packRows(sizes, page.width, kFrameGap * page.scale);
    if (!packing.fits) {
        fail("a frame is wider than " + page.plistPath);
        return;
    }
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packing.width, packing.height);
    cairo_t* cr = cairo_create(sheet);
    std::vector<PlistFrame> entries;
    for (size_t k = 0; k < page.frames.size(); ++k) {
        // Rectangle k belongs to the k-th entry of page.frames, so packRows has to return the
        // rectangles in the order of sizes.
        const PackedRect& r = packing.rects[k];
        // The offset puts the frame's top left corner at r.x, r.y; the rectangle then limits the
        // fill to that frame, leaving the gaps transparent.
        cairo_set_source_surface(cr, frameArt[page.frames[k]], r.x, r.y);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_fill(cr);
        entries.push_back({frames[page.frames[k]].name, r.x, r.y, r.w, r.h});
    }
    cairo_destroy(cr);
    const fs::path dir = root / page.imageSet;
    writePng(sheet, dir / page.texturePath);
    // The plist names its texture by file name alone: "a/b.png" becomes "b.png".
    writeText(
        sheetPlist(entries, fs::path(page.texturePath).filename().string(), packing.width, packing.height),
        dir / page.plistPath);
    cairo_surface_destroy(sheet);
}

void writePicture(const Picture& picture, const ImageSet& set, const fs::path& root, const fs::path& art) {
    if (cairo_surface_t* own = handMade(art.empty() ? art : art / set.folder / picture.path,
                                        picture.width * set.scale, picture.height * set.scale)) {
        // Hand-made pictures go through the same writer as drawn ones, as ARGB32, instead of being
        // copied as files.
        writePng(own, root / set.folder / picture.path);
        cairo_surface_destroy(own);
        return;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width * set.scale,
                                                    picture.height * set.scale);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, set.scale, set.scale);
    drawPicture(cr, picture);
    checkDrawing(cr, picture.path);
    cairo_destroy(cr);
    writePng(s, root / set.folder / picture.path);
    cairo_surface_destroy(s);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [ART_DIR]\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path art = argc == 3 ? fs::path(argv[2]) : fs::path();
    if (!setUpFonts()) {
        warn("cannot read VL PGothic (fonts-vlgothic); words are drawn in the system's default font");
    }

    const std::vector<SheetFrame>& frames = unitFrames();
    const std::vector<SheetPage>& pages = sheetPages();
    const std::vector<Picture>& pics = pictures();
    const std::vector<ImageSet>& sets = imageSets();
    // Every frame at every set's scale first, spread over all threads; then pages and pictures.
    std::vector<std::vector<cairo_surface_t*>> frameArt(sets.size(),
                                                        std::vector<cairo_surface_t*>(frames.size()));
    parallelFor(frames.size() * sets.size(), [&](size_t i) {
        const size_t set = i / frames.size(), f = i % frames.size();
        frameArt[set][f] = renderFrame(frames[f], sets[set], art);
    });
    auto artFor = [&](const SheetPage& page) -> const std::vector<cairo_surface_t*>& {
        for (size_t k = 0; k < sets.size(); ++k) {
            if (sets[k].folder == page.imageSet) {
                return frameArt[k];
            }
        }
        return frameArt[0];
    };
    // The big pages go first so the slowest jobs do not start last.
    parallelFor(pages.size() + pics.size() * sets.size(), [&](size_t i) {
        if (i < pages.size()) {
            writePage(pages[i], artFor(pages[i]), root);
        } else {
            const size_t j = i - pages.size();
            writePicture(pics[j / sets.size()], sets[j % sets.size()], root, art);
        }
    });

    for (auto& set : frameArt) {
        for (cairo_surface_t* s : set) {
            cairo_surface_destroy(s);
        }
    }
    // The icon the installed game shows in the desktop's menus, in the icon theme's folder layout.
    for (const int size : kIconSizes) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(s);
        drawIcon(cr, size);
        checkDrawing(cr, "the icon");
        cairo_destroy(cr);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        writePng(s, root / "icons" / "hicolor" / folder / "apps" / kIconFileName);
        cairo_surface_destroy(s);
    }
    releaseFonts();
    if (!g_errors.empty()) {
        for (const std::string& e : g_errors) {
            std::fprintf(stderr, "verdania-assetgen: %s\n", e.c_str());
        }
        return 1;
    }
    std::printf("verdania-assetgen: %zu frames on %zu pages, %zu pictures in %s\n", unitFrames().size(),
                pages.size(), pics.size(), root.c_str());
    return 0;
}
