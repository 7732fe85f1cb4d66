// Tests for the UI string table: language switching, lookups by id and the shape of the texts.
#include "game/data/UIStringTable.h"

#include "game/data/CharPara.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using Verdania::UIStringTable;

namespace {

// Checks the UI string table through its public lookup: language switching, bad ids and languages,
// encoding, and the layout that groups of texts must keep. The selected language is state shared
// by the whole process, so the fixture calls Prepare before each test to start from Japanese. Most
// checks copy a whole language into a vector first and then work on the copies, with small helpers
// that split lines, decode UTF-8 and collect bracketed numbers. The last test also loads the
// authored species table and holds the texts against it.
constexpr int kJapanese = 0;
constexpr int kEnglish = 1;
constexpr int kFrench = 2;

// Ids whose text is the same in every language on purpose: the title, the two "unused" rows and
// the two empty rows.
const std::set<int> kPlaceholderIds = {0, 1, 185, 192, 198, 199};

// The result has at least one element, so callers may read [0] without a check: an empty text
// gives one empty line. A newline at the end adds an empty last line, so "a\n" counts as two
// lines, which matters to the tests that check line counts.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find('\n', start);
        // On the last line end is npos; the count is then far too large and substr cuts it to what
        // is left.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// Decodes strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF). Returns false on
// any malformed byte sequence.
bool DecodeUtf8(const std::string& text, std::vector<char32_t>* out) {
    // Unsigned bytes are needed here: with a signed char, lead bytes of 0x80 and above would be
    // negative and pass the test for ASCII. Code points are appended to out without clearing it,
    // and those decoded before a bad byte stay there, so callers pass a fresh vector and ignore it
    // on false.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p++;
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            // The lead byte gives the number of continuation bytes, its own payload bits and the
            // smallest value that needs this length. For "■", bytes E2 96 A0, the lead gives extra
            // 2 and cp 0x2; the loop makes that 0x96 and then 0x25A0, which is above the minimum
            // of 0x800.
            extra = 1, cp = lead & 0x1F, min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, min = 0x10000;
        } else {
            // Reached by a continuation byte with no lead before it (0x80 to 0xBF) and by 0xF8 to
            // 0xFF, which start no valid sequence.
            return false;
        }
        for (int i = 0; i < extra; ++i) {
            // The end test comes first so that a sequence cut off at the end of the text is
            // rejected without reading past it.
            if (p == end || (*p & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (*p++ & 0x3F);
        }
        // The bit patterns alone let bad values through. C0 AF decodes to 0x2F, below the two-byte
        // minimum of 0x80, so it is overlong; a four-byte form can hold values up to 0x1FFFFF,
        // hence the upper limit.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        out->push_back(cp);
    }
    return true;
}

// One character from the hiragana and katakana blocks or the main kanji block is enough. Brackets
// such as 【 (U+3010) and the ■ sign lie outside both ranges, so a text of Latin letters with
// Japanese punctuation does not pass.
bool HasKanaOrKanji(const std::vector<char32_t>& codePoints) {
    for (char32_t cp : codePoints) {
        const bool kana = cp >= 0x3040 && cp <= 0x30FF;
        const bool kanji = cp >= 0x4E00 && cp <= 0x9FFF;
        if (kana || kanji) {
            return true;
        }
    }
    return false;
}

// Only digits between the brackets match, so names such as "[Dot]" are ignored. A multiset keeps
// repeats but not their order: a translation may move a marker within the sentence, but may not
// drop or double one.
std::multiset<std::string> Markers(const std::string& text) {
    static const std::regex kMarker(R"(\[[0-9]+\])");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kMarker); it != std::sregex_iterator();
         ++it) {
        found.insert(it->str());
    }
    return found;
}

// True when the line is exactly one name between the given brackets (byte strings, so UTF-8 safe).
bool IsBracketedName(const std::string& line, const std::string& open, const std::string& close) {
    // The strict size test demands at least one byte between the brackets. The first closing
    // bracket must also be the last thing in the line, so "[A] [B]" fails. For "[Swamp Trench]"
    // the size is 14 and the bracket is found at 13, which equals 14 - 1.
    return line.size() > open.size() + close.size() && line.starts_with(open) && line.ends_with(close) &&
           line.find(close) == line.size() - close.size();
}

