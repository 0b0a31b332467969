/*
 * Loads the ranked-match event from the game server step by step and keeps the answers for lookups
 * by model id, round id or config. The info answer asks for the models and the player's profile,
 * and the model answer asks for the rounds of each model. A new profile goes through
 * updateProfileData(), which refreshes the player's own row and restarts the timer for the end of
 * the signed-up round. Answers change the stored state first and post their event last.
 */
#include "app/models/rankmatch/RankmatchManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/UserData.h"
#include "app/models/hall/HallManager.h"
#include "app/network/NetCode.h"
#include "app/network/Publishes.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(RankmatchManager)

namespace {

using PublishRankmatchProfile = NamedPublish<ON_RANKMATCH_PROFILE_UPDATE>;

// The JSON text is the key, so rounds with the same config share one request and one set of award
// bands.
std::string configKey(const Value& config) { return config.toJson(); }

const Value& answerOf(RequestBase& request) { return request.getResponseModel(); }

}  // namespace

// Takes the pending round-end call back from the scheduler, which would otherwise keep it after
// the manager is gone.
RankmatchManager::~RankmatchManager() { cancelRoundEndTimer(); }

void RankmatchManager::init() {
  ManagerBase::init();
  roundListsInFlight_.clear();
  bandsInFlight_.clear();
}

void RankmatchManager::initPublishListener() {
  // The old push objects go first, so that a repeated call does not leave two of them handling one
  // push.
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishRankmatchProfile>(
      [this](PublishBase& p) { onPublishProfileUpdate(p.getResponseModel()); }, bus()));
}

std::int64_t RankmatchManager::ownUid() const { return getValue(kUid, Value(0)).asInt(0); }

bool RankmatchManager::isYhfOpen() const {
  const GameModeLinks& links = gameModeLinks();
  return links.paramSwitch(kConfigYhfOpen) && !links.paramSwitch(kConfigShenHeOpen);
}

// ---- requests ----------------------------------------------------------------------------------

RequestSent RankmatchManager::send(std::string_view name, Value data, void (RankmatchManager::*answer)(RequestBase&)) {
  // The answer comes back as a call of the given member function. Only a weak pointer is held, so
  // an answer that arrives after the manager is gone is dropped.
  auto request = std::make_shared<RequestBase>(
      std::move(data),
      [weak = weak_from_this(), answer](RequestBase& done) {
        if (auto self = weak.lock()) ((*self).*answer)(done);
      },
      std::string(name));
  return gameModeLinks().sendGameServer(request);
}

void RankmatchManager::post(std::string_view event, RequestBase& request) {
  // Listeners get the whole answer under data, with a failed code as well.
  bus().sendMsg(event, Value::map({{"code", request.getCode()}, {"data", answerOf(request)}}));
}

RequestSent RankmatchManager::requestGetInfoCnofig() {
  const GameModeLinks& links = gameModeLinks();
  return send(REQUEST_RANKMATCH_GET_INFO_CONFIG,
              Value::map({{"uid", ownUid()}, {"channel", links.channelId()}, {"resVer", links.resVersion()}}),
              &RankmatchManager::responseGetInfoConfig);
}

void RankmatchManager::responseGetInfoConfig(RequestBase& request) {
  const Value& data = answerOf(request)["data"];
  // A failed answer, or one without data, keeps the earlier info and asks for nothing further.
  if (request.getCode() == NetCode::OK && data.isMap()) {
    info_ = RankmatchInfoData::create(data);
    requestGetModelListConfig(info_->id);
    requestGetProfile(info_->id);
  }
  post(EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG, request);
}

RequestSent RankmatchManager::requestGetModelListConfig(std::int64_t eventId) {
  return send(REQUEST_RANKMATCH_GET_MODEL_LIST_CONFIG, Value::map({{"uid", ownUid()}, {"id", eventId}}),
              &RankmatchManager::responseGetModelListConfig);
}

