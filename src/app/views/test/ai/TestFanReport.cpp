/*
 * Scores a typed hand under one of three rule families and renders the outcome as text. Each
 * family has its own analysis, calculator and pattern table, and the small switch functions pick
 * among them, so the code below them is shared by the three. scoreTypedHand analyses the tiles,
 * builds one frame for each grouping found, and hands it to scoreFrame, which fills a FanGrouping
 * and extends the report's text in the same step. tingText uses the same analysis for the waits.
 * Nothing is kept between calls.
 */
#include "app/views/test/ai/TestFanReport.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "app/configs/CardIdConfig.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjCalculate.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjHandData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjCalculate.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoPointDataBase.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjCalculate.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjHandData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravPointDataBase.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

constexpr const char* kRule = "\n------------------------------";

// An id for which no card can be created is shown as its plain digits, so a mistyped tile stays
// visible in the text.
std::string tileName(int id) {
  if (auto card = CardData::create(id)) return card->getName();
  return std::to_string(id);
}

// Each family's analysis comes back as the common MjHandDataEx, so callers need not know which
// family made it. Only RaVarav takes a second argument, the void suit, which is fixed to the dots
// here.
MjHandDataEx analyse(FanRules rules, std::span<const int> hand) {
  switch (rules) {
    case FanRules::GuoBiao: return GuoBiaoMjHandData(hand);
    case FanRules::RaVarav: return RaVaravMjHandData(hand, CardIdConfig::kTongType);
    case FanRules::GuiYangZhuoJi: return GuiYangZhuoJiMjHandData(hand);
  }
  return MjHandDataEx(hand);
}

PointList calculate(FanRules rules, const MjData& frame) {
  switch (rules) {
    case FanRules::GuoBiao: return GuoBiaoMjCalculate::calulate(frame);
    case FanRules::RaVarav: return RaVaravMjCalculate::calulate(frame);
    case FanRules::GuiYangZhuoJi: return GuiYangZhuoJiMjCalculate::calulate(frame);
  }
  // Reached only for a value outside the enum; it scores as no patterns, and totalOf likewise
  // gives 0.
  return {};
}

std::int64_t totalOf(FanRules rules, const PointList& points) {
  switch (rules) {
    case FanRules::GuoBiao: return GuoBiaoMjCalculate::calulateAllPoint(points);
    case FanRules::RaVarav: return RaVaravMjCalculate::calulateAllPoint(points);
    case FanRules::GuiYangZhuoJi: return GuiYangZhuoJiMjCalculate::calulateAllPoint(points);
  }
  return 0;
}

// Scores one frame into `grouping` and appends its fans and total to `text`.
void scoreFrame(FanRules rules, const MjData& frame, FanGrouping& grouping, std::string& text) {
  // The list is held in a local so that begin and end come from the same object.
  const auto all = frame.getAllPairData();
  grouping.melds.assign(all.begin(), all.end());
  grouping.points = calculate(rules, frame);
  grouping.total = totalOf(rules, grouping.points);
  text += kRule;
  for (auto id : grouping.points.view()) {
    const std::string line = fanLine(rules, id);
    print_ai(line);
    text += "\n" + line;
  }
  text += "\n总计：" + std::to_string(grouping.total) + "番";
}

}  // namespace

// Starting from 0 makes an empty report give 0, and a total below zero could not lower the result.
std::int64_t FanReport::bestTotal() const {
  std::int64_t best = 0;
  for (const FanGrouping& g : groupings) best = std::max(best, g.total);
  return best;
}

std::vector<int> numArrWithStr(std::string_view text) {
  std::vector<int> out;
  std::size_t start = 0;
  // The bound includes text.size(), so an empty text or one ending in a comma gets a last pass
  // with an empty piece, which is skipped. The loop ends because start moves to end + 1, past the
  // size once no comma is left. For example "11, +12,,x3" yields 11 and 12.
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!piece.empty() && blank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && blank(piece.back())) piece.remove_suffix(1);
    if (!piece.empty()) {
      // std::from_chars does not accept a leading plus sign, so one is dropped first. "+-5" then
      // reads as -5 and fails the range test, while "++5" is not a number at all.
      if (piece.front() == '+') piece.remove_prefix(1);
      // Read into a wider type than the result; the upper limit in the test below keeps the cast
      // to int lossless, and a number too long even for this type is reported through ec and
      // dropped.
      long long value = 0;
      const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
      // A piece is a number only when all of it is read; an id no tile can have is as good as none.
      if (ec == std::errc() && ptr == piece.data() + piece.size() && value > 0 && value <= 1000000)
        out.push_back(static_cast<int>(value));
    }
    start = end + 1;
  }
  return out;
}

