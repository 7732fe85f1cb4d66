// A small XML reader and writer behind the pugixml interface of the browser build (see pugixml.hpp).
#include "pugixml.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace pugi {

namespace detail {

// Holds XML as a tree of nodes, built by a recursive parser or by the append calls and turned back
// into text by a recursive writer. Each node owns its children and attributes, and the document
// owns the root. The public node, attribute and text handles only point into that tree, so they
// are good only while their document keeps it; resetting or loading again frees it. Empty handles
// are accepted by the methods here, which then return empty results or do nothing.
struct node_data {
    xml_node_type type = node_null;
    std::string name;
    std::string value;
    // Each pair is allocated on its own, so the pointer held by an xml_attribute stays good when
    // the vector grows.
    std::vector<std::unique_ptr<std::pair<std::string, std::string>>> attributes;
    std::vector<std::unique_ptr<node_data>> children;
    // Repeats the order of the parent's children for sibling walks. Whatever changes that vector
    // must relink this too, as append() and dropBlankText() do.
    node_data* next = nullptr;
    // Byte position in the parsed text; stays -1 for nodes added by hand.
    ptrdiff_t offset = -1;

    node_data* append(xml_node_type childType) {
        auto child = std::make_unique<node_data>();
        child->type = childType;
        node_data* raw = child.get();
        // The old last child is linked before the push, while back() still means that child.
        if (!children.empty()) {
            children.back()->next = raw;
        }
        children.push_back(std::move(child));
        return raw;
    }
};

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Accepts whatever is not a delimiter, so the bytes of UTF-8 names pass; the stricter XML rules
// for names are not checked.
bool isNameChar(char c) {
    return !isSpace(c) && c != '>' && c != '/' && c != '=' && c != '<' && c != '\0' && c != '?' && c != '!' &&
           c != '"' && c != '\'';
}

// Encodes one code point in one to four bytes: 0x20AC takes the three-byte branch and gives E2 82
// AC. The caller has already refused values above 0x10FFFF.
void appendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Recursive descent over one shared position: parseContent() reads what lies between tags and
// calls parseElement() for each start tag, which calls back for the element's content. When a step
// fails, the position is left at or near the trouble and becomes the error offset.
class Parser {
public:
    Parser(const char* text, size_t size, unsigned options)
        : m_text(text), m_size(size), m_options(options) {}

    xml_parse_result parse(node_data& document) {
        xml_parse_result result;
        result.status = parseContent(document, true);
        result.offset = static_cast<ptrdiff_t>(m_pos);
        // Runs on failure too, so the part of the tree read before the error is kept and its top
        // level tidied.
        dropBlankText(document);
        if (result.status == status_ok) {
            result.offset = 0;
            bool anyElement = false;
            for (const auto& child : document.children) {
                anyElement = anyElement || child->type == node_element;
            }
            // Text that parses but holds no element, such as an empty buffer or a lone comment,
            // still fails, with the offset at its end.
            if (!anyElement) {
                result.status = status_no_document_element;
                result.offset = static_cast<ptrdiff_t>(m_size);
            }
        }
        return result;
    }

private:
    bool at(const char* s) const {
        const size_t n = std::strlen(s);
        // The length test comes first so the comparison never reads past the buffer, which need
        // not be terminated.
        return m_pos + n <= m_size && std::memcmp(m_text + m_pos, s, n) == 0;
    }
    bool done() const { return m_pos >= m_size; }
    char peek() const { return done() ? '\0' : m_text[m_pos]; }