void RankmatchManager::responseGetModelListConfig(RequestBase& request) {
  if (request.getCode() == NetCode::OK) {
    const Value& list = answerOf(request)["list"];
    // A good answer without a list leaves no models at all, which is not the same as an empty
    // vector; a failed code keeps the earlier models.
    if (list.isList()) {
      const auto& shown = gMgr().getHallManager().getShowOnlineHallIdList();
      std::vector<ModelPtr> kept;
      for (auto& model : RankmatchModelData::createList(list)) {
        // One shown hall is enough: with halls 1 and 2 shown, a model for 2 and 5 stays and a
        // model for 5 alone is left out.
        const bool covers =
            std::any_of(shown.begin(), shown.end(), [&](std::int64_t h) { return model->containHallId(h); });
        if (covers) kept.push_back(std::move(model));
      }
      std::stable_sort(kept.begin(), kept.end(), [](const ModelPtr& a, const ModelPtr& b) {
        return a->seq != b->seq ? a->seq < b->seq : a->id < b->id;
      });
      models_ = std::move(kept);
    } else {
      models_.reset();
    }
    // Taken from the answered request, as info_ may have been replaced or cleared in the meantime.
    const std::int64_t eventId = request.getRequestModel()["id"].asInt(0);
    if (models_) {
      for (const auto& model : *models_) requestGetRoundListConfig(eventId, model->id, model->config);
    }
  }
  post(EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG, request);
}

RequestSent RankmatchManager::requestGetRoundListConfig(std::int64_t eventId, std::int64_t modelId,
                                                        const Value& config) {
  // A list already under way counts as sent; the answer to the first request serves both callers.
  if (roundListsInFlight_.count(modelId)) return {true, {}};
  roundListsInFlight_.insert(modelId);
  RequestSent sent = send(REQUEST_RANKMATCH_GET_ROUND_LIST_CONFIG,
                          Value::map({{"uid", ownUid()}, {"id", eventId}, {"modelId", modelId}, {"config", config}}),
                          &RankmatchManager::responseGetRoundListConfig);
  // No answer will come to remove the mark, and with it standing the model could not be asked for
  // again.
  if (!sent.sent) roundListsInFlight_.erase(modelId);
  return sent;
}

void RankmatchManager::responseGetRoundListConfig(RequestBase& request) {
  const std::int64_t modelId = request.getRequestModel()["modelId"].asInt(0);
  // Removed whatever the code is, so that a failed answer can be followed by a new try.
  roundListsInFlight_.erase(modelId);
  if (request.getCode() == NetCode::OK) {
    const Value& answer = answerOf(request);
    std::optional<std::vector<RoundPtr>> rounds;
    if (answer["list"].isList()) rounds = RankmatchRoundData::createList(answer["list"]);
    RoundPtr total = RankmatchRoundData::create(answer["total"]);
    roundsByModel_[modelId] = rounds;
    if (total) totals_[modelId] = total;
    else totals_.erase(modelId);
    if (rounds) {
      for (const auto& round : *rounds) setRoundDataWithRoundId(round, round->id);
    }
    if (total) {
      // The total is registered like a round, under its own id. Its time is brought up to date
      // first, because setRoundDataWithRoundId() may start the end timer from it.
      total->isTotal = true;
      total->updateTotalTime(rounds.value_or(std::vector<RoundPtr>{}));
      setRoundDataWithRoundId(total, total->id);
    }
  }
  post(EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG, request);
}

RequestSent RankmatchManager::requestGetRankConfig(std::int64_t eventId, std::int64_t modelId, std::int64_t roundId,
                                                   const Value& config) {
  const std::string key = configKey(config);
  if (bandsInFlight_.count(key)) return {true, {}};
  bandsInFlight_.insert(key);
  RequestSent sent = send(
      REQUEST_RANKMATCH_GET_RANK_CONFIG,
      Value::map({{"uid", ownUid()}, {"id", eventId}, {"modelId", modelId}, {"roundId", roundId}, {"config", config}}),
      &RankmatchManager::responseGetRankConfig);
  if (!sent.sent) bandsInFlight_.erase(key);
  return sent;
}

