// The end of a hand in the real client, driven as a person does it: every offline hall is played
// by taps (discards, claims, the lack suit) until its settlement screen opens; the screen read
// from the tree (one cell per player, each with the gold the table settled and its result) is
// held against what the table model settled (the screen's log line), the result plates are
// checked by pixels in a screenshot, a winner's detail lists his patterns, and "继续游戏" deals
// the next hand. The RaVarav hall opens the in-hand payment list after its first payment and the
// GuiYang hall shows the catch-chicken reveal with the chickens the model counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/configs/IdConfig.h"
#include "support/DriverSession.h"
#include "support/ScreenshotFolder.h"

namespace mj::settlement_flow_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

constexpr float kScreenWidth = 1138;

// The client and the lines of its log read so far (the driver hands each line out once).
class Client {
 public:
  explicit Client(int hall, int seed = 11)
      : session({"--skip-launch", "--seed", std::to_string(seed), "--enter-table", std::to_string(hall)}) {}

  // The JSON after `prefix` of every logged line that carries it, oldest first.
  std::vector<Value> logged(std::string_view prefix) {
    for (auto& line : session.log()) lines_.push_back(std::move(line));
    std::vector<Value> out;
    for (const auto& line : lines_) {
      const auto at = line.find(prefix);
      if (at == std::string::npos) continue;
      if (auto v = Value::parseJson(std::string_view(line).substr(at + prefix.size()))) out.push_back(*v);
    }
    return out;
  }

  DriverSession session;

 private:
  std::vector<std::string> lines_;
};

bool isSettlementScreen(const DriveNode& node) {
  static const std::regex kScreen(
      "(ErRen|DaZhong|XueLiuChengHe|FengKuangXueZhan|GuiYangZhuoJi|XueZhanDaoDi)?SettleLayer");
  return std::regex_match(node.type, kScreen);
}

std::optional<DriveNode> settlementScreen(const DriveTree& tree) {
  for (const auto& node : tree.nodes()) {
    if (isSettlementScreen(node)) return node;
  }
  return std::nullopt;
}

// The tiles of the own standing hand that show their face, left to right.
std::vector<DriveNode> faceUpHand(const DriveTree& tree) {
  std::vector<DriveNode> tiles;
  for (const auto& node : tree.allOfKind("CardNode")) {
    auto parent = tree.byId(node.parent);
    if (!parent || !DriveTree::isKind(parent->type, "BottomHandCardsNode")) continue;
    bool face = false;
    for (const auto& part : tree.subtree(node.id)) {
      face = face || (part.image && part.image->rfind("majiang_1_", 0) == 0);
    }
    if (face) tiles.push_back(node);
  }
  std::sort(tiles.begin(), tiles.end(), [](const DriveNode& a, const DriveNode& b) { return a.x < b.x; });
  return tiles;
}

// The title word of an action button ("hu", "gang", "qi", ...).
std::string actionWord(const DriveTree& tree, const DriveNode& button) {
  static const std::regex kTitle("table_public_action_btn_title_([a-z]+)\\.png");
  std::smatch m;
  for (const auto& node : tree.subtree(button.id)) {
    if (node.image && std::regex_match(*node.image, m, kTitle)) return m[1];
  }
  return {};
}

