// Parsing of the tune notation, placement of notes and drum hits, the circular echo and room, and
// the final level.
#include "tools/soundgen/SongRenderer.h"

#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Reverb.h"
#include "tools/soundgen/Rng.h"
#include "tools/soundgen/Song.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <vector>

namespace soundgen {

namespace {

// Renders a Song into a stereo loop. The chords are parsed first, because their count sets the
// number of bars and the loop length. Each line then becomes a list of Notes on a grid of
// sixteenth steps, and every note or drum hit is synthesised and added to one shared Bus of left,
// right, echo and room signals. All four are folded to the loop length before the echo and the
// room read them by loop position, and the louder channel's peak sets the final level. A parse
// failure ends the render with a message in error.
constexpr float kMasterPeak = 0.89f;
constexpr float kTailSeconds = 4.0f; // longest release or drum ring we fold back
constexpr int kStepsPerBar = 16;     // sixteenth notes

struct Chord {
    int root = 0;  // semitones above the tonic
    int third = 4; // intervals above the root
    int fifth = 7;
    // -1 means the chord has no seventh; a full chord strike adds the note only for values of 0 or
    // more.
    int seventh = -1;
};

struct BarChords {
    Chord first, second; // second half of the bar (same as first when one chord)
};

const int* scaleSteps(Scale scale) {
    static const int major[] = {0, 2, 4, 5, 7, 9, 11};
    static const int minor[] = {0, 2, 3, 5, 7, 8, 10};
    static const int dorian[] = {0, 2, 3, 5, 7, 9, 10};
    static const int mixolydian[] = {0, 2, 4, 5, 7, 9, 10};
    switch (scale) {
    case Scale::Major:
        return major;
    case Scale::Minor:
        return minor;
    case Scale::Dorian:
        return dorian;
    case Scale::Mixolydian:
        return mixolydian;
    }
    return major;
}

// Degrees above 7 run on into the next octave: degree 9 gives d = 8, so 12 * 1 plus the scale's
// second step, 14 semitones in major. degree must be at least 1, or the table would be read before
// its start.
int degreeSemitones(Scale scale, int degree) {
    int d = degree - 1;
    return 12 * (d / 7) + scaleSteps(scale)[d % 7];
}

// Splits on any run of whitespace, so extra spaces used to line up the notation produce no empty
// words.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) {
        out.push_back(w);
    }
    return out;
}

// Stacks every other scale degree, so the scale decides the chord's quality: degree 2 in major has
// root 2, third 5 - 2 = 3 and fifth 9 - 2 = 7, a minor triad. Suffixes apply in order, so the last
// one that sets the third wins. On false, chord may already be partly changed.
bool parseChord(const std::string& token, Scale scale, Chord& chord) {
    if (token.empty() || token[0] < '1' || token[0] > '7') {
        return false;
    }
    int degree = token[0] - '0';
    chord.root = degreeSemitones(scale, degree);
    chord.third = degreeSemitones(scale, degree + 2) - chord.root;
    chord.fifth = degreeSemitones(scale, degree + 4) - chord.root;
    chord.seventh = -1;
    for (std::size_t i = 1; i < token.size(); ++i) {
        switch (token[i]) {
        case 'M':
            chord.third = 4;
            break;
        case 'm':
            chord.third = 3;
            break;
        case 's':
            chord.third = 5;
            break;
        case '^':
            // Taken from the scale like the triad: on degree 5 in major, degree 11 is 17 semitones
            // up, less the root's 7 gives 10, a minor seventh.
            chord.seventh = degreeSemitones(scale, degree + 6) - chord.root;
            break;
        default:
            return false;
        }
    }
    return true;
}

bool parseChords(const Song& song, std::vector<BarChords>& bars, std::string& error) {
    for (const std::string& token : words(song.chords)) {
        BarChords bar;
        std::size_t slash = token.find('/');
        // Without a slash, find gives npos and a takes the whole token, which b then copies, so
        // both halves of the bar share one chord.
        std::string a = token.substr(0, slash);
        std::string b = slash == std::string::npos ? a : token.substr(slash + 1);
        if (!parseChord(a, song.scale, bar.first) || !parseChord(b, song.scale, bar.second)) {
            error = "chord " + std::to_string(bars.size() + 1) + " '" + token + "' is not a chord";
            return false;
        }
        bars.push_back(bar);
    }
    if (bars.empty()) {
        error = "no chords";
        return false;
    }
    return true;
}

