// Property-list reading and writing on top of pugixml, with the structure checks pugixml leaves to
// its caller (one root, key/value pairs, known elements).
#include "engine/platform/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <pugixml.hpp>

#include <charconv>
#include <climits>
#include <cstring>

namespace eng {

namespace {

// Deeper documents are rejected rather than walked, so a corrupt file cannot exhaust the stack.
constexpr int kMaxDepth = 200;

// Turns one XML text into values. findRootValue has to run first, since it fills the document
// whose nodes readValue and readInto walk. Only references to the text and its source name are
// kept, so both must outlive the reader, and nodes are valid only as long as the reader lives. A
// method that finds an error logs it through reject and returns false; its callers just pass the
// false up, so one bad document gives one log line.
struct Reader {
    Reader(const std::string& xml_, const std::string& source_) : xml(xml_), source(source_) {}

    const std::string& xml;
    const std::string& source;
    pugi::xml_document document;

    int lineOf(ptrdiff_t offset) const {
        if (offset < 0) {
            return 0;
        }
        size_t end = std::min(static_cast<size_t>(offset), xml.size());
        int line = 1;
        for (size_t i = 0; i < end; ++i) {
            line += xml[i] == '\n' ? 1 : 0;
        }
        return line;
    }

    bool reject(ptrdiff_t offset, const std::string& reason) const {
        log("PropertyList: %s:%d: %s", source.c_str(), lineOf(offset), reason.c_str());
        // Constantly false, so a caller can log and fail in one return statement.
        return false;
    }

    bool reject(const pugi::xml_node& node, const std::string& reason) const {
        return reject(node.offset_debug(), reason);
    }

    static bool isBlank(const char* text) {
        for (; *text != '\0'; ++text) {
            if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') {
                return false;
            }
        }
        return true;
    }

