// The loopback service's gold relief: an account with less gold than the cheapest rooms admit
// may take a few reliefs a day (`reliefsPerDay`). The offer is told with the login's system information and asked
// for again after every hand ("user_get_relief_info"); a claim ("user_get_relief_award") pays
// the slot the offer fixed and tells the new gold as every grant does ("on_user_items").
#include <array>
#include <cstdint>

#include "app/network/NetCode.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"

namespace mj::fakes {
namespace {

// The three boxes of the relief dialog; each pays at least the 1000 most halls' cheapest rooms
// admit. A hall whose cheapest room admits more (202: 2000) can leave a relieved player short.
constexpr std::array<std::int64_t, 3> kReliefSlots = {1000, 1500, 2000};
// Below this much gold (the cheapest rooms' minimum) an account may take relief; an account
// with more is told no offer (an answer without counts, which the client never offers).
constexpr std::int64_t kReliefBelow = 1000;
// A claim of an account that is not broke: any code but success (the client tells its failure).
constexpr int kNotBroke = 500;

// The slot (1 to 3) the next relief of the account pays: fixed by the account and the count
// taken, so an offer stays the same until it is claimed.
std::int64_t slotOf(const LoopbackAccount& a) {
  return 1 + (a.uid + a.reliefsToday) % static_cast<std::int64_t>(kReliefSlots.size());
}

Value slotList() {
  Value slots = Value::list();
  for (const std::int64_t gold : kReliefSlots) slots.push(gold);
  return slots;
}

// The two boxes the player did not open: the slots after the paid one.
Value shownSlots(std::int64_t slot) {
  const auto n = static_cast<std::int64_t>(kReliefSlots.size());
  return Value::list({1 + slot % n, 1 + (slot + 1) % n});
}

}  // namespace

Value LoopbackGame::reliefOffer(const LoopbackAccount& a) const {
  if (a.gold() >= kReliefBelow) return Value::map();
  const std::int64_t slot = slotOf(a);
  return Value::map({{"relief", slotList()},
                     {"didAwardTimes", a.reliefsToday},
                     {"index", slot},
                     {"maxAwardTimes", options_.reliefsPerDay},
                     {"goldPer", std::int64_t{0}},
                     {"show", shownSlots(slot)}});
}

Value LoopbackGame::reliefOfferPushed(const LoopbackAccount& a) const {
  const Value offer = reliefOffer(a);
  if (offer.empty()) return Value::map();
  return Value::map({{"relief", offer["relief"]},
                     {"showRelief", offer["show"]},
                     {"maxReliefAwardTimes", offer["maxAwardTimes"]},
                     {"didReliefAwardTimes", offer["didAwardTimes"]},
                     {"goldPerRelief", offer["goldPer"]},
                     {"indexRelief", offer["index"]}});
}

void LoopbackGame::serveRelief() {
  respond("user_get_relief_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    s.rollDay(*a);
    if (a->reliefsToday >= s.options_.reliefsPerDay) return Value::map({{"code", NetCode::USR::RELIEF_USE_UP}});
    Value answer = s.reliefOffer(*a);
    answer.set("code", kOk);
    return answer;
  });
  respond("user_get_relief_award", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    s.rollDay(*a);
    if (a->reliefsToday >= s.options_.reliefsPerDay) return Value::map({{"code", NetCode::USR::RELIEF_USE_UP}});
    // A player who still has enough gold for the cheapest rooms is not broke: nothing is paid.
    if (a->gold() >= kReliefBelow) return Value::map({{"code", kNotBroke}});
    const std::int64_t slot = slotOf(*a);
    const std::int64_t gold = kReliefSlots[static_cast<std::size_t>(slot - 1)];
    ++a->reliefsToday;
    s.grantLocked(*a, Value::list({Value::map({{"id", kGold}, {"count", gold}})}));
    Value answer = s.reliefOffer(*a);
    answer.set("code", kOk);
    answer.set("index", slot);
    answer.set("gold", a->gold());
    return answer;
  });
}

}  // namespace mj::fakes
