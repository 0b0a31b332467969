/*
 * Turns rich-text markup into a flat list of elements in text order and offers helpers for
 * attribute values, colours and string splitting. parse wraps input that is not enclosed in tags,
 * then walks from tag to tag with a stack of open ones; a stretch of text becomes an element
 * carrying the name and attributes of the innermost open tag. The first error ends the parse, and
 * the elements found so far are returned with it.
 */
#include "app/uikit/RichTextMarkup.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace mj::richtext {
namespace {

struct Tag {
  std::size_t begin = 0;  // the "<"
  std::size_t end = 0;    // the ">"
};

// The tag starting at `from` (text[from] == '<'), when its ">" is found.
std::optional<Tag> tagAt(std::string_view text, std::size_t from) {
  // Counts nested "<", so the tag ends at the ">" that balances the first one; in "<a<b>" the
  // first "<" has none.
  int depth = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '<') {
      ++depth;
    } else if (text[i] == '>') {
      if (--depth == 0) return Tag{from, i};
    }
  }
  return std::nullopt;
}

// The next tag at or after `from`.
std::optional<Tag> nextTag(std::string_view text, std::size_t from) {
  // A "<" that is never balanced is passed over and stays ordinary text: in "1 < 2 <img/>" the
  // first tag found is the img.
  for (std::size_t i = text.find('<', from); i != std::string_view::npos; i = text.find('<', i + 1)) {
    if (auto tag = tagAt(text, i)) return tag;
  }
  return std::nullopt;
}

// The cast matters for UTF-8 bytes: a negative char passed to isalnum is undefined behaviour.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isAttrNameChar(char c) { return isNameChar(c) || c == '_'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Where the tag's name (its first run of letters and digits) ends; `name` gets it in lower case.
std::size_t tagName(std::string_view inner, std::string& name) {
  // Skipping to the first letter or digit also drops the slash of a closing tag: "/DIV" gives
  // "div" and 4. With no such character the name is empty, which parse reports.
  std::size_t i = 0;
  while (i < inner.size() && !isNameChar(inner[i])) ++i;
  std::size_t j = i;
  while (j < inner.size() && isNameChar(inner[j])) ++j;
  name = lower(inner.substr(i, j - i));
  return j;
}

// Takes pairs with "=" directly after the name and ignores other words: a=1 b c=2 gives a and c. A
// value ends at the next blank, even inside quotes. Names are lowered, and a repeated one keeps
// its last value.
std::map<std::string, Value> attributes(std::string_view inner) {
  std::map<std::string, Value> out;
  std::size_t i = 0;
  while (i < inner.size()) {
    if (!isAttrNameChar(inner[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < inner.size() && isAttrNameChar(inner[j])) ++j;
    if (j < inner.size() && inner[j] == '=') {
      std::size_t k = j + 1;
      while (k < inner.size() && !isBlank(inner[k]) && inner[k] != '>') ++k;
      out[lower(inner.substr(i, j - i))] = attributeValue(inner.substr(j + 1, k - j - 1));
      i = k;
    } else {
      i = j;
    }
  }
  return out;
}

// Reads one or two hex digits, "f" as 15 and "ff" as 15 * 16 + 15 = 255; out is left alone on
// failure.
bool hexPart(std::string_view part, std::uint8_t& out) {
  if (part.empty() || part.size() > 2) return false;
  unsigned v = 0;
  for (char c : part) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    v = v * 16 +
        static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
  }
  out = static_cast<std::uint8_t>(v);
  return true;
}

}  // namespace

Value attributeValue(std::string_view written) {
  // Quotes are tested first, so a quoted 12 or true stays a string while the bare word becomes a
  // number or a bool.
  if (!written.empty() && (written.front() == '\'' || written.front() == '"')) {
    // Cutting at the last quote drops what follows it, such as the slash in "a.png"/ of a
    // self-closing tag. With a lone opening quote last is 0 and last - 1 would wrap around, hence
    // the separate case.
    const std::size_t last = written.find_last_of("'\"");
    if (last == 0) return Value(std::string());
    return Value(std::string(written.substr(1, last - 1)));
  }
  const std::string l = lower(written);
  if (l == "true") return Value(true);
  if (l == "false") return Value(false);
  // strtod would accept words such as inf and nan; they stay text.
  if (!written.empty() && l.find("inf") == std::string::npos && l.find("nan") == std::string::npos) {
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string text(written);
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // The whole text must be a number: 12px stays a string, and so does 1e999, which overflows to
    // infinity.
    if (end && *end == '\0' && end != text.c_str() && std::isfinite(number)) return Value(number);
  }
  return Value(std::string(written));
}

bool isEnclosedInTags(std::string_view text) {
  if (text.empty() || text.front() != '<' || text.back() != '>') return false;
  const auto first = tagAt(text, 0);
  if (!first) return false;
  std::optional<Tag> last;
  for (auto tag = nextTag(text, 0); tag; tag = nextTag(text, tag->end + 1)) last = tag;
  if (!last || last->end != text.size() - 1) return false;
  // Asks for at least one character between the two tags: "<div>a</div>" passes (6 > 5), while
  // "<div></div>" (5 > 5) and a single tag do not. The names are not compared.
  return last->begin > first->end + 1;
}

