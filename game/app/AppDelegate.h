// The app-level callbacks a host calls: launch, before the drawing context is made, entering the
// background and returning to the foreground.
#pragma once

namespace Verdania {

/// Bits the drawing surface should have.
struct GLContextAttrs {
    int miRedBits = 8;
    int miGreenBits = 8;
    int miBlueBits = 8;
    int miAlphaBits = 8;
    int miDepthBits = 24;
    int miStencilBits = 8;
};

/// What the game asks of the drawing surface: 8 bits per colour channel and alpha, 24-bit depth,
/// 8-bit stencil. Called before the host makes its drawing context.
GLContextAttrs initGLContextAttrs();
/// Asks the launches that follow for the standard image set (two unit sheets, one picture pixel per
/// point) in place of the high-resolution one, for a screen that shows the game at fewer pixels than the
/// high-resolution pictures hold (the browser on a small screen). Off by default.
void preferStandardImageSet(bool standard);
/// Sets up the view (design resolution 960 x 544, frame interval 1/60 s, image set), creates the root
/// scene and runs it as the first scene. Answers true.
bool applicationDidFinishLaunching();
/// Saves (only during a mission), stops the frame loop, pauses music and effects and tells the play
/// field that the app was away.
void applicationDidEnterBackground();
/// Starts the frame loop again and resumes music and effects.
void applicationWillEnterForeground();

} // namespace Verdania
