// Drawing the engine's commands as batches of textured, coloured triangles in one small shader.
#include "hosts/web/WebGLRenderSink.h"

#include "engine/base/Log.h"
#include "engine/render/SinkGeometry.h"
#include "engine/text/TextLayout.h"
#include "hosts/web/WebBrowser.h"

#include <algorithm>
#include <cmath>

namespace web {

namespace {
constexpr GLenum kDepthStencil = 0x84F9;           // DEPTH_STENCIL (a renderbuffer format of WebGL 1 and 2)
constexpr GLenum kDepthStencilAttachment = 0x821A; // DEPTH_STENCIL_ATTACHMENT
// A stencil value is the number of clips a pixel lies inside (low bits); the top bit marks the
// pixels of a clip shape while it is being drawn.
constexpr GLuint kMark = 0x80;
// Mask of the seven level bits. Anything that compares or raises levels goes through it, so that
// the mark bit neither disturbs a count nor is changed by one.
constexpr GLuint kLevels = 0x7F;

const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec2 u_scale;
uniform vec2 u_offset;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_scale + u_offset, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";

// Every sprite, shape and text is drawn with this one.
const char* kDrawingShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
})";

// Node-shaped clips mark only the pixels their picture covers past a threshold. Kept apart from the
// drawing shader: a shader that may discard pixels costs a software renderer a tenth more for every
// pixel it fills, even when it never does.
const char* kMarkingShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaTest;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    vec4 c = texture2D(u_texture, v_uv) * v_color;
    if (c.a <= u_alphaTest) discard;
    gl_FragColor = c;
})";

