#pragma once
// Value: the one dynamic type of loosely typed data (bus payloads, decoded messages, stores,
// table rows). It is absent, a boolean, a number, a text, a list or a map with text keys.
//
// Absent and the empty list stay distinct. Numbers keep whole values as integers, so a whole
// number always prints without ".0" whichever way it was made. Reading a field that is not
// there, or reading through a value of the wrong kind, gives the shared absent value: callers
// never crash on a missing key.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace mj {

// The order of map keys: the same order as std::less on texts (byte by byte, then length), but
// two keys that differ in their first byte, which most field names of one record do, are told
// apart on the spot. Through std::less every step of a lookup was a call of the C library's
// memcmp, and lookups by field name are most of what a record does.
struct KeyLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    if (!a.empty() && !b.empty() && a.front() != b.front()) {
      return static_cast<unsigned char>(a.front()) < static_cast<unsigned char>(b.front());
    }
    return a < b;
  }
};

class Value {
 public:
  enum class Type : std::uint8_t { Absent, Bool, Int, Double, String, List, Map };
  using List = std::vector<Value>;
  using Map = std::map<std::string, Value, KeyLess>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Value(T i) : data_(static_cast<std::int64_t>(i)) {}
  Value(double d);
  Value(float f) : Value(static_cast<double>(f)) {}
  Value(const char* s) : data_(std::string(s ? s : "")) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  Value(List l) : data_(std::move(l)) {}
  Value(Map m) : data_(std::move(m)) {}

  static Value list(std::initializer_list<Value> items = {});
  static Value map(std::initializer_list<std::pair<const std::string, Value>> entries = {});
  static const Value& absent();

  Type type() const { return static_cast<Type>(data_.index()); }
  bool isAbsent() const { return type() == Type::Absent; }
  bool isBool() const { return type() == Type::Bool; }
  bool isNumber() const { return type() == Type::Int || type() == Type::Double; }
  bool isInt() const { return type() == Type::Int; }
  bool isString() const { return type() == Type::String; }
  bool isList() const { return type() == Type::List; }
  bool isMap() const { return type() == Type::Map; }
  // Script truthiness: only absent and false are false.
  bool truthy() const { return !isAbsent() && !(isBool() && !std::get<bool>(data_)); }

  // Strict readers: the default unless the value is of that kind (integers and doubles
  // convert to each other; a double truncates toward zero).
  bool asBool(bool def = false) const;
  std::int64_t asInt(std::int64_t def = 0) const;
  int asInt32(int def = 0) const { return static_cast<int>(asInt(def)); }
  double asDouble(double def = 0.0) const;
  std::string asString(std::string_view def = {}) const;
  // The text itself, or the empty text when this is not a text.
  const std::string& str() const;

  // Lenient number reading: numbers, and texts that are wholly a decimal number.
  std::optional<double> toNumber() const;
  // Printable form: whole numbers without ".0", others with up to 14 significant digits,
  // texts as they are, "true"/"false", "nil" for absent, JSON for lists and maps.
  std::string toString() const;

  // Maps. Reading (operator[], get) never inserts, even on a mutable value; `slot` gives the
  // member to write, creating it (and turning an absent value into a map) when missing.
  const Value& operator[](std::string_view key) const;
  Value& slot(std::string_view key);
  const Value& get(std::string_view key) const { return (*this)[key]; }
  bool has(std::string_view key) const;
  void set(std::string_view key, Value v);
  bool erase(std::string_view key);

  // Lists (0-based). Reading out of range gives absent; writing turns an absent value into a list.
  template <typename I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) const Value& operator[](I index) const {
    return at(index < 0 ? npos : static_cast<std::size_t>(index));
  }
  const Value& at(std::size_t index) const;
  void push(Value v);

  // Number of list items or map entries; 0 for anything else.
  std::size_t size() const;
  bool empty() const { return size() == 0; }

  // Whole-container access. The const forms give an empty container for other kinds; the
  // mutable forms turn an absent value into that container (another kind is replaced).
  const List& items() const;
  const Map& entries() const;
  List& mutableItems();
  Map& mutableEntries();

  // Equality by content; an integer equals the double of the same value.
  bool operator==(const Value& other) const;

  // JSON. A null parses to absent; map members that are absent are not written.
  static std::optional<Value> parseJson(std::string_view text, std::string* error = nullptr);
  std::string toJson(bool pretty = false) const;

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> data_;
};

}  // namespace mj
