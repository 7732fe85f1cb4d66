// Property lists: what is written reads back equal, hand-written files are accepted, and broken files
// are rejected whole with one log line naming the file, the line and the reason.
#include "engine/platform/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

using eng::PropertyList;
using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

namespace {

// Exercises the property list reader and writer from both ends: values built in memory are written
// out and read back, while literal XML goes straight to the reader. plist() wraps a body in the
// declaration and root element, so a test states only the value it is about, and sampleSave()
// supplies the map for the file round trip. Failures show in two places, the null or empty result
// and the lines held by a LogCapture, which is created before the calls it watches.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// Each entry is something a text format could lose: numbers kept as strings, a real that began as
// a float, a tiny exponent, both ends of int, characters that need escaping, and strings made of
// whitespace. The carriage return matters because an XML parser turns a raw one into a newline, so
// it survives only if written escaped.
ValueMap sampleSave() {
    ValueVector flags(50, Value("0"));
    flags[0] = Value("1");
    flags[30] = Value("1");
    return ValueMap{
        {"sumcheck_key", Value("258")},
        {"ashu_key", Value(flags)},
        {"moripower_key", Value("250")},
        {"real", Value(0.6)},
        {"float", Value(0.1f)},
        {"tiny", Value(-1.5e-300)},
        {"ints", Value(ValueVector{Value(INT_MIN), Value(INT_MAX), Value(0)})},
        {"flags", Value(ValueVector{Value(true), Value(false)})},
        {"text", Value("Forêt & <machines> \"quoted\" 森")},
        {"spaces", Value("   ")},
        {"lines", Value("\n two\tlines\r\n")},
        {"empty", Value("")},
        {"nested", Value(ValueMap{{"dict", Value(ValueMap{})}, {"array", Value(ValueVector{})}})},
    };
}

} // namespace

TEST(EnginePropertyList, WrittenFileReadsBackEqual) {
    engtest::TempFolder folder;
    const std::string path = folder.path() + "savedata.plist";
    const ValueMap save = sampleSave();
    // Started before the write, so the empty log expected below covers writing and reading
    // together.
    eng::LogCapture capture;
    ASSERT_TRUE(PropertyList::writeToFile(save, path));
    ValueMap loaded = PropertyList::readMapFromFile(path);
    EXPECT_EQ(Value(loaded), Value(save)) << Value(loaded).getDescription();
    // The save holds its numbers as strings, so asInt() has to parse "258" here.
    EXPECT_EQ(loaded["sumcheck_key"].asInt(), 258);
    EXPECT_EQ(loaded["ashu_key"].asValueVector()[30].asInt(), 1);
    EXPECT_TRUE(capture.lines().empty());

    // Equality alone would not show how numbers are spelled. 0.1f widened to double is
    // 0.10000000149011612, yet the file must say 0.1 and that text must still read back equal.
    const std::string text = folder.read("savedata.plist");
    EXPECT_NE(text.find("<real>0.6</real>"), std::string::npos) << text;
    EXPECT_NE(text.find("<real>0.1</real>"), std::string::npos) << text;
    // A finished write leaves no .tmp sibling behind. The last test uses the same name to make a
    // write fail.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // Written over the map at the same path, so this also shows that an existing file is replaced.
    const ValueVector array{Value("a"), Value(2), Value(ValueMap{{"k", Value(3.25)}})};
    ASSERT_TRUE(PropertyList::writeToFile(array, path));
    EXPECT_EQ(Value(PropertyList::readVectorFromFile(path)), Value(array));
}

TEST(EnginePropertyList, NullValuesDropFromDictsAndKeepArrayPositions) {
    // Dropping a dict entry moves nothing else, but dropping an array element would shift the 1
    // from index 1 to index 0. The null in the array therefore comes back as an empty string that
    // holds its place.
    const ValueMap dict{{"gone", Value()}, {"list", Value(ValueVector{Value(), Value(1)})}};
    ValueMap loaded = PropertyList::readMapFromString(PropertyList::writeToString(Value(dict)));
    EXPECT_EQ(loaded.count("gone"), 0u);
    EXPECT_EQ(Value(loaded["list"]), Value(ValueVector{Value(""), Value(1)}));
}

TEST(EnginePropertyList, AcceptsHandWrittenFiles) {
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                            "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                            "<!-- made by hand -->\n"
                            "<plist version=\"1.0\">\n"
                            "  <dict>\n"
                            "    <key>frames</key> <dict/>\n"
                            "    <key>count</key><integer> +42 </integer>\n"
                            "    <key>scale</key><real>1e3</real>\n"
                            "    <key>neg</key><real>-.5</real>\n"
                            "    <key>when</key><date>2026-12-23T17:00:00Z</date>\n"
                            "    <key>raw</key><string><![CDATA[<not a tag>]]></string>\n"
                            "    <key>entity</key><string>&lt;&amp;&#x68EE;</string>\n"
                            "  </dict>\n"
                            "</plist>\n";
    eng::LogCapture capture;
    ValueMap dict = PropertyList::readMapFromString(xml, "hand.plist");
    EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0];
    EXPECT_EQ(Value(dict["frames"]), Value(ValueMap{}));
    EXPECT_EQ(Value(dict["count"]), Value(42));
    EXPECT_EQ(Value(dict["scale"]), Value(1000.0));
    EXPECT_EQ(Value(dict["neg"]), Value(-0.5));
    // A date is not converted; it arrives as the text between its tags.
    EXPECT_EQ(dict["when"].asString(), "2026-12-23T17:00:00Z");
    EXPECT_EQ(dict["raw"].asString(), "<not a tag>");
    EXPECT_EQ(dict["entity"].asString(), "<&森");
}

