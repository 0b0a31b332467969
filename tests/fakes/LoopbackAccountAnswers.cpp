// The loopback service's answers to what a player changes of their own account:
//
// - "user_setting_info": a new nickname is kept for the account, so the next "user_self_info"
//   (the next start) shows it, as the game server keeps it.
// - "shopping_test_pay_goods", the debug build's test payment: one that succeeded is settled as
//   the pay server settles a real payment, by the push "on_shop_order" with the paid order and
//   then "on_user_items" with the account's new gold (kTestPayGoldPerYuan for every yuan paid);
//   a failed one changes nothing. The account is the one the order id names ("<time>_<channel>_
//   <uid>_<goods>_0").
#include <charconv>
#include <string_view>

#include "fakes/LoopbackGame.h"

namespace mj::fakes {
namespace {

constexpr int kOk = 200;
constexpr int kUnknownAccount = 2004;
constexpr std::int64_t kGoldItem = 101;

// The uid an order id names, 0 when it names none.
std::int64_t uidOfOrder(std::string_view orderId) {
  std::size_t from = 0;
  for (int field = 0; field < 2; ++field) {
    from = orderId.find('_', from);
    if (from == std::string_view::npos) return 0;
    ++from;
  }
  const std::size_t to = orderId.find('_', from);
  if (to == std::string_view::npos) return 0;
  std::int64_t uid = 0;
  const auto [end, ec] = std::from_chars(orderId.data() + from, orderId.data() + to, uid);
  return ec == std::errc() && end == orderId.data() + to ? uid : 0;
}

double yuanOf(const Value& amount) {
  if (amount.isNumber()) return amount.toNumber().value_or(0);
  if (!amount.isString()) return 0;
  double yuan = 0;
  const std::string& text = amount.str();
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), yuan);
  return ec == std::errc() && end == text.data() + text.size() ? yuan : 0;
}

}  // namespace

void LoopbackGame::serveAccountAnswers() {
  game_.respond("user_setting_info", [this](const Value& request) -> std::optional<Value> {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(request["uid"].isNumber() ? request["uid"].asInt() : 0);
    if (it == accounts_.end()) return Value::map({{"code", kUnknownAccount}});
    const Value& nickname = request["nickname"];
    if (nickname.isString() && !nickname.str().empty()) it->second.nickname = nickname.str();
    return Value::map({{"code", kOk}});
  });
  game_.respond("shopping_test_pay_goods", [this](const Value& request) -> std::optional<Value> {
    const std::string orderId = request["orderId"].isString() ? request["orderId"].str() : std::string();
    if (!request["status"].truthy()) return Value::map({{"code", kOk}});
    const std::int64_t uid = uidOfOrder(orderId);
    const auto added = static_cast<std::int64_t>(yuanOf(request["amount"]) * kTestPayGoldPerYuan);
    std::int64_t gold = 0;
    {
      std::lock_guard lock(mutex_);
      auto it = accounts_.find(uid);
      if (it == accounts_.end() || added <= 0) return Value::map({{"code", kUnknownAccount}});
      it->second.gold += added;
      gold = it->second.gold;
      ++testPaymentsSettled_;
    }
    game_.push("on_shop_order", Value::map({{"order", Value::map({{"orderId", orderId},
                                                                  {"status", 1},
                                                                  {"payname", request["payname"]}})}}));
    game_.push("on_user_items",
               Value::map({{"uid", uid},
                           {"items", Value::list({Value::map({{"id", kGoldItem}, {"count", gold}, {"add", added}})})}}));
    return Value::map({{"code", kOk}});
  });
}

int LoopbackGame::testPaymentsSettled() const {
  std::lock_guard lock(mutex_);
  return testPaymentsSettled_;
}

std::string LoopbackGame::nicknameOf(std::int64_t uid) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(uid);
  return it == accounts_.end() ? std::string() : it->second.nickname;
}

}  // namespace mj::fakes