    // True for an element to read as a value. Blank text between elements is skipped; other text
    // inside a container is an error and turns `ok` false.
    bool isValueElement(const pugi::xml_node& child, const char* container, bool& ok) const {
        // The answer has three cases: true is a value to read, false with `ok` still true is
        // something to skip, and false with `ok` false is an error already logged. Callers
        // therefore set `ok` to true before each child.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            if (!isBlank(child.value())) {
                ok = reject(child, std::string("text inside <") + container + ">");
            }
            return false;
        }
        return child.type() == pugi::node_element;
    }

    // Collects the text of a leaf element; an element nested in it is an error.
    bool leafText(const pugi::xml_node& node, std::string& out) const {
        out.clear();
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                // Appended rather than assigned, because a CDATA section splits the text into
                // several nodes: "a<![CDATA[<]]>b" gives "a<b".
                out += child.value();
            } else if (child.type() == pugi::node_element) {
                return reject(child,
                              std::string("unexpected <") + child.name() + "> inside <" + node.name() + ">");
            }
        }
        return true;
    }

    static std::string trimmed(const std::string& s) {
        size_t begin = s.find_first_not_of(" \t\r\n");
        if (begin == std::string::npos) {
            return std::string();
        }
        size_t end = s.find_last_not_of(" \t\r\n");
        std::string t = s.substr(begin, end - begin + 1);
        // from_chars takes no '+' sign; a leading one is still a well-formed number here.
        if (t.size() > 1 && t[0] == '+' && t[1] != '-') {
            // "+5" becomes "5". "+-5" and a lone "+" are left as they are, and from_chars then
            // rejects them.
            t.erase(0, 1);
        }
        return t;
    }

    // Reads one element and, through readInto, everything below it. The root value has depth 1 and
    // each container adds one, so depth 200 is still read and 201 is rejected. `out` is assigned
    // only after the whole element was read without an error.
    bool readValue(const pugi::xml_node& node, int depth, Value& out) const {
        if (depth > kMaxDepth) {
            return reject(node, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        const char* name = node.name();
        std::string text;
        if (std::strcmp(name, "dict") == 0) {
            ValueMap dict;
            if (!readInto(node, depth, dict)) {
                return false;
            }
            out = Value(std::move(dict));
            return true;
        }
        if (std::strcmp(name, "array") == 0) {
            ValueVector array;
            if (!readInto(node, depth, array)) {
                return false;
            }
            out = Value(std::move(array));
            return true;
        }
        // Dates and data stay plain text: nothing is decoded or trimmed, and writeValue later
        // writes them as <string>.
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
            std::strcmp(name, "data") == 0) {
            if (!leafText(node, text)) {
                return false;
            }
            out = Value(std::move(text));
            return true;
        }
        if (std::strcmp(name, "integer") == 0) {
            if (!leafText(node, text)) {
                return false;
            }
            std::string number = trimmed(text);
            long long v = 0;
            auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
            // from_chars stops at the first character it cannot use, so the end pointer must have
            // reached the end of the text: "12px" yields 12 but stops at 'p' and is rejected.
            // Parsing into long long lets 2147483648 be read and then refused by the range check
            // instead of being cut to an int.
            if (number.empty() || ec != std::errc() || ptr != number.data() + number.size() || v < INT_MIN ||
                v > INT_MAX) {
                return reject(node, "bad integer \"" + text + "\"");
            }
            out = Value(static_cast<int>(v));
            return true;
        }
        if (std::strcmp(name, "real") == 0) {
            if (!leafText(node, text)) {
                return false;
            }
            std::string number = trimmed(text);
            double v = 0.0;
            // from_chars ignores the locale, so the decimal mark is '.' on any system; "0,5" stops
            // at the comma and is rejected.
            auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
            if (number.empty() || ec != std::errc() || ptr != number.data() + number.size()) {
                return reject(node, "bad real \"" + text + "\"");
            }
            out = Value(v);
            return true;
        }
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            // Called only for its check that no element is nested inside; the text itself is not
            // used, as the element's name carries the value.
            if (!leafText(node, text)) {
                return false;
            }
            out = Value(name[0] == 't');
            return true;
        }
        // Keys of a dict are consumed by readInto, so a <key> gets here only as an item of an
        // array or as the root value.
        if (std::strcmp(name, "key") == 0) {
            return reject(node, "<key> outside a dict");
        }
        return reject(node, std::string("unknown element <") + name + ">");
    }

    // Keys and values must alternate; haveKey is true between a key and its value. On failure the
    // dict keeps the entries read so far, so the caller has to discard it, as readValue and
    // readRootAs do.
    bool readInto(const pugi::xml_node& node, int depth, ValueMap& dict) const {
        std::string key;
        bool haveKey = false;
        pugi::xml_node keyNode;
        for (pugi::xml_node child : node.children()) {
            bool ok = true;
            if (!isValueElement(child, "dict", ok)) {
                if (!ok) {
                    return false;
                }
                continue;
            }
            if (std::strcmp(child.name(), "key") == 0) {
                // Two keys in a row: for <key>a</key><key>b</key> the message names "a", the key
                // left without a value.
                if (haveKey) {
                    return reject(child, "<key> \"" + key + "\" has no value");
                }
                if (!leafText(child, key)) {
                    return false;
                }
                haveKey = true;
                keyNode = child;
                continue;
            }
            if (!haveKey) {
                return reject(child, std::string("<") + child.name() + "> in a dict without a <key>");
            }
            Value item;
            if (!readValue(child, depth + 1, item)) {
                return false;
            }
            // With a repeated key the later value replaces the earlier one.
            dict[key] = std::move(item);
            haveKey = false;
        }
        // A key that ends the dict is only noticed after the loop; keyNode was kept so the message
        // can give its line.
        if (haveKey) {
            return reject(keyNode, "<key> \"" + key + "\" has no value");
        }
        return true;
    }

    // Items keep their document order, and an element without children gives an empty array and
    // success. On failure the array may be partly filled, as with the dict form.
    bool readInto(const pugi::xml_node& node, int depth, ValueVector& array) const {
        for (pugi::xml_node child : node.children()) {
            bool ok = true;
            if (!isValueElement(child, "array", ok)) {
                if (!ok) {
                    return false;
                }
                continue;
            }
            Value item;
            if (!readValue(child, depth + 1, item)) {
                return false;
            }
            array.push_back(std::move(item));
        }
        return true;
    }

    // Parses the text and finds the one value inside the one <plist> root.
    bool findRootValue(pugi::xml_node& value) {
        // A default node is null and tests as false, which is how the checks below tell whether a
        // root or a value was already found. The caller may use `value` only when the result is
        // true.
        value = pugi::xml_node();
        // Whitespace that is a string's whole content is kept; indentation between elements is not.
        // Line ends are left as written, so a string holding "\r" reads back as it was saved.
        const unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
        pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), options);
        // Told apart from broken XML because a text with no element at all, such as an empty file,
        // gets a plainer message.
        if (result.status == pugi::status_no_document_element) {
            return reject(result.offset, "no <plist> root element");
        }
        if (!result) {
            return reject(result.offset, std::string("not well-formed XML: ") + result.description());
        }
        pugi::xml_node plist;
        for (pugi::xml_node child : document.children()) {
            if (child.type() == pugi::node_element) {
                // pugixml accepts several top-level elements, so a second one has to be caught
                // here.
                if (plist) {
                    return reject(child, std::string("second root element <") + child.name() + ">");
                }
                plist = child;
            }
        }
        if (!plist) {
            return reject(0, "no <plist> root element");
        }
        if (std::strcmp(plist.name(), "plist") != 0) {
            return reject(plist, std::string("root element is <") + plist.name() + ">, not <plist>");
        }
        for (pugi::xml_node child : plist.children()) {
            bool ok = true;
            if (!isValueElement(child, "plist", ok)) {
                if (!ok) {
                    return false;
                }
                continue;
            }
            if (value) {
                return reject(child, "<plist> holds more than one value");
            }
            value = child;
        }
        if (!value) {
            return reject(plist, "<plist> holds no value");
        }
        return true;
    }
};

