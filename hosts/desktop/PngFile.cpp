// PNG files written through the engine's checked whole-file write rather than SDL_image's own file
// handle, whose failed final flush is never reported.
#include "hosts/desktop/PngFile.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace desktop {

namespace {

std::vector<uint8_t>& bytesOf(SDL_RWops* stream) {
    return *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
}

Sint64 memorySize(SDL_RWops* stream) {
    return static_cast<Sint64>(bytesOf(stream).size());
}

// The encoder only appends; a seek is answered with the end so that it can ask where it is.
Sint64 memorySeek(SDL_RWops* stream, Sint64 offset, int whence) {
    if (offset != 0 || (whence != RW_SEEK_CUR && whence != RW_SEEK_END)) {
        return SDL_SetError("a PNG in memory is only ever appended to");
    }
    return memorySize(stream);
}

size_t memoryRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t memoryWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    const auto* from = static_cast<const uint8_t*>(data);
    bytesOf(stream).insert(bytesOf(stream).end(), from, from + size * count);
    return count;
}

int memoryClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

} // namespace

bool savePngFile(SDL_Surface* picture, const std::string& path) {
    std::vector<uint8_t> bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        eng::log("%s: no PNG written (%s)", path.c_str(), SDL_GetError());
        return false;
    }
    stream->size = memorySize;
    stream->seek = memorySeek;
    stream->read = memoryRead;
    stream->write = memoryWrite;
    stream->close = memoryClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(picture, stream, 1) != 0) {
        eng::log("%s: the picture could not be encoded as PNG (%s)", path.c_str(), IMG_GetError());
        return false;
    }
    // The engine's write checks every byte, the flush and the close, and logs the reason.
    return eng::FileUtils::getInstance()->writeDataToFile(bytes, path);
}

} // namespace desktop