// A fault anywhere refuses the whole document, even when a complete value came before it, as in
// the first row.
TEST(EnginePropertyList, RejectsBrokenFilesWithOneLineNamingFileLineAndReason) {
    struct Row {
        const char* xml;
        int line;
        // Only a fragment to search for, so the rest of the message may be reworded freely.
        const char* reason;
    };
    // Columns: document, line of the fault, words of the reason.
    const Row rows[] = {
        {"<plist><dict/></plist>\n<plist><dict/></plist>", 2, "second root element"},
        {"<dict><key>a</key><string>b</string></dict>", 1, "not <plist>"},
        {"", 1, "no <plist> root"},
        {"<?xml version=\"1.0\"?>\n<!-- nothing -->\n", 3, "no <plist> root"},
        {"<plist><dict>\n<key>a</key>\n<string>b</dict></plist>", 3, "not well-formed"},
        {"<plist><dict>\n<key>a</key>\n<key>b</key><string>c</string></dict></plist>", 3,
         "\"a\" has no value"},
        {"<plist><dict>\n<string>orphan</string></dict></plist>", 2, "without a <key>"},
        {"<plist><dict><key>a</key><string>b</string>\n<key>last</key></dict></plist>", 2,
         "\"last\" has no value"},
        {"<plist><dict><key>a</key>\n<color>red</color></dict></plist>", 2, "unknown element <color>"},
        {"<plist><array>\n<key>a</key></array></plist>", 2, "<key> outside a dict"},
        {"<plist><dict>stray<key>a</key><true/></dict></plist>", 1, "text inside <dict>"},
        {"<plist><array><true/>\nstray</array></plist>", 1, "text inside <array>"},
        {"<plist>loose<dict/></plist>", 1, "text inside <plist>"},
        {"<plist><dict><key>a</key><integer>12x</integer></dict></plist>", 1, "bad integer"},
        {"<plist><array><integer>99999999999</integer></array></plist>", 1, "bad integer"},
        {"<plist><array><integer></integer></array></plist>", 1, "bad integer"},
        {"<plist><array><real>0,6</real></array></plist>", 1, "bad real"},
        {"<plist><array><string>a<b/></string></array></plist>", 1, "unexpected <b> inside <string>"},
        {"<plist><dict/>\n<array/></plist>", 2, "more than one value"},
        {"<plist>\n</plist>", 1, "holds no value"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.xml);
        // A new capture for each row keeps the count of one from including earlier rows.
        eng::LogCapture capture;
        EXPECT_TRUE(PropertyList::readFromString(row.xml, "broken.plist").isNull());
        ASSERT_EQ(capture.lines().size(), 1u);
        const std::string& line = capture.lines()[0];
        EXPECT_NE(line.find("broken.plist:" + std::to_string(row.line) + ":"), std::string::npos) << line;
        EXPECT_NE(line.find(row.reason), std::string::npos) << line;
    }
}

TEST(EnginePropertyList, RejectsWrongRootKindsAndRunawayNesting) {
    eng::LogCapture capture;
    // A valid list of the other kind is not converted: the result is empty and the log names the
    // kind found, then the kind wanted.
    EXPECT_TRUE(PropertyList::readMapFromString(plist("<array/>"), "a.plist").empty());
    EXPECT_TRUE(PropertyList::readVectorFromString(plist("<dict/>"), "d.plist").empty());
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_NE(capture.lines()[0].find("a.plist"), std::string::npos);
    EXPECT_NE(capture.lines()[0].find("<array>, not <dict>"), std::string::npos);
    EXPECT_NE(capture.lines()[1].find("<dict>, not <array>"), std::string::npos);

    capture.clear();
    // Opening tags only, never closed. A reader that recursed once per level without a limit could
    // run out of stack; this one has to come back with null and a single line.
    std::string deep;
    for (int i = 0; i < 100000; ++i) {
        deep += "<array>";
    }
    EXPECT_TRUE(PropertyList::readFromString(plist(deep), "deep.plist").isNull());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("deep.plist"), std::string::npos);
}

TEST(EnginePropertyList, MissingFileLogsOnceAndFailedWriteKeepsTheOldFile) {
    engtest::TempFolder folder;
    // The reads below do not use a FileUtils carried over from an earlier test.
    eng::FileUtils::destroyInstance();
    eng::LogCapture capture;
    EXPECT_TRUE(PropertyList::readMapFromFile(folder.path() + "savedata.plist").empty());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("savedata.plist"), std::string::npos);

    const std::string path = folder.path() + "savedata.plist";
    ASSERT_TRUE(PropertyList::writeToFile(ValueMap{{"stage_key", Value("4")}}, path));
    // A directory in the temporary file's place cannot be opened as a file, so the next write
    // fails before it can replace the real one.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(PropertyList::writeToFile(ValueMap{{"stage_key", Value("5")}}, path));
    // Reading 4, not 5 or nothing, shows that the failed write neither replaced nor truncated the
    // old file.
    EXPECT_EQ(PropertyList::readMapFromFile(path)["stage_key"].asInt(), 4);
}
