// verdania-assetgen: draws every unit frame, packs the sprite-sheet pages and paints the screen
// pictures into the resource folder the game searches, the same bytes on every run.
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/PlistWriter.h"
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

std::mutex g_errorMutex;
std::vector<std::string> g_errors;

void fail(const std::string& message) {
    std::lock_guard<std::mutex> lock(g_errorMutex);
    g_errors.push_back(message);
}

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    const unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (size_t i = next++; i < count; i = next++) {
                work(i);
            }
        });
    }
    for (std::thread& th : pool) {
        th.join();
    }
}

bool writePng(cairo_surface_t* surface, const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        fail("cannot write " + path.string());
        return false;
    }
    return true;
}

bool writeText(const std::string& text, const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        fail("cannot write " + path.string());
        return false;
    }
    return true;
}

void checkDrawing(cairo_t* cr, const std::string& what) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        fail("drawing " + what + ": " + cairo_status_to_string(cairo_status(cr)));
    }
}

void writePage(const SheetPage& page, const fs::path& root) {
    const std::vector<SheetFrame>& frames = unitFrames();
    std::vector<PackedRect> sizes;
    for (int i : page.frames) {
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
        const PackedRect& r = packing.rects[k];
        const SheetFrame& frame = frames[page.frames[k]];
        // Painters draw in points; the page's scale turns them into its pixels.
        cairo_save(cr);
        cairo_translate(cr, r.x, r.y);
        cairo_rectangle(cr, 0, 0, r.w, r.h);
        cairo_clip(cr);
        cairo_scale(cr, page.scale, page.scale);
        drawUnitFrame(cr, frame);
        cairo_restore(cr);
        checkDrawing(cr, frame.name);
        entries.push_back({frame.name, r.x, r.y, r.w, r.h});
    }
    cairo_destroy(cr);
    const fs::path dir = root / page.imageSet;
    writePng(sheet, dir / page.texturePath);
    writeText(sheetPlist(entries, fs::path(page.texturePath).filename().string(), packing.width, packing.height),
              dir / page.plistPath);
    cairo_surface_destroy(sheet);
}

void writePicture(const Picture& picture, const ImageSet& set, const fs::path& root) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width * set.scale, picture.height * set.scale);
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];

    const std::vector<SheetPage>& pages = sheetPages();
    const std::vector<Picture>& pics = pictures();
    const std::vector<ImageSet>& sets = imageSets();
    // The big pages go first so the slowest jobs do not start last.
    parallelFor(pages.size() + pics.size() * sets.size(), [&](size_t i) {
        if (i < pages.size()) {
            writePage(pages[i], root);
        } else {
            const size_t j = i - pages.size();
            writePicture(pics[j / sets.size()], sets[j % sets.size()], root);
        }
    });

    if (!g_errors.empty()) {
        for (const std::string& e : g_errors) {
            std::fprintf(stderr, "verdania-assetgen: %s\n", e.c_str());
        }
        return 1;
    }
    std::printf("verdania-assetgen: %zu frames on %zu pages, %zu pictures in %s\n", unitFrames().size(), pages.size(),
                pics.size(), root.c_str());
    return 0;
}