// One look at the table and the tap it calls for; false when there was nothing to do.
bool playOneStep(DriverSession& client, const DriveTree& tree) {
  for (const auto& n : tree.allNamed("lackButton")) {
    if (!n.touchable) continue;
    client.tap(n);
    client.wait(1.0);
    return true;
  }
  std::map<std::string, DriveNode> menu;
  for (const auto& n : tree.allNamed("actionButton")) {
    if (n.touchable && n.centreX() < kScreenWidth) menu.emplace(actionWord(tree, n), n);
  }
  if (!menu.empty()) {
    // Win when possible, take kongs (they pay at once at the RaVarav tables), else let it go.
    const DriveNode* pick = nullptr;
    for (const char* word : {"hu", "gang", "qi"}) {
      if (!pick && menu.count(word)) pick = &menu.at(word);
    }
    client.tap(pick ? *pick : menu.begin()->second);
    client.wait(0.5);
    for (const auto& n : client.tree().allNamed("pairTiles")) {
      if (!n.touchable) continue;
      client.tap(n);
      break;
    }
    client.wait(0.8);
    return true;
  }
  const auto hand = faceUpHand(tree);
  if (hand.size() % 3 != 2) return false;
  // The own turn: raise a tile and tap it again to throw it, from the right (a RaVarav hand
  // lets only its lack suit go while it holds one).
  for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
    client.tap(*it);
    client.wait(0.2);
    client.tap(*it);
    client.wait(1.0);
    if (faceUpHand(client.tree()).size() < hand.size()) return true;
  }
  return true;
}

// Plays until `done` holds for the tree (at most `looks` looks); `each` sees every tree first.
template <class Done, class Each>
std::optional<DriveTree> playUntil(DriverSession& client, Done done, Each each, int looks = 700) {
  for (int i = 0; i < looks; ++i) {
    DriveTree tree = client.tree();
    if (done(tree)) return tree;
    if (each(tree)) continue;
    if (!playOneStep(client, tree)) client.wait(0.5);
  }
  return std::nullopt;
}

// The signed amount written in digit images ("font_num_yellow_jiahao.png", ...) of a markup.
std::optional<std::int64_t> digitAmount(const std::string& markup, std::string* colour = nullptr) {
  static const std::regex kDigit("font_num_(yellow|blue|green)_([a-z0-9]+)\\.png");
  std::string text;
  for (std::sregex_iterator it(markup.begin(), markup.end(), kDigit), end; it != end; ++it) {
    const std::string part = (*it)[2];
    if (colour) *colour = (*it)[1];
    if (part == "jiahao") {
      text += '+';
    } else if (part == "jianhao") {
      text += '-';
    } else if (part.size() == 1 && std::isdigit(static_cast<unsigned char>(part[0]))) {
      text += part;
    } else {
      return std::nullopt;
    }
  }
  if (text.empty()) return std::nullopt;
  return std::stoll(text);
}