void RankmatchManager::responseGetRankConfig(RequestBase& request) {
  // Rebuilt from the config sent with the request, so it equals the key marked when the request
  // went out.
  const std::string key = configKey(request.getRequestModel()["config"]);
  bandsInFlight_.erase(key);
  if (request.getCode() == NetCode::OK) {
    const Value& list = answerOf(request)["list"];
    if (list.isList()) bands_[key] = RankmatchRankConfigData::createList(list);
    else bands_[key] = std::nullopt;
  }
  post(EVENT_RESPONSE_RANKMATCH_GET_RANK_CONFIG, request);
}

RequestSent RankmatchManager::requestGetRankList(std::int64_t eventId, std::int64_t modelId, std::int64_t roundId,
                                                 bool getSelf) {
  const auto list = getRankUIDataWithRoundId(roundId);
  // The list is created together with the round's data in setRoundDataWithRoundId(), so no page
  // can be asked for before the round has arrived.
  if (!list) return {false, std::string(kNoRoundInfo)};
  // Both ends are included: with next rank 21 and 20 ranks per request, 21 to 40 are asked for,
  // hence the minus one.
  const std::int64_t start = list->getNextRank();
  return send(REQUEST_RANKMATCH_GET_RANK_LIST,
              Value::map({{"uid", ownUid()},
                          {"id", eventId},
                          {"modelId", modelId},
                          {"roundId", roundId},
                          {"startRank", start},
                          {"endRank", start + list->getRequestRankCount() - 1},
                          {"getSelf", getSelf}}),
              &RankmatchManager::responseGetRankList);
}

void RankmatchManager::responseGetRankList(RequestBase& request) {
  const Value& asked = request.getRequestModel();
  // Looked up again because the lists may have been cleared while the request was under way. The
  // rows are then dropped, but the event still goes out.
  const auto list = getRankUIDataWithRoundId(asked["roundId"].asInt(0));
  if (request.getCode() == NetCode::OK && list) {
    const Value& answer = answerOf(request);
    const auto rows = RankmatchRankData::createList(answer["list"]);
    // The first page notes the round's status, which clearRankUIData() compares later. This has to
    // happen before the rows are added, since an empty list is what marks the first page.
    if (list->getRankDataArr().empty()) {
      if (const auto round = getRoundDataWithRoundId(list->getRoundId())) list->setStatus(round->getStatus());
    }
    list->addRankDataArr(rows);
    list->setHasMore(answer["hasMore"].truthy());
    if (answer["rank"].isNumber() && answer["value"].isNumber() && asked["getSelf"].truthy()) {
      list->updateSelfRankData(answer["rank"].asInt(), answer["value"].asInt());
    }
  }
  post(EVENT_RESPONSE_RANKMATCH_GET_RANK_LIST, request);
}

RequestSent RankmatchManager::requestGetProfile(std::int64_t eventId) {
  const GameModeLinks& links = gameModeLinks();
  return send(
      REQUEST_RANKMATCH_GET_PROFILE,
      Value::map({{"uid", ownUid()}, {"id", eventId}, {"channel", links.channelId()}, {"resVer", links.resVersion()}}),
      &RankmatchManager::responseGetProfile);
}

void RankmatchManager::responseGetProfile(RequestBase& request) {
  if (request.getCode() == NetCode::OK) {
    updateProfileData(RankmatchProfileData::create(answerOf(request)["data"]));
  } else {
    // The player counts as not signed up until a later good answer.
    updateProfileData(nullptr);
  }
  post(EVENT_RESPONSE_RANKMATCH_GET_PROFILE, request);
}