// Returns 0 on failure after logging the reason, and leaves no shader object behind in that case.
GLuint compileShader(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info - 1, nullptr, info);
        eng::log("WebGLRenderSink: shader not compiled: %s", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool finite(const eng::Vec2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
} // namespace

// Measuring and drawing share one WebFonts, so labels are laid out with the same font files that
// later draw them.
WebGLRenderSink::WebGLRenderSink(std::shared_ptr<WebFonts> fonts)
    : NestedRenderSink("WebGLRenderSink"), m_fonts(fonts), m_metrics(fonts) {}

// Needs the GL context to be current still. Entries whose target or text could not be made hold
// the name 0, which the delete calls ignore.
WebGLRenderSink::~WebGLRenderSink() {
    for (auto& [path, pic] : m_pictures) {
        glDeleteTextures(1, &pic.texture);
    }
    for (auto& [id, target] : m_targets) {
        glDeleteTextures(1, &target.texture);
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(1, &target.depthStencil);
    }
    for (auto& [key, text] : m_texts) {
        glDeleteTextures(1, &text.texture);
    }
    glDeleteTextures(1, &m_white);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteProgram(m_drawing.id);
    glDeleteProgram(m_marking.id);
}

bool WebGLRenderSink::compile(Program& program, const char* fragmentShader) {
    GLuint vs = compileShader(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compileShader(GL_FRAGMENT_SHADER, fragmentShader);
    if (vs == 0 || fs == 0) {
        // One of the two may have compiled; deleting the name 0 does nothing, so both can be
        // passed.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    program.id = glCreateProgram();
    glAttachShader(program.id, vs);
    glAttachShader(program.id, fs);
    // Attribute places are fixed before linking, so both programs read the same vertex layout and
    // flush() need not know which one is active.
    glBindAttribLocation(program.id, 0, "a_position");
    glBindAttribLocation(program.id, 1, "a_uv");
    glBindAttribLocation(program.id, 2, "a_color");
    glLinkProgram(program.id);
    // The attached shaders live on with the program; this only gives up the separate hold on them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        eng::log("WebGLRenderSink: shader program not linked");
        return false;
    }
    // Uniforms are set on the program in use, hence the switch before the sampler is pointed at
    // texture unit 0. The drawing shader has no u_alphaTest, so its location there is -1.
    glUseProgram(program.id);
    program.scale = glGetUniformLocation(program.id, "u_scale");
    program.offset = glGetUniformLocation(program.id, "u_offset");
    program.alphaTest = glGetUniformLocation(program.id, "u_alphaTest");
    glUniform1i(glGetUniformLocation(program.id, "u_texture"), 0);
    return true;
}

bool WebGLRenderSink::init() {
    if (!compile(m_drawing, kDrawingShader) || !compile(m_marking, kMarkingShader)) {
        return false;
    }
    // compile() switched programs without telling m_active. Clearing it makes useProgram() really
    // issue the switch instead of skipping it.
    m_active = nullptr;
    useProgram(m_drawing);

    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    // Both buffers stay bound and the three attributes enabled from here on; flush() refills
    // whatever is bound and does not bind them again.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);

    // A single white pixel lets plain shapes go through the textured shader: white times the
    // vertex colour is the vertex colour.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    return true;
}

// Kept at 1 or more because placeProgram() divides by the size. The new size counts from the next
// beginFrame(), which copies it into the screen's surface.
void WebGLRenderSink::setOutputSize(int width, int height) {
    m_outputWidth = std::max(1, width);
    m_outputHeight = std::max(1, height);
}

// Asks the browser again about each picture still on its way, so the count is current even for
// pictures that no draw has touched lately.
int WebGLRenderSink::picturesLoading() {
    int loading = 0;
    for (auto& [path, pic] : m_pictures) {
        if (pic.state == 0) {
            refresh(path, pic);
            loading += pic.state == 0 ? 1 : 0;
        }
    }
    return loading;
}

// ---- surfaces ----

void WebGLRenderSink::bindSurface() {
    const Surface& s = current();
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glViewport(0, 0, s.width, s.height);
    // Pixels have y down on every surface. The canvas shows row 0 at the top; a target is drawn upside
    // down so that its row 0 is its texture's first row, which a quad samples at the top like a picture.
    const bool canvas = s.framebuffer == 0;
    placeProgram();
    if (s.scissor) {
        glEnable(GL_SCISSOR_TEST);
        // GL counts the scissor from the bottom row. On a canvas 600 high, a box at y = 100 with
        // height 50 starts at 600 - 150 = 450. Targets are drawn upside down, so their y fits as
        // it is.
        const int y = canvas ? s.height - (s.scissor->y + s.scissor->h) : s.scissor->y;
        glScissor(s.scissor->x, y, s.scissor->w, s.scissor->h);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    if (s.stencilLevel > 0) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        // Content is drawn only where the stencil equals the full nesting level, that is, inside
        // all open stencil clips at once. Drawing leaves the stencil values alone.
        glStencilFunc(GL_EQUAL, static_cast<GLint>(s.stencilLevel), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

// Sets the pixel-to-clip-space mapping of the active program. On a canvas of 800 by 600, pixel (0,
// 0) maps to (-1, 1) and (800, 600) to (1, -1); on a target the y sign is turned. Before the first
// frame there is no surface, and bindSurface() does this later.
void WebGLRenderSink::placeProgram() {
    if (m_active == nullptr || m_surfaces.empty()) {
        return;
    }
    const Surface& s = current();
    const bool canvas = s.framebuffer == 0;
    glUniform2f(m_active->scale, 2.0f / static_cast<float>(s.width),
                (canvas ? -2.0f : 2.0f) / static_cast<float>(s.height));
    glUniform2f(m_active->offset, -1.0f, canvas ? 1.0f : -1.0f);
}

// Uniforms belong to a program, so a newly chosen one must be given the current surface's mapping.
// It does not flush: callers empty the batch first, or waiting triangles would be drawn with the
// wrong shader.
void WebGLRenderSink::useProgram(Program& program) {
    if (m_active == &program) {
        return;
    }
    m_active = &program;
    glUseProgram(program.id);
    placeProgram();
}

void WebGLRenderSink::pushSurface(const Surface& surface) {
    flush();
    m_surfaces.push_back(surface);
    bindSurface();
}

void WebGLRenderSink::popSurface() {
    // The bottom surface is the screen and stays until the next beginFrame().
    if (m_surfaces.size() > 1) {
        flush();
        m_surfaces.pop_back();
        bindSurface();
    }
}

// False outside a frame and whenever the scissor box is empty. beginTarget() uses such an empty
// box to silence everything drawn into a target that could not be made.
bool WebGLRenderSink::drawable() const {
    if (m_surfaces.empty()) {
        return false;
    }
    const std::optional<eng::PixelBox>& box = m_surfaces.back().scissor;
    return !(box && (box->w <= 0 || box->h <= 0));
}

// ---- batches ----

void WebGLRenderSink::flush() {
    // Draws the waiting triangles with the state noted by use(), then empties the batch. The noted
    // texture and blend stay set, so a caller may flush in the middle and go on adding. It has to
    // run before any change of surface, program, scissor, stencil or colour mask.
    if (m_indices.empty()) {
        return;
    }
    // Bound anew each time because creating a picture, text or target binds other textures while a
    // batch is waiting.
    glBindTexture(GL_TEXTURE_2D, m_batchTexture);
    // Smaller copies only where a sprite is drawn shrunk: blending two of them for every pixel costs a
    // software renderer about 70 % more per pixel, and a sprite drawn at or above its size reads only
    // the full-size picture anyway.
    if (m_batchPicture != nullptr && m_batchPicture->mipmapped != 0 &&
        m_batchPicture->sampledSmaller != m_batchShrunk) {
        // The filter is kept by the texture and not by the draw call, so sampledSmaller remembers
        // what was set last and spares the call when nothing changes.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        m_batchShrunk ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        m_batchPicture->sampledSmaller = m_batchShrunk;
    }
    if (m_batchBlend == eng::BlendFunc::Additive) {
        // Additive light raises the colours but leaves the surface's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha gets its own factors so that a target gathers true coverage: alpha 0.5 over an
        // empty pixel gives 0.5, where the colour factors would give 0.5 * 0.5 = 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)),
                 m_vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * sizeof(uint16_t)),
                 m_indices.data(), GL_STREAM_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_SHORT, nullptr);
    ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

// Call this before adding vertices. A batch holds one texture, one blend and one filter choice; a
// difference in any of them draws what is waiting first. The filter choice matters only for
// pictures, so shapes, texts and targets do not split a batch over it.
void WebGLRenderSink::use(GLuint texture, eng::BlendFunc blend, Picture* picture, bool shrunk) {
    if (!m_indices.empty() && (texture != m_batchTexture || blend != m_batchBlend ||
                               (picture != nullptr && shrunk != m_batchShrunk))) {
        flush();
    }
    m_batchTexture = texture;
    m_batchBlend = blend;
    m_batchPicture = picture;
    m_batchShrunk = shrunk;
}

void WebGLRenderSink::addQuad(const Vertex corners[4]) {
    for (int i = 0; i < 4; ++i) {
        // A collapsed or broken transform (a scale of infinity, a NaN angle) draws nothing.
        if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) {
            return;
        }
    }
    // Indices have 16 bits, so a batch that would grow past 65535 vertices is drawn first and the
    // quad starts a new one.
    if (m_vertices.size() + 4 > 65535) {
        flush();
    }
    const auto base = static_cast<uint16_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners, corners + 4);
    // Corners come as top left, top right, bottom left, bottom right. The two triangles share the
    // edge between corners 1 and 2; with base 4 the indices are 4, 5, 6 and 6, 5, 7.
    for (int k : {0, 1, 2, 2, 1, 3}) {
        m_indices.push_back(static_cast<uint16_t>(base + k));
    }
}

// Adds a shape in one colour; `indices` count from the shape's own first point and are moved by
// `base`. One infinite or NaN point drops the whole shape, as does a point count that 16-bit
// indices cannot address.
void WebGLRenderSink::addTriangles(const std::vector<eng::Vec2>& points, const std::vector<int>& indices,
                                   const eng::Color4B& color, eng::BlendFunc blend) {
    if (points.empty() || indices.empty() || points.size() > 65535 ||
        !std::all_of(points.begin(), points.end(), finite)) {
        return;
    }
    use(m_white, blend);
    if (m_vertices.size() + points.size() > 65535) {
        flush();
    }
    const auto base = static_cast<uint16_t>(m_vertices.size());
    for (const eng::Vec2& p : points) {
        // Texture position 0.5, 0.5 is the middle of the single white pixel.
        m_vertices.push_back(Vertex{p.x, p.y, 0.5f, 0.5f, color.r, color.g, color.b, color.a});
    }
    for (int i : indices) {
        m_indices.push_back(static_cast<uint16_t>(base + i));
    }
}

// Covers the surface in its own pixels, without any node transform, to run a stencil operation
// over all of it. It flushes at once so that the stencil state set just before applies; the batch
// must be empty when that state is set.
void WebGLRenderSink::fillSurface() {
    const float w = static_cast<float>(current().width);
    const float h = static_cast<float>(current().height);
    addTriangles({{0, 0}, {w, 0}, {0, h}, {w, h}}, {0, 1, 2, 2, 1, 3}, eng::Color4B{255, 255, 255, 255},
                 eng::BlendFunc::Normal);
    flush();
}

// ---- frame ----

void WebGLRenderSink::beginFrame(const eng::FrameInfo& frame) {
    m_frame = frame;
    ++m_frameCount;
    m_drawCalls = 0;
    // Clips, targets and triangles left over from a frame that was not ended are dropped here, not
    // drawn.
    m_clips.clear();
    resetTargets();
    m_vertices.clear();
    m_indices.clear();
    m_stencilMarking = false;
    // glClear obeys the colour mask, the scissor and the stencil mask, so all three are opened
    // before the clear below. A frame broken off inside a clip could have left colour writes
    // switched off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    Surface screen;
    screen.width = m_outputWidth;
    screen.height = m_outputHeight;
    screen.toPixels = eng::framePixels(frame, m_placement);
    m_surfaces.clear();
    m_surfaces.push_back(screen);
    // Forces a real program switch and a new projection for this frame's output size.
    m_active = nullptr;
    useProgram(m_drawing);
    bindSurface();
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClearColor(m_clear[0], m_clear[1], m_clear[2], 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    if (m_frameCount % kTextCacheFrames == 0) {
        // Removing a map entry does not free its GL texture, so the callback does that.
        eng::dropUnusedPictures(m_texts, m_frameCount, kTextCacheFrames,
                                [](TextPicture& text) { glDeleteTextures(1, &text.texture); });
    }
}

void WebGLRenderSink::endFrame() {
    // Closing what is still open can itself draw, so it comes before the last flush and before the
    // count is taken. m_lastDrawCalls then holds a finished frame's number while the next one
    // counts from 0.
    closeAllOpen();
    flush();
    m_lastDrawCalls = m_drawCalls;
    // The browser shows the drawing buffer when the frame's script returns.
}

// ---- pictures ----

void WebGLRenderSink::refresh(const std::string& path, Picture& pic) {
    // Callers ask only while the state is 0. A failure is final for that reason: it is logged once
    // and the picture is not asked for again.
    pic.state = browserPictureState(pic.texture, &pic.width, &pic.height, &pic.mipmapped);
    if (pic.state == 2) {
        eng::log("WebGLRenderSink: picture %s cannot be shown (not fetched or not an image)", path.c_str());
    }
}

// The first request starts the download, and the result is null until the picture has arrived, so
// a sprite is simply absent for its first frames. A failed picture stays null but keeps its entry,
// which prevents a new download at each draw.
WebGLRenderSink::Picture* WebGLRenderSink::picture(const std::string& path) {
    auto it = m_pictures.find(path);
    if (it == m_pictures.end()) {
        Picture pic;
        glGenTextures(1, &pic.texture);
        glBindTexture(GL_TEXTURE_2D, pic.texture);
        // Starts with the full-size picture only: a filter that wants smaller copies would make
        // the texture unusable while it has none. Clamped edges also allow sizes that are not
        // powers of two in WebGL 1.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        browserLoadPicture(pic.texture, path.c_str());
        it = m_pictures.emplace(path, pic).first;
    }
    Picture& pic = it->second;
    if (pic.state == 0) {
        refresh(path, pic);
    }
    return pic.state == 1 ? &pic : nullptr;
}

// A quad with a texture path shows a picture; one without shows the render target named by
// textureId. If its source is not ready, it draws nothing.
void WebGLRenderSink::drawQuad(const eng::QuadCommand& quad) {
    if (!drawable()) {
        return;
    }
    GLuint texture = 0;
    Picture* pic = nullptr;
    float pw = 0;
    float ph = 0;
    if (!quad.texturePath.empty()) {
        pic = picture(quad.texturePath);
        if (pic == nullptr) {
            return;
        }
        texture = pic->texture;
        pw = static_cast<float>(pic->width);
        ph = static_cast<float>(pic->height);
    } else {
        // A render target shows what was last drawn into it; one still open is not shown inside itself.
        auto it = m_targets.find(quad.textureId);
        // A texture cannot be read while it is being drawn into, so a target that is still open is
        // refused.
        if (it == m_targets.end() || it->second.texture == 0 || targetOpen(quad.textureId)) {
            return;
        }
        texture = it->second.texture;
        pw = static_cast<float>(it->second.width);
        ph = static_cast<float>(it->second.height);
    }
    eng::Rect src = quad.sourceRect;
    // An empty source rectangle stands for the whole picture.
    if (src.size.width <= 0 || src.size.height <= 0) {
        src = eng::Rect(0, 0, pw, ph);
    }
    const eng::QuadCorners placed = eng::quadCorners(quad, current().toPixels.concat(quad.transform));
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const eng::QuadCorner& c = placed.corners[i];
        // Texture positions are fractions of the full picture. With a picture 256 wide and a
        // source at x = 64 with width 32, stored x 0 gives 64 / 256 = 0.25 and stored x 1 gives 96
        // / 256 = 0.375.
        corners[i] = Vertex{c.position.x,
                            c.position.y,
                            (src.origin.x + c.stored.x * src.size.width) / pw,
                            (src.origin.y + c.stored.y * src.size.height) / ph,
                            quad.color.r,
                            quad.color.g,
                            quad.color.b,
                            quad.opacity};
    }
    // Within a thousandth of its size a sprite reads the full-size picture whichever way it samples.
    constexpr float kShrunkBelow = 0.999f;
    // Only a picture that has smaller copies may count as shrunk; for others the mipmap filter has
    // nothing to read. A stretch of 0.5 qualifies, 1.0 does not.
    const bool shrunk =
        pic != nullptr && pic->mipmapped != 0 && eng::smallestStretch(placed, src.size) < kShrunkBelow;
    use(texture, quad.blend, pic, shrunk);
    addQuad(corners);
}

// ---- shapes ----

void WebGLRenderSink::drawRect(const eng::RectCommand& rect) {
    if (!drawable()) {
        return;
    }
    const eng::AffineTransform full = current().toPixels.concat(rect.transform);
    const eng::Rect& r = rect.rect;
    auto corner = [&](float x, float y, const eng::Color4B& c) {
        const eng::Vec2 p = full.apply(eng::Vec2(x, y));
        return Vertex{p.x, p.y, 0.5f, 0.5f, c.r, c.g, c.b, c.a};
    };
    // Each corner has its own colour and GL blends between them. Rectangles have y up, so the
    // greater y is the top edge, and the order must match the triangles in addQuad().
    const Vertex corners[4] = {
        corner(r.getMinX(), r.getMaxY(), rect.topLeft),
        corner(r.getMaxX(), r.getMaxY(), rect.topRight),
        corner(r.getMinX(), r.getMinY(), rect.bottomLeft),
        corner(r.getMaxX(), r.getMinY(), rect.bottomRight),
    };
    use(m_white, rect.blend);
    addQuad(corners);
}

void WebGLRenderSink::drawPolygon(const eng::PolygonCommand& polygon) {
    if (!drawable() || polygon.points.size() < 2) {
        return;
    }
    const eng::PolygonTriangles shape =
        eng::polygonTriangles(polygon, current().toPixels.concat(polygon.transform));
    // Fill first, border second, so that the border lies on top. A part without triangles is
    // skipped by addTriangles().
    addTriangles(shape.fill.points, shape.fill.indices, polygon.fill, polygon.blend);
    addTriangles(shape.border.points, shape.border.indices, polygon.border, polygon.blend);
}

// ---- text ----

const WebGLRenderSink::TextPicture* WebGLRenderSink::textPicture(const std::string& fontFile, int pixelSize,
                                                                 const std::string& line) {
    std::string key = eng::textPictureKey(fontFile, pixelSize, line);
    auto it = m_texts.find(key);
    if (it == m_texts.end()) {
        TextPicture text;
        const TextBitmap bitmap = m_fonts->render(fontFile, pixelSize, line);
        if (!bitmap.alpha.empty()) {
            // White, so one picture serves every colour and opacity through the vertex colour.
            std::vector<uint8_t> rgba(bitmap.alpha.size() * 4, 255);
            for (size_t i = 0; i < bitmap.alpha.size(); ++i) {
                rgba[i * 4 + 3] = bitmap.alpha[i];
            }
            flush();
            glGenTextures(1, &text.texture);
            glBindTexture(GL_TEXTURE_2D, text.texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rgba.data());
            text.width = bitmap.width;
            text.height = bitmap.height;
        }
        it = m_texts.emplace(std::move(key), text).first;
    }
    // Marked on hits and on new entries alike, for the sweep in beginFrame().
    it->second.lastFrame = m_frameCount;
    return it->second.texture != 0 ? &it->second : nullptr;
}

void WebGLRenderSink::drawText(const eng::TextCommand& text) {
    if (!drawable() || text.text.empty() || !(text.fontSize > 0)) {
        return;
    }
    const eng::AffineTransform full = current().toPixels.concat(text.transform);
    // Text is drawn at the size it has on the surface, not stretched from a fixed one. Font size
    // 20 at a scale of 1.52 gives 30.4, rounded to 30 pixels. Sizes that round below 1 or above
    // 512 draw nothing.
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * eng::pixelScale(full)));
    if (pixelSize < 1 || pixelSize > 512) {
        return;
    }
    const eng::TextPlacement placement(text, m_metrics);
    const std::vector<std::string>& lines = placement.layout().lines;
    // Local points per pixel of the picture drawn at this size.
    const float pointsPerPixel = text.fontSize / static_cast<float>(pixelSize);
    const eng::Color4B& c = text.color;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        const TextPicture* pic = textPicture(text.fontFile, pixelSize, lines[i]);
        if (pic == nullptr) {
            continue;
        }
        const float w = static_cast<float>(pic->width) * pointsPerPixel;
        const float h = static_cast<float>(pic->height) * pointsPerPixel;
        const eng::Vec2 at = placement.lineTopLeft(i, w, h);
        auto corner = [&](float px, float py, float u, float v) {
            const eng::Vec2 p = full.apply(eng::Vec2(px, py));
            return Vertex{p.x, p.y, u, v, c.r, c.g, c.b, c.a};
        };
        // Local y points up while picture rows run down, so the first row (v = 0) belongs to at.y
        // and the last to at.y - h.
        const Vertex corners[4] = {corner(at.x, at.y, 0, 0), corner(at.x + w, at.y, 1, 0),
                                   corner(at.x, at.y - h, 0, 1), corner(at.x + w, at.y - h, 1, 1)};
        use(pic->texture, eng::BlendFunc::Normal);
        addQuad(corners);
    }
}

