// The loopback game service's built-in tabs of the activity centre that keep books per account:
// the questionnaire, the diamonds-for-gold exchange, the login welfare of a new account's first
// week and the gift codes of the exchange centre.
// Without them the catch-all answer (a bare success) would hand the client an empty
// questionnaire and an exchange with no dates, rate or count, and a submission or a typed code
// would look accepted while nothing was recorded or paid.

#include <ctime>
#include <string>
#include <string_view>

#include "app/network/NetCode.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"

namespace mj::fakes {
namespace {

constexpr std::int64_t kQuestionnaireVer = 3;
constexpr std::int64_t kQuestionnaireGold = 5000;
constexpr std::int64_t kGoldPerDiamond = 1000;
constexpr std::int64_t kDiamondExchangesADay = 1;
constexpr std::int64_t kPerDayMode = 2;  // 1 counts the exchanges over the whole event
// A request the books refuse (answers missing or out of range, no diamonds to exchange); the
// client's general failure tip.
constexpr int kRefused = 400;

// The gift codes the service knows, each redeemable once per account, and their gold.
struct GiftCode {
  std::string_view code;
  std::int64_t gold = 0;
};
constexpr GiftCode kGiftCodes[] = {{LoopbackGame::kGiftCode, 8888}};

// The login welfare: one award a day for the first week from the account's registration, each
// receivable on its own day only. Day d pays kWelfareGold * d gold.
constexpr std::int64_t kWelfareDays = 7;
constexpr std::int64_t kWelfareGold = 1000;
constexpr std::int64_t kWelfareVer = 1;
// The client's award states of a day.
constexpr std::int64_t kCanReceive = 0, kReceived = 1, kOverdue = 2, kNotYet = 3;

// Midnight UTC+8 that began the day of `time`, in seconds.
std::int64_t dayStartOf(std::int64_t time) {
  const std::int64_t local = time + 8 * 3600;
  return local - local % 86400 - 8 * 3600;
}

// The welfare day of today for an account registered at `registerTime` (1 on that day).
std::int64_t welfareToday(std::int64_t registerTime) {
  return (dayStartOf(static_cast<std::int64_t>(std::time(nullptr))) - dayStartOf(registerTime)) / 86400 + 1;
}

Value questionnaire() {
  auto question = [](std::int64_t id, const char* title, std::initializer_list<const char*> answers) {
    Value list = Value::list();
    for (const char* answer : answers) list.push(Value::map({{"answer", answer}}));
    return Value::map({{"id", id}, {"title", title}, {"answerList", std::move(list)}});
  };
  return Value::list({question(1, "您玩麻将多久了？", {"不到一年", "一到三年", "三年以上"}),
                      question(2, "您最常玩的玩法是？", {"血战到底", "血流成河", "国标麻将"}),
                      question(3, "您每天玩多长时间？", {"半小时以内", "一到两小时", "两小时以上"})});
}

// Whether `answers` chooses one of the offered answers for every question, once each.
bool answersEveryQuestion(const Value& answers) {
  const Value questions = questionnaire();
  if (!answers.isList() || answers.size() != questions.size()) return false;
  for (const Value& q : questions.items()) {
    int found = 0;
    for (const Value& a : answers.items()) {
      if (intOf(a["id"]) != intOf(q["id"])) continue;
      ++found;
      // The choice travels as text: the answer's position from 0.
      const std::string select = a["select"].isNumber() ? std::to_string(a["select"].asInt()) : a["select"].asString();
      if (select.empty() || select.find_first_not_of("0123456789") != std::string::npos ||
          std::stoll(select) >= static_cast<std::int64_t>(q["answerList"].size())) {
        return false;
      }
    }
    if (found != 1) return false;
  }
  return true;
}

// Midnight of the UTC+8 day `plusDays` from today, in seconds.
std::int64_t dayStart(int plusDays) {
  return dayStartOf(static_cast<std::int64_t>(std::time(nullptr))) + std::int64_t{plusDays} * 86400;
}

}  // namespace

void LoopbackGame::serveActivityTabs() {
  // The questionnaire: offered until the account has answered this version.
  respond("user_question_get_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    if (a->questionnaireAnswered == kQuestionnaireVer)
      return Value::map({{"code", NetCode::USR::QUESTION_ALREAY_SUBMIT}});
    return Value::map({{"code", kOk},
                       {"questionList", questionnaire()},
                       {"items", Value::list({Value::map({{"id", kGold}, {"count", kQuestionnaireGold}})})},
                       {"ver", kQuestionnaireVer}});
  });
  respond("user_question_submit", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    if (a->questionnaireAnswered == kQuestionnaireVer)
      return Value::map({{"code", NetCode::USR::QUESTION_ALREAY_SUBMIT}});
    if (intOf(call.request["ver"]) != kQuestionnaireVer || !answersEveryQuestion(call.request["answers"])) {
      return Value::map({{"code", kRefused}});
    }
    a->questionnaireAnswered = kQuestionnaireVer;
    Value items = s.grantLocked(*a, Value::list({Value::map({{"id", kGold}, {"count", kQuestionnaireGold}})}));
    return Value::map({{"code", kOk}, {"items", std::move(items)}});
  });

  respond("activity_tcp_player_welfare_get_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    const std::int64_t today = welfareToday(a->registerTime);
    Value days = Value::list();
    for (std::int64_t d = 1; d <= kWelfareDays; ++d) {
      const std::int64_t gold = kWelfareGold * d;
      const std::int64_t status = a->welfareDaysReceived.count(d) ? kReceived
                                  : d < today                     ? kOverdue
                                  : d == today                    ? kCanReceive
                                                                  : kNotYet;
      const Value item = Value::map({{"id", kGold}, {"count", gold}});
      days.push(Value::map({{"id", d},
                            {"day", d},
                            {"title", "第" + std::to_string(d) + "天"},
                            {"itemsDesc", "金币x" + std::to_string(gold)},
                            {"representDesc", "登录即可领取"},
                            {"representItem", item},
                            {"items", Value::list({item})},
                            {"valueDesc", "价值" + std::to_string(gold) + "金币"},
                            {"status", status}}));
    }
    return Value::map({{"code", kOk},
                       {"startDate", dayStartOf(a->registerTime)},
                       {"updTime", static_cast<std::int64_t>(std::time(nullptr))},
                       {"ver", kWelfareVer},
                       {"tabName", "用户福利"},
                       {"daySignList", std::move(days)}});
  });
  respond("activity_tcp_player_welfare_award", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    const std::int64_t day = intOf(call.request["day"]);
    const std::int64_t today = welfareToday(a->registerTime);
    if (day < 1 || day > kWelfareDays || day > today) return Value::map({{"code", kRefused}});
    if (a->welfareDaysReceived.count(day))
      return Value::map({{"code", NetCode::ACTIVITY::NEWBIE_GIFT_ALREADY_GET_AWARD}});
    if (day < today) return Value::map({{"code", NetCode::ACTIVITY::NEWBIE_GIFT_OUT_DATE}});
    a->welfareDaysReceived.insert(day);
    Value items = s.grantLocked(*a, Value::list({Value::map({{"id", kGold}, {"count", kWelfareGold * day}})}));
    return Value::map({{"code", kOk}, {"items", std::move(items)}});
  });

  // Gift codes: a known code pays its gold once per account; an unknown one is refused as wrong.
  respond("user_exchange_code", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    const std::string typed = call.request["code"].asString();
    const GiftCode* gift = nullptr;
    for (const GiftCode& g : kGiftCodes) {
      if (g.code == typed) gift = &g;
    }
    if (!gift) return Value::map({{"code", NetCode::USR::EXCHANGE_CODE_ERROR}});
    if (!a->giftCodesRedeemed.insert(typed).second)
      return Value::map({{"code", NetCode::USR::EXCHANGE_ALRAEDY_EXCHANGE}});
    Value items = s.grantLocked(*a, Value::list({Value::map({{"id", kGold}, {"count", gift->gold}})}));
    return Value::map({{"code", kOk}, {"items", std::move(items)}});
  });

  // Diamonds for gold: an event from yesterday to a week ahead, one exchange of all the
  // diamonds a day.
  respond("activity_tcp_get_diamond_gold_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    s.rollDay(*a);
    return Value::map({{"code", kOk},
                       {"startTime", dayStart(-1)},
                       {"endTime", dayStart(8) - 1},
                       {"proportion", kGoldPerDiamond},
                       {"count", kDiamondExchangesADay - a->diamondExchangesToday},
                       {"mode", kPerDayMode},
                       {"exchangeQuantity", kDiamondExchangesADay}});
  });
  respond("activity_tcp_diamond_to_gold", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    s.rollDay(*a);
    if (a->diamondExchangesToday >= kDiamondExchangesADay)
      return Value::map({{"code", NetCode::ACTIVITY::AWARD_ALREADY_GET}});
    const std::int64_t diamonds = a->items[kDiamond];
    if (diamonds <= 0) return Value::map({{"code", kRefused}});
    ++a->diamondExchangesToday;
    a->items[kDiamond] = 0;
    s.pushItems(*a, Value::list({Value::map({{"id", kDiamond}, {"count", std::int64_t{0}}, {"add", -diamonds}})}));
    Value items = s.grantLocked(*a, Value::list({Value::map({{"id", kGold}, {"count", diamonds * kGoldPerDiamond}})}));
    return Value::map(
        {{"code", kOk}, {"count", kDiamondExchangesADay - a->diamondExchangesToday}, {"items", std::move(items)}});
  });
}

}  // namespace mj::fakes