RequestSent RankmatchManager::requestSignUp(std::int64_t eventId, std::int64_t modelId, std::int64_t roundId) {
  return send(REQUEST_RANKMATCH_SIGN_UP,
              Value::map({{"uid", ownUid()}, {"id", eventId}, {"modelId", modelId}, {"roundId", roundId}}),
              &RankmatchManager::responseSignUp);
}

void RankmatchManager::responseSignUp(RequestBase& request) {
  const Value& asked = request.getRequestModel();
  if (request.getCode() == NetCode::OK) {
    // A provisional profile made of the ids asked for, so that the player counts as signed up
    // before the full profile, requested next, arrives.
    updateProfileData(RankmatchProfileData::create(
        Value::map({{"id", asked["id"]}, {"modelId", asked["modelId"]}, {"roundId", asked["roundId"]}})));
    requestGetProfile(asked["id"].asInt(0));
  }
  gameModeLinks().reportRankmatchSignup(asked["roundId"].asInt(0), request.getCode());
  post(EVENT_RESPONSE_RANKMATCH_SIGN_UP, request);
}

RequestSent RankmatchManager::requestGetRoomConfig() {
  if (roomConfigInFlight_) return {false, {}};
  roomConfigInFlight_ = true;
  return send(REQUEST_RANKMATCH_GET_ROOMCONFIG, Value::map(), &RankmatchManager::responseGetRoomConfig);
}

void RankmatchManager::responseGetRoomConfig(RequestBase& request) {
  roomConfigInFlight_ = false;
  if (request.getCode() == NetCode::OK) {
    // Collected aside and put in place as a whole, so rooms missing from the answer disappear. Of
    // two rows with the same roomId the later one wins.
    std::map<std::int64_t, Value> rules;
    for (const Value& row : answerOf(request)["config"].items()) {
      if (row.isMap() && row["roomId"].isNumber()) rules[row["roomId"].asInt()] = row;
    }
    roomConfig_ = std::move(rules);
  }
  bus().sendMsg(EVENT_RESPONSE_RANKMATCH_GET_ROOMCONFIG, Value::map({{"code", request.getCode()}}));
}

// ---- the push ----------------------------------------------------------------------------------

void RankmatchManager::onPublishProfileUpdate(const Value& push) {
  // Listeners still get the event, with an empty table, and the stored profile stays as it is.
  if (!push.isMap()) {
    bus().sendMsg(EVENT_ON_RANKMATCH_PROFILE_UPDATE, Value::map());
    return;
  }
  auto profile = RankmatchProfileData::create(push);
  // Has to come before the test for a rise below, as it sets upRank_ and upValue_ against the
  // previous profile.
  updateProfileData(profile);
  const GameModeLinks& links = gameModeLinks();
  const auto user = links.userData();
  const auto model = getModelDataWithModelId(profile->modelId);
  const bool up = upRank_.value_or(0) > 0 || upValue_.value_or(0) > 0;
  if (user && model && model->oppoPush == 1 && up) {
    const std::string level = std::to_string(user->getLevel());
    const std::string nickname = user->getNickname();
    // Both numbers are written as JSON strings, and the time is turned from seconds into
    // milliseconds.
    const std::string json = "{\"pointValue\":\"" + std::to_string(push["totalPoint"].asInt(0)) +
                             "\",\"cTimeStamp\":\"" + std::to_string(RZTime::GetCurrentTime() * 1000) + "\"}";
    links.updatePlayerMoreInfo(level, nickname, json);
    if constexpr (!kIsRelease) {
      bus().sendMsg("updateRankmatchInfo",
                    Value::map({{"data", push}, {"level", level}, {"nickName", nickname}, {"json", json}}));
    }
  }
  if (push["point"].isNumber()) playJB_ = push["point"].asInt();
  if (push["winPoint"].isNumber()) winJB_ = push["winPoint"].asInt();
  if (push["buffList"].isList() && !push["buffList"].empty()) {
    // Adds up the cup items over all buffs: counts of 5 and 3 give 8. A filled list without cups
    // gives 0.
    std::int64_t cups = 0;
    for (const Value& buff : push["buffList"].items()) {
      for (const Value& item : buff["addItems"].items()) {
        if (item["id"].asInt(0) == kCupItemId) cups += item["count"].asInt(0);
      }
    }
    buffAddJB_ = cups;
  }
  Value data = Value::map();
  data.set("data", data::totable(*profile));
  bus().sendMsg(EVENT_ON_RANKMATCH_PROFILE_UPDATE, data);
}

