/*
 * Keeps the sorted tabs of the ranking dialog and refreshes them from the ranked-match manager's
 * models when the event for their list arrives. The tabs added last are remembered, so a refresh
 * takes out those ids before it adds the new models. Whether an entry point is shown is asked of
 * the ranked-match manager at each call. A player detail request carries its rank row along, and
 * the answer fills that row and is announced on the bus.
 */
#include "app/models/rank/RankManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/UserData.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/network/NetCode.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(RankManager)

namespace {

bool tabBefore(const RankManager::TabPtr& a, const RankManager::TabPtr& b) {
  return a->seq != b->seq ? a->seq < b->seq : a->id < b->id;
}

// The player's profile in a detail answer: under `user`, or the answer itself when it is the
// profile; absent when the answer holds none.
const Value& profileOf(const Value& answer) {
  // Static because a reference to it is returned and has to outlive the call.
  static const Value kAbsent;
  if (answer["user"].isMap()) return answer["user"];
  if (answer.isMap() && answer["uid"].isNumber()) return answer;
  return kAbsent;
}

}  // namespace

void RankManager::init() {
  ManagerBase::init();
  rankTabs_.clear();
  lastRankmatchTabs_.clear();
}

void RankManager::initPublishListener() { clearPublishListener(); }

void RankManager::initEventListener() {
  ManagerBase::initEventListener();
  // The ranked-match manager posts this after storing its models, and on a failed answer too; the
  // tabs are then rebuilt from the models it still holds.
  bus().regMsg(
      *this, [this](const MsgEvent&) { handleGetModelListConfig(); }, EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG);
}

void RankManager::handleGetModelListConfig() { addRankMatchTab(); }

void RankManager::addRankTabData(const TabPtr& tab) {
  if (!tab) return;
  auto same = std::find_if(rankTabs_.begin(), rankTabs_.end(), [&](const TabPtr& t) { return t->id == tab->id; });
  // A replacement keeps its place and is not sorted again. addRankMatchTab() removes its old tabs
  // first, so a changed seq takes effect there.
  if (same != rankTabs_.end()) {
    *same = tab;
    return;
  }
  rankTabs_.push_back(tab);
  std::stable_sort(rankTabs_.begin(), rankTabs_.end(), tabBefore);
}

void RankManager::delRankTabData(const TabPtr& tab) {
  if (!tab) return;
  auto same = std::find_if(rankTabs_.begin(), rankTabs_.end(), [&](const TabPtr& t) { return t->id == tab->id; });
  if (same != rankTabs_.end()) rankTabs_.erase(same);
}

void RankManager::addRankMatchTab() {
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  const auto url = rankmatch.getHomeButtonUrl();
  if (!url || url->empty()) return;
  // Removal goes by id: a model gone from the new list loses its tab, while tabs with other ids
  // stay.
  for (const auto& old : lastRankmatchTabs_) delRankTabData(old);
  std::vector<std::shared_ptr<RankmatchModelData>> models =
      rankmatch.getModelDataArr().value_or(std::vector<std::shared_ptr<RankmatchModelData>>{});
  for (const auto& model : models) addRankTabData(model);
  lastRankmatchTabs_ = std::move(models);
}

std::string RankManager::getTitleUrl() const {
  if (const auto& info = gMgr().getRankmatchManager().getInfoData()) return info->getTitleIconUrl();
  return std::string(kDefaultTitleImage);
}

bool RankManager::isNeedShowHomeRankmatchButton() const {
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  if (!rankmatch.isYhfOpen()) return false;
  const auto url = rankmatch.getHomeButtonUrl();
  return url && !url->empty();
}

bool RankManager::isNeedShowOnlineSeatRankmatchButton() const {
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  // The order matters: with the event closed getSeatUIData() is not called, so no request can come
  // from it.
  return rankmatch.isYhfOpen() && rankmatch.getSeatUIData().has_value();
}

RequestSent RankManager::requestGetPlayerDetail(const std::shared_ptr<RankmatchRankData>& row) {
  if (!row) return {false, {}};
  // `friendUid` carries the same player for servers that read the schema's own field.
  auto request = std::make_shared<RequestBase>(
      Value::map({{"uid", row->uid}, {"friendUid", row->uid}}),
      [weak = weak_from_this(), row](RequestBase& done) {
        if (auto self = weak.lock()) self->responseGetPlayerDetail(done, row);
      },
      std::string(REQUEST_RANK_GET_PLAYER_DETAIL));
  return gameModeLinks().sendGameServer(request);
}

void RankManager::responseGetPlayerDetail(RequestBase& request, const std::shared_ptr<RankmatchRankData>& row) {
  // A good code does not promise a profile: without one the event carries the code alone, so
  // listeners have to look for data as well.
  Value event = Value::map({{"code", request.getCode()}});
  if (request.getCode() == NetCode::OK) {
    const Value& profile = profileOf(request.getResponseModel());
    if (auto user = profile.isMap() ? UserData::create(profile) : nullptr) {
      row->setUserData(user);
      event.set("data", user->toTable());
    } else {
      print_manager("RankManager: a player detail answer without a profile for uid %d is ignored", row->uid);
    }
  }
  bus().sendMsg(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL, event);
}

void installRankLinks() {
  GameModeLinks links;
  links.rankmatchCoversHall = [](std::int64_t hallId) {
    // The managers are looked up at each question, and a hidden home button means no for every
    // hall.
    return gMgr().getRankManager().isNeedShowHomeRankmatchButton() &&
           gMgr().getRankmatchManager().getModelDataWithHallId(hallId) != nullptr;
  };
  setGameModeLinks(std::move(links));
}

}  // namespace mj