bool near(SDL_Color c, int r, int g, int b, int tolerance = 28) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
std::string rgb(SDL_Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// How a winner's detail lists the patterns the table scored.
enum class PatternsShown {
  kFans,            // GuoBiao: one cell per pattern, its name and "N番"
  kInPaymentNames,  // RaVarav: written into the name of each win he was paid for ("自摸(清一色 2根)")
  kLines,           // GuiYang: one line per point, its name and "+N番"
};

struct Hall {
  int hall;
  const char* screen;
  PatternsShown patterns;
  int seed = 11;  // a hand somebody wins, after which the own player can still afford the room
};

bool isRaVarav(const Hall& h) { return h.patterns == PatternsShown::kInPaymentNames; }

void PrintTo(const Hall& h, std::ostream* os) { *os << "hall " << h.hall << " seed " << h.seed; }

class SettlementFlowTest : public ::testing::TestWithParam<Hall> {};

TEST_P(SettlementFlowTest, TheHandPlayedByTapsEndsOnItsSettlementWhichShowsWhatTheTableSettled) {
  const Hall param = GetParam();
  Client client(param.hall, param.seed);
  DriverSession& s = client.session;
  ASSERT_TRUE(s.untilScene("GameSingleScene", 5)) << s.stderrText();
  ASSERT_TRUE(s.untilKind("BottomPlayerCardsNode", 5));

  auto tree = playUntil(
      s, [](const DriveTree& t) { return settlementScreen(t).has_value(); }, [](const DriveTree&) { return false; });
  ASSERT_TRUE(tree) << "hall " << param.hall << " never reached its settlement";
  // The cells fly in and count their gold up.
  s.wait(3.0);
  const DriveTree screen = s.tree();
  auto layer = settlementScreen(screen);
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->type, param.screen);
  const auto shown = client.logged("settlement shown: ");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["screen"].asString(), param.screen);
  const Value& rows = shown[0]["rows"];
  ASSERT_EQ(rows.size(), param.hall == 101 ? 2u : 4u);

  const std::filesystem::path shot = s.folder() / "settlement.png";
  ASSERT_TRUE(s.screenshot(shot));
  auto image = PngImage::load(shot);
  ASSERT_TRUE(image);
  {
    // The hold hint lies over nothing: no seat's hand or melds, no cell, no button; whole on the
    // screen, its words drawn in their colour where it stands.
    SCOPED_TRACE("the hold hint");
    const auto hint = screen.byText("长按该处可查看牌桌");
    ASSERT_TRUE(hint);
    EXPECT_GE(hint->x, 0);
    EXPECT_GE(hint->y, 0);
    EXPECT_LE(hint->x + hint->width, kScreenWidth);
    EXPECT_LE(hint->y + hint->height, 640);
    std::vector<DriveNode> around;
    for (const auto& node : screen.nodes()) {
      const bool seat = node.type.ends_with("HandCardsNode") || node.type.ends_with("PairListNode");
      const bool cell = node.name.rfind("cell_", 0) == 0;
      const bool button = node.type == "RZButton" && screen.ancestorOfType(node, layer->type);
      if (seat || cell || button) around.push_back(node);
    }
    ASSERT_GE(around.size(), 4u);
    for (const auto& node : around) {
      const float w = std::min(hint->x + hint->width, node.x + node.width) - std::max(hint->x, node.x);
      const float h = std::min(hint->y + hint->height, node.y + node.height) - std::max(hint->y, node.y);
      EXPECT_FALSE(w > 1 && h > 1) << "the hint lies over " << node.type << " '" << node.name << "' at (" << node.x
                                   << ", " << node.y << ", " << node.width << " x " << node.height << ")";
    }
    int inked = 0;
    for (float x = hint->x; x < hint->x + hint->width; x += 1)
      for (float y = hint->y; y < hint->y + hint->height; y += 1)
        inked += near(image->at(x, y), 109, 255, 242, 40) ? 1 : 0;
    EXPECT_GT(inked, 40) << "the hint's words are not drawn where it stands";
  }
  std::int64_t sum = 0;
  std::optional<std::size_t> winner;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("cell " + std::to_string(i + 1));
    const Value& row = rows[i];
    sum += row["deltaGold"].asInt();
    auto cell = screen.byName("cell_" + std::to_string(i + 1));
    ASSERT_TRUE(cell);
    std::optional<std::int64_t> gold;
    std::string colour;
    std::optional<DriveNode> plate;
    for (const auto& node : screen.subtree(cell->id)) {
      if (node.type == "UiRichLabel" && node.text && node.text->find("font_num_") != std::string::npos && !gold) {
        gold = digitAmount(*node.text, &colour);
      }
      if (node.image && node.image->rfind("table_settle_cell_status_", 0) == 0 &&
          node.image->find("_bg.png") != std::string::npos) {
        plate = node;
      }
    }
    ASSERT_TRUE(gold) << "the cell writes its gold";
    EXPECT_EQ(*gold, row["deltaGold"].asInt());
    EXPECT_EQ(colour, *gold < 0 ? "blue" : "yellow");
    ASSERT_TRUE(plate);
    const int status = static_cast<int>(row["winStatus"].asInt());
    const char* frame = status == kWinStatus    ? "table_settle_cell_status_win_bg.png"
                        : status == kLoseStatus ? "table_settle_cell_status_lose_bg.png"
                                                : "table_settle_cell_status_tie_bg.png";
    EXPECT_EQ(*plate->image, frame);
    // The plate's colour on screen, beside its word.
    const SDL_Color c = image->at(plate->x + 12, plate->centreY());
    if (status == kWinStatus) {
      EXPECT_TRUE(near(c, 0x8A, 0x4B, 0x00)) << rgb(c);
      if (!row["patterns"].empty()) winner = i;
    } else if (status == kLoseStatus) {
      EXPECT_TRUE(near(c, 0x23, 0x38, 0x4F)) << rgb(c);
    } else {
      EXPECT_TRUE(near(c, 0x2E, 0x5E, 0x3A)) << rgb(c);
    }
  }
  // These seeded hands all move gold: a row of zeros is a settlement worked out before anybody won.
  bool moved = false;
  for (const Value& row : rows.items()) moved = moved || row["deltaGold"].asInt() != 0;
  EXPECT_TRUE(moved) << "hall " << param.hall << " settled no gold";
  if (param.hall == 101 || param.hall == 102) {
    EXPECT_LE(sum, 0) << "what the losers pay covers what the winners take";
  }

  // A winner's detail lists the patterns the table scored for him (each seeded hand is won).
  EXPECT_TRUE(winner) << "hall " << param.hall << ": no winner with patterns";
  if (winner) {
    auto cell = s.tree().byName("cell_" + std::to_string(*winner + 1));
    ASSERT_TRUE(cell);
    s.tap(*cell);
    s.wait(1.0);
    const DriveTree tree = s.tree();
    // Only the detail panel counts: the cards' own lines may name the table's best pattern.
    std::vector<DriveNode> detail;
    for (const auto& node : tree.nodes()) {
      if (node.type.ends_with("PlayerSettleDetailNode")) detail = tree.subtree(node.id);
    }
    ASSERT_FALSE(detail.empty()) << "the tap opened the winner's detail";
    auto exactly = [&detail](const std::string& text) {
      return std::any_of(detail.begin(), detail.end(), [&](const DriveNode& n) { return n.text && *n.text == text; });
    };
    // In the name of a payment he received: a paid one starts with "被" ("被自摸(平胡)").
    auto within = [&detail](const std::string& name) {
      return std::any_of(detail.begin(), detail.end(), [&](const DriveNode& n) {
        return n.text && n.text->rfind("被", 0) != 0 && n.text->find(name) != std::string::npos;
      });
    };
    for (const Value& pattern : rows[*winner]["patterns"].items()) {
      const std::string name = pattern["name"].asString();
      const std::string point = std::to_string(pattern["point"].asInt());
      switch (param.patterns) {
        case PatternsShown::kFans:
          EXPECT_TRUE(exactly(name)) << name;
          EXPECT_TRUE(exactly(point + "番")) << pattern.toJson();
          break;
        case PatternsShown::kInPaymentNames: EXPECT_TRUE(within(name)) << name; break;
        case PatternsShown::kLines:
          EXPECT_TRUE(exactly(name)) << name;
          EXPECT_TRUE(exactly("+" + point + "番")) << pattern.toJson();
          break;
      }
    }
  }
  // RaVarav gold moves while the hand is played: each player's figure is the sum of his parts in
  // every payment the table reported, the end checks included.
  if (isRaVarav(param)) {
    const auto payments = client.logged("real-time payment: ");
    EXPECT_FALSE(payments.empty());
    for (const Value& row : rows.items()) {
      std::int64_t paid = 0;
      for (const Value& record : payments) {
        for (const Value& line : record["settles"].items()) {
          if (line["uid"].asInt() == row["uid"].asInt()) paid += line["deltaGold"].asInt();
        }
      }
      EXPECT_EQ(row["deltaGold"].asInt(), paid) << "uid " << row["uid"].asInt();
    }
  }

  // The next hand.
  auto next = s.findByText("继续游戏");
  ASSERT_TRUE(next);
  s.tap(*next);
  bool dealt = false;
  int starts = 0;
  for (int i = 0; i < 60 && !dealt; ++i) {
    s.wait(0.5);
    const DriveTree t = s.tree();
    dealt = !settlementScreen(t) && faceUpHand(t).size() >= 13;
    // A player the hand's fee left short of the room gets the table's start button back (with
    // the relief first when he is broke): a start moves him down a room, the next deals there.
    if (auto start = t.byText("开   始"); !dealt && start && starts < 6 && i % 3 == 2) {
      s.tap(*start);
      ++starts;
    }
    // Short of the room's stake: the table offers the lower room, and the day's relief when
    // broke; the player takes them as offered.
    for (const char* answer : {"去低倍场", "马上打牌"}) {
      if (auto offer = t.byText(answer); !dealt && offer) s.tap(*offer);
    }
  }
  EXPECT_TRUE(dealt) << "hall " << param.hall << ": the second hand was dealt";
}