// ---- profile and rank lists ------------------------------------------------------------------------

const std::shared_ptr<RankmatchProfileData>& RankmatchManager::getProfileData() {
  // The result is never null, so callers read its ids without a check; before the first answer
  // they see an empty profile.
  if (!profile_) profile_ = std::make_shared<RankmatchProfileData>();
  return profile_;
}

void RankmatchManager::updateProfileData(std::shared_ptr<RankmatchProfileData> profile) {
  if (!profile) profile = std::make_shared<RankmatchProfileData>();
  const RankmatchProfileData current = profile_ ? *profile_ : RankmatchProfileData{};
  // A smaller rank is better, so this is old minus new: from 12 to 9 gives 3. A first rank, from 0
  // to 9, gives -9, and then only a higher value counts as a rise.
  upRank_ = current.rank - profile->rank;
  upValue_ = profile->value - current.value;
  profile_ = profile;
  // Without a list the round's data has not arrived yet; the own row is then made from the round
  // in setRoundDataWithRoundId().
  if (const auto list = getRankUIDataWithRoundId(profile->roundId)) {
    list->updateSelfRankData(profile->rank, profile->value);
    if (!getTodayValue(kAppliedToday, Value(false)).truthy()) setTodayValue(kAppliedToday, Value(true));
    gameModeLinks().updateLocalPush();
  }
  // Leaving a round, say from 7 to 8 or to none, reloads the rounds of all models. The first
  // profile has no marked round to compare with and reloads nothing.
  if (markedRoundId_ && *markedRoundId_ > 0 && *markedRoundId_ != profile->roundId && models_ && info_) {
    requestEveryRoundList();
  }
  markedRoundId_ = profile->roundId;
  reloadTime();
}

void RankmatchManager::requestEveryRoundList() {
  if (!models_ || !info_) return;
  for (const auto& model : *models_) requestGetRoundListConfig(info_->id, model->id, model->config);
}

void RankmatchManager::cancelRoundEndTimer() {
  if (roundEndTimer_ != eng::kInvalidTimer && timerScheduler_) timerScheduler_->unschedule(roundEndTimer_);
  roundEndTimer_ = eng::kInvalidTimer;
}

void RankmatchManager::reloadTime() {
  cancelRoundEndTimer();
  const auto round = getRoundDataWithRoundId(getProfileData()->roundId);
  if (!round) return;
  // An end 60 seconds ahead gives 60 plus kRoundEndDelay. A round that ended longer ago than
  // kRoundEndDelay gets no timer, which keeps handleTime() from asking for the profile over and
  // over.
  const double delay = static_cast<double>(round->getEndTimestamp() - RZTime::GetCurrentTime()) + kRoundEndDelay;
  if (delay <= 0) return;
  timerScheduler_ = &gameModeLinks().scheduler();
  roundEndTimer_ = timerScheduler_->scheduleOnce(
      [weak = weak_from_this()] {
        if (auto self = weak.lock()) {
          // The id of the fired timer is dropped first, so that no later cancel uses it and
          // setRoundDataWithRoundId() sees that none is running.
          self->roundEndTimer_ = eng::kInvalidTimer;
          self->handleTime();
        }
      },
      delay);
}

void RankmatchManager::handleTime() {
  if (info_) requestGetProfile(info_->id);
}

