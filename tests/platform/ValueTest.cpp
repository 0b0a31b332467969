/*
 * Checks Value, a variant that holds absent, boolean, number, text, list or map, from building and
 * lenient reading to parsing and printing JSON. Small tests state the expected result by hand. For
 * the parser, expectReadAsTheLibraryReadsIt runs the same text through Value::parseJson and
 * nlohmann::json and wants the same document or the same error text, first for a table of edge
 * cases and then for the JSON files under res. Printed text is the usual yardstick, which works
 * because maps print in key order and absent members are left out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Value.h"
#include "support/LibraryJsonDocument.h"

namespace mj {
namespace {

TEST(Value, AbsentAndEmptyListStayDistinct) {
  Value absent;
  Value emptyList = Value::list();
  EXPECT_TRUE(absent.isAbsent());
  EXPECT_TRUE(emptyList.isList());
  EXPECT_FALSE(absent == emptyList);
  EXPECT_EQ(absent.toJson(), "null");
  EXPECT_EQ(emptyList.toJson(), "[]");
  auto back = Value::parseJson("{\"a\":[],\"b\":null}");
  ASSERT_TRUE(back);
  EXPECT_TRUE((*back)["a"].isList());
  EXPECT_TRUE((*back)["b"].isAbsent());
  // A null member reads like one that was never there, so has() says no although the text names
  // the key.
  EXPECT_FALSE(back->has("b"));
}

TEST(Value, WholeNumbersPrintWithoutFraction) {
  struct Case {
    Value v;
    const char* json;
    const char* text;
  };
  // A double without a fraction prints as an integer: 3.0 gives 3, and 1e15 gives all its sixteen
  // digits instead of an exponent.
  const Case cases[] = {
      {Value(3.0), "3", "3"},     {Value(-7), "-7", "-7"},
      {Value(2.5), "2.5", "2.5"}, {Value(1e15), "1000000000000000", "1000000000000000"},
      {Value(0.1), "0.1", "0.1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.v.toJson(), c.json);
    EXPECT_EQ(c.v.toString(), c.text);
  }
  auto parsed = Value::parseJson("[4.0, 5]");
  ASSERT_TRUE(parsed);
  // The parser turns 4.0 into an integer, so the difference in spelling is gone after reading and
  // the list prints as [4,5].
  EXPECT_TRUE(parsed->at(0).isInt());
  EXPECT_EQ(parsed->toJson(), "[4,5]");
}

TEST(Value, MissingKeysAndWrongKindsReadAsAbsent) {
  Value v = Value::map({{"n", 5}, {"s", "x"}, {"l", Value::list({1, 2})}});
  // Reading never needs a check at each step: indexing an absent value, a number or a position
  // outside the list gives absent again, and the chain can go on.
  EXPECT_TRUE(v["missing"]["deeper"].isAbsent());
  EXPECT_TRUE(v["n"]["x"].isAbsent());
  EXPECT_TRUE(v["l"][7].isAbsent());
  EXPECT_TRUE(v["l"][-1].isAbsent());
  EXPECT_EQ(v["l"][1].asInt(), 2);
  // A getter for another kind returns the caller's default and does not convert: the text "x"
  // gives 9, and the number 5 read as text gives "d".
  EXPECT_EQ(v["s"].asInt(9), 9);
  EXPECT_EQ(v["n"].asString("d"), "d");
  EXPECT_EQ(v["n"].asInt(), 5);
  EXPECT_EQ(v.size(), 3u);
}

TEST(Value, WritingBuildsContainers) {
  Value v;
  // slot() makes what it needs on the way. The absent `v` becomes a map, its new member "a"
  // becomes a map too, and below push() turns an absent member into a list.
  v.slot("a").slot("b") = 1;
  v.slot("list").push("x");
  EXPECT_EQ(v.toJson(), R"({"a":{"b":1},"list":["x"]})");
  EXPECT_TRUE(v.erase("a"));
  // The second erase finds nothing, and the result tells the caller so.
  EXPECT_FALSE(v.erase("a"));
  // Setting an absent value adds nothing to the printed map.
  v.set("gone", Value());
  EXPECT_EQ(v.toJson(), R"({"list":["x"]})");
}

TEST(Value, WritingAMemberKeepsOneEntryPerKeyInKeyOrder) {
  // Each row: keys written in this order (a repeated key overwrites), the map that results.
  struct Case {
    std::vector<std::string> keys;
    const char* json;
  };
  const Case cases[] = {
      {{"b", "a", "c"}, R"({"a":1,"b":0,"c":2})"},
      {{"m", "m", "m"}, R"({"m":2})"},
      {{"z", "y", "z", "a", "y"}, R"({"a":3,"y":4,"z":2})"},
      {{"ab", "a", "abc", ""}, R"({"":3,"a":1,"ab":0,"abc":2})"},
  };
  for (const Case& c : cases) {
    Value v;
    // The value is the index of the write, which shows which write won. For z, y, z, a, y the last
    // writes are z=2, a=3 and y=4, printed in key order as a, y, z.
    for (std::size_t i = 0; i < c.keys.size(); ++i) v.set(c.keys[i], static_cast<int>(i));
    EXPECT_EQ(v.toJson(), c.json);
    Value& again = v.slot(c.keys.front());
    // Compares addresses: asking again for a key that exists must find its entry and not add or
    // replace one.
    EXPECT_EQ(&again, &v.slot(c.keys.front())) << "the same member every time";
  }
}

TEST(Value, MapKeysKeepTheByteOrderOfTexts) {
  // The map's own key order must be the byte order std::less gives texts, which stored files and
  // printed records follow: keys that share a first byte, differ in it, are prefixes of others,
  // are empty, or start with bytes above 0x7f (UTF-8) and control bytes.
  const std::vector<std::string> keys = {"",     "a",     "ab",       "abc",          "b",    "B",
                                         "\x7f", "\x80x", "\xc3\xa9", "\xe4\xb8\x80", "\x01", std::string(1, '\0'),
                                         "uid",  "uidx",  "u"};
  Value v;
  // std::string compares its characters as unsigned bytes, so "\x80x" comes after "\x7f" here even
  // where char is signed. The key made of one zero byte comes right after the empty key.
  std::map<std::string, int> reference;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    v.set(keys[i], static_cast<int>(i));
    reference.emplace(keys[i], static_cast<int>(i));
  }
  std::vector<std::string> got;
  for (const auto& [key, value] : v.entries()) got.push_back(key);
  std::vector<std::string> want;
  for (const auto& [key, value] : reference) want.push_back(key);
  EXPECT_EQ(got, want);
  // Order alone does not prove lookup, so each key is also searched for. The default of -1 matches
  // no index, so a key that is not found fails the check.
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(v[keys[i]].asInt(-1), static_cast<std::int64_t>(i)) << i;
  // Two near misses: "ua" would sort between "u" and "uid", and "\x80" is only the first byte of a
  // stored key. A search that stops at a neighbour or a prefix would return a wrong member.
  EXPECT_TRUE(v["ua"].isAbsent());
  EXPECT_TRUE(v["\x80"].isAbsent());
}

TEST(Value, LenientNumbersAndTruthiness) {
  EXPECT_EQ(Value("12").toNumber(), 12.0);
  // Spaces around the number are accepted, but anything else left over, as in "12a", makes the
  // whole text no number. An empty text and a boolean are no numbers either.
  EXPECT_EQ(Value(" -3.5 ").toNumber(), -3.5);
  EXPECT_FALSE(Value("12a").toNumber());
  EXPECT_FALSE(Value("").toNumber());
  EXPECT_FALSE(Value(true).toNumber());
  // Zero and the empty text count as true; false and absent count as false.
  EXPECT_TRUE(Value(0).truthy());
  EXPECT_TRUE(Value("").truthy());
  EXPECT_FALSE(Value(false).truthy());
  EXPECT_FALSE(Value().truthy());
  // Equality goes by the numeric value, whether it was given as an integer or as a double.
  EXPECT_TRUE(Value(1) == Value(1.0));
}

TEST(Value, BadJsonIsRefusedWithAnError) {
  std::string error;
  EXPECT_FALSE(Value::parseJson("{\"a\":", &error));
  EXPECT_FALSE(error.empty());
  // Nesting of 100000 must end in a refusal and not in an exhausted stack. The 200 levels below
  // stay under the bound of 256. The error argument may be left out.
  EXPECT_FALSE(Value::parseJson(std::string(100000, '[') + std::string(100000, ']')));
  EXPECT_TRUE(Value::parseJson(std::string(200, '[') + std::string(200, ']')));
}

// What a parsed document holds, printed back: kinds, nesting, numbers beyond the signed range,
// repeated keys (the last one holds) and a document exactly at and just past the depth bound.
TEST(Value, ParsedDocumentsHoldWhatTheTextSays) {
  // The brackets alone make the depth, so 256 of them are the last accepted nesting and 257 the
  // first refused one.
  const std::string deepest = std::string(256, '[') + "1" + std::string(256, ']');
  const std::string tooDeep = std::string(257, '[') + "1" + std::string(257, ']');
  struct Case {
    std::string text;
    std::optional<std::string> printed;  // nothing: refused
  };
  // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer, so it becomes a
  // double and prints rounded with an exponent. 9223372036854775807 is 2^63 - 1, the largest that
  // still fits, and keeps every digit. An escaped letter comes back as raw UTF-8, while a newline
  // is escaped again.
  const Case cases[] = {
      {R"({"b":[1,2.5,"x",true,null,{}],"a":{"c":[]}})", R"({"a":{"c":[]},"b":[1,2.5,"x",true,null,{}]})"},
      {R"({"k":1,"k":[2],"j":0})", R"({"j":0,"k":[2]})"},
      {"18446744073709551615", "1.8446744073709552e+19"},
      {"9223372036854775807", "9223372036854775807"},
      {"-12", "-12"},
      {"4.0", "4"},
      {R"("\u00e9\n")", "\"\u00e9\\n\""},
      {"[[],[[]],[1,[2,[3]]]]", "[[],[[]],[1,[2,[3]]]]"},
      {deepest, deepest},
      {tooDeep, std::nullopt},
      {"[1,]", std::nullopt},
      {"{} x", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    // Cut to 60 characters because the nested rows are over 500 long.
    SCOPED_TRACE(c.text.substr(0, 60));
    std::string error;
    const std::optional<Value> parsed = Value::parseJson(c.text, &error);
    if (!c.printed) {
      EXPECT_FALSE(parsed);
      EXPECT_FALSE(error.empty());
      // A refused text has no value, so the checks below must not look into it.
      continue;
    }
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->toJson(), *c.printed);
  }
}

// A text parses as the library's document of it, printed and compared alike, or is refused with
// the library's own error text.
void expectReadAsTheLibraryReadsIt(const std::string& text) {
  std::string error;
  const std::optional<Value> parsed = Value::parseJson(text, &error);
  try {
    // The library throws on bad input, which skips the comparisons and goes to the handler. A text
    // refused by one side only therefore fails in either direction: here if the library accepts
    // it, below if Value does.
    const Value want = testing::valueOfLibraryDocument(nlohmann::json::parse(text));
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->toJson(), want.toJson());
    EXPECT_TRUE(*parsed == want);
  } catch (const nlohmann::json::exception& e) {  // a syntax fault, or a number out of range
    // The message is built only when the check fails, which is exactly when `parsed` holds a value
    // to print.
    EXPECT_FALSE(parsed) << parsed->toJson();
    EXPECT_EQ(error, e.what());
  }
}

// Texts at every edge of the grammar: spacing, escapes and surrogate pairs, raw UTF-8 well and
// ill formed, control bytes, numbers of every form and range, literals, structure faults,
// repeated keys, a byte-order mark and stray bytes after the document.
TEST(Value, DocumentsReadAsTheLibraryReadsThem) {
  struct Case {
    std::string name;
    std::string text;
  };
  // Rows with a zero byte give their length, as a plain literal would end at that byte. In
  // "a\x01z" the z also ends the hex escape, which a letter from a to f would extend. The exponent
  // rows leave the range of a double, about 1.8e308 at the top, on both sides. The nesting row
  // stops at 256 because that bound belongs to Value and the library has none, so the two would
  // disagree beyond it.
  const Case cases[] = {
      {"spacing", " \t\r\n{ \"a\" : [ 1 , 2 ] ,\"b\":{ } }\n"},
      {"simple escapes", R"("\" \\ \/ \b \f \n \r \t")"},
      {"unicode escapes", R"("\u0000\u001f\u00e9\u4E2D\uffff\u0041")"},
      {"surrogate pair", R"("\ud83d\ude00 \uD834\uDD1E")"},
      {"lone high surrogate", R"("\ud83d")"},
      {"high surrogate then a letter", R"("\ud83d\u0041")"},
      {"high surrogate then text", R"("\ud83dx")"},
      {"lone low surrogate", R"("\ude00")"},
      {"bad hex digit", R"("\u12g4")"},
      {"short unicode escape", R"("\u12")"},
      {"unknown escape", R"("\x")"},
      {"backslash at the end", "\"\\"},
      {"utf-8 of every length", "\"\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80 \xef\xbf\xbf \xf4\x8f\xbf\xbf\""},
      {"overlong two bytes", "\"\xc0\xaf\""},
      {"overlong three bytes", "\"\xe0\x80\xaf\""},
      {"overlong four bytes", "\"\xf0\x80\x80\xaf\""},
      {"encoded surrogate", "\"\xed\xa0\x80\""},
      {"past U+10FFFF", "\"\xf4\x90\x80\x80\""},
      {"cut-off sequence", "\"\xe4\xb8\""},
      {"cut-off at the end", "\"\xe4"},
      {"stray continuation byte", "\"\x80\""},
      {"byte ff", "\"\xff\""},
      {"raw control byte", "\"a\x01z\""},
      {"raw tab", "\"a\tb\""},
      {"delete byte", "\"\x7f\""},
      {"zero byte in a text", std::string("\"a\0b\"", 5)},
      {"zero byte after", std::string("{}\0", 3)},
      {"zero", "0"},
      {"minus zero", "-0"},
      {"minus zero point zero", "-0.0"},
      {"fraction", "1.5"},
      {"exponent", "1e5"},
      {"signed exponent", "[1E+5,1.25e-3,-2.5E-2]"},
      {"eighteen digits", "123456789012345678"},
      {"nineteen digits", "1234567890123456789"},
      {"lowest integer", "-9223372036854775808"},
      {"below the lowest integer", "-9223372036854775809"},
      {"past the unsigned range", "99999999999999999999"},
      {"overflowing exponent", "[1e400,-1e400]"},
      {"underflowing exponent", "1e-400"},
      {"smallest subnormal", "4.9e-324"},
      {"long fraction", "3.141592653589793238462643383279"},
      {"whole double", "4.000"},
      {"leading zero", "01"},
      {"point without digits", "1."},
      {"point first", ".5"},
      {"minus alone", "-"},
      {"plus sign", "+1"},
      {"exponent without digits", "1e"},
      {"exponent sign without digits", "1e+"},
      {"two minus signs", "--1"},
      {"hex number", "0x10"},
      {"two points", "1.5.5"},
      {"number then letter", "[1x]"},
      {"literals", "[true,false,null]"},
      {"cut-off literal", "tru"},
      {"literal then letters", "truex"},
      {"null member", R"({"a":null,"b":[null]})"},
      {"empty containers", "[{},[],{\"a\":[]}]"},
      {"trailing comma in a list", "[1,2,]"},
      {"trailing comma in a map", R"({"a":1,})"},
      {"missing colon", R"({"a" 1})"},
      {"bare key", "{a:1}"},
      {"missing comma in a map", R"({"a":1 "b":2})"},
      {"missing comma in a list", "[1 2]"},
      {"non-text key", "{1:2}"},
      {"repeated key", R"({"a":1,"b":2,"a":[3]})"},
      {"keys out of order", R"({"b":1,"a":2,"c":{"z":[],"y":{}}})"},
      {"byte-order mark", "\xef\xbb\xbf{\"a\":1}"},
      {"closing bracket alone", "]"},
      {"empty text", ""},
      {"only spaces", "   "},
      {"two documents", "{} {}"},
      {"unterminated text", "\"abc"},
      {"unclosed list", "[\"a\""},
      {"unclosed map", "{\"k\":"},
      {"nested to the bound", std::string(256, '[') + "\"x\"" + std::string(256, ']')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectReadAsTheLibraryReadsIt(c.text);
  }
}

// Every document the program ships (tables, layouts, atlases, recipes) reads as the library
// reads it.
TEST(Value, ShippedDocumentsReadAsTheLibraryReadsThem) {
  int documents = 0;
  // The folder is joined to the macro as adjacent string literals, so MJ_SOURCE_DIR must expand to
  // a quoted literal.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(MJ_SOURCE_DIR "/res")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Binary mode hands over the bytes as stored; translated line ends would shift the positions
    // named in error texts.
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    SCOPED_TRACE(entry.path().string());
    expectReadAsTheLibraryReadsIt(text);
    // An ASSERT in the helper leaves only the helper, so the loop has to look for the failure
    // itself. It stops at the first bad document.
    if (::testing::Test::HasFailure()) return;
    ++documents;
  }
  // Without a lower bound, a folder with no JSON in it would pass with nothing compared.
  EXPECT_GT(documents, 100);
}

// The compact text of values of every kind, as stores, messages and logs have always had it:
// escapes, control and non-ASCII bytes (invalid UTF-8 replaced), fractional and huge numbers,
// absent values (left out of maps, null in lists) and empty containers.
TEST(Value, CompactTextsKeepTheirForm) {
  const std::string zero("a\0b", 3);
  struct Case {
    Value value;
    std::string text;
  };
  // The lowest integer is written as a subtraction because 9223372036854775808 does not fit a
  // signed 64-bit literal. "bad\xff\xfe" is split from "end" since the e would be read as part of
  // the hex escape. Each of its two invalid bytes becomes one U+FFFD (ef bf bd), and so does the
  // lone \xe9 used as a key. In the last row "b" is absent and disappears, and the inner map,
  // whose one member is absent, prints as {}.
  const Case cases[] = {
      {Value(), "null"},
      {Value(true), "true"},
      {Value(std::int64_t{-9223372036854775807 - 1}), "-9223372036854775808"},
      {Value(0.1), "0.1"},
      {Value(-2.5e300), "-2.5e+300"},
      {Value(1e-7), "1e-07"},
      {Value("plain /text/ 123"), "\"plain /text/ 123\""},
      {Value("q\"b\\s"), "\"q\\\"b\\\\s\""},
      {Value("\b\f\n\r\t\x01\x1f\x7f"), "\"\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\""},
      {Value(zero), "\"a\\u0000b\""},
      {Value("\xe4\xb8\xad\xe6\x96\x87"), "\"\xe4\xb8\xad\xe6\x96\x87\""},
      {Value("bad\xff\xfe"
             "end"),
       "\"bad\xef\xbf\xbd\xef\xbf\xbd"
       "end\""},
      {Value::list({Value(), 1, Value::list(), Value::map()}), "[null,1,[],{}]"},
      {Value::map({{"b", Value()}, {"a", 1}, {"\xe9", "x"}, {"c\"", Value::map({{"d", Value()}})}}),
       "{\"a\":1,\"c\\\"\":{},\"\xef\xbf\xbd\":\"x\"}"},
  };
  for (const Case& c : cases) { EXPECT_EQ(c.value.toJson(), c.text); }
}

TEST(Value, TextsWithQuotesAndZeroBytesRoundTrip) {
  // The zero byte is appended as a char, since inside a literal it would end the text. The result
  // is 7 bytes long, and all of them must come back.
  std::string s = std::string("a\"b\\c") + '\0' + "d";
  Value v = Value::map({{"k", s}});
  auto back = Value::parseJson(v.toJson());
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)["k"].str(), s);
}

}  // namespace
}  // namespace mj
