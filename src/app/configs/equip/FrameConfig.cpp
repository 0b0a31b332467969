/*
 * Converts animation frame tables between typed structs and the text of small Lua modules, and
 * maps skin, gesture and direction to module names and files. Writing goes from a table through
 * moduleText and TextWriter to text. Reading takes two steps: parseModuleText turns the text into
 * a generic Value, then readHandTable, readCardTable or readAdornTable checks that Value and fills
 * the struct. Syntax errors end the parse at the first one, while the typed readers go on through
 * the frames and collect problems, returning no table if there were any.
 */
#include "app/configs/equip/FrameConfig.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/configs/equip/HandConfig.h"

namespace mj::equip {
namespace {

// Indexed by direction number, 0 to 3. Both arrays must keep the same order: 2 gives "top" here
// and "TOP" in the names below.
constexpr std::array<std::string_view, 4> kDirectionFolders = {"bottom", "right", "top", "left"};
constexpr std::array<std::string_view, 4> kDirectionNames = {"BOTTOM", "RIGHT", "TOP", "LEFT"};

// ---- writing ---------------------------------------------------------------------------------

// Two decimals as "%.2f" writes them, a small negative number as "-0.00" included.
std::string fixed2(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// Escapes exactly the characters that Parser::string would otherwise misread or refuse, so a
// quoted text parses back to the same bytes. A tab, for example, becomes a backslash and a t.
// Other bytes pass through unchanged.
std::string jsonQuoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// One record as the editors lay it out: `fields` are name/value texts, the frames last.
class TextWriter {
 public:
  // `value` is written as it stands, so a text must already have gone through jsonQuoted and a
  // number through fixed2 or std::to_string. Fields come out in the order of the calls.
  void field(std::string_view name, std::string value) { top_.emplace_back(std::string(name), std::move(value)); }
  void frame(std::vector<std::pair<std::string, std::string>> fields) { frames_.push_back(std::move(fields)); }

  std::string str() const {
    std::string out = "local root = {\n";
    // The comma is unconditional because the frames block always follows. Inside that block the
    // last field and the last frame go without one.
    for (const auto& [name, value] : top_) out += "\t" + name + " = " + value + ",\n";
    out += "\tframes = {\n";
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      out += "\t\t{\n";
      const auto& fields = frames_[i];
      for (std::size_t j = 0; j < fields.size(); ++j) {
        out += "\t\t\t" + fields[j].first + " = " + fields[j].second + (j + 1 < fields.size() ? ",\n" : "\n");
      }
      out += i + 1 < frames_.size() ? "\t\t},\n" : "\t\t}\n";
    }
    // Every line ends with a line feed but the last.
    out += "\t}\n}\nreturn root";
    return out;
  }

 private:
  std::vector<std::pair<std::string, std::string>> top_;
  std::vector<std::vector<std::pair<std::string, std::string>>> frames_;
};

// Used for hand and adornment tables alike, so a change of field order or format here changes the
// text of both.
std::vector<std::pair<std::string, std::string>> handFrameFields(const HandFrame& f) {
  return {{"frameName", jsonQuoted(f.frameName)},
          {"posX", fixed2(f.posX)},
          {"posY", fixed2(f.posY)},
          {"scale", fixed2(f.scale)},
          {"rotation", fixed2(f.rotation)}};
}

// ---- parsing ---------------------------------------------------------------------------------

constexpr int kMaxDepth = 16;  // a table is a record of frames: anything deeper is not one

// A recursive-descent reader for a small part of Lua: tables, texts, numbers, booleans and line
// comments. It runs nothing. It only views the text, which must outlive the parser, while the
// returned Value holds its own copies. One parser reads one module, since pos_ is never reset.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Accepts `local NAME = {...} return NAME` with the same name in both places, or `return {...}`.
  // The root must have named fields, so an empty `{}`, which table() returns as a list, is refused
  // here.
  std::optional<Value> module(std::string* error) {
    std::optional<Value> root;
    skipSpace();
    if (word("local")) {
      const std::string name = identifier();
      if (name.empty() || !symbol('=')) return fail("expected `local NAME = {`", error);
      root = table(0);
      if (!root) return fail(error_, error);
      if (!word("return") || identifier() != name) return fail("expected `return " + name + "`", error);
    } else if (word("return")) {
      root = table(0);
      if (!root) return fail(error_, error);
    } else {
      return fail("expected `local root = {` or `return {`", error);
    }
    skipSpace();
    if (pos_ != text_.size()) return fail("text after the record", error);
    if (!root->isMap()) return fail("the record is not a table of fields", error);
    return root;
  }

