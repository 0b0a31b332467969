/*
 * Turns property list text into a JSON tree with a small recursive reader. parsePropertyList
 * checks the size, then picks the JSON parser for text that opens with a brace and PlistReader for
 * the rest. The reader moves one position forward through the text: openTag, closeTag and text
 * consume what they recognise, and element calls itself for the values of a dict or array. The
 * first failure stores its reason and an empty optional then travels up through the callers. Both
 * routes limit nesting, since both recurse on the input.
 */
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/base/Utf8.h"

namespace eng {
namespace {

class PlistReader {
 public:
  explicit PlistReader(const std::string& text) : s_(text) {}

  // Accepts one value, either inside a plist element or bare, with comments and spaces around it.
  // Anything left after it is an error, so two values in a row are refused.
  std::optional<nlohmann::json> document() {
    skipProlog();
    std::string name;
    bool selfClosing = false;
    if (!openTag(&name, &selfClosing)) return fail("no root element");
    std::optional<nlohmann::json> value;
    if (name == "plist") {
      if (selfClosing) return fail("empty plist");
      skipMisc();
      value = element(1);
      if (!value) return std::nullopt;
      skipMisc();
      if (!closeTag("plist")) return fail("plist not closed");
    } else {
      // A bare value without the plist wrapper.
      pos_ = rootStart_;
      value = element(1);
      if (!value) return std::nullopt;
    }
    skipMisc();
    if (pos_ != s_.size()) return fail("text after the document");
    return value;
  }

  std::string error;

 private:
  std::optional<nlohmann::json> fail(const std::string& why) {
    // The first reason wins, because it names the innermost cause and the byte where reading
    // stopped.
    if (error.empty()) error = why + " (at byte " + std::to_string(pos_) + ")";
    return std::nullopt;
  }

  void skipSpace() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }

  // pos_ may equal the text's size but must not pass it: compare throws beyond the end, and at the
  // end it just finds no match.
  bool startsWith(const char* t) const { return s_.compare(pos_, std::char_traits<char>::length(t), t) == 0; }

  // Spaces, comments and processing instructions.
  void skipMisc() {
    for (;;) {
      skipSpace();
      if (startsWith("<!--")) {
        const auto end = s_.find("-->", pos_ + 4);
        // An unclosed comment runs to the end of the text, so the caller then fails for want of a
        // tag instead of looping here.
        pos_ = end == std::string::npos ? s_.size() : end + 3;
      } else if (startsWith("<?")) {
        const auto end = s_.find("?>", pos_ + 2);
        pos_ = end == std::string::npos ? s_.size() : end + 2;
      } else {
        return;
      }
    }
  }

  void skipProlog() {
    for (;;) {
      skipMisc();
      if (startsWith("<!DOCTYPE") || startsWith("<!doctype")) {
        const auto end = s_.find('>', pos_);
        pos_ = end == std::string::npos ? s_.size() : end + 1;
        continue;
      }
      break;
    }
    // Remembered for document(), which returns here when the root is not a plist element.
    rootStart_ = pos_;
  }

  // "<name attr=...>" or "<name/>"; the position ends after it.
  bool openTag(std::string* name, bool* selfClosing) {
    skipMisc();
    if (pos_ >= s_.size() || s_[pos_] != '<' || startsWith("</")) return false;
    const auto end = s_.find('>', pos_);
    if (end == std::string::npos) return false;
    // The name ends at a space, a slash or the closing bracket, and attributes are skipped unread:
    // <plist version="1.0"> gives "plist", and <true/> gives "true" with selfClosing set.
    std::size_t i = pos_ + 1;
    const std::size_t start = i;
    while (i < end && !std::isspace(static_cast<unsigned char>(s_[i])) && s_[i] != '/') ++i;
    *name = s_.substr(start, i - start);
    *selfClosing = s_[end - 1] == '/';
    pos_ = end + 1;
    return !name->empty();
  }

  bool closeTag(const std::string& name) {
    skipMisc();
    const std::string tag = "</" + name;
    if (!startsWith(tag.c_str())) return false;
    pos_ += tag.size();
    skipSpace();
    // The bracket check also refuses longer names: for "dict", the tag "</dictionary>" matches the
    // prefix but goes on with "i".
    if (pos_ >= s_.size() || s_[pos_] != '>') return false;
    ++pos_;
    return true;
  }

  // Character data up to the next "<", with entities decoded.
  std::optional<std::string> text() {
    const auto end = s_.find('<', pos_);
    if (end == std::string::npos) return std::nullopt;
    std::string out;
    for (std::size_t i = pos_; i < end; ++i) {
      if (s_[i] != '&') {
        out.push_back(s_[i]);
        continue;
      }
      const auto semi = s_.find(';', i);
      // A bare ampersand is refused: its semicolon has to come before the next tag.
      if (semi == std::string::npos || semi > end) return std::nullopt;
      const std::string entity = s_.substr(i + 1, semi - i - 1);
      if (entity == "amp") out.push_back('&');
      else if (entity == "lt") out.push_back('<');
      else if (entity == "gt") out.push_back('>');
      else if (entity == "quot") out.push_back('"');
      else if (entity == "apos") out.push_back('\'');
      else if (!entity.empty() && entity[0] == '#') {
        // Both &#65; and &#x41; give "A": the digits start after "#" or "#x" and are read in base
        // 10 or 16. Trailing characters, zero and values above 0x10FFFF are refused.
        const bool hex = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X');
        char* stop = nullptr;
        const std::string digits = entity.substr(hex ? 2 : 1);
        const unsigned long cp = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
        if (digits.empty() || *stop != '\0' || cp == 0 || cp > 0x10FFFF) return std::nullopt;
        appendUtf8(out, static_cast<char32_t>(cp));
      } else {
        return std::nullopt;
      }
      i = semi;
    }
    // Moved only on success, so an error about bad text reports the byte where that text begins.
    pos_ = end;
    return out;
  }