class UIStringTableTest : public ::testing::Test {
protected:
    void SetUp() override { UIStringTable::Prepare(); }

    // All 200 texts of one language, read through the public lookup.
    static std::vector<std::string> TextsOf(int language) {
        // The language stays selected after the return. A test that goes on to call Get directly
        // reads this language, not the one it had before.
        UIStringTable::Set_UILanguage(language);
        std::vector<std::string> texts;
        for (int id = 0; id < UIStringTable::kTextCount; ++id) {
            texts.push_back(UIStringTable::Get(id));
        }
        return texts;
    }
};

TEST_F(UIStringTableTest, StartsInJapaneseAndSavedEnglishGivesTwoLineBookEntry) {
    EXPECT_EQ(UIStringTable::Get_UILanguage(), kJapanese);
    // Text 66 is read in Japanese first and in English below, so the two checks together show that
    // the switch changed the text and not just the reported language.
    std::vector<char32_t> bookEntry;
    ASSERT_TRUE(DecodeUtf8(UIStringTable::Get(66), &bookEntry));
    EXPECT_TRUE(HasKanaOrKanji(bookEntry));

    // Start-up applies the saved language after Prepare.
    UIStringTable::Set_UILanguage(kEnglish);
    EXPECT_EQ(UIStringTable::Get_UILanguage(), kEnglish);
    const std::vector<std::string> lines = SplitLines(UIStringTable::Get(66));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Book");
    EXPECT_FALSE(lines[1].empty());
}

TEST_F(UIStringTableTest, PrepareAgainReturnsToJapanese) {
    // Japanese is already selected by the fixture, so without this switch the checks below would
    // pass even if Prepare left the language alone.
    UIStringTable::Set_UILanguage(kFrench);
    UIStringTable::Prepare();
    EXPECT_EQ(UIStringTable::Get_UILanguage(), kJapanese);
    EXPECT_EQ(UIStringTable::Get(2), "■出現条件");
}

// Each language must hand out its own column: a few anchors spread over the table catch a wrong
// stride or a shifted row. Columns: language, id, expected first line.
TEST_F(UIStringTableTest, EachLanguageReadsItsOwnColumn) {
    struct Case {
        int language;
        int id;
        const char* firstLine;
    };
    const Case cases[] = {
        {kJapanese, 2, "■出現条件"},
        {kEnglish, 2, "■Appearance Conditions"},
        {kFrench, 2, "■Conditions d'apparition"},
        {kJapanese, 16, "【ドット】"},
        {kEnglish, 16, "[Dot]"},
        {kFrench, 65, "[Swamp Trench]"},
        {kEnglish, 73, "Title"},
        {kJapanese, 66, "図鑑"},
        {kFrench, 66, "Encyclopédie"},
        {kEnglish, 74, "Cull 3 Dots"},
        {kEnglish, 123, "Create 30 of the subspecies Azure Oozy within 20 minutes"},
        {kEnglish, 182, "NONE."},
        {kEnglish, 197, "Try zooming in with a pinching gesture."},
        {kFrench, 197, "Écartez deux doigts sur l'écran pour zoomer."},
    };
    // Visit the languages out of order so a switch that ignores its argument is caught too.
    for (const int language : {kFrench, kJapanese, kEnglish, kFrench}) {
        // French comes up twice, first straight after Prepare and then after English, so returning
        // to an earlier language is covered too.
        UIStringTable::Set_UILanguage(language);
        for (const Case& c : cases) {
            if (c.language == language) {
                // Only the first line is compared, so the text below a heading can be reworded
                // without touching this table.
                EXPECT_EQ(SplitLines(UIStringTable::Get(c.id))[0], c.firstLine)
                    << "language " << language << ", id " << c.id;
            }
        }
    }
}

TEST_F(UIStringTableTest, SettingTheCurrentLanguageAgainKeepsTheTexts) {
    for (const int language : {kJapanese, kEnglish, kFrench}) {
        // The copy also selects the language, which makes the next call a repeated set of the
        // current one.
        const std::vector<std::string> before = TextsOf(language);
        UIStringTable::Set_UILanguage(language);
        EXPECT_EQ(UIStringTable::Get_UILanguage(), language);
        EXPECT_EQ(TextsOf(language), before) << "language " << language;
    }
}

