// XML property lists (the save files, sprite sheets and data tables) read into and written from
// Values through pugixml.
#pragma once

#include "engine/base/Value.h"

#include <string>

namespace eng {

/// Reads and writes XML property lists. A document must have exactly one `plist` root holding one
/// value; dictionaries must alternate `key` and value; only dict, array, key, string, integer, real,
/// true, false, date and data elements are known (date and data read as their text). Any other
/// document is rejected whole: the caller gets an empty result and one log line
/// "PropertyList: <file>:<line>: <reason>".
class PropertyList {
public:
    /// The root value of the document (a dictionary, an array or a plain value), or null when rejected.
    static Value readFromString(const std::string& xml, const std::string& sourceName = "(string)");
    /// The root dictionary; empty (with one log line) when rejected or when the root is not a dictionary.
    static ValueMap readMapFromString(const std::string& xml, const std::string& sourceName = "(string)");
    /// The root array; empty (with one log line) when rejected or when the root is not an array.
    static ValueVector readVectorFromString(const std::string& xml,
                                            const std::string& sourceName = "(string)");
    /// The root dictionary of a file found through FileUtils (resource name or full path); empty with
    /// one log line when the file is missing or rejected.
    static ValueMap readMapFromFile(const std::string& filename);
    /// The root array of a file found through FileUtils; empty with one log line on failure.
    static ValueVector readVectorFromFile(const std::string& filename);

    /// The XML text of a property list holding `root`. Reals are written in their shortest exact
    /// form (0.6 as "0.6"); null values are left out of dictionaries and written as empty strings in
    /// arrays, so array positions hold.
    static std::string writeToString(const Value& root);
    /// Writes the dictionary to a full path through a temporary file and a rename; false on failure.
    static bool writeToFile(const ValueMap& dict, const std::string& fullPath);
    /// Writes the array to a full path through a temporary file and a rename; false on failure.
    static bool writeToFile(const ValueVector& array, const std::string& fullPath);
};

} // namespace eng
