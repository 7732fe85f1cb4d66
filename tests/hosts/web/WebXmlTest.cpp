// The browser build's XML reader and writer against the real pugixml: the same documents give the
// same trees, the same failures and, written, the same bytes.
#define pugi webpugi
#include "hosts/web/xml/pugixml.cpp"
#undef pugi

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// Options the engine's property lists read with.
constexpr unsigned kRealOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
// Built from webpugi's own constants, so the two libraries may number their flags differently.
// Leaving out parse_eol keeps "\r\n" as it stands, and parse_ws_pcdata_single keeps
// whitespace-only text only where it is its parent's sole child.
constexpr unsigned kWebOptions =
    (webpugi::parse_default & ~webpugi::parse_eol) | webpugi::parse_ws_pcdata_single;

// Flattens a tree depth first into one comparable string: `<a>x</a>` becomes "2<a>[]{3<>[x]{}}".
// The type is written as a number, so both libraries have to number their node types alike.
// Attributes are not part of the text.
template <typename Node> void dump(const Node& node, std::string& out) {
    out += std::to_string(static_cast<int>(node.type())) + "<" + node.name() + ">[" + node.value() + "]{";
    for (const Node& child : node.children()) {
        dump(child, out);
    }
    out += "}";
}

// The label also becomes the test's name, so labels must stay distinct once every character other
// than a letter or digit has turned into '_'.
struct Document {
    const char* label;
    const char* xml;
};

// label, document
const Document kDocuments[] = {
    {"plist",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n\t<key>a</key>\n"
     "\t<integer>7</integer>\n\t<key>b</key>\n\t<true/>\n</dict>\n</plist>\n"},
    {"entities and references",
     "<plist><string>&lt;&amp;&gt;&quot;&apos; &#65;&#x42; &#x65e5;</string></plist>"},
    {"whitespace only string kept", "<plist><string>  \t </string></plist>"},
    {"indentation dropped", "<plist>\n  <array>\n    <string>x</string>\n  </array>\n</plist>"},
    {"carriage return kept", "<plist><string>a\r\nb</string></plist>"},
    {"cdata", "<plist><string><![CDATA[<not a tag> & ]]></string></plist>"},
    {"comments skipped", "<!-- head --><plist><!-- inside --><integer>1</integer></plist>"},
    {"two roots", "<plist/><plist/>"},
    {"text beside elements", "<plist>x<integer>1</integer>y</plist>"},
    {"single quotes", "<plist version='1.0'><real>0.5</real></plist>"},
    {"mismatched end", "<plist><dict></plist>"},
    {"unclosed", "<plist><dict>"},
    {"no element", "   "},
    {"stray end", "</plist>"},
    {"bad attribute", "<plist version=1.0></plist>"},
};

class WebXmlRead : public testing::TestWithParam<Document> {};

// Each document goes through both parsers. The verdicts must agree before the trees are compared,
// and the trees are compared only when parsing succeeded.
TEST_P(WebXmlRead, GivesTheTreeAndVerdictOfPugixml) {
    const std::string xml = GetParam().xml;
    pugi::xml_document real;
    const pugi::xml_parse_result realResult = real.load_buffer(xml.data(), xml.size(), kRealOptions);
    webpugi::xml_document web;
    const webpugi::xml_parse_result webResult = web.load_buffer(xml.data(), xml.size(), kWebOptions);
    ASSERT_EQ(static_cast<bool>(realResult), static_cast<bool>(webResult)) << realResult.description();
    // A missing root element is the one failure told apart by status; for the others it is enough
    // that both parsers refuse the document.
    EXPECT_EQ(realResult.status == pugi::status_no_document_element,
              webResult.status == webpugi::status_no_document_element);
    if (realResult) {
        std::string realTree;
        std::string webTree;
        // The cast makes `Node` the plain node type that children() also yields, so one
        // instantiation of dump per library serves the document and everything below it.
        dump(static_cast<const pugi::xml_node&>(real), realTree);
        dump(static_cast<const webpugi::xml_node&>(web), webTree);
        EXPECT_EQ(realTree, webTree);
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, WebXmlRead, testing::ValuesIn(kDocuments),
                         [](const testing::TestParamInfo<Document>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "two roots" becomes "two_roots". The cast to unsigned char matters
                             // because isalnum is undefined for negative values.
                             std::string name;
                             for (const char* c = info.param.label; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// The save file's shape: declaration, DOCTYPE, and a dict of every kind of value.
template <typename Doc, typename Writer, typename Node, typename Type>
std::string writeSample(Doc& document, Type declarationType, Type doctypeType) {
    // One body builds the document for either library, so the inputs cannot drift apart. `Writer`
    // and `Node` appear in no parameter and have to be spelled out by the caller.
    Node declaration = document.append_child(declarationType);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(doctypeType).set_value("plist PUBLIC \"x\" \"y\"");
    Node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    Node dict = plist.append_child("dict");
    // The ampersand and angle brackets make both writers escape text.
    dict.append_child("key").text().set("name & <title>");
    // Empty text is set here, while `true` below gets no text at all; the two cases can be closed
    // differently when written.
    dict.append_child("string").text().set("");
    dict.append_child("key").text().set("count");
    dict.append_child("integer").text().set(-12);
    dict.append_child("true");
    Node array = dict.append_child("array");
    array.append_child("real").text().set("0.6");
    array.append_child("dict");
    // save may hand over the document in several pieces, none of them null-terminated, so each is
    // appended by its size.
    struct Out : Writer {
        std::string text;
        void write(const void* data, size_t size) override {
            text.append(static_cast<const char*>(data), size);
        }
    } out;
    document.save(out, "\t");
    return out.text;
}

TEST(WebXmlWrite, WritesTheBytesPugixmlWrites) {
    pugi::xml_document real;
    webpugi::xml_document web;
    // The extra parentheses keep the commas between template arguments from being read as
    // separators of the macro's arguments.
    EXPECT_EQ((writeSample<pugi::xml_document, pugi::xml_writer, pugi::xml_node>(real, pugi::node_declaration,
                                                                                 pugi::node_doctype)),
              (writeSample<webpugi::xml_document, webpugi::xml_writer, webpugi::xml_node>(
                  web, webpugi::node_declaration, webpugi::node_doctype)));
}

} // namespace
