/*
 * Turns an event id into applied rules and statistics texts. For a rule that passes its
 * conditions, touchEvent reads K and nmax, has the cadence object apply the actions to userData
 * and paramMap, then reads the params again and joins both readings into one text for the adapter.
 * The order matters: the first readings must come before doAction, and the reported weights and
 * counts after it. Event names are loaded once and serve the log line.
 */
#include "app/mahjong-zn/cadence/util_cadence_event.h"

#include <array>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/mahjong-zn/configs/ZnConfig.h"
#include "app/mahjong-zn/zn_adapter.h"

namespace mj::zn {
namespace {

namespace KK = CadenceConfig::K_KEY;

// The key list fixes which weights appear and in what order; other keys of the map do not show in
// the text.
std::string weightText(const Value& weights, const std::array<std::string_view, 4>& keys) {
  if (!weights.isMap()) return {};
  std::string text;
  for (std::string_view key : keys) {
    if (!text.empty()) text += ',';
    text += '[';
    text += key;
    text += "]=";
    text += util_cadence_event::reportText(weights[key]);
  }
  return text;
}

// The text of a number the rule left as it was is the text made before the rule: numbers of one
// kind that compare equal print alike, and most rules leave K and nmax alone.
std::string textAfter(const Value& before, const std::string& beforeText, const Value& after) {
  // The kinds are compared too, since equal numbers of different kinds, such as an integer and a
  // double, need not print alike.
  const bool unchanged = before.isNumber() && before.type() == after.type() && before == after;
  return unchanged ? beforeText : util_cadence_event::reportText(after);
}

}  // namespace

const std::map<std::int64_t, std::string>& util_cadence_event::getZnEventConfig() {
  if (!loaded_) {
    loaded_ = true;
    for (const auto& [key, row] : engine_.config().module(currentConfigSet(), "zn_event_config").entries()) {
      // A key that does not parse as an id is skipped without a message, and getZnEvent then
      // answers "nil" for it.
      if (auto id = excel::parseIdKey(key)) events_[*id] = row["name"].asString();
    }
  }
  return events_;
}

std::string util_cadence_event::getZnEvent(std::int64_t eventId) {
  const auto& events = getZnEventConfig();
  auto it = events.find(eventId);
  return it == events.end() ? std::string("nil") : it->second;
}

std::string util_cadence_event::reportText(const Value& value) { return value.toString(); }

std::string util_cadence_event::robotWeightToString(const Value& weights) {
  return weightText(weights, {"0", "11", "12", "13"});
}

std::string util_cadence_event::userWeightToString(const Value& weights) {
  return weightText(weights, {"0", "21", "22", "23"});
}

bool util_cadence_event::checkHasActionKey(const CadenceRule& rule, ParamId paramId) {
  for (const auto& action : rule.actionList) {
    if (action.id == paramId) return true;
  }
  return false;
}

void util_cadence_event::touchEvent(std::int64_t eventId, Value& userData, Value& paramMap) {
  util_cadence_params& params = engine_.params();
  if constexpr (kKeepCadenceLog) engine_.utils().addLog("触发节奏：" + getZnEvent(eventId));
  for (const CadenceRule* rule : engine_.cadence().getZnCadenceListWithEventId(eventId)) {
    if (!engine_.cadence().checkCondition(*rule, userData, paramMap)) continue;
    const Value kBefore = params.getParams(KK::k, userData, paramMap);
    const Value nmaxBefore = params.getParams(KK::nmax, userData, paramMap);
    // Copied before the actions run, because doAction receives paramMap for writing and the report
    // shows the room as it was.
    const Value roomId = paramMap["roomId"];
    engine_.cadence().doAction(*rule, userData, paramMap);
    const Value kAfter = params.getParams(KK::k, userData, paramMap);
    const Value nmaxAfter = params.getParams(KK::nmax, userData, paramMap);
    // A reported param that the rule does not touch is left empty.
    auto targeted = [&](ParamId id) {
      return checkHasActionKey(*rule, id) ? params.getParams(id, userData, paramMap) : Value();
    };
    auto field = [&](ParamId id) { return checkHasActionKey(*rule, id) ? reportText(targeted(id)) : std::string(); };
    // Fields one after the other, each behind its separator.
    std::string text = std::to_string(rule->id);
    // The separator is written even for an empty piece, so a field keeps its position. A rule that
    // touches none of the deal params and not isRobotMustGiveup ends in ";$$;$$;" after the room
    // id.
    auto put = [&](char separator, const std::string& piece) {
      text += separator;
      text += piece;
    };
    const std::string kBeforeText = reportText(kBefore);
    const std::string nmaxBeforeText = reportText(nmaxBefore);
    put(';', kBeforeText);
    put('$', textAfter(kBefore, kBeforeText, kAfter));
    put(';', nmaxBeforeText);
    put('$', textAfter(nmaxBefore, nmaxBeforeText, nmaxAfter));
    put(';', reportText(roomId));
    put(';', robotWeightToString(targeted(KK::robotDealIdWeight)));
    put('$', field(KK::robotDealCount));
    put('$', field(KK::robotZhuojiPro));
    put(';', userWeightToString(targeted(KK::userDealIdWeight)));
    put('$', field(KK::userDealCount));
    put('$', field(KK::userZhuojiPro));
    put(';', field(KK::isRobotMustGiveup));
    engine_.adapter().stEvent(kLECadenceDoAction, text);
  }
}

}  // namespace mj::zn