INSTANTIATE_TEST_SUITE_P(OfflineHalls, SettlementFlowTest,
                         ::testing::Values(Hall{101, "ErRenSettleLayer", PatternsShown::kFans},
                                           Hall{102, "DaZhongSettleLayer", PatternsShown::kFans},
                                           Hall{103, "XueLiuChengHeSettleLayer", PatternsShown::kInPaymentNames},
                                           Hall{105, "GuiYangZhuoJiSettleLayer", PatternsShown::kLines},
                                           Hall{106, "XueZhanDaoDiSettleLayer", PatternsShown::kInPaymentNames}),
                         [](const ::testing::TestParamInfo<Hall>& info) {
                           return "Hall" + std::to_string(info.param.hall);
                         });

// The own payments of a RaVarav hand, from the payment records the table reported.
std::int64_t ownPayments(const std::vector<Value>& records) {
  std::int64_t sum = 0;
  for (const Value& record : records) {
    for (const Value& line : record["settles"].items()) {
      if (line["uid"].asInt() == kSelfRobotId) sum += line["deltaGold"].asInt();
    }
  }
  return sum;
}

TEST(SettlementFlow, TheRaVaravPaymentListShowsTheOwnPaymentsOfTheHandSoFar) {
  Client client(103);
  DriverSession& s = client.session;
  ASSERT_TRUE(s.untilScene("GameSingleScene", 5)) << s.stderrText();
  auto involved = [&client] {
    for (const Value& record : client.logged("real-time payment: ")) {
      for (const Value& line : record["settles"].items()) {
        if (line["uid"].asInt() == kSelfRobotId) return true;
      }
    }
    return false;
  };
  auto tree = playUntil(
      s, [&](const DriveTree& t) { return settlementScreen(t).has_value() || involved(); },
      [](const DriveTree&) { return false; });
  ASSERT_TRUE(tree);
  ASSERT_FALSE(settlementScreen(*tree)) << "a payment of the own player before the hand's end";
  // The plates above the seats come up, then the list opens from the table menu.
  s.wait(2.0);
  auto button = s.findByName("kJieShuanBtn");
  ASSERT_TRUE(button);
  s.tap(*button);
  ASSERT_TRUE(s.untilType("RealTimeSettleLayer", 2));
  s.wait(0.6);  // it opens with a pop
  const DriveTree list = s.tree();
  auto dialog = list.byType("RealTimeSettleLayer");
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(list.byText("我的结算信息"));
  EXPECT_TRUE(list.byText("合计"));
  const auto records = client.logged("real-time payment: ");
  std::optional<std::int64_t> total;
  static const std::regex kTotal("<div fontColor=#[0-9a-f]+>([+-][0-9]+)</div>");
  for (const auto& node : list.subtree(dialog->id)) {
    std::smatch m;
    if (node.type == "UiRichLabel" && node.text && std::regex_search(*node.text, m, kTotal)) total = std::stoll(m[1]);
  }
  ASSERT_TRUE(total) << "the sum row";
  EXPECT_EQ(*total, ownPayments(records));
  // One row per payment the player had a part in (as far as the list shows).
  int own = 0;
  for (const Value& record : records) {
    for (const Value& line : record["settles"].items()) own += line["uid"].asInt() == kSelfRobotId;
  }
  int rows = 0;
  for (const auto& node : list.subtree(dialog->id))
    rows += node.text && std::regex_match(*node.text, std::regex("[0-9]+倍"));
  EXPECT_EQ(rows, std::min(own, 5));
  ASSERT_TRUE(s.key("back"));
  s.wait(0.5);
  EXPECT_FALSE(s.findByType("RealTimeSettleLayer"));
}

