// The questionnaire, the exchange code, server-activity awards and the play counts of server
// activities.

#include <algorithm>

#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/TableText.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/st/STManager.h"
#include "app/network/NetCode.h"
#include "app/utils/Log.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

// Sends the questionnaire, exchange-code and activity-award requests and keeps what their answers
// bring. Each request method refuses an absent uid, then hands sendGame the matching response
// method, which updates any state first and broadcasts the result afterwards, for failed codes
// too. Award answers and the count handlers change an activity's play count, and each such change
// is followed by applyCountRule, which keeps the count at zero or above and the red point in step.
// The questionnaire and the exchange rows stay in the manager between calls.
constexpr std::string_view kOwner = "ActivityManager";
constexpr std::string_view kQaInfoMessage = "user_question_get_info";
constexpr std::string_view kQaSubmitMessage = "user_question_submit";

}  // namespace

// ---- questionnaire ---------------------------------------------------------------------------

RequestResult ActivityManager::requestQAInfo() {
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestQAInfo", kQaInfoMessage, Value::map({{"uid", uid}}),
                           &ActivityManager::responseQAInfo);
}

// A failed code or a refused questionnaire leaves the previous qaInfo_ in place. The broadcast
// carries only the code, so a listener can't tell from it whether the questionnaire was accepted.
void ActivityManager::responseQAInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseQAInfo");
  const Value& a = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    const Value& questions = a["questionList"];
    // An absent list is accepted and becomes an empty one. Otherwise every question needs a
    // numeric id, because the sort below reads it with asInt; one bad entry refuses the whole
    // questionnaire.
    const bool wellFormed =
        questions.isAbsent() || (questions.isList() && std::all_of(questions.items().begin(), questions.items().end(),
                                                                   [](const Value& q) { return q["id"].isNumber(); }));
    if (wellFormed) {
      Value info = a;
      Value sorted = questions.isList() ? questions : Value::list();
      // Questions are kept in ascending id order, so ids 3, 1, 2 are stored as 1, 2, 3. The stable
      // sort leaves questions with equal ids in the order they arrived.
      std::stable_sort(sorted.mutableItems().begin(), sorted.mutableItems().end(),
                       [](const Value& x, const Value& y) { return x["id"].asInt() < y["id"].asInt(); });
      info.set("questionList", sorted);
      // A newly accepted questionnaire starts as not committed; responseCommitAnswers flips this
      // flag.
      info.set("commitedAnswer", false);
      qaInfo_ = std::move(info);
    } else {
      print_manager("ActivityManager: refused a questionnaire: %s", a.toJson());
    }
  }
  liveops::broadcastAnswer(kOwner, "responseQAInfo", "问卷调查", "responseQAInfo",
                           Value::map({{"code", request.getCode()}}));
}

RequestResult ActivityManager::requestCommitAnswers(const Value& answers, const Value& ver) {
  const Value uid = liveops::uid();
  if (uid.isAbsent() || !answers.isList()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestCommitAnswers", kQaSubmitMessage,
                           Value::map({{"uid", uid}, {"answers", answers}, {"ver", ver}}),
                           &ActivityManager::responseCommitAnswers);
}

void ActivityManager::responseCommitAnswers(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseCommitAnswers");
  const int code = request.getCode();
  // An answer saying the questions were already submitted counts as committed, just like OK. The
  // isMap check skips the flag when no questionnaire has been stored yet.
  if ((code == NetCode::OK || code == NetCode::USR::QUESTION_ALREAY_SUBMIT) && qaInfo_.isMap()) {
    qaInfo_.set("commitedAnswer", true);
  }
  liveops::broadcastAnswer(kOwner, "responseCommitAnswers", "提交问卷", "responseCommitAnswers",
                           Value::map({{"data", liveops::awardTable(request.getResponseModel())}, {"code", code}}));
}

// ---- exchange code ---------------------------------------------------------------------------

std::optional<Value> ActivityManager::getExchangeCodeDesc() {
  // The table is looked up on the first call only. A result that isn't a list is cached as an
  // empty list, so later calls find no row and don't look it up again.
  if (!exchangeRows_) {
    const Value& rows = excel::table(kExchangeTableModule);
    exchangeRows_ = rows.isList() ? rows : Value::list();
  }
  // The configured id arrives as text and is compared as a number, so a parameter of "7" matches
  // the row whose id is 7. Text that isn't a number yields no description.
  const auto wanted = liveOpsServices().paramText(kConfigActivityDHZXId).toNumber();
  if (!wanted) return std::nullopt;
  // Iterates over mutable rows because the matching row may be rewritten in the cache. The first
  // row with the wanted id wins.
  for (Value& row : exchangeRows_->mutableItems()) {
    if (!row["id"].isNumber() || row["id"].asDouble() != *wanted) continue;
    const std::string content = row["content"].asString();
    if (content.find("companyName") != std::string::npos) {
      // The row itself is filled, so this happens once per run.
      const Value company = liveOpsServices().gameParam("companyName");
      row.set("content", excel::fillPlaceholders(content, Value::map({{"companyName", company.asString()}})));
    }
    return row;
  }
  return std::nullopt;
}

RequestResult ActivityManager::requestExchangeCode(const Value& uid, const Value& code) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestExchangeCode", REQUEST_EXCHANGE_CODE,
                           Value::map({{"uid", uid}, {"code", code}}), &ActivityManager::responseExchangeCode);
}

