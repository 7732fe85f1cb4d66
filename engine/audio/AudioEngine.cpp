// The process-wide sound service instance.
#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingAudioEngine.h"

namespace eng {

namespace {
// Owns the one current engine in a function-local static, built on first use, so no caller can
// reach it before it exists.
std::unique_ptr<AudioEngine>& currentInstance() {
    static std::unique_ptr<AudioEngine> instance = std::make_unique<RecordingAudioEngine>();
    return instance;
}
} // namespace

AudioEngine* AudioEngine::getInstance() {
    return currentInstance().get();
}

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    // Swapping null for a recorder here is what keeps getInstance from returning null.
    if (!engine) {
        engine = std::make_unique<RecordingAudioEngine>();
    }
    // The assignment destroys the previous engine, so pointers got from getInstance earlier must
    // not be used afterwards.
    currentInstance() = std::move(engine);
}

} // namespace eng
