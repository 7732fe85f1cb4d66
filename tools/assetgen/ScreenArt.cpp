// Screen pictures: a painter per picture kind.
#include "tools/assetgen/ScreenArt.h"

#include "tools/assetgen/Paint.h"

namespace assetgen {

void drawPicture(cairo_t* cr, const Picture& picture) {
    cairo_rectangle(cr, 0, 0, picture.width, picture.height);
    fillVertical(cr, 0, hex(0x2a5a30), picture.height, hex(0x14301a));
    for (const NamedRect& r : picture.rects) {
        roundRect(cr, r.x + 1, r.y + 1, r.w - 2, r.h - 2, 4);
        fillFlat(cr, hex(0x5aa050), hex(0x1a3a1a), 1);
        textFit(cr, r.what, r.x + r.w / 2.0, r.y + r.h / 2.0, 14, r.w - 4, {1, 1, 1}, Align::Centre);
    }
}

} // namespace assetgen