void ActivityManager::responseExchangeCode(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseExchangeCode");
  liveops::broadcastAnswer(
      kOwner, "responseExchangeCode", "兑换码", "responseExchangeCode",
      Value::map({{"data", liveops::awardTable(request.getResponseModel())}, {"code", request.getCode()}}));
}

// ---- server-activity awards ------------------------------------------------------------------

RequestResult ActivityManager::requestGetActivityAward(const Value& uid, const Value& aid, const Value& items) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  // The aid travels twice: in the message for the server, and as the request's extra data so that
  // the response method knows which activity the answer belongs to.
  return liveops::sendGame(self_, kOwner, "requestGetActivityAward", REQUEST_GET_ACTIVITY_AWARD,
                           Value::map({{"uid", uid}, {"aid", aid}, {"items", items}}),
                           &ActivityManager::responseGetActivityAward, Value::map({{"aid", aid}}));
}

// Success stores the award for later display and uses up one play; failure drops any award still
// waiting for this activity. Both outcomes are reported to the statistics and broadcast.
void ActivityManager::responseGetActivityAward(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseGetActivityAward");
  const Value aid = request.extra()["aid"];
  const std::int64_t id = liveops::intOf(aid);
  Value award = liveops::awardTable(request.getResponseModel());
  // An answer without awards still becomes a map, so the aid can be set on it. It also matters for
  // storing, since setNeedShowAwardAlertActicity treats an absent value as a removal.
  if (award.isAbsent()) award = Value::map();
  const int code = request.getCode();
  if (code == NetCode::OK) {
    award.set("aid", aid);
    setNeedShowAwardAlertActicity(id, award);
    if (auto activity = getActivityDataWithId(id)) {
      // The count may dip below zero for a moment: 0 becomes -1 here, and applyCountRule brings it
      // back to 0.
      activity->setCount(activity->getCount() - 1);
      applyCountRule(*activity);
    }
  } else {
    setNeedShowAwardAlertActicity(id, Value());
  }
  gRZSTMgr().stLEActivityInvolvedResult(aid, code);
  liveops::broadcastAnswer(kOwner, "responseGetActivityAward", "活动奖励", "responseGetActivityAward",
                           Value::map({{"data", award}, {"code", code}}));
}

// Holds at most one award per activity. A new one replaces the old, and an absent value erases the
// entry.
void ActivityManager::setNeedShowAwardAlertActicity(std::int64_t aid, Value award) {
  if (award.isAbsent()) {
    awardsToShow_.erase(aid);
  } else {
    awardsToShow_[aid] = std::move(award);
  }
}

Value ActivityManager::getNeedShowAwardAlertActicity(std::int64_t aid) const {
  auto it = awardsToShow_.find(aid);
  return it == awardsToShow_.end() ? Value() : it->second;
}

// ---- counts ----------------------------------------------------------------------------------

void ActivityManager::applyCountRule(ActivityData& activity) {
  // Expects the new count to be set already. A count of -1 becomes 0 and turns the red point off;
  // a count of 3 turns it on with 3, provided the activity wants a red point at all.
  const std::int64_t count = std::max<std::int64_t>(activity.getCount(), 0);
  activity.setCount(count);
  activity.setRedPoint(count > 0 && activity.getIsNeedRedPoint(), count);
}

// The counts in the push are increments: a row with count 3 takes an activity from 2 to 5. An
// empty or missing list ends the call without a message; otherwise one message goes out after all
// rows, even if none matched an activity.
void ActivityManager::onPublishActivityAddCount(const Value& push) {
  const Value& list = push["list"];
  if (!list.isList() || list.empty()) return;
  Value changed = Value::map();
  for (const Value& row : list.items()) {
    if (!row["id"].isNumber() || !row["count"].isNumber()) {
      print_manager("ActivityManager: skipped an activity count without id or count: %s", row.toJson());
      continue;
    }
    auto activity = getActivityDataWithId(row["id"].asInt());
    if (!activity) continue;
    activity->setCount(activity->getCount() + row["count"].asInt());
    applyCountRule(*activity);
    // Keyed by the id as decimal text. If an id occurs twice in the push, both increments are
    // applied and the later table replaces the earlier one.
    changed.set(std::to_string(activity->getId()), activity->toEventTable());
  }
  sendMsg("kDidOnActivityAddCount", Value::map({{"data", changed}}));
}

// Takes one play from the named activity. The message is sent in any case, with absent data when
// the aid isn't a number or no activity has it.
void ActivityManager::onDeductActivityCount(const Value& msg) {
  auto activity = msg["aid"].isNumber() ? getActivityDataWithId(msg["aid"].asInt()) : nullptr;
  if (activity) {
    activity->setCount(activity->getCount() - 1);
    applyCountRule(*activity);
  }
  sendMsg("kDidOnDeductActivityCount", Value::map({{"data", activity ? activity->toEventTable() : Value()}}));
}

// As in the push, count is an increment and not the new total. The pointer stays null for a failed
// code, malformed data or an unknown aid, and listeners then receive absent data.
void ActivityManager::onResponseAddActivityCount(const Value& msg) {
  std::shared_ptr<ActivityData> activity;
  const Value& data = msg["data"];
  if (msg["code"].asInt() == NetCode::OK && data.isMap() && data["aid"].isNumber() && data["count"].isNumber()) {
    activity = getActivityDataWithId(data["aid"].asInt());
    if (activity) {
      activity->setCount(activity->getCount() + data["count"].asInt());
      applyCountRule(*activity);
    }
  }
  sendMsg("kDidOnBuyActivityCount", Value::map({{"data", activity ? activity->toEventTable() : Value()}}));
}

}  // namespace mj
