#pragma once
// util_cadence_event: firing one of the nine cadence events. Every rule of the event whose
// conditions hold applies its actions, strictly one after the other (a rule's conditions see the
// actions of the rules before it), and each rule that fires is reported as one statistics
// event. The caller saves the user data afterwards.
//
// Events: 1 daily init, 2 purchase, 3 settled hand, 4 hand start, 5 move up to a higher room
// (before 4), 6 relief, 7 settled hand with a robot deal (before 3), 8 settled hand with a user
// deal (before 3), 9 leaving the table.

#include <cstdint>
#include <map>
#include <string>

#include "app/mahjong-zn/cadence/util_cadence.h"
#include "platform/value/Value.h"

namespace mj::zn {

class ZnEngine;

// The statistics event of a fired rule.
inline constexpr std::int64_t kLECadenceDoAction = 358;

class util_cadence_event {
 public:
  explicit util_cadence_event(ZnEngine& engine) : engine_(engine) {}

  // event id -> display name.
  const std::map<std::int64_t, std::string>& getZnEventConfig();
  std::string getZnEvent(std::int64_t eventId);
  void touchEvent(std::int64_t eventId, Value& userData, Value& paramMap);

  static bool checkHasActionKey(const CadenceRule& rule, ParamId paramId);
  // "[0]=%s,[11]=%s,[12]=%s,[13]=%s" (robot) and "[0]=%s,[21]=%s,[22]=%s,[23]=%s" (user) filled
  // with the map's weights; empty when the value is not a map.
  static std::string robotWeightToString(const Value& weights);
  static std::string userWeightToString(const Value& weights);
  // The statistics text of a fired rule.
  static std::string reportText(const Value& value);

 private:
  ZnEngine& engine_;
  bool loaded_ = false;
  std::map<std::int64_t, std::string> events_;
};

}  // namespace mj::zn
