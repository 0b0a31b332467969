#pragma once
// The markup of the rich-text label, read without building anything.
//
// A tag runs from "<" to its matching ">" (nested "<" ">" pairs inside it balance); a "<"
// without its ">" is plain text. "</x>" closes, "<x .../>" closes itself, any other tag opens.
// The tag's name is its first run of letters and digits, in lower case; the names are div (one
// text node per character), div1 (one text node per run) and img (a picture, self-closing).
// Attributes are name=value pairs: a name of letters, digits and underscores (compared in lower
// case) and a value that runs to the next blank or ">". A value beginning with a quote is the
// text between its first and its last quote; otherwise "true" and "false" (any case) are truth
// values, a value that reads as a number is that number, and anything else is the text.
//
// Reading runs left to right with a stack of open tags; each open tag has a pending text
// position (after itself, or after the closing tag of its latest closed child). An opening tag
// ends the pending run of the innermost open tag without moving its position, so a run written
// "<div1 a>text<div1>" (an opening tag where a closing one belongs) simply ends there. A
// closing tag emits the run of the tag it closes; a self-closing tag emits the enclosing run,
// then itself (without content), and the enclosing run starts again after it. Runs take the
// attributes of their own tag only. Text outside every open tag is not shown.
//
// Unless a text begins with a tag, ends with a tag and has something between those two tags, it
// is read as if enclosed in <div>...</div> (label type 1) or <div1>...</div1> (type 2).
//
// Faults (a tag without a name, a name other than the three, a closing tag that closes nothing
// or does not match the innermost open tag) are reported in `errors` and make the reading fail:
// the label then shows the whole text as plain text.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "platform/value/Value.h"

namespace mj::richtext {

struct Element {
  std::string tag;                     // "div", "div1" or "img"
  std::map<std::string, Value> attrs;  // names in lower case
  std::optional<std::string> content;  // none for a self-closing tag
};

struct Parsed {
  std::vector<Element> elements;
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
};

// The elements of `text` read in label type 1 (div) or 2 (div1).
Parsed parse(std::string_view text, int labelType);

// Whether `text` is read as it is (it begins and ends with a tag with something between).
bool isEnclosedInTags(std::string_view text);

// The typed value of an attribute as written.
Value attributeValue(std::string_view written);

// A colour written as text whose last six characters are red, green and blue in hexadecimal
// ("#ff0000", "00FF00"); a number counts by its decimal digits. Nothing for no colour.
std::optional<eng::Color3B> convertColor(const Value& value);
std::optional<eng::Color3B> convertColor(std::string_view text);

// The characters of a UTF-8 text by the first byte of each sequence (1-127 one byte, 192-223
// two, 224-239 three, 240-247 four, any other byte one), and the text's length in bytes.
std::vector<std::string> stringToChars(std::string_view text, std::size_t* byteLength = nullptr);

// The pieces between plain occurrences of `separator`; nothing for an empty separator.
std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator);

}  // namespace mj::richtext