// ---- clips ----

void WebGLRenderSink::stencilMarking(bool on, float alphaTest) {
    // Whatever is waiting belongs to the content before this clip and must be drawn with the old
    // shader and stencil state.
    flush();
    m_stencilMarking = on;
    const Surface& s = current();
    if (on) {
        // Pixels inside every open clip (level n) that the shape covers get the mark; covering a pixel
        // twice changes nothing.
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        // The comparison looks at the level bits only, while the whole reference is written. At
        // level 1 the reference is 0x81: a pixel holding 0x01 becomes 0x81, one already at 0x81
        // matches again and stays so, and one at 0x00 lies outside and is skipped.
        glStencilFunc(GL_EQUAL, static_cast<GLint>(kMark | static_cast<GLuint>(s.stencilLevel)), kLevels);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        // The shape shows nothing itself; only the stencil is written.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        useProgram(m_marking);
        // Set after useProgram() because a uniform goes to the program in use. A value of -1 lets
        // every pixel pass, as alpha is never below 0.
        glUniform1f(m_marking.alphaTest, alphaTest);
    } else {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        useProgram(m_drawing);
        bindSurface();
    }
}

// Turns the marks of a finished clip shape into a new nesting level. The caller must have flushed
// the shape's last triangles, since the state set here would otherwise apply to them.
void WebGLRenderSink::resolveStencil(bool inverted) {
    // Marked pixels (or, inverted, the unmarked ones inside every open clip) go up one level; then
    // every mark is cleared. The whole surface is covered, the scissor box aside.
    Surface& s = current();
    const auto level = static_cast<GLuint>(s.stencilLevel);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    useProgram(m_drawing);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_STENCIL_TEST);
    // At level 1, a normal clip picks 0x81 and the write mask lets only the low bits rise, giving
    // 0x82; an inverted clip picks 0x01 and makes it 0x02.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(inverted ? level : (kMark | level)), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glStencilMask(kLevels);
    fillSurface();
    // The second pass writes 0 through the mark bit alone: 0x82 becomes 0x02, and 0x81 left over
    // from an inverted clip becomes 0x01, outside the new level.
    glStencilFunc(GL_ALWAYS, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(kMark);
    fillSurface();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Raised only after both passes, so that bindSurface() below tests for the new level.
    ++s.stencilLevel;
    m_stencilMarking = false;
    bindSurface();
}

