// Reports of an advertisement's life: its buttons shown and pressed, the ad shown, failed,
// clicked, closed, played to the end or not loaded. The ad service's own fields in its host
// message are copied as they are; what they mean is that service's business.

#include <vector>

#include "app/configs/RZEventKeyConfig.h"
#include "app/models/st/STManager.h"
#include "app/models/st/StLabel.h"

namespace mj {

using st::fields;
using st::subFields;

namespace {

// The host message's fields, split at every "##".
std::vector<std::string_view> hostFields(const Value& message) {
  std::vector<std::string_view> out;
  if (!message.isString()) return out;
  std::string_view rest = message.str();
  for (;;) {
    const std::size_t at = rest.find("##");
    if (at == std::string_view::npos) {
      out.push_back(rest);
      return out;
    }
    out.push_back(rest.substr(0, at));
    rest.remove_prefix(at + 2);
  }
}

// Field `n` (from 1) of the host message, "nil" when it has fewer.
Value hostField(const std::vector<std::string_view>& parts, std::size_t n) {
  return n >= 1 && n <= parts.size() ? Value(parts[n - 1]) : Value();
}

}  // namespace

void STManager::stLEAdShow(const Value& ad, const Value& hostMessage) {
  const auto host = hostFields(hostMessage);
  addFields(kLEAdShow, subFields(ad["id"], ad["positionId"], ad["adType"], ad["adNo"]), hostField(host, 1),
            hostField(host, 2), ad["awardGold"], hostField(host, 6));
}

void STManager::stLEAdClicked(const Value& ad, const Value& hostMessage, const Value& action) {
  const auto host = hostFields(hostMessage);
  addFields(kLEAdClicked, subFields(ad["id"], ad["positionId"], ad["adType"], ad["adNo"]), action, hostField(host, 3),
            hostField(host, 1), hostField(host, 2), ad["awardGold"], hostField(host, 6));
}

void STManager::stLEAdShowFail(const Value& ad, const Value& reason) {
  addFields(kLEAdShowFail, subFields(ad["id"], ad["positionId"], ad["adType"]), reason);
}

void STManager::stLEAdVidePlayEnd(const Value& ad) {
  addFields(kLEAdVidePlayEnd, subFields(ad["id"], ad["positionId"], ad["adNo"]));
}

void STManager::stLEAdLoadFail(const Value& adNumber, const Value& reason) {
  addFields(kLEAdLoadFail, adNumber, reason);
}

void STManager::stLEHomeMenuAdShowed(const Value& ad) {
  addFields(kLEHomeAdMenuShowed, subFields(ad["id"], ad["positionId"], ad["adType"]));
}

void STManager::stLEAdVideoBtnShowed(const Value& ad) {
  addFields(kLEAdVideoBtnShowed, subFields(ad["id"], ad["positionId"], ad["adNo"]));
}

void STManager::stLEAdVideoBtnClicked(const Value& ad, const Value& button) {
  addFields(kLEAdVideoBtnClicked, subFields(ad["id"], ad["positionId"], ad["adNo"]), button);
}

}  // namespace mj
