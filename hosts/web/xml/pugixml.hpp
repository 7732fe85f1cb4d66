// The part of pugixml's interface the engine's property lists use, for the browser build, where the
// system's compiled pugixml cannot be linked. Parses and writes the same documents as the real library
// for that use: elements, attributes, text, CDATA and character references; the declaration, DOCTYPE,
// comments and processing instructions are read past.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace pugi {

enum xml_node_type {
    node_null,
    node_document,
    node_element,
    node_pcdata,
    node_cdata,
    node_comment,
    node_pi,
    node_declaration,
    node_doctype
};

enum xml_parse_status {
    status_ok,
    status_file_not_found,
    status_io_error,
    status_out_of_memory,
    status_internal_error,
    status_unrecognized_tag,
    status_bad_pi,
    status_bad_comment,
    status_bad_cdata,
    status_bad_doctype,
    status_bad_pcdata,
    status_bad_start_element,
    status_bad_attribute,
    status_bad_end_element,
    status_end_element_mismatch,
    status_append_invalid_root,
    status_no_document_element
};

enum xml_encoding { encoding_auto, encoding_utf8 };

const unsigned int parse_cdata = 0x0004;
const unsigned int parse_ws_pcdata = 0x0008;
const unsigned int parse_escapes = 0x0010;
const unsigned int parse_eol = 0x0020;
const unsigned int parse_ws_pcdata_single = 0x0400;
const unsigned int parse_default = parse_cdata | parse_escapes | parse_eol;
const unsigned int format_indent = 0x01;
const unsigned int format_default = format_indent;

namespace detail {
struct node_data;
}

/// Receives the text of a saved document in pieces.
class xml_writer {
public:
    virtual ~xml_writer() = default;
    virtual void write(const void* data, size_t size) = 0;
};

/// An attribute handle; assigning a string sets its value.
class xml_attribute {
public:
    explicit xml_attribute(std::pair<std::string, std::string>* data = nullptr) : m_data(data) {}
    xml_attribute& operator=(const char* value);
    explicit operator bool() const { return m_data != nullptr; }

private:
    std::pair<std::string, std::string>* m_data;
};

class xml_node;

/// The text of an element (its first text child), created on the first set.
class xml_text {
public:
    explicit xml_text(detail::node_data* element) : m_element(element) {}
    bool set(const char* value);
    bool set(int value);
    const char* get() const;

private:
    detail::node_data* m_element;
};

class xml_node_range;

/// A node handle; a default one is null and answers empty names and values.
class xml_node {
public:
    xml_node() = default;
    explicit xml_node(detail::node_data* data) : m_data(data) {}

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const xml_node& other) const { return m_data == other.m_data; }
    bool operator!=(const xml_node& other) const { return m_data != other.m_data; }

    xml_node_type type() const;
    const char* name() const;
    const char* value() const;
    bool set_value(const char* value);
    ptrdiff_t offset_debug() const;
    xml_text text() const { return xml_text(m_data); }
    xml_node_range children() const;
    xml_node first_child() const;
    xml_node next_sibling() const;

    xml_node append_child(xml_node_type type);
    xml_node append_child(const char* name);
    xml_attribute append_attribute(const char* name);

protected:
    detail::node_data* m_data = nullptr;
};

/// Iterates the children of a node in document order.
class xml_node_iterator {
public:
    explicit xml_node_iterator(detail::node_data* at) : m_at(at) {}
    xml_node operator*() const { return xml_node(m_at); }
    xml_node_iterator& operator++();
    bool operator!=(const xml_node_iterator& other) const { return m_at != other.m_at; }

private:
    detail::node_data* m_at;
};

class xml_node_range {
public:
    xml_node_range(xml_node_iterator b, xml_node_iterator e) : m_begin(b), m_end(e) {}
    xml_node_iterator begin() const { return m_begin; }
    xml_node_iterator end() const { return m_end; }

private:
    xml_node_iterator m_begin;
    xml_node_iterator m_end;
};

/// What a parse came to: the status, the byte offset where it stopped, a description.
struct xml_parse_result {
    xml_parse_status status = status_internal_error;
    ptrdiff_t offset = 0;
    xml_encoding encoding = encoding_utf8;
    explicit operator bool() const { return status == status_ok; }
    const char* description() const;
};

/// The document: owns every node made by parsing or appending.
class xml_document : public xml_node {
public:
    xml_document();
    ~xml_document();
    xml_document(const xml_document&) = delete;
    xml_document& operator=(const xml_document&) = delete;

    void reset();
    xml_parse_result load_buffer(const void* contents, size_t size, unsigned int options = parse_default,
                                 xml_encoding encoding = encoding_auto);
    void save(xml_writer& writer, const char* indent = "\t", unsigned int flags = format_default,
              xml_encoding encoding = encoding_auto) const;

private:
    std::unique_ptr<detail::node_data> m_root;
};

} // namespace pugi