// Picks the cheapest way to clip: a scissor box for an upright rectangle, otherwise the stencil.
// Rectangles that are turned and other outlines are marked and resolved right here; a node's shape
// arrives as the draw commands that follow, until endClipStencil().
void WebGLRenderSink::beginClip(const eng::ClipBeginCommand& command) {
    if (m_surfaces.empty()) {
        return;
    }
    Clip clip;
    clip.command = command;
    // These depths and the old scissor are what endClip() returns to, even if targets were opened
    // inside the clip and not closed.
    clip.surfaceDepth = m_surfaces.size();
    clip.targetDepth = openTargets();
    clip.previousScissor = current().scissor;
    const eng::AffineTransform full = current().toPixels.concat(command.transform);
    const bool axisAligned = full.b == 0.0f && full.c == 0.0f;
    // A scissor box can only keep the inside of an upright rectangle, so turned, skewed and
    // inverted ones need the stencil.
    if (command.kind == eng::StencilKind::Rect && !command.inverted && axisAligned) {
        const eng::PixelBox box = eng::roundedBox(full.applyRect(command.rect));
        flush();
        clip.mode = ClipMode::Scissor;
        // A nested box can only shrink the area: 0 to 100 cut with 50 to 150 leaves 50 to 100. The
        // flush above keeps earlier content out of the new box.
        current().scissor = current().scissor ? eng::intersect(box, *current().scissor) : box;
        bindSurface();
        m_clips.push_back(clip);
        return;
    }
    if (current().stencilLevel >= static_cast<int>(kLevels) - 1) {
        // No stencil level left: the content draws unclipped rather than not at all.
        clip.mode = ClipMode::None;
        m_clips.push_back(clip);
        return;
    }
    clip.mode = ClipMode::Stencil;
    if (command.kind == eng::StencilKind::Node) {
        // A stencil pixel counts when its alpha exceeds the threshold; with no alpha test (threshold 1)
        // every pixel the stencil covers counts.
        const float threshold =
            command.alphaThreshold >= 1.0f ? 0.0f : std::max(0.0f, command.alphaThreshold);
        clip.inStencil = true;
        m_clips.push_back(clip);
        stencilMarking(true, threshold);
        return;
    }
    // No alpha test here: each pixel the outline covers belongs to the clip, whatever the texture
    // or colour.
    stencilMarking(true, -1.0f);
    const std::vector<eng::Vec2> outline = eng::clipOutline(command, current().toPixels, kCircleSegments);
    addTriangles(outline, eng::fanIndices(static_cast<int>(outline.size())), eng::Color4B{255, 255, 255, 255},
                 eng::BlendFunc::Normal);
    flush();
    resolveStencil(command.inverted);
    m_clips.push_back(clip);
}