struct Note {
    int step = 0;   // sixteenth step from the loop start
    int length = 0; // in sixteenths
    float midi = 0.0f;
    float velocity = 0.8f;
};

// Reads accidentals, then one degree digit, then octave marks, and refuses anything else.
// Accidentals add up and may lead out of the scale. With tonic 60 in major and octave 0, "b7,"
// gives 60 - 12 + 11 - 1 = 58.
bool parseMelodyStep(const std::string& token, const Song& song, int octave, float& midi) {
    std::size_t i = 0;
    int accidental = 0;
    while (i < token.size() && (token[i] == '#' || token[i] == 'b')) {
        accidental += token[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i >= token.size() || token[i] < '1' || token[i] > '9') {
        return false;
    }
    int degree = token[i] - '0';
    int octaves = octave;
    for (++i; i < token.size(); ++i) {
        if (token[i] == '\'') {
            ++octaves;
        } else if (token[i] == ',') {
            --octaves;
        } else {
            return false;
        }
    }
    midi = static_cast<float>(song.tonic + 12 * octaves + degreeSemitones(song.scale, degree) + accidental);
    return true;
}

bool parseMelody(const Song& song, const Line& line, int bars, std::vector<Note>& notes, std::string& error) {
    std::string text = line.pattern;
    std::vector<std::string> barTexts;
    std::size_t start = 0;
    // Text between the '|' signs becomes a bar even when empty, so a '|' at the very end starts
    // one more bar and fails the checks below.
    while (true) {
        std::size_t bar = text.find('|', start);
        barTexts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) {
            break;
        }
        start = bar + 1;
    }
    // A melody is not repeated like the other patterns: it needs exactly one bar for each entry in
    // the chord list.
    if (static_cast<int>(barTexts.size()) != bars) {
        error =
            "melody has " + std::to_string(barTexts.size()) + " bars for " + std::to_string(bars) + " chords";
        return false;
    }
    for (int b = 0; b < bars; ++b) {
        std::vector<std::string> steps = words(barTexts[b]);
        if (steps.size() != 8) {
            error = "melody bar " + std::to_string(b + 1) + " has " + std::to_string(steps.size()) +
                    " eighth steps, not 8";
            return false;
        }
        for (int s = 0; s < 8; ++s) {
            const std::string& token = steps[s];
            if (token == ".") {
                continue;
            }
            if (token == "-") {
                // A hold is accepted only where the last note ends exactly at this step, so one
                // after a rest is refused. A note on steps 4 and 5 can be held by the eighth at
                // step 6. The test uses loop positions, so holds may cross a bar line.
                if (notes.empty() || notes.back().step + notes.back().length != (b * 8 + s) * 2) {
                    error = "melody bar " + std::to_string(b + 1) + " step " + std::to_string(s + 1) +
                            " holds no note";
                    return false;
                }
                notes.back().length += 2;
                continue;
            }
            Note note;
            // Melody steps are eighths while Note counts sixteenths, hence the doubling: the
            // fourth eighth of the second bar is (8 + 3) * 2 = 22.
            note.step = (b * 8 + s) * 2;
            note.length = 2;
            // Accents the bar's first step most, then the other beats, and plays the eighths
            // between them softest.
            note.velocity = s == 0 ? 0.95f : (s % 2 == 0 ? 0.85f : 0.75f);
            if (!parseMelodyStep(token, song, line.octave, note.midi)) {
                error = "melody bar " + std::to_string(b + 1) + " step " + std::to_string(s + 1) + " '" +
                        token + "' is not a note";
                return false;
            }
            notes.push_back(note);
        }
    }
    return true;
}

