#include <gtest/gtest.h>

#include "platform/sproto/SprotoSchema.h"

namespace mj::sproto {
namespace {

std::shared_ptr<const Schema> parseOk(std::string_view text) {
  auto r = Schema::parse(text);
  EXPECT_TRUE(r.schema) << r.error;
  return r.schema;
}

TEST(SprotoSchema, ReadsTypesNestedTypesProtocolsAndComments) {
  auto schema = parseOk(R"(
# a comment before anything
.Seat {            # trailing comment
  .Player {
    uid 0 : integer
    hand 2 : *integer
    score 1 : integer(2)
  }
  players 1 : *Player
  byUid 2 : *Player(uid)
  host 0 : Player
  title 3 : string
  ratio 4 : double
  blob 5 : binary
  ok 6 : boolean
}
.Player { name 0 : string }
seat_enter 12 {
  request Seat
  response { code 0 : integer  seat 1 : Seat.Player }
}
ping 3 {}
bye 4 { response nil }
)");
  ASSERT_TRUE(schema);
  const Type* seat = schema->findType("Seat");
  ASSERT_NE(seat, nullptr);
  ASSERT_EQ(seat->fields.size(), 7u);
  // Fields are kept by ascending tag whatever their order in the text.
  for (std::size_t i = 0; i < seat->fields.size(); ++i) EXPECT_EQ(seat->fields[i].tag, static_cast<int>(i));

  // A name inside Seat means Seat.Player before the top-level Player.
  const Field* players = seat->findField("players");
  ASSERT_NE(players, nullptr);
  EXPECT_TRUE(players->isArray);
  EXPECT_EQ(schema->type(players->typeIndex).name, "Seat.Player");
  EXPECT_EQ(players->keyIndex, -1);

  const Field* byUid = seat->findField("byUid");
  ASSERT_NE(byUid, nullptr);
  const Type& player = schema->type(byUid->typeIndex);
  ASSERT_GE(byUid->keyIndex, 0);
  EXPECT_EQ(player.fields[static_cast<std::size_t>(byUid->keyIndex)].name, "uid");

  const Field* score = player.findField("score");
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->decimals, 2);
  EXPECT_EQ(score->scale, 100);

  const struct {
    const char* field;
    FieldKind kind;
  } kinds[] = {{"title", FieldKind::String},
               {"ratio", FieldKind::Double},
               {"blob", FieldKind::Binary},
               {"ok", FieldKind::Boolean},
               {"host", FieldKind::Struct}};
  for (const auto& k : kinds) {
    ASSERT_NE(seat->findField(k.field), nullptr) << k.field;
    EXPECT_EQ(seat->findField(k.field)->kind, k.kind) << k.field;
  }

  const Protocol* enter = schema->findProtocol("seat_enter");
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter, schema->findProtocol(std::int64_t{12}));
  EXPECT_EQ(schema->type(enter->requestType).name, "Seat");
  const Type& response = schema->type(enter->responseType);
  EXPECT_EQ(response.name, "seat_enter.response");
  EXPECT_EQ(schema->type(response.findField("seat")->typeIndex).name, "Seat.Player");

  const Protocol* ping = schema->findProtocol("ping");
  ASSERT_NE(ping, nullptr);
  EXPECT_EQ(ping->requestType, -1);
  EXPECT_EQ(ping->responseType, -1);
  EXPECT_EQ(schema->findProtocol("bye")->responseType, -1);
  EXPECT_EQ(schema->findProtocol(std::int64_t{99}), nullptr);
}

TEST(SprotoSchema, ForwardReferencesResolve) {
  auto schema = parseOk(".A { b 0 : B  list 1 : *B(k) }\n.B { k 0 : string }\np 1 { request B }");
  ASSERT_TRUE(schema);
  const Type* a = schema->findType("A");
  EXPECT_EQ(schema->type(a->findField("b")->typeIndex).name, "B");
  EXPECT_EQ(schema->type(schema->findProtocol("p")->requestType).name, "B");
}

TEST(SprotoSchema, RefusesBadTextWithTheLine) {
  const struct {
    const char* text;
    const char* expected;  // part of the error
  } cases[] = {
      {".A { x 0 : integer\n x 1 : integer }", "line 2: field 'x' defined twice"},
      {".A { x 0 : integer y 0 : string }", "tag 0 used twice"},
      {".A { x 0 : Missing }", "unknown type 'Missing'"},
      {".A { x 0 : integer }\n.A { y 0 : integer }", "line 2: type 'A' defined twice"},
      {".A { x 40000 : integer }", "out of range"},
      {".A { x : integer }", "expected field tag"},
      {".A { x 0 integer }", "expected ':'"},
      {".A { x 0 : integer", "at the end of the text"},
      {".A { x 0 : *B(nokey) }\n.B { k 0 : integer }", "map key 'nokey' is not a field of 'B'"},
      {".A { x 0 : *B(k) }\n.B { k 0 : *integer }", "must be an integer, string or binary field"},
      {".A { x 0 : *B() }\n.B { k 0 : integer }", "needs a key field name"},
      {".A { x 0 : B(k) }\n.B { k 0 : integer }", "'(' after type 'B'"},
      {".A { x 0 : string(2) }", "'(' after type 'string'"},
      {".A { x 0 : integer(19) }", "decimal digits 19 out of range"},
      {"p 1 {}\np 2 {}", "protocol 'p' defined twice"},
      {"p 1 {}\nq 1 {}", "protocol tag 1 used twice"},
      {"p 1 { request A request A }\n.A {}", "request given twice"},
      {"p 1 { answer A }", "expected request or response"},
      {"p 1 { request Nope }", "unknown type 'Nope' in protocol 'p'"},
      {".A { x 0 : integer } $", "unexpected character '$'"},
      // Names are ASCII letters, digits and '_': a letter of another script is no name character.
      {".A { x\xC3\xA9 0 : integer }", "unexpected character '\xC3'"},
      {".A { 1x 0 : integer }", "bad name '1x'"},
      {".A { x 0 : integer }\n.B_9 { y 0 : A.. }", "line 2: bad name 'A..'"},
      {".1A { }", "bad type name '.1A'"},
      {"{ }", "expected a type or a protocol"},
  };
  for (const auto& c : cases) {
    auto r = Schema::parse(c.text);
    EXPECT_FALSE(r.schema) << c.text;
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.text << "\n  error: " << r.error;
  }
}

// Every ASCII space character parts tokens, and only the line feed counts a line; names may hold
// digits and '_' past their first character.
TEST(SprotoSchema, SpacesOfEveryKindPartTokens) {
  auto schema = parseOk(".A\t{\v_x1\f0\r:\tinteger\n}\n.B { y 0 : A }");
  ASSERT_TRUE(schema);
  const Type* a = schema->findType("A");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->fields.size(), 1u);
  EXPECT_EQ(a->fields[0].name, "_x1");
  EXPECT_EQ(a->fields[0].kind, FieldKind::Integer);
  const auto late = Schema::parse(".A {\v}\r\n.A { }");
  EXPECT_FALSE(late.schema);
  EXPECT_NE(late.error.find("line 2: type 'A' defined twice"), std::string::npos) << late.error;
}

TEST(SprotoSchema, EmptyTextIsAnEmptySchema) {
  auto schema = parseOk("  # nothing here\n");
  ASSERT_TRUE(schema);
  EXPECT_TRUE(schema->types().empty());
  EXPECT_TRUE(schema->protocols().empty());
}

}  // namespace
}  // namespace mj::sproto