std::shared_ptr<RankmatchRankData> RankmatchManager::ownRow(const RankmatchRoundData& round) const {
  auto row = std::make_shared<RankmatchRankData>();
  row->rank = round.rank;
  row->value = round.value;
  row->uid = ownUid();
  if (const auto user = gameModeLinks().userData()) row->updateWithUserData(*user);
  return row;
}

void RankmatchManager::setRoundDataWithRoundId(const RoundPtr& round, std::int64_t roundId) {
  if (!round) return;
  // Stored before reloadTime(), which finds the round through this map. If the profile came before
  // its round, no timer could be started then, and it starts here.
  roundsById_[roundId] = round;
  if (profile_ && profile_->roundId == roundId && roundEndTimer_ == eng::kInvalidTimer) reloadTime();
  auto row = ownRow(*round);
  auto& list = rankLists_[roundId];
  // An existing list keeps its loaded rows and only the own row is exchanged. A new one is marked
  // as having more, although nothing is loaded yet.
  if (!list) {
    list = std::make_shared<RankmatchRankUIData>();
    list->setRoundId(roundId);
    list->setHasMore(true);
  }
  list->setSelfRankData(std::move(row));
}

void RankmatchManager::reloadSelfRankData() {
  const auto user = gameModeLinks().userData();
  if (!user) return;
  for (auto& [id, list] : rankLists_) {
    if (list->getSelfRankData()) list->getSelfRankData()->updateWithUserData(*user);
  }
}

void RankmatchManager::clearRankUIData() {
  for (auto& [id, list] : rankLists_) {
    const auto round = getRoundDataWithRoundId(id);
    if (!round) continue;
    const int status = round->getStatus();
    // Loaded rows stay only while the status equals the one noted with the first page; in
    // RankmatchRoundMatching they go in any case.
    if (status != list->getStatus() || status == RankmatchRoundMatching) {
      list->clearRankDataArr();
      list->setHasMore(true);
    }
  }
}

// ---- lookups -----------------------------------------------------------------------------------

RankmatchManager::ModelPtr RankmatchManager::getModelDataWithModelId(std::int64_t modelId) const {
  if (!models_) return nullptr;
  for (const auto& m : *models_) {
    if (m->id == modelId) return m;
  }
  return nullptr;
}

RankmatchManager::ModelPtr RankmatchManager::getModelDataWithHallId(std::int64_t hallId) const {
  if (!models_) return nullptr;
  // When several models cover the hall, the first by seq and then id wins, as models_ is kept in
  // that order.
  for (const auto& m : *models_) {
    if (m->containHallId(hallId)) return m;
  }
  return nullptr;
}

std::optional<std::vector<RankmatchManager::RoundPtr>> RankmatchManager::getRoundDataArrWithModelId(
    std::int64_t modelId) const {
  auto it = roundsByModel_.find(modelId);
  // The caller cannot tell a model without an answer from an answer without a list: both give
  // nullopt.
  return it == roundsByModel_.end() ? std::nullopt : it->second;
}

RankmatchManager::RoundPtr RankmatchManager::getTotalDataWithModelId(std::int64_t modelId) const {
  auto it = totals_.find(modelId);
  return it == totals_.end() ? nullptr : it->second;
}

RankmatchManager::RoundPtr RankmatchManager::getRoundDataWithRoundId(std::int64_t roundId) const {
  auto it = roundsById_.find(roundId);
  return it == roundsById_.end() ? nullptr : it->second;
}

std::shared_ptr<RankmatchRankUIData> RankmatchManager::getRankUIDataWithRoundId(std::int64_t roundId) const {
  auto it = rankLists_.find(roundId);
  return it == rankLists_.end() ? nullptr : it->second;
}

std::optional<std::vector<RankmatchManager::BandPtr>> RankmatchManager::getRankConfigDataArrWithConfig(
    const Value& config) const {
  if (config.isAbsent()) return std::nullopt;
  auto it = bands_.find(configKey(config));
  return it == bands_.end() ? std::nullopt : it->second;
}