// Ends the shape of a node clip; what follows is the clipped content. It does nothing when the
// innermost clip is not collecting a shape, as with rectangles and outlines, which were resolved
// at once.
void WebGLRenderSink::endClipStencil() {
    if (m_clips.empty() || !m_clips.back().inStencil) {
        return;
    }
    Clip& clip = m_clips.back();
    // Targets begun among the stencil's commands close with it.
    while (openTargets() > clip.targetDepth) {
        endTarget(eng::TargetEndCommand{});
    }
    // The shape's last triangles must still be drawn as marks before the stencil state changes.
    flush();
    clip.inStencil = false;
    resolveStencil(clip.command.inverted);
}

void WebGLRenderSink::endClip() {
    if (m_clips.empty()) {
        warnUnbalanced("a clip was closed that was never opened");
        return;
    }
    if (m_clips.back().inStencil) {
        // A clip closed while still collecting its shape is resolved first, so that the level
        // lowered below was really raised before.
        endClipStencil();
    }
    const Clip clip = m_clips.back();
    m_clips.pop_back();
    // The clipped content has to be drawn while its scissor or stencil test still holds.
    flush();
    // Back to the surface the clip was opened on (a target left open inside the clip closes too).
    forgetTargetsAbove(clip.targetDepth);
    while (m_surfaces.size() > clip.surfaceDepth) {
        popSurface();
    }
    Surface& s = current();
    if (clip.mode == ClipMode::Scissor) {
        s.scissor = clip.previousScissor;
    } else if (clip.mode == ClipMode::Stencil && s.stencilLevel > 0) {
        // Every pixel above the level around this clip comes back down to it.
        const auto outer = static_cast<GLuint>(s.stencilLevel - 1);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // The level was raised over the whole surface without regard to the scissor, so it is
        // taken back over the whole surface too.
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        // GL_LESS passes where the reference is below the stored level. Closing level 2 has outer
        // = 1: pixels at 2 are set to 1, while those at 1 or 0 stay.
        glStencilFunc(GL_LESS, static_cast<GLint>(outer), kLevels);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        fillSurface();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        --s.stencilLevel;
    }
    bindSurface();
}