  // Reads the content of an element that may hold text but no child elements; a nested tag makes
  // closeTag fail. The self-closing form counts as empty text.
  std::optional<std::string> leafText(const std::string& name, bool selfClosing) {
    if (selfClosing) return std::string();
    auto t = text();
    if (!t || !closeTag(name)) return std::nullopt;
    return t;
  }

  std::optional<nlohmann::json> element(int depth) {
    // The root value is at depth 1 and a leaf counts as a level too, so 64 nested arrays pass only
    // if the innermost is empty.
    if (depth > kMaxPropertyListDepth) return fail("nested too deeply");
    std::string name;
    bool selfClosing = false;
    if (!openTag(&name, &selfClosing)) return fail("element expected");
    if (name == "dict") {
      nlohmann::json obj = nlohmann::json::object();
      if (selfClosing) return obj;
      for (;;) {
        skipMisc();
        // Any closing tag ends the loop; closeTag below then checks that it is the right one.
        if (startsWith("</")) break;
        std::string keyTag;
        bool keyClosed = false;
        if (!openTag(&keyTag, &keyClosed) || keyTag != "key") return fail("key expected in dict");
        auto key = leafText("key", keyClosed);
        if (!key) return fail("bad key");
        auto value = element(depth + 1);
        if (!value) return std::nullopt;
        // A repeated key overwrites the earlier value.
        obj[*key] = std::move(*value);
      }
      if (!closeTag("dict")) return fail("dict not closed");
      return obj;
    }
    if (name == "array") {
      nlohmann::json arr = nlohmann::json::array();
      if (selfClosing) return arr;
      for (;;) {
        skipMisc();
        if (startsWith("</")) break;
        auto value = element(depth + 1);
        if (!value) return std::nullopt;
        arr.push_back(std::move(*value));
      }
      if (!closeTag("array")) return fail("array not closed");
      return arr;
    }
    if (name == "true" || name == "false") {
      if (!selfClosing && !closeTag(name)) return fail("boolean not closed");
      return nlohmann::json(name == "true");
    }
    if (name == "string" || name == "data" || name == "date") {
      auto t = leafText(name, selfClosing);
      if (!t) return fail(name + " not closed");
      // The data stays encoded text; only the line breaks and indentation inside it are removed.
      if (name == "data") std::erase_if(*t, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
      return nlohmann::json(*t);
    }
    if (name == "integer" || name == "real") {
      auto t = leafText(name, selfClosing);
      if (!t) return fail(name + " not closed");
      std::string digits = *t;
      // Trimmed by hand because from_chars accepts no leading space and both number checks refuse
      // anything left after the digits.
      const auto first = digits.find_first_not_of(" \t\r\n");
      const auto last = digits.find_last_not_of(" \t\r\n");
      digits = first == std::string::npos ? std::string() : digits.substr(first, last - first + 1);
      // Needed for reals: strtod on an empty text gives 0 and stops at its end, which would pass
      // the check below.
      if (digits.empty()) return fail("empty number");
      if (name == "integer") {
        long long v = 0;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        // The whole text must be consumed, so "12px" is refused, as is a value too large for long
        // long.
        if (ec != std::errc() || p != digits.data() + digits.size()) return fail("bad integer");
        return nlohmann::json(v);
      }
      char* stop = nullptr;
      const double v = std::strtod(digits.c_str(), &stop);
      if (*stop != '\0') return fail("bad real");
      return nlohmann::json(v);
    }
    return fail("unknown element <" + name + ">");
  }

  // A reference, not a copy: the text has to outlive the reader.
  const std::string& s_;
  std::size_t pos_ = 0;
  std::size_t rootStart_ = 0;
};

}  // namespace

// Counts brackets in one pass without recursion. {"a":[1,[2]]} goes 1, 2, 3 and gives 3. Whether
// the brackets match is left to the parser.
int jsonNestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string and brackets after it are still
      // taken as text.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> parsePropertyList(const std::string& text, std::string* error) {
  if (text.size() > kMaxPropertyListBytes) {
    if (error) *error = "document too large";
    return std::nullopt;
  }
  const auto first = text.find_first_not_of(" \t\r\n");
  // Only an opening brace selects JSON; a text that starts with "[" goes to the XML reader and
  // fails there.
  if (first != std::string::npos && text[first] == '{') {
    if (jsonNestingDepth(text) > kMaxPropertyListDepth) {
      if (error) *error = "nested too deeply";
      return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      if (error) *error = "malformed JSON";
      return std::nullopt;
    }
    return doc;
  }
  PlistReader reader(text);
  auto doc = reader.document();
  if (!doc && error) *error = reader.error;
  return doc;
}

}  // namespace eng