// The chord's root placed in a one-octave window, so that changes of chord move the hand little.
int voicedRoot(int tonic, int rootSemis, int windowLow) {
    // With tonic 60 and windowLow 43, a root 7 semitones up starts at 67 and drops to 55, then 43,
    // because the window covers 43 to 54 only.
    int pitch = tonic + rootSemis;
    while (pitch < windowLow) {
        pitch += 12;
    }
    while (pitch >= windowLow + 12) {
        pitch -= 12;
    }
    return pitch;
}

// Lays the one-bar pattern over every bar, taking the pitches from that bar's chord. Notes are
// appended in step order, and the tones of one strike share their step, length and velocity.
bool parsePatternLine(const Song& song, const Line& line, const std::vector<BarChords>& chords,
                      std::vector<Note>& notes, std::string& error) {
    std::string pattern = line.pattern;
    if (pattern.size() != kStepsPerBar) {
        error = "pattern '" + pattern + "' is not 16 sixteenths long";
        return false;
    }
    const bool bass = line.kind == LineKind::Bass;
    // At octave 0, bass roots fall in 40 to 51 whatever the key, while chord roots follow the key
    // in the octave that starts 17 semitones below the tonic.
    const int windowLow = (bass ? 40 : song.tonic - 17) + 12 * line.octave;
    for (std::size_t b = 0; b < chords.size(); ++b) {
        for (int s = 0; s < kStepsPerBar; ++s) {
            char c = pattern[static_cast<std::size_t>(s)];
            // Holds were already counted by the length scan of the strike before them, so here
            // they pass like rests.
            if (c == '-' || c == '.') {
                continue;
            }
            // The chord is chosen at the moment of the strike; a note held past the middle of the
            // bar keeps the pitches of the first half.
            const Chord& chord = s < 8 ? chords[b].first : chords[b].second;
            int length = 1;
            // The scan stops at the bar's end, so a note never carries into the next bar: a strike
            // at step 12 followed only by holds lasts 4 steps.
            while (s + length < kStepsPerBar && pattern[static_cast<std::size_t>(s + length)] == '-') {
                ++length;
            }
            int root = voicedRoot(song.tonic, chord.root, windowLow);
            std::vector<int> pitches;
            if (bass) {
                switch (std::toupper(static_cast<unsigned char>(c))) {
                case 'R':
                    pitches.push_back(root);
                    break;
                case 'F':
                    pitches.push_back(root + chord.fifth);
                    break;
                case 'O':
                    pitches.push_back(root + 12);
                    break;
                case 'T':
                    pitches.push_back(root + chord.third);
                    break;
                default:
                    error = std::string("bass step '") + c + "' is not R, F, O or T";
                    return false;
                }
            } else if (c == 'c') {
                pitches = {root, root + chord.third, root + chord.fifth};
                if (chord.seventh >= 0) {
                    pitches.push_back(root + chord.seventh);
                }
            } else if (c >= '1' && c <= '4') {
                const int tones[] = {root, root + chord.third, root + chord.fifth, root + 12};
                pitches.push_back(tones[c - '1']);
            } else {
                error = std::string("chord step '") + c + "' is not c or 1-4";
                return false;
            }
            float velocity = s == 0 ? 0.9f : (s % 4 == 0 ? 0.8f : 0.68f);
            // A lower-case bass letter keeps its pitch but drops to 0.6 of the step's accent, for
            // example 0.9 to 0.54 on the first step.
            if (bass && std::islower(static_cast<unsigned char>(c))) {
                velocity *= 0.6f;
            }
            for (int p : pitches) {
                notes.push_back(
                    {static_cast<int>(b) * kStepsPerBar + s, length, static_cast<float>(p), velocity});
            }
        }
    }
    return true;
}

// left and right collect the dry sound and later the effects as well; echo and room are mono sends
// that the effects only read.
struct Bus {
    explicit Bus(std::size_t length) : left(length), right(length), echo(length), room(length) {}
    Signal left, right, echo, room;
};