    // Text with its character and entity references replaced, up to `stop`.
    bool readEscaped(char stop, std::string& out) {
        while (!done() && m_text[m_pos] != stop) {
            const char c = m_text[m_pos];
            if (c == '&' && (m_options & parse_escapes) != 0) {
                const size_t end = std::string_view(m_text, m_size).find(';', m_pos);
                // With no semicolon within 12 bytes the ampersand is taken as plain text, so "a &
                // b" reads as written.
                if (end == std::string_view::npos || end - m_pos > 12) {
                    out += c;
                    ++m_pos;
                    continue;
                }
                const std::string entity(m_text + m_pos + 1, end - m_pos - 1);
                if (entity == "lt") {
                    out += '<';
                } else if (entity == "gt") {
                    out += '>';
                } else if (entity == "amp") {
                    out += '&';
                } else if (entity == "quot") {
                    out += '"';
                } else if (entity == "apos") {
                    out += '\'';
                } else if (entity.size() > 1 && entity[0] == '#') {
                    // "#x41" is read in base 16 from its third character and "#65" in base 10 from
                    // its second; both give A.
                    const bool hex = entity[1] == 'x';
                    char* endp = nullptr;
                    const unsigned long cp =
                        std::strtoul(entity.c_str() + (hex ? 2 : 1), &endp, hex ? 16 : 10);
                    // Stray characters after the digits or a value beyond Unicode fail the whole
                    // text, unlike an unknown entity.
                    if (endp == nullptr || *endp != '\0' || cp > 0x10FFFF) {
                        return false;
                    }
                    appendUtf8(out, cp);
                } else {
                    // An unknown entity stays as written.
                    out.append(m_text + m_pos, end - m_pos + 1);
                }
                m_pos = end + 1;
                continue;
            }
            // CR LF and a lone CR both become one line feed.
            if (c == '\r' && (m_options & parse_eol) != 0) {
                out += '\n';
                ++m_pos;
                if (peek() == '\n') {
                    ++m_pos;
                }
                continue;
            }
            out += c;
            ++m_pos;
        }
        return true;
    }

    // A failed search leaves the position at the end of the text, so callers put it back to the
    // construct's start to report a useful offset.
    bool skipPast(const char* end) {
        const size_t found = std::string_view(m_text, m_size).find(end, m_pos);
        if (found == std::string_view::npos) {
            m_pos = m_size;
            return false;
        }
        m_pos = found + std::strlen(end);
        return true;
    }

    // A DOCTYPE may hold an internal subset in brackets with its own '>' characters.
    bool skipDoctype() {
        int depth = 0;
        while (!done()) {
            const char c = m_text[m_pos++];
            if (c == '[') {
                ++depth;
            } else if (c == ']') {
                --depth;
            } else if (c == '>' && depth <= 0) {
                return true;
            } else if (c == '"' || c == '\'') {
                // A quoted string is jumped over whole, so a bracket or '>' inside it does not
                // count.
                const size_t close = std::string_view(m_text, m_size).find(c, m_pos);
                if (close == std::string_view::npos) {
                    return false;
                }
                m_pos = close + 1;
            }
        }
        return false;
    }

    // May return an empty name without moving; callers treat that as an error.
    std::string readName() {
        const size_t start = m_pos;
        while (!done() && isNameChar(m_text[m_pos])) {
            ++m_pos;
        }
        return std::string(m_text + start, m_pos - start);
    }

    void skipSpace() {
        while (!done() && isSpace(m_text[m_pos])) {
            ++m_pos;
        }
    }