 private:
  // The offset is where reading stopped, which may lie behind the token that caused the failure.
  // `error` may be null when the caller doesn't want the message.
  std::optional<Value> fail(const std::string& what, std::string* error) {
    if (error) *error = what + " at offset " + std::to_string(pos_);
    return std::nullopt;
  }

  // Two dashes start a comment that runs to the end of the line. The line feed itself is left for
  // the next round of the loop.
  void skipSpace() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++pos_;
      } else if (text_.substr(pos_, 2) == "--") {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  static bool identStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
  static bool identChar(char c) { return identStart(c) || (c >= '0' && c <= '9'); }

  std::string identifier() {
    skipSpace();
    const std::size_t start = pos_;
    if (pos_ >= text_.size() || !identStart(text_[pos_])) return {};
    while (pos_ < text_.size() && identChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // Matches a whole word only: `returned` is not taken as `return`, because the character after
  // the match may not continue an identifier. On a mismatch only the leading space has been
  // consumed, so another word can be tried at once.
  bool word(std::string_view w) {
    skipSpace();
    if (text_.substr(pos_, w.size()) != w) return false;
    const std::size_t end = pos_ + w.size();
    if (end < text_.size() && identChar(text_[end])) return false;
    pos_ = end;
    return true;
  }

  bool symbol(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool peek(char c) {
    skipSpace();
    return pos_ < text_.size() && text_[pos_] == c;
  }

  std::optional<Value> bad(std::string what) {
    error_ = std::move(what);
    return std::nullopt;
  }

  // Reads one table as either named fields or a list, never both. module() starts at depth 0 and
  // value() adds one per nested table, so 16 levels are accepted and the next is refused before
  // the recursion can grow with the input.
  std::optional<Value> table(int depth) {
    if (depth >= kMaxDepth) return bad("tables nested too deep");
    if (!symbol('{')) return bad("expected `{`");
    Value::Map fields;
    Value::List items;
    while (!peek('}')) {
      if (pos_ >= text_.size()) return bad("unclosed `{`");
      // `name = value` or a bare value.
      const std::size_t mark = pos_;
      // A name counts as a field only if `=` follows. Otherwise the position goes back to `mark`
      // and value() reads the same text again; that is how `{true, false}` becomes a list of two
      // booleans.
      std::string name = identifier();
      if (!name.empty() && name != "true" && name != "false" && symbol('=')) {
        if (fields.count(name)) return bad("field `" + name + "` given twice");
        auto v = value(depth);
        if (!v) return std::nullopt;
        fields.emplace(std::move(name), std::move(*v));
      } else {
        pos_ = mark;
        auto v = value(depth);
        if (!v) return std::nullopt;
        items.push_back(std::move(*v));
      }
      // A separator after the last entry is allowed, because the loop then sees `}` and ends.
      // Without a separator the table must close, so `{1 2}` fails with "expected `}`".
      if (!symbol(',') && !symbol(';')) break;
    }
    if (!symbol('}')) return bad("expected `}`");
    if (!fields.empty() && !items.empty()) return bad("a table mixes fields and list items");
    if (!fields.empty()) return Value(std::move(fields));
    // An empty table gives no hint of its kind and comes back as an empty list. readFrames turns
    // it into a record where a frame is expected.
    return Value(std::move(items));
  }

  std::optional<Value> value(int depth) {
    skipSpace();
    if (pos_ >= text_.size()) return bad("expected a value");
    const char c = text_[pos_];
    if (c == '{') return table(depth + 1);
    if (c == '"') return string();
    if (word("true")) return Value(true);
    if (word("false")) return Value(false);
    return number();
  }

  std::optional<Value> string() {
    ++pos_;  // the opening quote
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      char c = text_[pos_++];
      if (c == '\n') return bad("line break inside a text");
      if (c == '\\') {
        // A backslash as the very last character leaves the loop and is reported as an unclosed
        // text below.
        if (pos_ >= text_.size()) break;
        const char e = text_[pos_++];
        switch (e) {
          case 'n': c = '\n'; break;
          case 't': c = '\t'; break;
          case 'r': c = '\r'; break;
          case '"':
          case '\\':
          case '\'': c = e; break;
          default: return bad("unknown escape in a text");
        }
      }
      out += c;
    }
    if (pos_ >= text_.size()) return bad("unclosed text");
    ++pos_;
    return Value(std::move(out));
  }

  // Collects the characters a number may contain, then lets from_chars judge the whole token.
  // `1.2.3` is collected in full but converts only up to `1.2`, so it is refused as malformed.
  std::optional<Value> number() {
    const std::size_t start = pos_;
    if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) ++pos_;
    bool digits = false;
    bool whole = true;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c >= '0' && c <= '9') {
        digits = true;
      } else if (c == '.' || c == 'e' || c == 'E') {
        // A point or an exponent makes the value a double even if it is whole: `12.00` becomes a
        // double and `12` an integer. The sign case below can look one character back, since a
        // sign at the start was already skipped.
        whole = false;
      } else if ((c == '-' || c == '+') && (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E')) {
      } else {
        break;
      }
      ++pos_;
    }
    if (!digits) {
      pos_ = start;
      return bad("expected a value");
    }
    std::string_view token = text_.substr(start, pos_ - start);
    // std::from_chars accepts a leading minus but no plus.
    if (token.front() == '+') token.remove_prefix(1);
    if (whole) {
      std::int64_t i = 0;
      auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), i);
      // A whole number outside the 64-bit range is not an error here. It falls through and is read
      // as a double, so 9223372036854775808 loses its integer type.
      if (ec == std::errc() && end == token.data() + token.size()) return Value(i);
    }
    double d = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), d);
    if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(d)) return bad("malformed number");
    return Value(d);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