Parsed parse(std::string_view input, int labelType) {
  std::string wrapped;
  std::string_view text = input;
  // Text outside every open tag yields no element, so plain input needs the wrapper. text then
  // points into wrapped, which must live as long as the parse.
  if (!isEnclosedInTags(input)) {
    const char* name = labelType == 2 ? "div1" : "div";
    wrapped = std::string("<") + name + ">" + std::string(input) + "</" + name + ">";
    text = wrapped;
  }

  struct Open {
    std::string name;
    std::map<std::string, Value> attrs;
    // Offset of the first character of this tag's own text not yet emitted.
    std::size_t pending = 0;
  };
  Parsed out;
  std::vector<Open> stack;
  const auto emitRun = [&](const Open& open, std::size_t upTo) {
    if (upTo <= open.pending) return;
    out.elements.push_back({open.name, open.attrs, std::string(text.substr(open.pending, upTo - open.pending))});
  };

  // For "<div>a<div1>b</div1>c</div>" the elements are "a" with div, "b" with div1 and "c" with
  // div; attributes of an outer tag are not passed on to an inner one.
  for (auto tag = nextTag(text, 0); tag; tag = nextTag(text, tag->end + 1)) {
    const std::string_view inner = text.substr(tag->begin + 1, tag->end - tag->begin - 1);
    const bool closing = !inner.empty() && inner.front() == '/';
    const bool selfClosing = !closing && !inner.empty() && inner.back() == '/';
    std::string name;
    const std::size_t afterName = tagName(inner, name);
    if (name.empty()) {
      out.errors.push_back("a tag without a name: <" + std::string(inner) + ">");
      return out;
    }
    if (name != "div" && name != "div1" && name != "img") {
      out.errors.push_back("not support label " + name);
      return out;
    }
    if (closing) {
      if (stack.empty()) {
        out.errors.push_back("</" + name + "> closes no tag");
        return out;
      }
      Open top = std::move(stack.back());
      stack.pop_back();
      if (top.name != name) {
        out.errors.push_back("</" + name + "> does not close <" + top.name + ">");
        return out;
      }
      emitRun(top, tag->begin);
      // The outer tag's text resumes after the closed tag; otherwise its next run would contain
      // the inner markup again.
      if (!stack.empty()) stack.back().pending = tag->end + 1;
      continue;
    }
    // The outer text before this tag goes out first, which keeps the elements in text order.
    if (!stack.empty()) emitRun(stack.back(), tag->begin);
    if (selfClosing) {
      // The missing text, as opposed to a string, marks an element that came from a self-closing
      // tag.
      out.elements.push_back({name, attributes(inner.substr(afterName)), std::nullopt});
      if (!stack.empty()) stack.back().pending = tag->end + 1;
    } else {
      stack.push_back({name, attributes(inner.substr(afterName)), tag->end + 1});
    }
  }
  return out;
}

std::optional<eng::Color3B> convertColor(std::string_view text) {
  // Keeping the last six characters drops a prefix: "#ff8000" and "0xff8000" both give 255, 128,
  // 0. Five characters also pass, with a one-digit blue; fewer give nothing.
  const std::string_view tail = text.size() > 6 ? text.substr(text.size() - 6) : text;
  std::uint8_t r = 0, g = 0, b = 0;
  if (!hexPart(tail.substr(0, std::min<std::size_t>(2, tail.size())), r)) return std::nullopt;
  // The size is tested before substr, which throws when its start lies beyond the end.
  if (tail.size() < 3 || !hexPart(tail.substr(2, std::min<std::size_t>(2, tail.size() - 2)), g)) return std::nullopt;
  if (tail.size() < 5 || !hexPart(tail.substr(4), b)) return std::nullopt;
  return eng::Color3B{r, g, b};
}

std::optional<eng::Color3B> convertColor(const Value& value) {
  if (value.isString()) return convertColor(std::string_view(value.str()));
  // attributeValue makes a number of an unquoted colour written in decimal digits, so it is turned
  // back into text here.
  if (value.isNumber()) return convertColor(std::string_view(value.toString()));
  return std::nullopt;
}

std::vector<std::string> stringToChars(std::string_view text, std::size_t* byteLength) {
  std::vector<std::string> chars;
  std::size_t i = 0;
  while (i < text.size()) {
    // The first byte of a UTF-8 character tells its length; a byte outside these ranges counts as
    // one character, so odd input still moves forward.
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (c >= 192 && c <= 223) {
      n = 2;
    } else if (c >= 224 && c <= 239) {
      n = 3;
    } else if (c >= 240 && c <= 247) {
      n = 4;
    }
    // A character cut off by the end of the text is returned with the bytes it has.
    n = std::min(n, text.size() - i);
    chars.emplace_back(text.substr(i, n));
    i += n;
  }
  if (byteLength) *byteLength = text.size();
  return chars;
}

std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator) {
  // An empty separator would match without moving forward, and the loop would never end.
  if (separator.empty()) return std::nullopt;
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
    pieces.emplace_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  // The rest is added even when empty: "a,b," split at "," gives "a", "b" and "", and an empty
  // text gives one empty piece.
  pieces.emplace_back(text.substr(from));
  return pieces;
}

}  // namespace mj::richtext
