// The browser's own services the web host calls into (page/library_browser.js): pictures fetched and
// decoded by the browser into WebGL textures, and sound through Web Audio.
#pragma once

extern "C" {

/// Starts fetching the picture at a full path of the page's files (served under the same relative
/// name) into the WebGL texture `texture`, which must exist.
void browserLoadPicture(unsigned texture, const char* path);
/// 0 while the picture is on its way, 1 when it is in the texture (its size written out, and whether
/// its smaller copies were made: the texture itself still samples only the full-size picture), 2 when
/// it could not be fetched or decoded.
int browserPictureState(unsigned texture, int* width, int* height, int* mipmapped);

/// Remembers an effect or music file to fetch and decode once sound may start.
void browserAudioPreload(const char* path);
/// Starts an effect; `id` names it for the calls below.
void browserAudioPlayEffect(unsigned id, const char* path, int loop, float pitch, float pan, float gain);
/// Stops one effect (0: every effect).
void browserAudioStopEffect(unsigned id);
/// Pauses (1) or resumes (0) every effect.
void browserAudioPauseEffects(int paused);
/// Starts a music track in place of any other.
void browserAudioPlayMusic(const char* path, int loop);
/// Stops the music.
void browserAudioStopMusic();
/// Pauses (1) or resumes (0) the music where it is.
void browserAudioPauseMusic(int paused);
/// Sets the volume of the effects (0) or of the music (1), 0..1.
void browserAudioVolume(int music, float volume);
}
