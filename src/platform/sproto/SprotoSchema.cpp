/*
 * Turns schema text into indexed tables of types and protocols, and answers lookups on them.
 * Parsing runs in three passes: the text is cut into tokens, a recursive descent over the tokens
 * fills the tables, and a last pass resolves the names that were only noted before, so a type may
 * be used ahead of its definition. That last pass also sorts the fields by tag, which lookup by
 * tag relies on. Types and protocols refer to each other by index, because the tables move in
 * memory while they grow.
 */
#include "platform/sproto/SprotoSchema.h"

#include <algorithm>
#include <optional>

namespace mj::sproto {

const Field* Type::findField(std::string_view fieldName) const {
  for (const Field& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const Field* Type::findTag(int tag) const {
  // A binary search, correct only once the fields are sorted by tag.
  auto it = std::lower_bound(fields.begin(), fields.end(), tag, [](const Field& f, int t) { return f.tag < t; });
  return it != fields.end() && it->tag == tag ? &*it : nullptr;
}

const Type* Schema::findType(std::string_view name) const {
  auto it = typeByName_.find(name);
  // The pointer leads into the schema's own table, so it is good only as long as the schema lives.
  return it == typeByName_.end() ? nullptr : &types_[static_cast<std::size_t>(it->second)];
}

const Protocol* Schema::findProtocol(std::string_view name) const {
  auto it = protocolByName_.find(name);
  return it == protocolByName_.end() ? nullptr : &protocols_[static_cast<std::size_t>(it->second)];
}

const Protocol* Schema::findProtocol(std::int64_t tag) const {
  auto it = protocolByTag_.find(tag);
  return it == protocolByTag_.end() ? nullptr : &protocols_[static_cast<std::size_t>(it->second)];
}

namespace {

enum class TokenKind : std::uint8_t { End, Word, TypeDef, Number, Symbol };

// A token's text is a view of the schema text, which outlives the parse.
struct Token {
  TokenKind kind = TokenKind::End;
  std::string_view text;
  int line = 1;
};

// The schema's characters are ASCII by its grammar: classed directly, not through the locale's
// tables one call a character.
constexpr bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// The dot counts as a word character, so a dotted name such as A.B is read as one token.
bool isWordChar(char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == '.'; }
bool isNameStart(char c) { return isAsciiLetter(c) || c == '_'; }

struct Builtin {
  const char* name;
  FieldKind kind;
};
constexpr Builtin kBuiltins[] = {
    {"integer", FieldKind::Integer}, {"boolean", FieldKind::Boolean}, {"double", FieldKind::Double},
    {"string", FieldKind::String},   {"binary", FieldKind::Binary},
};

// Nothing found means that the name must refer to a struct type.
std::optional<FieldKind> builtinKind(std::string_view name) {
  for (const Builtin& b : kBuiltins)
    if (name == b.name) return b.kind;
  return std::nullopt;
}

// A name as the schema may spell a type: dot-separated identifiers.
bool isTypeName(std::string_view s) {
  if (s.empty() || s.front() == '.' || s.back() == '.') return false;
  // True at the start and right after a dot. It makes "A..B" and "A.1b" fail, since every part
  // must begin with a letter or underscore.
  bool atStart = true;
  for (char c : s) {
    if (c == '.') {
      if (atStart) return false;
      atStart = true;
      continue;
    }
    if (atStart && !isNameStart(c)) return false;
    if (!isWordChar(c)) return false;
    atStart = false;
  }
  return true;
}

bool isPlainName(std::string_view s) { return isTypeName(s) && s.find('.') == std::string_view::npos; }

}  // namespace

// A parser for a single run: its token list, position and error are never reset.
class SchemaParser {
 public:
  explicit SchemaParser(std::string_view text) : text_(text) {}

  Schema::ParseResult run() {
    auto schema = std::make_shared<Schema>();
    // A borrowed pointer for the passes to write through; the shared pointer in run() owns the
    // schema.
    schema_ = schema.get();
    // The order matters, as each pass reads what the one before it produced. On failure the
    // half-filled schema is dropped and only the error is returned.
    if (!tokenize() || !parseTop() || !resolve()) return {nullptr, error_};
    return {std::move(schema), {}};
  }

 private:
  // A struct field whose type is looked up once every type is known, from the scope of the
  // type that holds it (that type's full name).
  struct Pending {
    // Indexes are kept instead of pointers because types_ and the field lists still grow after
    // this is recorded.
    int typeIndex = 0;
    // The position in declaration order, so it must be used before the fields are sorted.
    std::size_t fieldIndex = 0;
    int line = 0;
  };

  bool fail(int line, std::string what) {
    // Keeps the first error; later calls can't overwrite it.
    if (error_.empty()) error_ = "line " + std::to_string(line) + ": " + what;
    return false;
  }

  bool tokenize() {
    int line = 1;
    std::size_t i = 0;
    while (i < text_.size()) {
      const char c = text_[i];
      if (c == '\n') {
        ++line;
        ++i;
      } else if (isAsciiSpace(c)) {
        ++i;
      } else if (c == '#') {
        while (i < text_.size() && text_[i] != '\n') ++i;
      } else if (c == '{' || c == '}' || c == ':' || c == '*' || c == '(' || c == ')') {
        tokens_.push_back({TokenKind::Symbol, text_.substr(i, 1), line});
        ++i;
      } else if (c == '.' || isWordChar(c)) {
        // A leading dot marks a type definition and is left out of the token text: ".Item" becomes
        // a TypeDef token with the text "Item".
        const bool typeDef = c == '.';
        std::size_t j = typeDef ? i + 1 : i;
        while (j < text_.size() && isWordChar(text_[j])) ++j;
        const std::string_view word = text_.substr(typeDef ? i + 1 : i, j - (typeDef ? i + 1 : i));
        i = j;
        if (typeDef) {
          // The scan also takes in further dots, so ".A.B" arrives here as "A.B" and is refused:
          // nesting is written with braces, not in the name. A lone "." fails as an empty name.
          if (!isPlainName(word)) return fail(line, "bad type name '." + std::string(word) + "'");
          tokens_.push_back({TokenKind::TypeDef, word, line});
        } else if (std::all_of(word.begin(), word.end(), isAsciiDigit)) {
          tokens_.push_back({TokenKind::Number, word, line});
        } else {
          if (!isTypeName(word)) return fail(line, "bad name '" + std::string(word) + "'");
          tokens_.push_back({TokenKind::Word, word, line});
        }
      } else {
        return fail(line, std::string("unexpected character '") + c + "'");
      }
    }
    // Ends the list with a sentinel, so peek() has a token to return even for empty text.
    tokens_.push_back({TokenKind::End, "", line});
    return true;
  }

  const Token& peek() const { return tokens_[pos_]; }
  const Token& next() {
    const Token& t = tokens_[pos_];
    // Never steps past the End token, so repeated calls stay in range. The returned reference
    // stays good because no tokens are added after tokenize().
    if (t.kind != TokenKind::End) ++pos_;
    return t;
  }
  bool isSymbol(const Token& t, char c) const { return t.kind == TokenKind::Symbol && t.text[0] == c; }
  bool expectSymbol(char c) {
    const Token& t = next();
    if (!isSymbol(t, c)) return fail(t.line, std::string("expected '") + c + "'" + found(t));
    return true;
  }
  static std::string found(const Token& t) {
    return t.kind == TokenKind::End ? " at the end of the text" : ", found '" + std::string(t.text) + "'";
  }
  bool number(const Token& t, std::int64_t max, std::int64_t& out, const char* what) {
    if (t.kind != TokenKind::Number) return fail(t.line, std::string("expected ") + what + found(t));
    // Ten digits at most keeps stoll() far from overflow. Leading zeros count too, so an
    // eleven-digit "00000000001" is refused.
    if (t.text.size() > 10) return fail(t.line, std::string(what) + " out of range");
    const std::int64_t v = std::stoll(std::string(t.text));
    if (v > max)
      return fail(t.line,
                  std::string(what) + " " + std::string(t.text) + " out of range (0.." + std::to_string(max) + ")");
    out = v;
    return true;
  }

  bool parseTop() {
    while (peek().kind != TokenKind::End) {
      const Token& t = next();
      if (t.kind == TokenKind::TypeDef) {
        if (!parseType("", t)) return false;
      } else if (t.kind == TokenKind::Word) {
        if (!parseProtocol(t)) return false;
      } else {
        return fail(t.line, "expected a type or a protocol, found '" + std::string(t.text) + "'");
      }
    }
    return true;
  }

  int addType(const std::string& fullName, int line) {
    // Full names share one table, so a nested type A.B clashes only with another A.B and not with
    // a top-level B.
    if (schema_->typeByName_.count(fullName)) {
      fail(line, "type '" + fullName + "' defined twice");
      return -1;
    }
    const int index = static_cast<int>(schema_->types_.size());
    schema_->types_.push_back(Type{fullName, {}});
    // Registered before its body is parsed. Callers keep the index, since adding a nested type may
    // move the table.
    schema_->typeByName_.emplace(fullName, index);
    return index;
  }

  bool parseType(const std::string& scope, const Token& nameToken) {
    // Type B inside type A is stored as "A.B"; lookUp() builds names in the same way.
    const std::string fullName =
        scope.empty() ? std::string(nameToken.text) : scope + "." + std::string(nameToken.text);
    const int index = addType(fullName, nameToken.line);
    if (index < 0) return false;
    return expectSymbol('{') && parseBody(fullName, index);
  }

  // Fields and nested types up to and including the closing brace.
  bool parseBody(const std::string& scope, int typeIndex) {
    while (true) {
      const Token& t = next();
      if (isSymbol(t, '}')) return true;
      if (t.kind == TokenKind::TypeDef) {
        if (!parseType(scope, t)) return false;
        continue;
      }
      // The End token also lands here, so a missing closing brace ends the loop with an error.
      if (t.kind != TokenKind::Word || !isPlainName(t.text)) return fail(t.line, "expected a field name" + found(t));
      if (!parseField(typeIndex, t)) return false;
    }
  }

  // Reads one field in the form name tag : type, with an optional * before the type and an
  // optional argument in parentheses after it.
  bool parseField(int typeIndex, const Token& nameToken) {
    Field field;
    field.name = nameToken.text;
    std::int64_t tag = 0;
    if (!number(next(), Schema::kMaxFieldTag, tag, "field tag")) return false;
    field.tag = static_cast<int>(tag);
    if (!expectSymbol(':')) return false;
    if (isSymbol(peek(), '*')) {
      next();
      field.isArray = true;
    }
    const Token& typeToken = next();
    if (typeToken.kind != TokenKind::Word) return fail(typeToken.line, "expected a field type" + found(typeToken));
    field.typeName = typeToken.text;
    const auto builtin = builtinKind(typeToken.text);
    // A name that isn't built in is taken for a struct; whether such a type exists is checked in
    // resolve().
    field.kind = builtin.value_or(FieldKind::Struct);
    if (isSymbol(peek(), '(')) {
      next();
      const Token& arg = next();
      // The meaning of the parentheses depends on the type: decimal digits for an integer, the key
      // field for an array of structs, and an error for anything else.
      if (field.kind == FieldKind::Integer) {
        std::int64_t decimals = 0;
        // 10^18 is the largest power of ten that fits a signed 64-bit integer.
        if (!number(arg, 18, decimals, "decimal digits")) return false;
        field.decimals = static_cast<int>(decimals);
        // With integer(2) the loop runs twice and multiplies the scale by 100.
        for (int i = 0; i < field.decimals; ++i) field.scale *= 10;
      } else if (field.kind == FieldKind::Struct && field.isArray) {
        // Tested apart from the next check, so that empty parentheses get a message naming the
        // field.
        if (isSymbol(arg, ')')) return fail(arg.line, "map of '" + field.name + "' needs a key field name");
        if (arg.kind != TokenKind::Word || !isPlainName(arg.text))
          return fail(arg.line, "expected a key field name" + found(arg));
        field.keyName = arg.text;
      } else {
        return fail(arg.line, "'(' after type '" + field.typeName + "' of field '" + field.name + "'");
      }
      if (!expectSymbol(')')) return false;
    }

    // Taken only now that the field is read; no type is added from here on, so the reference can't
    // go stale.
    Type& type = schema_->types_[static_cast<std::size_t>(typeIndex)];
    // Compares with every earlier field, since the list is not yet sorted. Unique tags are what
    // make the later sort order and the lookup by tag unambiguous.
    for (const Field& other : type.fields) {
      if (other.name == field.name)
        return fail(nameToken.line, "field '" + field.name + "' defined twice in '" + type.name + "'");
      if (other.tag == field.tag)
        return fail(nameToken.line, "tag " + std::to_string(field.tag) + " used twice in '" + type.name + "'");
    }
    // Must come before the push_back: the current size is the index this field is about to get.
    if (field.kind == FieldKind::Struct) pending_.push_back({typeIndex, type.fields.size(), nameToken.line});
    type.fields.push_back(std::move(field));
    return true;
  }

  // request/response: a type name, `nil`, or an inline body.
  bool parseMessageType(const Token& protoName, const std::string& role, bool& seen, int& slot) {
    const Token& t = next();
    if (seen) return fail(t.line, role + " given twice in '" + std::string(protoName.text) + "'");
    seen = true;
    if (isSymbol(t, '{')) {
      // An inline body becomes an ordinary type named after the protocol and role, such as
      // "login.request", and may hold nested types of its own.
      const std::string fullName = std::string(protoName.text) + "." + role;
      const int index = addType(fullName, t.line);
      if (index < 0) return false;
      slot = index;
      return parseBody(fullName, index);
    }
    if (t.kind != TokenKind::Word) return fail(t.line, "expected a type for " + role + found(t));
    // Leaves the slot at its initial value, just as if the role had not been given; giving it a
    // second time is still an error.
    if (t.text == "nil") return true;
    // The protocol itself is appended only after its closing brace, so the current table size is
    // the index it will have.
    protoRefs_.push_back(
        {static_cast<int>(schema_->protocols_.size()), role == "request", std::string(t.text), t.line});
    slot = -2;  // resolved later
    return true;
  }

  bool parseProtocol(const Token& nameToken) {
    if (!isPlainName(nameToken.text))
      return fail(nameToken.line, "bad protocol name '" + std::string(nameToken.text) + "'");
    Protocol proto;
    proto.name = nameToken.text;
    std::int64_t tag = 0;
    // The upper bound is the largest 32-bit signed value, so the cast to int below can't lose
    // digits.
    if (!number(next(), 0x7fffffff, tag, "protocol tag")) return false;
    proto.tag = static_cast<int>(tag);
    if (schema_->protocolByName_.count(proto.name))
      return fail(nameToken.line, "protocol '" + proto.name + "' defined twice");
    if (schema_->protocolByTag_.count(tag))
      return fail(nameToken.line, "protocol tag " + std::to_string(tag) + " used twice");
    if (!expectSymbol('{')) return false;
    bool seenRequest = false;
    bool seenResponse = false;
    while (true) {
      const Token& t = next();
      // Neither role is required, so an empty pair of braces is a valid protocol.
      if (isSymbol(t, '}')) break;
      if (t.kind == TokenKind::Word && t.text == "request") {
        if (!parseMessageType(nameToken, "request", seenRequest, proto.requestType)) return false;
      } else if (t.kind == TokenKind::Word && t.text == "response") {
        if (!parseMessageType(nameToken, "response", seenResponse, proto.responseType)) return false;
      } else {
        return fail(t.line, "expected request or response in '" + proto.name + "'" + found(t));
      }
    }
    const int index = static_cast<int>(schema_->protocols_.size());
    // Both lookup tables are filled before the move, which would leave proto.name without its
    // value.
    schema_->protocolByName_.emplace(proto.name, index);
    schema_->protocolByTag_.emplace(tag, index);
    schema_->protocols_.push_back(std::move(proto));
    return true;
  }

  // A reference from inside `scope` ("A.B") is tried as A.B.name, A.name, then name.
  int lookUp(std::string_view scope, const std::string& name) const {
    std::string candidate;
    while (true) {
      // The search starts inside the holding type itself, so a nested type hides one of the same
      // name further out.
      candidate.assign(scope);
      if (!scope.empty()) candidate += '.';
      candidate += name;
      auto it = schema_->typeByName_.find(candidate);
      if (it != schema_->typeByName_.end()) return it->second;
      if (scope.empty()) return -1;
      // Cuts off the last part of the scope: "A.B" becomes "A", then empty. The empty scope is
      // tried as well before giving up.
      const std::size_t dot = scope.rfind('.');
      scope = dot == std::string_view::npos ? std::string_view() : scope.substr(0, dot);
    }
  }

  bool resolve() {
    for (const Pending& p : pending_) {
      Type& holder = schema_->types_[static_cast<std::size_t>(p.typeIndex)];
      Field& field = holder.fields[p.fieldIndex];
      if (field.kind == FieldKind::Struct) {
        // Storing an index lets a type contain itself or two types contain each other, because all
        // of them are already in the table.
        field.typeIndex = lookUp(holder.name, field.typeName);
        if (field.typeIndex < 0)
          return fail(p.line, "unknown type '" + field.typeName + "' of field '" + field.name + "'");
      }
      if (!field.keyName.empty()) {
        const Type& element = schema_->types_[static_cast<std::size_t>(field.typeIndex)];
        // Looked up by name, which works in any field order; only existence and kind are checked
        // here, as the position may still change.
        const Field* key = element.findField(field.keyName);
        if (!key) return fail(p.line, "map key '" + field.keyName + "' is not a field of '" + element.name + "'");
        if (key->isArray ||
            (key->kind != FieldKind::Integer && key->kind != FieldKind::String && key->kind != FieldKind::Binary))
          return fail(p.line, "map key '" + field.keyName + "' must be an integer, string or binary field");
      }
    }
    for (const ProtoRef& r : protoRefs_) {
      Protocol& proto = schema_->protocols_[static_cast<std::size_t>(r.protocolIndex)];
      // Protocols have no enclosing type, so the reference must give the full name: a type B
      // nested in A is found only as "A.B".
      const int index = lookUp("", r.typeName);
      if (index < 0) return fail(r.line, "unknown type '" + r.typeName + "' in protocol '" + proto.name + "'");
      (r.isRequest ? proto.requestType : proto.responseType) = index;
    }
    // Fields go by ascending tag; the key indexes are found after sorting.
    for (Type& type : schema_->types_)
      std::sort(type.fields.begin(), type.fields.end(), [](const Field& a, const Field& b) { return a.tag < b.tag; });
    // A separate loop, because the element type may come later in the table and must be sorted
    // too. If Item declares count with tag 3 and then id with tag 1, id moves from position 1 to
    // 0, and a map keyed by id must store 0.
    for (Type& type : schema_->types_) {
      for (Field& field : type.fields) {
        if (field.keyName.empty()) continue;
        const Type& element = schema_->types_[static_cast<std::size_t>(field.typeIndex)];
        for (std::size_t i = 0; i < element.fields.size(); ++i)
          if (element.fields[i].name == field.keyName) field.keyIndex = static_cast<int>(i);
      }
    }
    return true;
  }

  // A request or response type that was given by name, kept until every type is known.
  struct ProtoRef {
    int protocolIndex = 0;
    bool isRequest = true;
    std::string typeName;
    int line = 0;
  };
  std::string_view text_;
  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  Schema* schema_ = nullptr;
  std::vector<Pending> pending_;
  std::vector<ProtoRef> protoRefs_;
  std::string error_;
};

// Names are copied into the schema's own strings, so the text needs to live only for the length of
// this call.
Schema::ParseResult Schema::parse(std::string_view text) { return SchemaParser(text).run(); }

}  // namespace mj::sproto