TEST_F(UIStringTableTest, BadIdsAndLanguagesAreLoggedAndHarmless) {
    UIStringTable::Set_UILanguage(kEnglish);
    // Created after the switch to English, so that the count at the end covers only the calls
    // below.
    eng::LogCapture capture;
    // 200 is the nearest bad id at the upper end, since valid ids run from 0 to 199.
    for (const int id : {-1, 200, 100000}) {
        EXPECT_EQ(UIStringTable::Get(id), "") << "id " << id;
    }
    EXPECT_TRUE(capture.contains("text id 200"));

    // A damaged saved language must leave the English texts in place.
    for (const int language : {3, -1}) {
        UIStringTable::Set_UILanguage(language);
        EXPECT_EQ(UIStringTable::Get_UILanguage(), kEnglish);
        EXPECT_EQ(SplitLines(UIStringTable::Get(66))[0], "Book");
    }
    EXPECT_TRUE(capture.contains("language 3"));
    // Three bad ids and two bad languages make five lines. The valid lookups of text 66 in between
    // must therefore add nothing to the log.
    EXPECT_EQ(capture.lines().size(), 5u);
}

TEST_F(UIStringTableTest, SpareAndUnusedRows) {
    for (const int language : {kJapanese, kEnglish, kFrench}) {
        const std::vector<std::string> texts = TextsOf(language);
        EXPECT_EQ(texts[198], "");
        EXPECT_EQ(texts[199], "");
        EXPECT_EQ(texts[185], "unused");
        EXPECT_EQ(texts[192], "unused");
        EXPECT_EQ(texts[0], "Groveheart");
        EXPECT_EQ(texts[1], "Groveheart");
    }
}

TEST_F(UIStringTableTest, EveryTextIsValidUtf8AndJapaneseIsJapanese) {
    for (const int language : {kJapanese, kEnglish, kFrench}) {
        const std::vector<std::string> texts = TextsOf(language);
        for (int id = 0; id < UIStringTable::kTextCount; ++id) {
            std::vector<char32_t> codePoints;
            // An assertion rather than an expectation: after a failed decode the list is
            // incomplete, and the Japanese check below would judge only part of the text.
            ASSERT_TRUE(DecodeUtf8(texts[id], &codePoints)) << "language " << language << ", id " << id;
            if (language == kJapanese && kPlaceholderIds.count(id) == 0) {
                EXPECT_TRUE(HasKanaOrKanji(codePoints)) << "id " << id << ": " << texts[id];
            }
        }
    }
}

TEST_F(UIStringTableTest, EveryRealTextIsFilledInAndTranslated) {
    const std::vector<std::string> japanese = TextsOf(kJapanese);
    const std::vector<std::string> english = TextsOf(kEnglish);
    const std::vector<std::string> french = TextsOf(kFrench);
    for (int id = 0; id < UIStringTable::kTextCount; ++id) {
        // These two rows are empty in all languages. The other placeholders must still be filled
        // in, and are excused only from the comparison of French with English further down.
        if (id == 198 || id == 199) {
            continue;
        }
        EXPECT_FALSE(japanese[id].empty()) << "id " << id;
        EXPECT_FALSE(english[id].empty()) << "id " << id;
        EXPECT_FALSE(french[id].empty()) << "id " << id;
        if (kPlaceholderIds.count(id) == 0) {
            // Whole texts are compared, so this catches an entry copied over unchanged, but not
            // one where just some of the lines are still English.
            EXPECT_NE(french[id], english[id]) << "id " << id << " is English in the French column";
        }
    }
}