    // Children of `parent` until its end tag (or the end of the text for the document).
    xml_parse_status parseContent(node_data& parent, bool isDocument) {
        // Each turn consumes one piece, a run of text or one markup construct told by its opening
        // characters. The plain start tag comes last because it takes whatever the others did not
        // match.
        while (!done()) {
            if (m_text[m_pos] != '<') {
                const size_t start = m_pos;
                std::string text;
                if (!readEscaped('<', text)) {
                    m_pos = start;
                    return status_bad_pcdata;
                }
                // Blank runs become nodes as well; whether they stay depends on the number of
                // siblings, known only when the parent is complete.
                node_data* pcdata = parent.append(node_pcdata);
                pcdata->value = std::move(text);
                pcdata->offset = static_cast<ptrdiff_t>(start);
                continue;
            }
            const size_t start = m_pos;
            // Declarations, processing instructions and comments are passed over without making a
            // node, so loading and then saving a document drops them.
            if (at("<?")) {
                if (!skipPast("?>")) {
                    m_pos = start;
                    return status_bad_pi;
                }
            } else if (at("<!--")) {
                if (!skipPast("-->")) {
                    m_pos = start;
                    return status_bad_comment;
                }
            } else if (at("<![CDATA[")) {
                // Steps over the nine characters of the opening mark.
                m_pos += 9;
                const size_t body = m_pos;
                if (!skipPast("]]>")) {
                    m_pos = start;
                    return status_bad_cdata;
                }
                if ((m_options & parse_cdata) != 0) {
                    node_data* cdata = parent.append(node_cdata);
                    // The position is now past the three closing characters. In "<![CDATA[ab]]>"
                    // at the start of the text it is 14 and the body starts at 9, so 14 - 3 - 9 =
                    // 2 characters are copied. No references are replaced here.
                    cdata->value.assign(m_text + body, m_pos - 3 - body);
                    cdata->offset = static_cast<ptrdiff_t>(body);
                }
            } else if (at("<!DOCTYPE")) {
                // A document type is accepted only at the top level, not inside an element.
                if (!isDocument || !skipDoctype()) {
                    m_pos = start;
                    return status_bad_doctype;
                }
            } else if (at("</")) {
                if (isDocument) {
                    return status_end_element_mismatch;
                }
                m_pos += 2;
                const std::string name = readName();
                skipSpace();
                // The end tag must repeat the open element's name exactly; only space may stand
                // between the name and '>'.
                if (name != parent.name || peek() != '>') {
                    m_pos = start;
                    return status_end_element_mismatch;
                }
                ++m_pos;
                return status_ok;
            } else {
                ++m_pos;
                const std::string name = readName();
                if (name.empty()) {
                    m_pos = start;
                    return status_unrecognized_tag;
                }
                // The element joins the tree before its inside is read, so after an error it
                // remains with whatever was read so far.
                node_data* element = parent.append(node_element);
                element->name = name;
                // Points at the name, one past the '<'.
                element->offset = static_cast<ptrdiff_t>(start + 1);
                const xml_parse_status status = parseElement(*element);
                if (status != status_ok) {
                    return status;
                }
            }
        }
        // Running out of text is the normal end of a document, but inside an element it means the
        // end tag never came.
        return isDocument ? status_ok : status_end_element_mismatch;
    }

    // Starts just after the tag's name and reads attributes until "/>" or '>'. In the second case
    // it also reads the content and the end tag, so on success the position is past the whole
    // element.
    xml_parse_status parseElement(node_data& element) {
        for (;;) {
            skipSpace();
            if (done()) {
                return status_bad_start_element;
            }
            if (at("/>")) {
                m_pos += 2;
                return status_ok;
            }
            if (peek() == '>') {
                ++m_pos;
                const xml_parse_status status = parseContent(element, false);
                if (status == status_ok) {
                    // Must wait for the end tag, since the single-child rule needs the final
                    // number of children.
                    dropBlankText(element);
                }
                return status;
            }
            const std::string name = readName();
            skipSpace();
            // An attribute without a value is refused; space around the '=' is allowed.
            if (name.empty() || peek() != '=') {
                return status_bad_attribute;
            }
            ++m_pos;
            skipSpace();
            const char quote = peek();
            if (quote != '"' && quote != '\'') {
                return status_bad_attribute;
            }
            ++m_pos;
            std::string value;
            // readEscaped() also succeeds when the text runs out, so done() is what catches a
            // missing closing quote.
            if (!readEscaped(quote, value) || done()) {
                return status_bad_attribute;
            }
            ++m_pos;
            // Names are not compared, so a repeated attribute is kept twice, in order.
            element.attributes.push_back(std::make_unique<std::pair<std::string, std::string>>(name, value));
        }
    }

    // Whitespace-only text is dropped unless it is the element's only child and single kept text is
    // asked for.
    void dropBlankText(node_data& element) const {
        if ((m_options & parse_ws_pcdata) != 0) {
            return;
        }
        // Counted before anything is dropped: "<a> </a>" can keep its space, while in "<a> <b/>
        // </a>" there are three children and both spaces go.
        const bool keepSingle = (m_options & parse_ws_pcdata_single) != 0 && element.children.size() == 1;
        std::vector<std::unique_ptr<node_data>> kept;
        for (auto& child : element.children) {
            // Only plain text can start as blank, so elements and CDATA sections are kept even
            // when their value is empty.
            bool blank = child->type == node_pcdata;
            for (char c : child->value) {
                blank = blank && isSpace(c);
            }
            if (!blank || keepSingle) {
                kept.push_back(std::move(child));
            }
        }
        // Links are rebuilt because some still point at dropped nodes, which are freed when the
        // new list replaces the old. Kept nodes do not change address.
        for (size_t i = 0; i < kept.size(); ++i) {
            kept[i]->next = i + 1 < kept.size() ? kept[i + 1].get() : nullptr;
        }
        element.children = std::move(kept);
    }