// Every player's detail, opened from his card as a person does: a list with rows out of its
// window (half a row or more) shows the scroll bar beside it, a list that fits shows none. The
// seeded RaVarav hand leaves payment lists longer than their windows; the GuiYang hand's lists
// fit theirs.
TEST(SettlementFlow, EveryDetailListLongerThanItsWindowShowsAScrollBar) {
  int longLists = 0;
  for (const int hall : {105, 103}) {
    SCOPED_TRACE("hall " + std::to_string(hall));
    Client client(hall);
    DriverSession& s = client.session;
    ASSERT_TRUE(s.untilScene("GameSingleScene", 5)) << s.stderrText();
    auto end = playUntil(
        s, [](const DriveTree& t) { return settlementScreen(t).has_value(); }, [](const DriveTree&) { return false; });
    ASSERT_TRUE(end) << "never reached the settlement";
    s.wait(3.0);
    for (int seat = 1; seat <= 4; ++seat) {
      SCOPED_TRACE("cell " + std::to_string(seat));
      auto cell = s.tree().byName("cell_" + std::to_string(seat));
      ASSERT_TRUE(cell);
      s.tap(*cell);
      s.wait(1.0);
      const DriveTree tree = s.tree();
      std::optional<DriveNode> panel;
      for (const auto& node : tree.nodes()) {
        if (node.type.ends_with("PlayerSettleDetailNode")) panel = node;
      }
      ASSERT_TRUE(panel) << "the tap opened the detail";
      std::optional<DriveNode> list;
      std::optional<DriveNode> bar;
      int rows = 0;
      for (const auto& node : tree.subtree(panel->id)) {
        if (node.type == "GridViewLayer") list = node;
        if (node.name == "detailScrollBar") bar = node;
        rows += node.image && (*node.image == "alert_bg_gradual_21.png" || *node.image == "alert_bg_gradual_22.png");
      }
      if (list) {
        const float rowHeight = 34.0f;
        const bool longer = static_cast<float>(rows) * rowHeight - list->height >= rowHeight / 2.0f;
        longLists += longer;
        EXPECT_EQ(bar.has_value(), longer) << rows << " rows in " << list->describe();
        if (bar) {
          EXPECT_NEAR(bar->height, list->height, 1.0f);
          EXPECT_GE(bar->x, list->x + list->width - 1.0f) << bar->describe() << " beside " << list->describe();
          EXPECT_LE(bar->x + bar->width, panel->x + panel->width);
          // Drawn: the thumb stands out dark from the track where the thumb is not.
          std::optional<DriveNode> thumb;
          for (const auto& node : tree.subtree(bar->id)) {
            if (node.name == "detailScrollThumb") thumb = node;
          }
          ASSERT_TRUE(thumb);
          const float freeY = thumb->y - bar->y > bar->y + bar->height - (thumb->y + thumb->height)
                                  ? bar->y + 2.0f
                                  : bar->y + bar->height - 2.0f;
          const std::filesystem::path shot = testing::screenshotFolder(s.folder()) /
                                             ("detail_" + std::to_string(hall) + "_" + std::to_string(seat) + ".png");
          ASSERT_TRUE(s.screenshot(shot));
          auto image = PngImage::load(shot);
          ASSERT_TRUE(image);
          const SDL_Color inThumb = image->at(thumb->centreX(), thumb->centreY());
          const SDL_Color inTrack = image->at(bar->centreX(), freeY);
          EXPECT_GT((inTrack.r + inTrack.g + inTrack.b) - (inThumb.r + inThumb.g + inThumb.b), 90)
              << "thumb " << rgb(inThumb) << " on track " << rgb(inTrack);
        }
      } else {
        EXPECT_FALSE(bar) << "a bar without a list";
      }
      // A second tap on the card closes its detail, and so does the panel's own close button.
      if (seat % 2 == 1) {
        s.tap(*cell);
      } else {
        std::optional<DriveNode> close;
        for (const auto& node : tree.subtree(panel->id)) {
          if (node.image && *node.image == "btn_close_1.png") close = node;
        }
        ASSERT_TRUE(close) << "the detail has its close button";
        s.tap(*close);
      }
      s.wait(1.0);
      // Closed, nothing of the panel stays in the tree: not even its empty frame, which the
      // layout check would take for a touch box over the cards beside it.
      const DriveTree after = s.tree();
      for (const auto& node : after.nodes())
        EXPECT_FALSE(node.type.ends_with("PlayerSettleDetailNode")) << node.describe();
      const Value layout = s.send(Value::map({{"cmd", "layout"}}));
      ASSERT_TRUE(layout["findings"].isList()) << layout.toJson();
      for (const Value& f : layout["findings"].items())
        EXPECT_EQ(f["node"].asString().find("SettleDetailNode"), std::string::npos) << f.toJson();
    }
  }
  EXPECT_GE(longLists, 1) << "no seeded hand left a detail list longer than its window";
}