// The mission dialog shows 124 + stage - 1 (and 174-177 for the campaigns and free mode): the
// victory heading first, then the goal, then the defeat heading and what loses the stage.
TEST_F(UIStringTableTest, BriefingsStateVictoryThenDefeat) {
    struct Headings {
        int language;
        const char* victory;
        const char* defeat;
    };
    const Headings headings[] = {{kJapanese, "【勝利条件】", "【敗北条件】"},
                                 {kEnglish, "[Victory Conditions]", "[Defeat Conditions]"},
                                 {kFrench, "[Conditions de victoire]", "[Conditions de défaite]"}};
    for (const Headings& h : headings) {
        const std::vector<std::string> texts = TextsOf(h.language);
        // Stages 1 to 50 use ids 124 to 173, and the four texts after them follow the same layout.
        for (int id = 124; id <= 177; ++id) {
            const std::vector<std::string> lines = SplitLines(texts[id]);
            // Four lines are the least that can hold both headings with one line under each.
            // Stopping here also keeps front() and the searches below on a list of known size.
            ASSERT_GE(lines.size(), 4u) << "language " << h.language << ", id " << id;
            EXPECT_EQ(lines.front(), h.victory) << "language " << h.language << ", id " << id;
            // The heading must fill its line exactly; a trailing space or a different bracket
            // counts as missing.
            const auto defeat = std::find(lines.begin(), lines.end(), std::string(h.defeat));
            ASSERT_NE(defeat, lines.end()) << "language " << h.language << ", id " << id;
            // The victory heading is at index 0 and a goal at index 1, so the defeat heading can
            // come no earlier than index 2.
            EXPECT_GT(defeat - lines.begin(), 1) << "no goal before the defeat heading, id " << id;
            EXPECT_NE(defeat + 1, lines.end()) << "nothing after the defeat heading, id " << id;
        }
    }
}

TEST_F(UIStringTableTest, TutorialMarkersMatchTheEnglishInEveryLanguage) {
    const std::vector<std::string> english = TextsOf(kEnglish);
    // These fixed values anchor the loop below, which compares languages only with each other and
    // would also pass if a marker had vanished from all three.
    EXPECT_EQ(Markers(english[184]), (std::multiset<std::string>{"[0]"}));
    EXPECT_EQ(Markers(english[191]), (std::multiset<std::string>{"[34]"}));
    EXPECT_EQ(Markers(english[196]), (std::multiset<std::string>{"[70]", "[2040]"}));
    for (const int language : {kJapanese, kFrench}) {
        const std::vector<std::string> texts = TextsOf(language);
        // All ids are compared, not just the three above, so a bracketed number that appears in
        // one language alone is caught wherever it stands.
        for (int id = 0; id < UIStringTable::kTextCount; ++id) {
            EXPECT_EQ(Markers(texts[id]), Markers(english[id])) << "language " << language << ", id " << id;
        }
    }
}

TEST_F(UIStringTableTest, StageSelectEntriesAreALabelAndOneLine) {
    for (const int language : {kJapanese, kEnglish, kFrench}) {
        const std::vector<std::string> texts = TextsOf(language);
        for (int id = 66; id <= 73; ++id) {
            const std::vector<std::string> lines = SplitLines(texts[id]);
            // Must stop the test on a wrong count, because lines[1] is read next.
            ASSERT_EQ(lines.size(), 2u) << "language " << language << ", id " << id;
            EXPECT_FALSE(lines[0].empty());
            EXPECT_FALSE(lines[1].empty());
        }
    }
}

// The book shows text 16 + species row; the English first line is the species name in brackets.
TEST_F(UIStringTableTest, SpeciesTextsOpenWithTheNameOfTheirRow) {
    // The position in this list is the species row, so the order must stay that of the species
    // table. Row 0 pairs "Dot" with text 16, and row 49 pairs "Swamp Trench" with text 65.
    const char* const names[50] = {"Dot",
                                   "Bobdot",
                                   "Metaldot",
                                   "Goldot",
                                   "Rawberry",
                                   "Red Rawberry",
                                   "Oozy",
                                   "Crimson Oozy",
                                   "Azure Oozy",
                                   "Oozish",
                                   "Ellyps",
                                   "Ellyps Wussius",
                                   "Ellyps Hardcorus",
                                   "Ellyps Whateverus",
                                   "Headram",
                                   "King Headram",
                                   "Mini Headram",
                                   "Blue Headram",
                                   "Horny Headram",
                                   "Mother Headram",
                                   "Sleepy Headram",
                                   "Gonzo Headram",
                                   "Rex",
                                   "X-Rex",
                                   "SupeRex",
                                   "RazyRex",
                                   "YoRex",
                                   "SamuRex",
                                   "LunaRex",
                                   "LilRex",
                                   "Shrub",
                                   "Shrump",
                                   "Shrunt",
                                   "Shrunch",
                                   "Palm",
                                   "Laura Palm",
                                   "Palmetto",
                                   "Leland Palm",
                                   "Orchard",
                                   "Borchard",
                                   "Morchard",
                                   "Worchard",
                                   "Greenroof",
                                   "Greenspoof",
                                   "Greendoof",
                                   "Greenmoof",
                                   "Trench",
                                   "Magma Trench",
                                   "Algae Trench",
                                   "Swamp Trench"};
    const std::vector<std::string> english = TextsOf(kEnglish);
    const std::vector<std::string> japanese = TextsOf(kJapanese);
    const std::vector<std::string> french = TextsOf(kFrench);
    for (int row = 0; row < 50; ++row) {
        const int id = 16 + row;
        EXPECT_EQ(SplitLines(english[id])[0], std::string("[") + names[row] + "]") << "row " << row;
        // Japanese and French names are checked for their form only; the exact list exists for
        // English alone.
        EXPECT_TRUE(IsBracketedName(SplitLines(japanese[id])[0], "【", "】")) << "row " << row;
        EXPECT_TRUE(IsBracketedName(SplitLines(french[id])[0], "[", "]")) << "row " << row;
        for (const std::string* text : {&english[id], &japanese[id], &french[id]}) {
            const std::size_t lineCount = SplitLines(*text).size();
            // The count includes the name line, so two or three lines of description follow it.
            EXPECT_GE(lineCount, 3u) << "row " << row << ": " << *text;
            EXPECT_LE(lineCount, 4u) << "row " << row << ": " << *text;
        }
    }
}

