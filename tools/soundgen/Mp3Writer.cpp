// MP3 through libmp3lame in-process. The encoder's first frame is a placeholder that becomes the
// Info tag (delay and padding for gapless looping) once the whole loop has been encoded.
#include "tools/soundgen/Mp3Writer.h"

#include "tools/soundgen/Signal.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace soundgen {

// Encodes the whole loop into memory, patches the finished tag over the first frame and only then
// opens the output, so a failed encode leaves an existing file untouched. Each exit after
// lame_init() succeeds has to close the encoder.
bool Mp3Writer::write(const std::string& path, const Signal& left, const Signal& right) {
    if (left.size() != right.size()) {
        std::fprintf(stderr, "%s: channel lengths differ\n", path.c_str());
        return false;
    }
    lame_global_flags* lame = lame_init();
    if (lame == nullptr) {
        std::fprintf(stderr, "%s: cannot start the MP3 encoder\n", path.c_str());
        return false;
    }
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 2);
    lame_set_mode(lame, JOINT_STEREO);
    lame_set_brate(lame, 160);
    lame_set_quality(lame, 2);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        std::fprintf(stderr, "%s: the MP3 encoder refused its settings\n", path.c_str());
        lame_close(lame);
        return false;
    }

    const int samples = static_cast<int>(left.size());
    // LAME's worst case is 1.25 bytes per sample plus 7200; the second 7200 is room for the flush.
    // 44100 samples give 55125 + 14400 = 69525 bytes.
    std::vector<unsigned char> mp3(static_cast<std::size_t>(samples) * 5 / 4 + 7200 * 2);
    int written = lame_encode_buffer_ieee_float(lame, left.samples().data(), right.samples().data(), samples,
                                                mp3.data(), static_cast<int>(mp3.size()));
    // A negative count would put the flush pointer before the buffer, so a failed encode skips the
    // flush and reports -1.
    int flushed = written < 0
                      ? -1
                      : lame_encode_flush(lame, mp3.data() + written, static_cast<int>(mp3.size()) - written);
    if (written < 0 || flushed < 0) {
        std::fprintf(stderr, "%s: MP3 encoding failed (%d, %d)\n", path.c_str(), written, flushed);
        lame_close(lame);
        return false;
    }
    mp3.resize(static_cast<std::size_t>(written + flushed));

    unsigned char tag[2880];
    // Has to come after the flush, when the sample totals are final, and before lame_close() frees
    // them.
    std::size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    lame_close(lame);
    if (tagSize == 0 || tagSize > mp3.size()) {
        std::fprintf(stderr, "%s: the encoder gave no gapless tag\n", path.c_str());
        return false;
    }
    // Overwrites the placeholder in place, so the audio frames behind it do not move.
    std::copy(tag, tag + tagSize, mp3.begin());

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
    return static_cast<bool>(file);
}

} // namespace soundgen