TEST(SettlementFlow, TheGuiYangRevealShowsTheChickensTheTableCounted) {
  Client client(105);
  DriverSession& s = client.session;
  ASSERT_TRUE(s.untilScene("GameSingleScene", 5)) << s.stderrText();
  std::optional<DriveTree> reveal;
  // Hands until one is won with tiles left in the wall.
  for (int hand = 0; hand < 6 && !reveal; ++hand) {
    auto end = playUntil(
        s,
        [](const DriveTree& t) { return t.byType("ZhuoJiAlertLayer").has_value() || settlementScreen(t).has_value(); },
        [](const DriveTree&) { return false; });
    ASSERT_TRUE(end);
    if (end->byType("ZhuoJiAlertLayer")) {
      reveal = end;
      break;
    }
    s.wait(2.0);
    auto next = s.findByText("继续游戏");
    ASSERT_TRUE(next);
    s.tap(*next);
    s.wait(3.0);
  }
  ASSERT_TRUE(reveal) << "no GuiYang hand was won with tiles left";
  const auto logged = client.logged("catch-chicken reveal: ");
  ASSERT_EQ(logged.size(), 1u);
  const int flipped = static_cast<int>(logged[0]["zhuoJiCard"].asInt());
  int counted = 0;
  for (const auto& [direction, count] : logged[0]["zhuoJiArr"].entries()) counted += static_cast<int>(count.asInt());
  // 4.5 s after it opened the chicken tiles stand by the seats.
  s.wait(4.6);
  const DriveTree t = s.tree();
  auto layer = t.byType("ZhuoJiAlertLayer");
  ASSERT_TRUE(layer);
  const int chicken = flipped % 9 == 0 ? flipped - 8 : flipped + 1;
  char face[32];
  int glows = 0, faces = 0;
  for (const auto& node : t.subtree(layer->id)) {
    if (!node.image) continue;
    glows += node.image->rfind("anim_ji_zhuoji_card_glow_", 0) == 0;
    for (int suitView : {1, 4, 5}) {
      std::snprintf(face, sizeof face, "majiang_%d_%02d.png", suitView, chicken);
      faces += *node.image == face;
    }
  }
  EXPECT_EQ(glows, counted);
  std::snprintf(face, sizeof face, "majiang_1_%02d.png", flipped);
  bool flippedShown = false;
  for (const auto& node : t.subtree(layer->id)) flippedShown = flippedShown || (node.image && *node.image == face);
  EXPECT_TRUE(flippedShown) << "the flipped tile in the animation";
  EXPECT_EQ(faces, counted) << "each chicken tile shows the tile after the flipped one";
  // It finishes by itself and the end of the hand follows.
  ASSERT_TRUE(s.untilType("GuiYangZhuoJiSettleLayer", 15));
  EXPECT_FALSE(s.findByType("ZhuoJiAlertLayer"));
}

}  // namespace
}  // namespace mj::settlement_flow_test