std::string fanLine(FanRules rules, int id) {
  std::optional<PointDataBase> record;
  switch (rules) {
    case FanRules::GuoBiao:
      if (auto r = GuoBiaoPointDataBase::create(id)) record = *r;
      break;
    case FanRules::RaVarav:
      if (auto r = RaVaravPointDataBase::create(id)) record = *r;
      break;
    case FanRules::GuiYangZhuoJi:
      if (auto r = GuiYangZhuoJiPointDataBase::create(id)) record = *r;
      break;
  }
  if (record) return record->tostring();
  // An id that the family's table lacks still gets a line, made from a default record carrying
  // just the id, so the number of lines matches the number of patterns scored.
  PointDataBase unknown;
  unknown.id = id;
  return unknown.tostring();
}

FanReport scoreTypedHand(FanRules rules, std::span<const PairData> melds, std::span<const int> hand) {
  FanReport report;
  // Has to come before hand.back(), which is undefined on an empty span. The caller gets an empty
  // text here, not the message for a hand that cannot win.
  if (hand.empty()) return report;
  const int winCard = hand.back();
  const MjHandDataEx analysis = analyse(rules, hand);
  if (rules == FanRules::GuoBiao) {
    // Thirteen orphans takes precedence: once it holds, the two knitted forms are not even asked
    // for, so orphans is never set together with either of them.
    const bool orphans = analysis.getIsThirteenOrphans();
    const bool lesser = !orphans && analysis.getIsLesserHonorsAndKnittedCard();
    const bool greater = !orphans && analysis.getIsGreaterHonorsAndKnittedCard();
    if (orphans || lesser || greater) {
      // The special forms stand on the concealed tiles alone; typed melds take no part.
      report.special = true;
      report.text = "====特殊牌型====";
      // The flags are passed as orphans, greater, lesser, which is not the order they are computed
      // in above.
      const MjData frame = MjData::createForTest(winCard, {}, {}, hand, orphans, greater, lesser, std::nullopt);
      FanGrouping grouping;
      scoreFrame(rules, frame, grouping, report.text);
      report.groupings.push_back(std::move(grouping));
      report.text += "\n\n";
      // A special form ends the report with its single frame; ordinary groupings of the same tiles
      // are not listed.
      return report;
    }
  }
  // The named local keeps the list alive while the loop walks its view.
  const MjGroupList groups = analysis.getAllGroup();
  int number = 0;
  for (const MjGroup& group : groups.view()) {
    report.text += "====第" + std::to_string(++number) + "种分组====";
    const MjData frame = MjData::createForTest(winCard, melds, group.view(), hand);
    for (const PairData& meld : frame.getAllPairData()) report.text += "\n[" + meld.tostring() + "]";
    FanGrouping grouping;
    scoreFrame(rules, frame, grouping, report.text);
    report.groupings.push_back(std::move(grouping));
    report.text += "\n\n";
  }
  // No grouping means the loop added no text, so assigning loses nothing.
  if (report.groupings.empty()) report.text = "没法胡\n\n";
  return report;
}

std::string tingText(FanRules rules, std::span<const int> hand) {
  const MjHandDataEx analysis = analyse(rules, hand);
  std::string text;
  for (const auto& [discard, waits] : analysis.getTingDict()) {
    // Discards that leave no winning tile are left out; if that removes all of them, the text
    // stays empty and the message below is returned.
    if (waits.empty()) continue;
    text += "[" + tileName(discard) + "]";
    for (int id : waits) text += tileName(id) + ";";
    text += "\n\n";
  }
  return text.empty() ? std::string("没法胡\n\n") : text;
}

std::string tileLegend(int lastId) {
  std::string text;
  for (int id = 1; id <= lastId; ++id) {
    // Ids 1, 10, 19 and 28 leave remainder 1 and open a line. Id 1 does so too, so a non-empty
    // legend starts with a line break.
    text += id % 9 == 1 ? "\n" : "  | ";
    char idText[16];
    std::snprintf(idText, sizeof idText, "[%02d]", id);
    text += tileName(id) + idText;
  }
  return text;
}

}  // namespace mj
