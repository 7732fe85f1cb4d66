// The one translation unit of the browser build that compiles stb_image (image sizes for the engine)
// and stb_truetype (the labels' glyphs); the desktop links Debian's compiled copy instead.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_THREAD_LOCALS
#include <stb/stb_image.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
