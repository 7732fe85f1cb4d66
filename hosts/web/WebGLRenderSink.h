// The engine's draw commands on WebGL (1 or 2, through the GLES2 calls both have): sprites from the sheets,
// colour and gradient layers, polygons, text, clips (rectangles, the loupe's circle, node-shaped stencils)
// and off-screen targets.
#pragma once

#include "engine/render/NestedRenderSink.h"
#include "engine/render/SinkGeometry.h"
#include "hosts/web/WebFonts.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace web {

/// Draws frames with the current WebGL context (which must have a stencil buffer). Pictures are
/// fetched by the browser the first time a frame asks for them and drawn once they have arrived; a
/// picture that cannot be fetched or decoded is named once in the log and draws nothing. Rectangle
/// clips use the scissor box; every other clip shape is counted in the stencil buffer, one level per
/// open clip, so clips nest and each narrows the one around it.
class WebGLRenderSink final : public eng::NestedRenderSink {
public:
    /// Segments of the triangle fan that stands for a circular clip.
    static constexpr int kCircleSegments = 48;
    /// Text pictures not drawn for this many frames are freed.
    static constexpr uint64_t kTextCacheFrames = 120;

    explicit WebGLRenderSink(std::shared_ptr<WebFonts> fonts);
    ~WebGLRenderSink() override;
    WebGLRenderSink(const WebGLRenderSink&) = delete;
    WebGLRenderSink& operator=(const WebGLRenderSink&) = delete;

    /// Compiles the shader and makes the buffers; false with a log line when WebGL refuses.
    bool init();
    /// The drawing buffer's size in pixels (the canvas at the device's pixel ratio).
    void setOutputSize(int width, int height);
    /// Where the game's frame lands in the drawing buffer: buffer pixels per frame pixel and the
    /// buffer pixel of the frame's top-left corner.
    void setFramePlacement(float scale, float offsetX, float offsetY) {
        m_placement = eng::AffineTransform{scale, 0, 0, scale, offsetX, offsetY};
    }
    /// The colour around the game's frame (the letterbox), until the game covers it.
    void setClearColor(float r, float g, float b) {
        m_clear[0] = r;
        m_clear[1] = g;
        m_clear[2] = b;
    }

    void beginFrame(const eng::FrameInfo& frame) override;
    void drawQuad(const eng::QuadCommand& quad) override;
    void drawRect(const eng::RectCommand& rect) override;
    void drawPolygon(const eng::PolygonCommand& polygon) override;
    void drawText(const eng::TextCommand& text) override;
    void beginClip(const eng::ClipBeginCommand& clip) override;
    void endClipStencil() override;
    void endClip() override;
    void beginTarget(const eng::TargetBeginCommand& target) override;
    void endFrame() override;

    /// Pictures asked for whose download has not finished yet.
    int picturesLoading();
    /// Draw calls of the last frame.
    int drawCalls() const { return m_lastDrawCalls; }

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    struct Surface {
        GLuint framebuffer = 0; // 0: the canvas
        int width = 0;
        int height = 0;
        eng::AffineTransform toPixels;        // design points to this surface's pixels (y down)
        std::optional<eng::PixelBox> scissor; // pixels, y down
        int stencilLevel = 0;                 // stencil clips open on this surface
    };
    struct Program {
        GLuint id = 0;
        GLint scale = -1;
        GLint offset = -1;
        GLint alphaTest = -1; // the marking program's only
    };
    enum class ClipMode { Scissor, Stencil, None };
    struct Clip {
        ClipMode mode = ClipMode::None;
        eng::ClipBeginCommand command;
        std::optional<eng::PixelBox> previousScissor;
        size_t surfaceDepth = 0;
        size_t targetDepth = 0;
        bool inStencil = false;
    };
    struct Picture {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        int state = 0;               // 0 loading, 1 ready, 2 failed
        int mipmapped = 0;           // its smaller copies are made
        bool sampledSmaller = false; // the texture reads from them now
    };
    struct Target {
        GLuint texture = 0;
        GLuint framebuffer = 0;
        GLuint depthStencil = 0;
        int width = 0;
        int height = 0;
    };
    struct TextPicture {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        uint64_t lastFrame = 0;
    };

    Surface& current() { return m_surfaces.back(); }
    bool compile(Program& program, const char* fragmentShader);
    void useProgram(Program& program);
    /// The active program's placement: the current surface's pixels to clip space.
    void placeProgram();
    void bindSurface();
    void pushSurface(const Surface& surface);
    void popSurface() override;
    size_t openSurfaces() const override { return m_surfaces.size(); }
    size_t openClips() const override { return m_clips.size(); }
    bool drawable() const;
    void flush();
    void use(GLuint texture, eng::BlendFunc blend, Picture* picture = nullptr, bool shrunk = false);
    void addQuad(const Vertex corners[4]);
    void addTriangles(const std::vector<eng::Vec2>& points, const std::vector<int>& indices,
                      const eng::Color4B& color, eng::BlendFunc blend);
    void fillSurface();
    void stencilMarking(bool on, float alphaTest);
    void resolveStencil(bool inverted);
    Picture* picture(const std::string& path);
    void refresh(const std::string& path, Picture& pic);
    const TextPicture* textPicture(const std::string& fontFile, int pixelSize, const std::string& line);

    std::shared_ptr<WebFonts> m_fonts;
    WebFontMetrics m_metrics;
    Program m_drawing;
    Program m_marking;
    Program* m_active = nullptr;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    GLuint m_white = 0;
    int m_outputWidth = 1;
    int m_outputHeight = 1;
    float m_clear[3] = {0, 0, 0};
    eng::AffineTransform m_placement;
    eng::FrameInfo m_frame;
    uint64_t m_frameCount = 0;
    std::vector<Surface> m_surfaces;
    std::vector<Clip> m_clips;
    std::map<std::string, Picture> m_pictures;
    std::map<uint32_t, Target> m_targets;
    std::map<std::string, TextPicture> m_texts;
    std::vector<Vertex> m_vertices;
    std::vector<uint16_t> m_indices;
    GLuint m_batchTexture = 0;
    eng::BlendFunc m_batchBlend = eng::BlendFunc::Normal;
    Picture* m_batchPicture = nullptr; // the batch's sheet, when it is one
    bool m_batchShrunk = false;        // the batch's sprites are drawn smaller than stored
    bool m_stencilMarking = false;
    int m_drawCalls = 0;
    int m_lastDrawCalls = 0;
};

} // namespace web