// ---- render targets ----

void WebGLRenderSink::beginTarget(const eng::TargetBeginCommand& command) {
    if (m_surfaces.empty()) {
        return;
    }
    flush();
    const int w = static_cast<int>(std::lround(command.pixelSize.width));
    const int h = static_cast<int>(std::lround(command.pixelSize.height));
    Target& target = m_targets[command.targetId];
    bool fresh = false;
    if (w > 0 && h > 0 && (target.texture == 0 || target.width != w || target.height != h)) {
        if (target.texture == 0) {
            glGenTextures(1, &target.texture);
            glGenFramebuffers(1, &target.framebuffer);
            glGenRenderbuffers(1, &target.depthStencil);
        }
        glBindTexture(GL_TEXTURE_2D, target.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
        // The target gets a stencil buffer of its own, so clips work inside it and count from
        // level 0, independent of those open outside.
        glRenderbufferStorage(GL_RENDERBUFFER, kDepthStencil, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, kDepthStencilAttachment, GL_RENDERBUFFER,
                                  target.depthStencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            eng::log("WebGLRenderSink: render target %u of %dx%d not made", command.targetId, w, h);
            glDeleteTextures(1, &target.texture);
            glDeleteFramebuffers(1, &target.framebuffer);
            glDeleteRenderbuffers(1, &target.depthStencil);
            // With the entry emptied, quads that name this target draw nothing and the next
            // beginTarget() tries to make it again.
            target = Target{};
        } else {
            target.width = w;
            target.height = h;
            fresh = true;
        }
        // Building the target bound its framebuffer; the current surface's one is put back so that
        // GL matches the surface stack again.
        glBindFramebuffer(GL_FRAMEBUFFER, current().framebuffer);
    }
    // Registered even when the target could not be made, so that begin and end commands stay
    // paired.
    openTarget(command.targetId);
    Surface surface;
    if (w <= 0 || h <= 0 || target.texture == 0) {
        // Nothing to draw into: keep the nesting, draw nothing until the target ends.
        surface = current();
        surface.scissor = eng::PixelBox{};
        pushSurface(surface);
        return;
    }
    surface.framebuffer = target.framebuffer;
    surface.width = w;
    surface.height = h;
    // The target's own pixels have y up like design points; its pixel rows run top down.
    surface.toPixels = eng::AffineTransform{1, 0, 0, -1, 0, static_cast<float>(h)}.concat(command.transform);
    pushSurface(surface);
    // New storage is cleared even without a request, to transparent black, so that no clip starts
    // from unset stencil values. pushSurface() has just switched off the scissor for this surface,
    // so the clear reaches all of it.
    if (command.clear || fresh) {
        const eng::Color4B c = command.clear ? command.clearColor : eng::Color4B{0, 0, 0, 0};
        glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

} // namespace web