    const char* m_text;
    size_t m_size;
    unsigned m_options;
    size_t m_pos = 0;
};

// Every ampersand is escaped, so a value holding the characters "&lt;" comes out as "&amp;lt;" and
// reads back unchanged. Double quotes need it only in attributes, which the writer encloses in
// them.
void escape(std::string& out, const std::string& text, bool attribute) {
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        default:
            out += c;
        }
    }
}

// Appends the node and everything under it to one shared string, each child one indent deeper.
// Types with no attributes or children return from the switch; the others go on to the attribute
// loop.
void writeNode(std::string& out, const node_data& node, const char* indent, int depth) {
    std::string pad;
    for (int i = 0; i < depth; ++i) {
        pad += indent;
    }
    switch (node.type) {
    case node_pcdata:
        out += pad;
        escape(out, node.value, false);
        out += '\n';
        return;
    case node_cdata:
        out += pad + "<![CDATA[" + node.value + "]]>\n";
        return;
    case node_declaration:
    case node_pi:
        out += pad + "<?" + node.name;
        break;
    case node_doctype:
        out += pad + "<!DOCTYPE " + node.value + ">\n";
        return;
    case node_comment:
        out += pad + "<!--" + node.value + "-->\n";
        return;
    default:
        out += pad + "<" + node.name;
        break;
    }
    for (const auto& attribute : node.attributes) {
        out += ' ';
        out += attribute->first;
        out += "=\"";
        escape(out, attribute->second, true);
        out += '"';
    }
    if (node.type == node_declaration || node.type == node_pi) {
        out += "?>\n";
        return;
    }
    if (node.children.empty()) {
        out += " />\n";
        return;
    }
    // A lone text child stays on the tag's line, because a line break or indent around it would
    // become part of the value on reading back.
    if (node.children.size() == 1 && node.children[0]->type == node_pcdata) {
        out += '>';
        escape(out, node.children[0]->value, false);
        out += "</" + node.name + ">\n";
        return;
    }
    out += ">\n";
    for (const auto& child : node.children) {
        writeNode(out, *child, indent, depth + 1);
    }
    out += pad + "</" + node.name + ">\n";
}

} // namespace
} // namespace detail

// Assigning through an empty handle does nothing, and a null text is stored as an empty one.
xml_attribute& xml_attribute::operator=(const char* value) {
    if (m_data != nullptr) {
        m_data->second = value != nullptr ? value : "";
    }
    return *this;
}

bool xml_text::set(const char* value) {
    if (m_element == nullptr) {
        return false;
    }
    // Only the first text or CDATA child is replaced, and it keeps its type; others stay. An
    // element without one gets a new text node.
    for (const auto& child : m_element->children) {
        if (child->type == node_pcdata || child->type == node_cdata) {
            child->value = value != nullptr ? value : "";
            return true;
        }
    }
    m_element->append(node_pcdata)->value = value != nullptr ? value : "";
    return true;
}

bool xml_text::set(int value) {
    return set(std::to_string(value).c_str());
}

// The pointer is into the node's own string, so it lasts only until that value changes or the node
// goes. Without text the result is an empty string, never null.
const char* xml_text::get() const {
    if (m_element != nullptr) {
        for (const auto& child : m_element->children) {
            if (child->type == node_pcdata || child->type == node_cdata) {
                return child->value.c_str();
            }
        }
    }
    return "";
}

xml_node_type xml_node::type() const {
    return m_data != nullptr ? m_data->type : node_null;
}

const char* xml_node::name() const {
    return m_data != nullptr ? m_data->name.c_str() : "";
}

const char* xml_node::value() const {
    return m_data != nullptr ? m_data->value.c_str() : "";
}

// Elements and documents are refused, as their text lives in child nodes.
bool xml_node::set_value(const char* value) {
    if (m_data == nullptr || m_data->type == node_element || m_data->type == node_document) {
        return false;
    }
    m_data->value = value != nullptr ? value : "";
    return true;
}