// ---- typed reading ---------------------------------------------------------------------------

bool readFrames(excel::RowReader& table, const Value& root, std::string_view where, excel::Problems& problems,
                const auto& readFrame) {
  // `frames` must be a list with at least one entry; a missing or empty one is reported against
  // the table itself. Frames are numbered from 1 in messages, and a bad frame doesn't stop the
  // loop, so one pass reports the problems of the later frames too.
  const Value& frames = root["frames"];
  if (!frames.isList() || frames.empty()) {
    table.problem("`frames` is not a list of frames");
    return false;
  }
  bool ok = true;
  std::size_t n = 0;
  static const Value kEmptyRecord = Value::map();
  for (const Value& f : frames.items()) {
    ++n;
    // `{}` reads as an empty list; as a frame it is a record with every field at its default.
    const Value& fields = f.isList() && f.empty() ? kEmptyRecord : f;
    excel::RowReader frame(std::string(where) + " frame " + std::to_string(n), fields, problems);
    if (!frame.isRecord()) {
      frame.problem("not a record");
      ok = false;
      continue;
    }
    readFrame(frame);
    // readFrame has already run at this point, so the short circuit skips only the check and not
    // the reading. The frame may already be in the caller's vector, which is why callers must drop
    // the table on false.
    ok = ok && frame.ok();
  }
  return ok;
}

HandFrame readHandFrame(excel::RowReader& r) {
  HandFrame f;
  f.frameName = r.text("frameName");
  // Checked only while the reader is still ok, so a frame that has already failed gets no second
  // message about an empty name.
  if (r.ok() && f.frameName.empty()) r.problem("`frameName` is empty");
  f.posX = r.numberOr("posX", 0);
  f.posY = r.numberOr("posY", 0);
  f.rotation = r.numberOr("rotation", 0);
  f.scale = r.numberOr("scale", 1);
  return f;
}

// An absent delay stays absent and is not turned into a number, so moduleText can leave the field
// out again. The negated comparison refuses NaN as well as zero and negative times.
std::optional<double> readDelay(excel::RowReader& r) {
  if (!r.has("delay")) return std::nullopt;
  const double delay = r.number("delay");
  if (r.ok() && !(delay > 0)) r.problem("`delay` " + std::to_string(delay) + " is not a positive time");
  return delay;
}