// The book's species texts hint at when each species appears; those hints must agree with the
// authored species table, so a retuned row cannot leave a text that promises the wrong weekday or
// time of day. Columns of the word table: Japanese, English, French.
TEST_F(UIStringTableTest, SpeciesHintsAgreeWithTheSpeciesTable) {
    std::ifstream file(std::string(VERDANIA_SOURCE_DIR) + "/assets/data/char_para.dat");
    ASSERT_TRUE(file.is_open()) << "the species table is missing";
    std::stringstream text;
    text << file.rdbuf();
    Verdania::CharPara table;
    // Has to exist before the load, so that a complaint about the file is captured.
    eng::LogCapture quiet;
    table.LoadParamsFromText(text.str(), "char_para.dat");
    // The loader logs bad lines and missing rows but keeps going with the old values, which are
    // zero in a new table. Stopping here prevents such rows from showing up below as a crowd of
    // false mismatches. The message calls front() only when the assertion fails, so the list is
    // not empty then.
    ASSERT_TRUE(quiet.lines().empty()) << quiet.lines().front();

    // Weekday words by miWeekday 1-7 (Sunday first), then the words for day and for night.
    const std::vector<std::string> weekdays[3] = {
        {"日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"}};
    const std::string dayWord[3] = {"昼", "by day", "le jour"};
    const std::string nightWord[3] = {"夜", "at night", "la nuit"};

    for (const int language : {kJapanese, kEnglish, kFrench}) {
        const std::vector<std::string> texts = TextsOf(language);
        for (int row = 0; row < Verdania::CharPara::kRowCount; ++row) {
            const Verdania::CharParaRecord& record = table.GetRow(row);
            const std::string& body = texts[16 + row];
            for (int w = 1; w <= 7; ++w) {
                const bool named = body.find(weekdays[language][w - 1]) != std::string::npos;
                // Works in both directions. With miWeekday 1 the text must contain "Sunday" and
                // none of the other six days; with a value outside 1 to 7, such as 0, it must name
                // no weekday at all. Any mention counts, even one that is not meant as a hint.
                EXPECT_EQ(named, record.miWeekday == w)
                    << "row " << row << ", language " << language << ", weekday " << w << ": " << body;
            }
            const bool day = body.find(dayWord[language]) != std::string::npos;
            const bool night = body.find(nightWord[language]) != std::string::npos;
            // The same two-way rule for the time of day: 1 requires the day word and forbids the
            // night word, 2 does the reverse, and any other value forbids both. Everyday use of a
            // phrase such as "le jour" in a species text would therefore fail here.
            EXPECT_EQ(day, record.miTimeOfDay == 1)
                << "row " << row << ", language " << language << ": " << body;
            EXPECT_EQ(night, record.miTimeOfDay == 2)
                << "row " << row << ", language " << language << ": " << body;
        }
    }
}

} // namespace