ptrdiff_t xml_node::offset_debug() const {
    return m_data != nullptr ? m_data->offset : -1;
}

// The range walks the sibling links from the first child to null, so an empty handle or a
// childless node gives an empty range.
xml_node_range xml_node::children() const {
    detail::node_data* first =
        m_data != nullptr && !m_data->children.empty() ? m_data->children.front().get() : nullptr;
    return xml_node_range(xml_node_iterator(first), xml_node_iterator(nullptr));
}

xml_node xml_node::first_child() const {
    return xml_node(m_data != nullptr && !m_data->children.empty() ? m_data->children.front().get()
                                                                   : nullptr);
}

xml_node xml_node::next_sibling() const {
    return xml_node(m_data != nullptr ? m_data->next : nullptr);
}

// Only elements and documents can have children; elsewhere an empty handle comes back and the tree
// is unchanged.
xml_node xml_node::append_child(xml_node_type type) {
    if (m_data == nullptr || (m_data->type != node_element && m_data->type != node_document)) {
        return xml_node();
    }
    detail::node_data* child = m_data->append(type);
    if (type == node_declaration) {
        // The writer prints this name after "<?", so a declaration needs it set.
        child->name = "xml";
    }
    return xml_node(child);
}

xml_node xml_node::append_child(const char* name) {
    xml_node child = append_child(node_element);
    if (child) {
        child.m_data->name = name != nullptr ? name : "";
    }
    return child;
}

// The name must not be null, as it goes straight into a string. An existing attribute of that name
// is not looked for; another is added.
xml_attribute xml_node::append_attribute(const char* name) {
    if (m_data == nullptr || (m_data->type != node_element && m_data->type != node_declaration)) {
        return xml_attribute();
    }
    m_data->attributes.push_back(std::make_unique<std::pair<std::string, std::string>>(name, ""));
    return xml_attribute(m_data->attributes.back().get());
}

xml_node_iterator& xml_node_iterator::operator++() {
    m_at = m_at != nullptr ? m_at->next : nullptr;
    return *this;
}

const char* xml_parse_result::description() const {
    switch (status) {
    case status_ok:
        return "No error";
    case status_bad_pi:
        return "Error parsing document declaration/processing instruction";
    case status_bad_comment:
        return "Error parsing comment";
    case status_bad_cdata:
        return "Error parsing CDATA section";
    case status_bad_doctype:
        return "Error parsing document type declaration";
    case status_bad_pcdata:
        return "Error parsing PCDATA section";
    case status_bad_start_element:
        return "Error parsing start element tag";
    case status_bad_attribute:
        return "Error parsing element attribute";
    case status_end_element_mismatch:
        return "Start-end tags mismatch";
    case status_unrecognized_tag:
        return "Unrecognized tag";
    case status_no_document_element:
        return "No document element found";
    default:
        return "Internal error occurred";
    }
}

xml_document::xml_document() {
    reset();
}

// Defined here, where node_data is complete, because deleting the root needs the full type.
xml_document::~xml_document() = default;

// Frees the old tree, so handles into it must not be used afterwards. m_data has to be pointed at
// the new root each time, since the node methods work through it.
void xml_document::reset() {
    m_root = std::make_unique<detail::node_data>();
    m_root->type = node_document;
    m_data = m_root.get();
}

xml_parse_result xml_document::load_buffer(const void* contents, size_t size, unsigned int options,
                                           xml_encoding) {
    // The old content goes even if the new text then fails to parse. Names and values are copied
    // into the nodes, so the buffer is not needed after the call. The encoding argument is unused
    // and bytes are taken as they are.
    reset();
    detail::Parser parser(static_cast<const char*>(contents), size, options);
    return parser.parse(*m_root);
}

void xml_document::save(xml_writer& writer, const char* indent, unsigned int, xml_encoding) const {
    std::string out;
    // The root itself has no text, so its children start at depth 0. A declaration is written only
    // if one was appended.
    for (const auto& child : m_root->children) {
        detail::writeNode(out, *child, indent, 0);
    }
    // The writer gets the whole text in a single call.
    writer.write(out.data(), out.size());
}

} // namespace pugi