// A sheet is a resource below the search paths: relative, no climbing, a ".plist" description.
bool isSheetPath(std::string_view sheet) {
  if (sheet.empty() || sheet.front() == '/' || !sheet.ends_with(".plist")) return false;
  if (sheet.find('\\') != std::string_view::npos || sheet.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // Walks the parts between slashes: `skins/a.plist` passes, `skins/../a.plist` fails at its
  // second part, and `skins//a.plist` fails on the empty one.
  while (start <= sheet.size()) {
    const std::size_t slash = sheet.find('/', start);
    const std::string_view part = sheet.substr(start, slash == std::string_view::npos ? sheet.npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::string readSheet(excel::RowReader& r) {
  std::string sheet = r.text("plistName");
  if (r.ok() && !isSheetPath(sheet)) r.problem("`plistName` '" + sheet + "' is not a sheet below the resources");
  return sheet;
}

}  // namespace

// Returns an empty view outside 0 to 3, which frameConfigModule uses as its range check.
std::string_view directionFolder(int direction) {
  return direction >= 0 && direction < 4 ? kDirectionFolders[static_cast<std::size_t>(direction)] : std::string_view();
}

std::string_view directionName(int direction) {
  return direction >= 0 && direction < 4 ? kDirectionNames[static_cast<std::size_t>(direction)] : std::string_view();
}

// Skin "app.configs.equip.hand_default", gesture 1, direction 2 and part "hand" give
// "app.configs.equip.hand_default.mode_1.top.hand.frame_config". A gesture other than 1 or 2, or
// an unknown direction, gives an empty name, so callers must test for that. The skin path and the
// part are not checked.
std::string frameConfigModule(std::string_view skinPath, int gesture, int direction, std::string_view part) {
  if ((gesture != 1 && gesture != 2) || directionFolder(direction).empty()) return {};
  std::string name(skinPath);
  name += gesture == 1 ? ".mode_1" : ".mode_2";
  name += ".";
  name += directionFolder(direction);
  name += ".";
  name += part;
  name += ".frame_config";
  return name;
}

// The first four characters, "app.", are dropped and dots become slashes, so an accepted
// "app.configs.equip.x.frame_config" gives "configs/equip/x.frame_config" with its last dot also a
// slash, plus ".lua". The checks must come first, since substr relies on the prefix being there.
std::optional<std::string> frameConfigFile(std::string_view moduleName) {
  if (!isModulePath(moduleName) || !moduleName.starts_with(kEquipModulePrefix)) return std::nullopt;
  std::string path(moduleName.substr(4));  // "configs.equip...."
  for (char& c : path) {
    if (c == '.') c = '/';
  }
  return path + ".lua";
}

// These four ranges must stay the same as in directionOfState, so that each accepted state has a
// direction. The gaps count: 11 to 16, for example, are no states.
bool isCardState(int state) {
  return (state >= 1 && state <= 10) || (state >= 17 && state <= 26) || (state >= 33 && state <= 36) ||
         (state >= 49 && state <= 52);
}

std::string_view directionOfState(int state) {
  if (state >= 1 && state <= 10) return "TOP";
  if (state >= 17 && state <= 26) return "BOTTOM";
  if (state >= 33 && state <= 36) return "LEFT";
  if (state >= 49 && state <= 52) return "RIGHT";
  return {};
}

// Numbers are rounded to two decimals, so reading the text back gives 0.33 for a scale of 0.333.
// The delay line appears only if a delay is set.
std::string moduleText(const HandTable& table) {
  TextWriter w;
  w.field("plistName", jsonQuoted(table.plistName));
  if (table.delay) w.field("delay", fixed2(*table.delay));
  w.field("width", fixed2(table.width));
  w.field("height", fixed2(table.height));
  for (const auto& f : table.frames) w.frame(handFrameFields(f));
  return w.str();
}

std::string moduleText(const CardTable& table) {
  TextWriter w;
  w.field("endX", fixed2(table.endX));
  w.field("endY", fixed2(table.endY));
  // The index, state and column values are written without decimals, so the parser reads them back
  // as integers and not as doubles.
  w.field("endIdx", std::to_string(table.endIdx));
  w.field("fallingIdx", std::to_string(table.fallingIdx));
  for (const auto& f : table.frames) {
    w.frame({{"dir", jsonQuoted(f.dir)},
             {"state", std::to_string(f.state)},
             {"col", std::to_string(f.col)},
             {"posX", fixed2(f.posX)},
             {"posY", fixed2(f.posY)},
             {"scale", fixed2(f.scale)},
             {"rotation", fixed2(f.rotation)}});
  }
  return w.str();
}

std::string moduleText(const AdornTable& table) {
  TextWriter w;
  w.field("plistName", jsonQuoted(table.plistName));
  if (table.delay) w.field("delay", fixed2(*table.delay));
  for (const auto& f : table.frames) w.frame(handFrameFields(f));
  return w.str();
}

std::optional<Value> parseModuleText(std::string_view text, std::string* error) { return Parser(text).module(error); }

// Reads the fields and frames before deciding, so the problems of both are gathered in one pass. A
// box of zero width or height is accepted; only negative sizes are refused.
std::optional<HandTable> readHandTable(const Value& root, std::string_view where, excel::Problems& problems) {
  excel::RowReader r(std::string(where), root, problems);
  if (!r.isRecord()) {
    r.problem("not a record");
    return std::nullopt;
  }
  HandTable t;
  t.plistName = readSheet(r);
  t.delay = readDelay(r);
  t.width = r.number("width");
  t.height = r.number("height");
  if (r.ok() && (t.width < 0 || t.height < 0)) r.problem("the box has a negative size");
  const bool framesOk =
      readFrames(r, root, where, problems, [&](excel::RowReader& f) { t.frames.push_back(readHandFrame(f)); });
  // Both checks are needed, because each frame is read through a RowReader of its own.
  if (!r.ok() || !framesOk) return std::nullopt;
  return t;
}

std::optional<CardTable> readCardTable(const Value& root, std::string_view where, excel::Problems& problems) {
  excel::RowReader r(std::string(where), root, problems);
  if (!r.isRecord()) {
    r.problem("not a record");
    return std::nullopt;
  }
  CardTable t;
  t.endX = r.number("endX");
  t.endY = r.number("endY");
  t.endIdx = static_cast<int>(r.integer("endIdx"));
  t.fallingIdx = static_cast<int>(r.integer("fallingIdx"));
  const bool framesOk = readFrames(r, root, where, problems, [&](excel::RowReader& f) {
    CardFrame frame;
    frame.dir = f.textOr("dir", "BOTTOM");
    const std::int64_t state = f.integerOr("state", 17);
    const std::int64_t col = f.integerOr("col", 4);
    // The second test compares the narrowed value with the original. With a 32-bit int, 4294967313
    // would narrow to 17 and pass as a state without it.
    if (!isCardState(static_cast<int>(state)) || state != static_cast<int>(state)) {
      f.problem("`state` " + std::to_string(state) + " is not a tile display state");
    }
    if (col < 1 || col > 7) f.problem("`col` " + std::to_string(col) + " is not a discard column");
    if (frame.dir != "BOTTOM" && frame.dir != "RIGHT" && frame.dir != "TOP" && frame.dir != "LEFT") {
      f.problem("`dir` '" + frame.dir + "' is not a direction");
    }
    frame.state = static_cast<int>(state);
    frame.col = static_cast<int>(col);
    frame.posX = f.numberOr("posX", 0);
    frame.posY = f.numberOr("posY", 0);
    frame.rotation = f.numberOr("rotation", 0);
    frame.scale = f.numberOr("scale", 1);
    t.frames.push_back(std::move(frame));
  });
  if (!r.ok() || !framesOk) return std::nullopt;
  const int n = static_cast<int>(t.frames.size());
  // Both indexes count frames from 1. With 12 frames, fallingIdx 5 and endIdx 9 pass, while
  // fallingIdx 10 with endIdx 9 fails. This runs after the other checks, so the indexes and the
  // frame count come from fields that were read without a problem.
  if (!(1 <= t.fallingIdx && t.fallingIdx <= t.endIdx && t.endIdx <= n)) {
    r.problem("needs 1 <= fallingIdx (" + std::to_string(t.fallingIdx) + ") <= endIdx (" + std::to_string(t.endIdx) +
              ") <= frames (" + std::to_string(n) + ")");
    return std::nullopt;
  }
  return t;
}

// Follows readHandTable and shares its frame reader, but an adornment has no box, so width and
// height are not asked for.
std::optional<AdornTable> readAdornTable(const Value& root, std::string_view where, excel::Problems& problems) {
  excel::RowReader r(std::string(where), root, problems);
  if (!r.isRecord()) {
    r.problem("not a record");
    return std::nullopt;
  }
  AdornTable t;
  t.plistName = readSheet(r);
  t.delay = readDelay(r);
  const bool framesOk =
      readFrames(r, root, where, problems, [&](excel::RowReader& f) { t.frames.push_back(readHandFrame(f)); });
  if (!r.ok() || !framesOk) return std::nullopt;
  return t;
}

}  // namespace mj::equip