// Appends one value to `parent` and recurses into containers, using the element names readValue
// understands. A null in an array, or as the root, becomes a <string>, so the items after it keep
// their positions, but it reads back as a string.
void writeValue(pugi::xml_node parent, const Value& value) {
    // The shortest form of a double needs at most 24 characters, as in "-1.7976931348623157e+308".
    // to_chars writes no terminator, so one byte is held back for it.
    char buffer[64];
    switch (value.getType()) {
    case Value::Type::Null:
    case Value::Type::String:
        parent.append_child("string").text().set(value.asString().c_str());
        break;
    case Value::Type::Integer:
        parent.append_child("integer").text().set(value.asInt());
        break;
    case Value::Type::Float: {
        // Shortest exact form: 0.6 is written as "0.6" and reads back as the same double.
        auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value.asDouble());
        *(ec == std::errc() ? ptr : buffer) = '\0';
        parent.append_child("real").text().set(buffer);
        break;
    }
    case Value::Type::Boolean:
        // The name alone carries the value, so the element stays empty.
        parent.append_child(value.asBool() ? "true" : "false");
        break;
    case Value::Type::Vector: {
        pugi::xml_node array = parent.append_child("array");
        for (const Value& item : value.asValueVector()) {
            writeValue(array, item);
        }
        break;
    }
    case Value::Type::Map: {
        pugi::xml_node dict = parent.append_child("dict");
        for (const auto& [key, item] : value.asValueMap()) {
            // Left out together with its key. Written as a <string>, it would come back as a
            // present entry instead of a missing one.
            if (item.isNull()) {
                continue;
            }
            // The key must directly precede its value, because readInto pairs them by order.
            dict.append_child("key").text().set(key.c_str());
            writeValue(dict, item);
        }
        break;
    }
    }
}

// pugixml may hand over the output in several pieces, so each one is appended.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

} // namespace

Value PropertyList::readFromString(const std::string& xml, const std::string& sourceName) {
    Reader reader(xml, sourceName);
    pugi::xml_node node;
    Value root;
    // The order matters: findRootValue sets the node that readValue starts from, and || skips the
    // second call when the first has failed.
    if (!reader.findRootValue(node) || !reader.readValue(node, 1, root)) {
        return Value();
    }
    return root;
}

namespace {

// Reads a root that must be a dict (or an array) straight into its container, without a copy.
template <typename Container>
Container readRootAs(const std::string& xml, const std::string& sourceName, const char* element) {
    // The element name must match the container: the type of `root` selects the readInto overload,
    // and that overload does not check the node's name itself.
    Reader reader(xml, sourceName);
    pugi::xml_node node;
    Container root;
    if (!reader.findRootValue(node)) {
        return root;
    }
    if (std::strcmp(node.name(), element) != 0) {
        reader.reject(node, std::string("the root value is <") + node.name() + ">, not <" + element + ">");
        return root;
    }
    if (!reader.readInto(node, 1, root)) {
        // A fresh container drops the entries read before the error, so the caller gets the whole
        // document or nothing.
        return Container();
    }
    return root;
}

} // namespace

ValueMap PropertyList::readMapFromString(const std::string& xml, const std::string& sourceName) {
    return readRootAs<ValueMap>(xml, sourceName, "dict");
}

ValueVector PropertyList::readVectorFromString(const std::string& xml, const std::string& sourceName) {
    return readRootAs<ValueVector>(xml, sourceName, "array");
}

ValueMap PropertyList::readMapFromFile(const std::string& filename) {
    std::string xml;
    // getContents has already logged the reason, so nothing is added here. An empty result can
    // also come from an empty dict; the two look alike to the caller.
    if (!FileUtils::getInstance()->getContents(filename, xml)) {
        return ValueMap();
    }
    // The file name is passed on as the source shown in front of the line number in error
    // messages.
    return readMapFromString(xml, filename);
}

ValueVector PropertyList::readVectorFromFile(const std::string& filename) {
    std::string xml;
    if (!FileUtils::getInstance()->getContents(filename, xml)) {
        return ValueVector();
    }
    return readVectorFromString(xml, filename);
}

std::string PropertyList::writeToString(const Value& root) {
    pugi::xml_document document;
    // Nodes are saved in the order they are appended, and XML requires the declaration to come
    // first and the doctype to stand before the root element.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype)
        .set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                   "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    writeValue(plist, root);
    StringWriter writer;
    // The tabs go between elements and not into the text of a string, so indentation does not
    // alter saved values. The encoding has to agree with the one declared above.
    document.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    return writer.text;
}

bool PropertyList::writeToFile(const ValueMap& dict, const std::string& fullPath) {
    // The text is complete in memory before the file is touched; a failed write is logged by
    // writeStringToFile and passed on as false.
    return FileUtils::getInstance()->writeStringToFile(writeToString(Value(dict)), fullPath);
}

bool PropertyList::writeToFile(const ValueVector& array, const std::string& fullPath) {
    return FileUtils::getInstance()->writeStringToFile(writeToString(Value(array)), fullPath);
}

} // namespace eng