RankmatchManager::BandPtr RankmatchManager::getRankConfigDataWithConfigAndRank(const Value& config,
                                                                               std::optional<std::int64_t> rank) const {
  const auto bands = getRankConfigDataArrWithConfig(config);
  if (!bands || !rank) return nullptr;
  for (const auto& band : *bands) {
    if (band->isContainRank(*rank)) return band;
  }
  return nullptr;
}

std::int64_t RankmatchManager::getRankCountWithConfig(const Value& config) const {
  const auto bands = getRankConfigDataArrWithConfig(config);
  if (!bands) return 0;
  // Finds the last band that has award items: with items for 1 to 10 and 11 to 50 but none for 51
  // to 100, the result is 50.
  for (auto it = bands->rbegin(); it != bands->rend(); ++it) {
    if (!(*it)->getDetailItemTable().isAbsent()) return (*it)->max;
  }
  return 0;
}

Value RankmatchManager::getRoomConfigByRoomId(std::int64_t roomId) {
  if (!roomConfig_) {
    // The empty map goes in before the request, so that further calls during the wait find it and
    // send nothing. Until the answer arrives the result is an absent value.
    roomConfig_.emplace();
    requestGetRoomConfig();
  }
  auto it = roomConfig_->find(roomId);
  return it == roomConfig_->end() ? Value() : it->second;
}

std::optional<std::string> RankmatchManager::getRule() const { return info_ ? info_->rule : std::nullopt; }

bool RankmatchManager::isDidSignup() { return getProfileData()->roundId > 0; }
bool RankmatchManager::isDidSignupForRoundId(std::int64_t roundId) { return getProfileData()->roundId == roundId; }
bool RankmatchManager::isDidSignupForModelId(std::int64_t modelId) { return getProfileData()->modelId == modelId; }
bool RankmatchManager::isDidSignupForHallId(std::int64_t hallId) {
  // Needs the model list as well as the profile, so it is false for a signed-up player until the
  // models have arrived.
  const auto model = getModelDataWithModelId(getProfileData()->modelId);
  return model && model->containHallId(hallId);
}

// ---- life cycle --------------------------------------------------------------------------------

void RankmatchManager::clearLocalData() {
  // The marked round goes with the profile, so the next profile is not taken for a change of
  // round. The marks of requests under way are not touched here.
  profile_.reset();
  info_.reset();
  models_.reset();
  roundsByModel_.clear();
  markedRoundId_.reset();
  roundsById_.clear();
  totals_.clear();
  bands_.clear();
  rankLists_.clear();
  cancelRoundEndTimer();
}

void RankmatchManager::initEventListener() {
  ManagerBase::initEventListener();
  // After these events the player's own rows are filled again from the user data, which they
  // otherwise take over only when they are made.
  for (std::string_view name : {std::string_view("responseSetUserInfo"), std::string_view("responseUploadImage"),
                                std::string_view("didResponseUserInfo"), EVENT_ON_USER_ICON_CHANGE}) {
    bus().regMsg(
        *this, [this](const MsgEvent&) { reloadSelfRankData(); }, name);
  }
}

void RankmatchManager::didChangeDay() {
  requestGetInfoCnofig();
  // A new day offers every round again.
  roundNoticeFlags_.clear();
}

void RankmatchManager::didDisconnectedSocket() {
  clearLocalData();
  // A mark left by a request whose answer is lost would block new requests for the same model or
  // config.
  roundListsInFlight_.clear();
  bandsInFlight_.clear();
  roomConfigInFlight_ = false;
}

void RankmatchManager::didDisconnectedHttp() {
  // Only the marks of running requests go here; the loaded event data stays, unlike after a socket
  // loss.
  roundListsInFlight_.clear();
  bandsInFlight_.clear();
  roomConfigInFlight_ = false;
}

}  // namespace mj
