// Each loop ends on a chord that leads back to its first (a dominant or a step below the tonic),
// so the repeat sounds like the tune going round rather than starting over.
#include "tools/soundgen/MusicBank.h"

namespace soundgen {

namespace {

using I = Instrument;
using K = LineKind;

// Writes nine loops as short strings of notes and steps. Each builder starts a Song with its chord
// string and empty lists, assigns the melodic lines and drums, sets the remaining fields and
// returns it by value; songs() gathers the results once into a shared table. The strings of a song
// have to agree in length: a melody has one bar between the | marks for each chord, each bar has
// eight tokens, and each accompaniment or drum pattern has sixteen characters, so one melody token
// lines up with two pattern characters.
Song titleMenu() {
    // Title screen: friendly and unhurried, a flute over plucked arpeggios.
    Song s{"music/mp3/title_menu.mp3", 120.0f, 72, Scale::Major, "1 5 6 4 1 5 4 5", {}, {}};
    // Eight chords, so eight melody bars. The two literals join into one string, and the | closing
    // the first is what separates bar four from bar five; without it those two bars would run
    // together.
    s.lines = {
        {K::Melody, I::Flute,
         "3 - 5 - 8 - 7 - | 5 - - - 4 3 2 - | 3 - 6 - 5 - 3 - | 4 - 3 - 2 - 1 - |"
         "3 - 5 - 8 - 9 - | 7 - 5 - 4 - 2 - | 6 - 5 - 4 - 3 - | 2 - - - 5, - 7, -",
         0, 0.9f, 0.05f, 0.25f},
        {K::Chords, I::Pluck, "1-3-2-3-4-3-2-3-", 0, 0.55f, -0.35f, 0.0f},
        {K::Chords, I::Pad, "c-------c-------", 0, 0.45f, 0.3f, 0.0f},
        {K::Bass, I::SubBass, "R-----R---F-----", 0, 0.8f, 0.0f, 0.0f},
    };
    s.drums = {
        {Drum::Kick, "x.......x.......", 0.7f},
        {Drum::Rim, "....x.......x...", 0.4f, -0.1f},
        {Drum::Shaker, "xoxoxoxoxoxoxoxo", 0.55f, 0.35f},
    };
    s.reverb = 0.3f;
    // Seeds go up by 101 from song to song, from 100 here to 908 in alternative(), so no two songs
    // share one. A new song needs an unused value to keep it that way.
    s.seed = 100;
    return s;
}

Song campaign1() {
    // First campaign: setting out, brave and steady.
    Song s{"music/mp3/campain1.mp3", 132.0f, 74, Scale::Minor, "1 6 3 7 1 6 7 5M", {}, {}};
    // The melody has to follow the chord of its bar. Bar four sits on chord 7 and uses the plain
    // 7, while the last bar sits on 5M, whose major third is the raised seventh, so it is written
    // #7. A plain 7 there would clash with the chord by a semitone.
    s.lines = {
        {K::Melody, I::Lead,
         "1 - 5 - - 4 5 6 | 6 - 5 - 4 - 3 - | 5 - 3 - 5 - 7 - | 7 - 5 - 2' - 7 - |"
         "8 - 5 - 6 5 4 3 | 4 - 6 - 8 - 6 - | 7 - 9 - 8 7 5 - | 5 - - - #7, - 5, -",
         0, 0.8f, 0.0f, 0.2f},
        {K::Chords, I::Pad, "c---------------", 0, 0.5f, 0.25f, 0.0f},
        {K::Chords, I::Pluck, "1.3.4.3.1.3.4.3.", 0, 0.35f, -0.4f, 0.0f},
        {K::Bass, I::SawBass, "R.r.R.r.R.r.F.O.", 0, 0.75f, 0.0f, 0.0f},
    };
    // The two snare entries split the loop between them: the plain backbeat covers the bars before
    // the last, and the busier fill takes the last one. Changing the Bars value of one entry means
    // changing the other, or the snare doubles up or drops out.
    s.drums = {
        {Drum::Kick, "x.....x.x.......", 0.8f},
        {Drum::Snare, "....x.......x...", 0.6f, 0.0f, Bars::AllButLast},
        {Drum::Snare, "....x...x.x.xxxx", 0.6f, 0.0f, Bars::LastOnly},
        {Drum::ClosedHat, "x.x.x.x.x.x.x.x.", 0.6f, 0.25f},
    };
    s.reverb = 0.25f;
    s.seed = 201;
    return s;
}

Song campaign2() {
    // Second campaign: deeper in, a little uneasy; bell over a pulsing organ.
    Song s{"music/mp3/campain2.mp3", 140.0f, 76, Scale::Minor, "1 6 4 5M 1 6 7 5M", {}, {}};
    // Chord 5M comes twice, in bars four and eight, and the melody has #7 in both. Bar seven is on
    // chord 7 and goes back to the plain seventh.
    s.lines = {
        {K::Melody, I::Bell,
         "1 - 3 - 5 - 3 1 | 6 - 5 - 3 - 5 - | 4 - 6 - 8 - 7 6 | 2' - 1' - #7 - 5 - |"
         "8 - 5 - 3 - 5 - | 6 - 8 - 3' - 2' 1' | 7 - 5 - 4 - 2 - | #7, - 2 - #4 - 5 -",
         0, 0.8f, 0.1f, 0.3f},
        {K::Chords, I::Organ, "c---c---c---c---", 0, 0.35f, -0.25f, 0.0f},
        {K::Bass, I::SawBass, "R..R..R.R..R..F.", 0, 0.75f, 0.0f, 0.0f},
    };
    // The fill here changes instrument: the snare stops before the last bar and the tom takes
    // over.
    s.drums = {
        {Drum::Kick, "x..x..x...x..x..", 0.8f},
        {Drum::Snare, "....x.......x...", 0.55f, 0.0f, Bars::AllButLast},
        {Drum::Tom, "x.x.x.x.x.x.xxxx", 0.6f, -0.2f, Bars::LastOnly},
        {Drum::ClosedHat, "xoxoxoxoxoxoxoxo", 0.45f, 0.3f},
    };
    s.reverb = 0.3f;
    s.seed = 302;
    return s;
}

Song campaign3() {
    // Last campaign: the big push, a lead and a bell line over driving eighths.
    Song s{"music/mp3/campain3.mp3", 150.0f, 72, Scale::Minor, "1 6 3 7 4 6 5M 5M", {}, {}};
    // Two melodies run together, so both need eight bars and both have to fit the chords. The last
    // two bars are both 5M, and each line uses #7 in each of them; a chord change there means
    // editing both strings.
    s.lines = {
        {K::Melody, I::Lead,
         "5 - - 3 1 - 3 5 | 6 - - 5 3 - 1 - | 5 - - 3 7, - 3 5 | 4 - 2 - 7, - - - |"
         "8 - - 7 6 - 4 - | 3' - - 2' 8 - 6 - | 5 - #7 - 2' - #7 - | 2' - 4' - 2' #7 5 -",
         0, 0.8f, 0.0f, 0.18f},
        {K::Melody, I::Bell,
         "3 - - - 5 - - - | 3 - - - 1 - - - | 5 - - - 3 - - - | 4 - - - 2 - - - |"
         "4 - - - 6 - - - | 6 - - - 8 - - - | 5 - - - #7 - - - | 2' - - - #7 - - -",
         -1, 0.45f, -0.35f, 0.1f},
        {K::Chords, I::Pad, "c---------------", 0, 0.45f, 0.3f, 0.0f},
        {K::Bass, I::SawBass, "R.R.R.R.R.R.O.R.", 0, 0.75f, 0.0f, 0.0f},
    };
    // The last bar is shared between two entries: the snare keeps its hit on step 5, and the toms
    // come in from step 9, so they never strike together. The clap drops out with the regular
    // snare to leave the fill clear.
    s.drums = {
        {Drum::Kick, "x...x...x...x...", 0.8f},
        {Drum::Snare, "....x.......x...", 0.6f, 0.0f, Bars::AllButLast},
        {Drum::Clap, "....x.......x...", 0.3f, 0.1f, Bars::AllButLast},
        {Drum::Tom, "........x.x.xxxx", 0.6f, -0.2f, Bars::LastOnly},
        {Drum::Snare, "....x...........", 0.6f, 0.0f, Bars::LastOnly},
        {Drum::ClosedHat, "xoxoxoxoxoxoxoxo", 0.45f, 0.3f},
    };
    s.reverb = 0.22f;
    s.seed = 403;
    return s;
}

Song battle() {
    // Invaders on the field: quick, bright and bouncing.
    Song s{"music/mp3/chall_battle.mp3", 140.0f, 69, Scale::Minor, "1 1 6 7 1 1 4 5M", {}, {}};
    // The lead and the chip line below both read this string, so one edit changes both and they
    // cannot drift apart. It is a string literal, so the pointer stays valid after this function
    // returns.
    const char* tune = "1 . 1 3 5 . 3 1 | 5 . 5 6 5 3 2 3 | 6 . 6 8 6 5 3 - | 7 - 2' - 7 - 4 - |"
                       "8 . 8 7 8 5 3 5 | 8 - 3' - 2' 8 7 5 | 4 . 4 6 8 6 4 3 | 5, - #7, - 2 - 5 -";
    s.lines = {
        {K::Melody, I::Lead, tune, 0, 0.75f, -0.05f, 0.15f},
        {K::Melody, I::Chip, tune, 1, 0.22f, 0.3f, 0.0f},
        {K::Chords, I::Pad, "c---------------", 0, 0.35f, -0.3f, 0.0f},
        {K::Chords, I::Pluck, "1.1.3.1.4.1.3.1.", 0, 0.3f, -0.45f, 0.0f},
        {K::Bass, I::SawBass, "R.RRR.RrR.RRF.O.", 0, 0.7f, 0.0f, 0.0f},
    };
    s.drums = {
        {Drum::Kick, "x...x...x...x.x.", 0.85f},
        {Drum::Snare, "....x.......x...", 0.6f, 0.0f, Bars::AllButLast},
        {Drum::Clap, "....x.......x...", 0.35f, -0.1f},
        {Drum::Snare, "....x...x.xoxxxx", 0.6f, 0.0f, Bars::LastOnly},
        {Drum::ClosedHat, "xoxoxoxoxoxoxoxo", 0.45f, 0.3f},
    };
    s.reverb = 0.18f;
    s.seed = 504;
    return s;
}

Song finish() {
    // The last stretch of a stage: urgent, syncopated, falling chords.
    Song s{"music/mp3/chall_finish.mp3", 152.0f, 67, Scale::Minor, "1 7 6 5M 1 7 6 5M", {}, {}};
    // The four-chord descent 1 7 6 5M is played twice under eight different melody bars, so a
    // chord changed in one half should normally be changed in the other. Bars four and eight take
    // #7 for 5M; bars two and six, on chord 7, keep the plain seventh.
    s.lines = {
        {K::Melody, I::Lead,
         "5 - 5 - 4 3 - 1 | 7, - 2 - 4 - 2 7, | 3 - 6 - 5 - 3 - | 5 - #7 - 2' - 5 - |"
         "8 - 8 - 7 6 - 5 | 4 - 7 - 2' - 7 - | 3' - 2' - 8 - 6 - | #7 - 2' - 5 - #7, -",
         0, 0.8f, 0.0f, 0.2f},
        {K::Chords, I::Organ, "c..c..c...c..c..", 0, 0.4f, 0.3f, 0.0f},
        {K::Bass, I::SawBass, "R..R..R.R..R..F.", 0, 0.75f, 0.0f, 0.0f},
    };
    // The kick strikes steps 1, 4, 7, 11 and 14, exactly where the organ chords fall, giving gaps
    // of 3, 3, 4, 3 and 3 that add up to 16. Moving one without the other breaks the shared
    // syncopation.
    s.drums = {
        {Drum::Kick, "x..x..x...x..x..", 0.85f},
        {Drum::Snare, "....x.......x...", 0.6f, 0.0f, Bars::AllButLast},
        {Drum::Snare, "....x..x.xx.xxxx", 0.6f, 0.0f, Bars::LastOnly},
        {Drum::ClosedHat, "xxoxxxoxxxoxxxox", 0.4f, 0.3f},
        {Drum::OpenHat, "..............x.", 0.35f, -0.3f, Bars::AllButLast},
    };
    s.reverb = 0.2f;
    s.seed = 605;
    return s;
}

Song growStart() {
    // Growing stages, first steps: light and pastoral, a marimba with a flute answering.
    Song s{"music/mp3/chall_grow_start.mp3", 108.0f, 77, Scale::Major, "1 4 6 5 4 5", {}, {}};
    // This loop has six chords, not eight, so the marimba and the flute each have six bars: four
    // in the first literal and two in the second.
    s.lines = {
        {K::Melody, I::Marimba,
         "1 - 3 5 8 - 5 3 | 4 - 6 - 8 6 4 - | 6 - 5 - 3 - 2 3 | 5 - - - 7 - 5 - |"
         "4 - 6 - 5 4 3 2 | 3 - 2 - 7, - 5, -",
         0, 0.8f, 0.1f, 0.2f},
        {K::Melody, I::Flute,
         "5 - - - 3 - - - | 4 - - - 6 - - - | 6 - - - 5 - - - | 5 - - - 7 - - - |"
         "4 - - - 2 - - - | 3 - - - 2 - - -",
         -1, 0.4f, -0.35f, 0.2f},
        {K::Chords, I::Pluck, "1-3-4-3-2-3-4-3-", 0, 0.4f, 0.35f, 0.0f},
        {K::Bass, I::SubBass, "R-----F-R---O---", 0, 0.75f, 0.0f, 0.0f},
    };
    s.drums = {
        {Drum::Kick, "x.......x.......", 0.6f},
        {Drum::Rim, "....x.......x...", 0.35f, -0.1f},
        {Drum::Shaker, "x.o.x.o.x.o.x.o.", 0.6f, 0.35f},
    };
    // No other song here sets swing; the rest keep the default of Song.
    s.swing = 0.18f;
    s.reverb = 0.3f;
    s.seed = 706;
    return s;
}

Song growUp() {
    // Growing stages, in full bloom: brighter and fuller than the first steps.
    Song s{"music/mp3/chall_grow_up.mp3", 120.0f, 79, Scale::Major, "1 3 4 1 6 2 4 5", {}, {}};
    // The bell line sounds on steps 5 and 13, the same two steps as the clap below.
    s.lines = {
        {K::Melody, I::Flute,
         "5 - 3 - 1 - 3 5 | 6 - 5 - 3 - 2 3 | 4 - 6 - 8 - 6 4 | 5 - - - 3 - - - |"
         "3 - 5 - 8 - 7 8 | 9 - 8 - 6 - 4 - | 3 - 4 - 6 - 5 4 | 2 - 7, - 2 - 5, -",
         0, 0.85f, 0.0f, 0.25f},
        {K::Chords, I::Pluck, "1-3-4-3-2-3-4-3-", 0, 0.45f, -0.35f, 0.0f},
        {K::Chords, I::Pad, "c---------------", 0, 0.35f, 0.3f, 0.0f},
        {K::Chords, I::Bell, "....2.......3...", 1, 0.2f, 0.45f, 0.2f},
        {K::Bass, I::SubBass, "R---R-F-R---O-F-", 0, 0.8f, 0.0f, 0.0f},
    };
    s.drums = {
        {Drum::Kick, "x.......x.x.....", 0.7f},
        {Drum::Clap, "....x.......x...", 0.4f},
        {Drum::ClosedHat, "..x...x...x...x.", 0.45f, 0.3f},
        {Drum::Shaker, "xoxoxoxoxoxoxoxo", 0.35f, -0.3f},
    };
    s.reverb = 0.28f;
    s.seed = 807;
    return s;
}

Song alternative() {
    // The title screen's other track: a cheeky square-wave loop.
    Song s{"music/mp3/20130407_KORVEL_QRZWN_1loop.mp3",
           128.0f,
           74,
           Scale::Mixolydian,
           "1 5 4 7 1 6 4 7",
           {},
           {}};
    // The Mixolydian seventh lies a whole tone below the tonic, so chord 7 at the end leads home
    // without a raised note. That is why bars four and eight use the plain 7 and no # appears.
    s.lines = {
        {K::Melody, I::Chip,
         "1 3 5 3 8 5 3 5 | 5 - 7 - 9 - 8 7 | 4 - 6 - 8 - 6 4 | 7 . 7 . 9 . 7 4 |"
         "8 - 5 - 3 - 5 - | 6 - 8 - 3' - 2' 8 | 4' - 2' - 8 - 6 - | 7 - 5 - 4 - 2 -",
         0, 0.85f, 0.0f, 0.2f},
        {K::Chords, I::Chip, "1.2.3.4.3.2.1.2.", 0, 0.3f, -0.4f, 0.0f},
        {K::Bass, I::SubBass, "R.R.O.R.R.R.O.F.", 0, 0.8f, 0.0f, 0.0f},
    };
    s.drums = {
        {Drum::Kick, "x...x...x...x...", 0.75f},
        {Drum::Snare, "....x.......x...", 0.5f, 0.0f, Bars::AllButLast},
        {Drum::Snare, "....x...x.x.x.xx", 0.5f, 0.0f, Bars::LastOnly},
        {Drum::ClosedHat, "x.x.x.x.x.x.x.x.", 0.45f, 0.3f},
    };
    s.reverb = 0.15f;
    s.seed = 908;
    return s;
}

} // namespace

const std::vector<Song>& MusicBank::songs() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The order is part of the contract with the game's music table: a new loop belongs
    // at its place in that table, not simply at the end.
    static const std::vector<Song> all = {titleMenu(), campaign1(), campaign2(), campaign3(),  battle(),
                                          finish(),    growStart(), growUp(),    alternative()};
    return all;
}

} // namespace soundgen