void place(Bus& bus, const Signal& voice, std::size_t at, float gain, float pan, float echo, float room) {
    // Maps pan to an angle from 0 to a quarter turn, so cosine and sine keep the total power
    // constant. The factor of root 2 gives a centred voice a gain of 1 on both sides and a
    // hard-panned one 1.41 on one side. The sends below take the voice before panning.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.785398163f;
    bus.left.mix(voice, at, gain * std::cos(angle) * 1.41421356f);
    bus.right.mix(voice, at, gain * std::sin(angle) * 1.41421356f);
    if (echo > 0.0f) {
        bus.echo.mix(voice, at, gain * echo);
    }
    if (room > 0.0f) {
        bus.room.mix(voice, at, gain * room);
    }
}

// Folds everything past the loop's end back onto its start.
void fold(Signal& s, std::size_t loop) {
    // The modulo also handles tails longer than the loop: with a loop of 1000, sample 2300 lands
    // on 300. loop must not be 0.
    Signal folded(loop);
    for (std::size_t i = 0; i < s.size(); ++i) {
        folded[i % loop] += s[i];
    }
    s = std::move(folded);
}

// Processors with memory are run over the loop twice and the second pass kept: by then their state
// is what it would be in the middle of endless playback, so the end feeds the start seamlessly.
void applyEcho(Bus& bus, std::size_t loop, std::size_t delay) {
    std::vector<float> lineL(delay, 0.0f), lineR(delay, 0.0f);
    Filter toneL(FilterMode::LowPass, 3500.0f), toneR(FilterMode::LowPass, 3500.0f);
    const float feedback = 0.42f;
    std::size_t index = 0;
    for (std::size_t i = 0; i < 2 * loop; ++i) {
        std::size_t n = i % loop;
        // Each slot is read before it is overwritten, so it returns what was stored exactly delay
        // samples earlier. delay must be at least 1.
        float outL = lineL[index];
        float outR = lineR[index];
        // Ping-pong: the dry signal enters on the left and every repeat crosses to the other side.
        lineL[index] = toneL.process(bus.echo[n] + outR * feedback);
        lineR[index] = toneR.process(outL * feedback);
        index = (index + 1) % delay;
        // Output from the first pass is dropped; it only fills the delay lines and filters. Since
        // bus.echo is not altered, the second pass hears the same input.
        if (i >= loop) {
            bus.left[n] += outL * 0.8f;
            bus.right[n] += outR * 0.8f;
        }
    }
}

void applyRoom(Bus& bus, std::size_t loop) {
    Reverb room(1.8f, 0.35f);
    for (std::size_t i = 0; i < 2 * loop; ++i) {
        std::size_t n = i % loop;
        float l = 0.0f;
        float r = 0.0f;
        // The room's level was already set by each voice's send, so its output is added below
        // without a further gain.
        room.process(bus.room[n], l, r);
        if (i >= loop) {
            bus.left[n] += l;
            bus.right[n] += r;
        }
    }
}

// Share of the song's reverb that a drum sends to the room. Drums not listed stay dry.
float drumRoom(Drum drum) {
    switch (drum) {
    case Drum::Snare:
    case Drum::Clap:
    case Drum::Tom:
    case Drum::Rim:
        return 0.6f;
    default:
        return 0.0f;
    }
}

} // namespace

// Four beats to a bar: 8 bars at 120 bpm last 16 seconds, or 705600 samples. It counts the same
// words that parseChords turns into bars, so both agree on the length. bpm must be above 0.
std::size_t SongRenderer::loopSamples(const Song& song) {
    const double bars = static_cast<double>(words(song.chords).size());
    return static_cast<std::size_t>(std::llround(bars * 4.0 * 60.0 / song.bpm * kSampleRate));
}

bool SongRenderer::render(const Song& song, Signal& left, Signal& right, std::string& error) {
    std::vector<BarChords> chords;
    if (!parseChords(song, chords, error)) {
        return false;
    }
    const int bars = static_cast<int>(chords.size());
    const std::size_t loop = loopSamples(song);
    // Kept fractional and multiplied by the step number, so each start is rounded once and errors
    // do not pile up along the loop.
    const double stepSamples = static_cast<double>(loop) / (bars * kStepsPerBar);
    const float stepSeconds = static_cast<float>(stepSamples / kSampleRate);
    auto stepStart = [&](int step) {
        // Only odd sixteenths are delayed: with a swing of 0.2, step 5 starts at 5.2 steps and
        // step 6 stays at 6.
        double swing = (step % 2 == 1) ? song.swing : 0.0;
        return static_cast<std::size_t>(std::llround((step + swing) * stepSamples));
    };

    // The extra room holds tails past the loop's end until they are folded; mix grows a signal
    // further if one rings longer.
    Bus bus(loop + static_cast<std::size_t>(kTailSeconds * kSampleRate));
    // One generator serves all lines and drums in turn, so adding, removing or reordering notes
    // changes the random values of everything rendered after them.
    Rng rng(song.seed);
    for (std::size_t li = 0; li < song.lines.size(); ++li) {
        const Line& line = song.lines[li];
        std::vector<Note> notes;
        bool ok = line.kind == LineKind::Melody ? parseMelody(song, line, bars, notes, error)
                                                : parsePatternLine(song, line, chords, notes, error);
        if (!ok) {
            error = "line " + std::to_string(li + 1) + ": " + error;
            return false;
        }
        const float room = line.kind == LineKind::Bass ? 0.0f : song.reverb;
        for (const Note& note : notes) {
            float velocity = std::clamp(note.velocity + 0.04f * rng.bipolar(), 0.1f, 1.0f);
            // Releasing at 92% of the written length leaves a small gap before the next note.
            float held = note.length * stepSeconds * 0.92f;
            Signal voice = Voice::render(line.instrument, note.midi, held, velocity, rng);
            place(bus, voice, stepStart(note.step), line.gain, line.pan, line.echo, room);
        }
    }

    for (std::size_t di = 0; di < song.drums.size(); ++di) {
        const DrumLane& lane = song.drums[di];
        const std::string pattern = lane.pattern;
        if (pattern.empty() || pattern.size() % kStepsPerBar != 0) {
            error = "drum lane " + std::to_string(di + 1) + " is not a whole number of bars long";
            return false;
        }
        for (int step = 0; step < bars * kStepsPerBar; ++step) {
            const bool lastBar = step / kStepsPerBar == bars - 1;
            if ((lane.bars == Bars::AllButLast && lastBar) || (lane.bars == Bars::LastOnly && !lastBar)) {
                continue;
            }
            // The position comes from the loop step, so skipped bars still count: in a 32-step
            // pattern, loop step 40 reads character 8.
            char c = pattern[static_cast<std::size_t>(step) % pattern.size()];
            if (c == '.') {
                continue;
            }
            if (c != 'x' && c != 'o') {
                error = "drum lane " + std::to_string(di + 1) + ": step '" + std::string(1, c) +
                        "' is not x, o or .";
                return false;
            }
            float velocity = (c == 'x' ? 1.0f : 0.5f) * (1.0f + 0.05f * rng.bipolar());
            Signal hit = Drums::hit(lane.drum, velocity, rng);
            place(bus, hit, stepStart(step), lane.gain, lane.pan, 0.0f, song.reverb * drumRoom(lane.drum));
        }
    }

    // The effects index the sends by loop position only, so tails still lying past the end would
    // never reach them.
    fold(bus.left, loop);
    fold(bus.right, loop);
    fold(bus.echo, loop);
    fold(bus.room, loop);
    // Three sixteenths make the dotted eighth: at 120 bpm a step is 5512.5 samples and the delay
    // 16538.
    applyEcho(bus, loop, static_cast<std::size_t>(std::llround(3.0 * stepSamples)));
    applyRoom(bus, loop);

    // One shared peak scales both channels, which keeps the stereo balance; the check for zero
    // also guards the division.
    float peak = std::max(bus.left.peak(), bus.right.peak());
    if (peak <= 0.0f) {
        error = "the loop is silent";
        return false;
    }
    bus.left.scale(kMasterPeak / peak);
    bus.right.scale(kMasterPeak / peak);
    // The outputs are assigned only here, so a failed render leaves the caller's signals as they
    // were.
    left = std::move(bus.left);
    right = std::move(bus.right);
    return true;
}

} // namespace soundgen
