/*
 * Queues event records and sends them to the log server in batches. An event is stamped with its
 * context by openRecord() and then passes through closeRecord() into the queue; it leaves at once,
 * or in batch mode when the timer's check finds enough age or number. A long queue goes out as
 * counts per event instead of single records. While a request runs, its batch is owned by an
 * Outgoing object, and it returns to the front of the queue when no answer comes. Labels may be
 * completed late, so they must be written before a queue is read or sent.
 */
#include "app/models/st/STManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/st/StLabel.h"
#include "app/network/HttpClient.h"
#include "app/network/Network.h"
#include "app/network/Requests.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/Director.h"
#include "engine/nodes/Scene.h"

namespace mj {

MJ_DEFINE_MANAGER(STManager)

STManager& gRZSTMgr() { return gMgr().getSTManager(); }

// Hooks not set here, such as `gold` or `isLogin`, stay empty, and the getters then give their
// fallback values.
STManager::Hooks STManager::appHooks() {
  Hooks h;
  h.version = [] { return gAppMiddleMgr().getVersion(); };
  h.channelId = [] { return gAppMiddleMgr().device_getChannelId(); };
  h.udid = [] { return gAppMiddleMgr().device_getUDID(); };
  h.apnTypeName = [] { return gAppMiddleMgr().getApnTypeName(); };
  // The refusal text is fetched only after a failed send, and handOver() uses it to choose between
  // keeping and dropping the batch.
  h.sendLogServer = [](const std::shared_ptr<RequestBase>& request, std::string& refusal) {
    HttpClient& client = gHttpClient();
    const bool sent = client.sendLogServer(request);
    if (!sent) refusal = client.lastRefusal();
    return sent;
  };
  h.sceneName = [] {
    const eng::Scene* scene = eng::Director::instance().getRunningScene();
    return scene ? scene->getName() : std::string();
  };
  h.netDelayStatus = [] { return gSocketClient().getNetDelayStatus(); };
  h.scheduler = []() -> eng::Scheduler& { return eng::Director::instance().scheduler(); };
  return h;
}

STManager::STManager() : STManager(appHooks()) {}

STManager::STManager(Hooks hooks) : hooks_(std::move(hooks)) {}

// Clearing the shared pointer tells callbacks still held by the timer or by requests that the
// manager is gone; they test it before use. The timer is then taken off the scheduler it was
// started on.
STManager::~STManager() {
  *self_ = nullptr;
  if (sendHandle_ != eng::kInvalidTimer && timerScheduler_) timerScheduler_->unschedule(sendHandle_);
}

void STManager::init() {
  ManagerBase::init();
  queue_.clear();
}

void STManager::clear() { ManagerBase::clear(); }

// ---- context ----------------------------------------------------------------------------------

Value STManager::currentUid() const {
  // Absent while the store is not open or holds no numeric id. Both request methods refuse to send
  // in that case and put the batch back.
  const std::shared_ptr<Value>& data = RZData();
  if (!data) return Value();
  const Value& uid = (*data)[kUid];
  // Only a number names a player; anything else in the store counts as no player id.
  return uid.isNumber() ? Value(uid.asInt()) : Value();
}

std::string STManager::currentVersion() const {
  std::string version = hooks_.version ? hooks_.version() : std::string();
  return version.empty() ? std::string(kUnknownVersion) : version;
}

std::int64_t STManager::currentChannel() const { return hooks_.channelId ? hooks_.channelId() : 0; }

// An unknown amount becomes -1, so it can be told from a real balance of 0.
Value STManager::currentGold() const {
  Value gold = hooks_.gold ? hooks_.gold() : Value();
  return gold.isAbsent() ? Value(-1) : gold;
}

std::string STManager::getSceneName() const {
  std::string name = hooks_.sceneName ? hooks_.sceneName() : std::string();
  return name.empty() ? std::string(kUnknownScene) : name;
}

bool STManager::getDidLogin() const { return hooks_.isLogin ? hooks_.isLogin() : false; }

Value STManager::getDiamond() const {
  Value diamond = hooks_.diamond ? hooks_.diamond() : Value();
  return diamond.isAbsent() ? Value(-1) : diamond;
}

Value STManager::getRoomId() const {
  Value roomId = hooks_.seatRoomId ? hooks_.seatRoomId() : Value();
  return roomId.isAbsent() ? Value(0) : roomId;
}

Value STManager::getAiKValue() const {
  // The switch picks the source on each call, so a change of mode takes effect at once. A source
  // without a hook gives an absent value, not the other one's.
  const auto& hook = aiModeSwitches().kAiMode2 == 1 ? hooks_.smartKValue : hooks_.oldKValue;
  return hook ? hook() : Value();
}

Value STManager::getTodayGameCount() const {
  const auto& hook = aiModeSwitches().kAiMode2 == 1 ? hooks_.smartTodayGameCount : hooks_.oldTodayGameCount;
  return hook ? hook() : Value();
}

Value STManager::getApnTypeName() const { return hooks_.apnTypeName ? Value(hooks_.apnTypeName()) : Value(); }

Value STManager::getRankmatchSignupRoundId() const {
  return hooks_.rankmatchRoundId ? hooks_.rankmatchRoundId() : Value();
}

Value STManager::getRankmatchSelfRank() const { return hooks_.rankmatchRank ? hooks_.rankmatchRank() : Value(); }

// Three outcomes: true, false, or absent when no status is known. An unknown network is thus not
// reported as a bad one.
Value STManager::getIsGoodNet() const {
  const std::optional<bool> status = hooks_.netDelayStatus ? hooks_.netDelayStatus() : std::nullopt;
  return status ? Value(*status) : Value();
}

Value STManager::changeString(const Value& value) { return st::changeString(value); }

// ---- the queue --------------------------------------------------------------------------------

void STManager::addEvent(const Value& id, const Value& label) {
  StRecord record = openRecord(id);
  // The label is now the gold field and its semicolon, so the size minus one is where the gold
  // text ends. Example: "1500;" has size 5, and the first 4 characters are "1500".
  const std::size_t goldEnd = record.label.size() - 1;
  if (!label.isAbsent()) st::appendField(record.label, label);
  closeRecord(std::move(record), goldEnd);
}

// Takes the context at the moment of the event, not of sending, so a later change of player or
// version does not alter waiting records. Each call uses up a sequence number when the store is
// open.
StRecord STManager::openRecord(const Value& id) {
  const Value gold = currentGold();

  // Without a store the number is 2, the same as the first one from a store with no counter, where
  // the last number counts as 1.
  std::int64_t seq = 2;
  if (const std::shared_ptr<Value>& data = RZData()) {
    // The counter is found once and rewritten in place.
    Value& stored = data->slot(kStnumber);
    const std::int64_t last = stored.isNumber() ? stored.asInt() : 1;
    // Kept within 0..9999 even when the store holds a negative number.
    seq = ((last + 1) % kSeqModulo + kSeqModulo) % kSeqModulo;
    stored = Value(seq);
  }

  StRecord record;
  const Value uid = currentUid();
  // An unknown player is stored as 0. If the real id is known by the time of sending,
  // addDifferingContext() puts this 0 into the entry.
  record.uid = uid.isAbsent() ? 0 : uid.asInt();
  record.ver = currentVersion();
  record.chn = currentChannel();
  record.time = RZTime::GetCurrentTime();
  // An id that is not a number is recorded as 0 instead of dropping the event.
  record.id = id.isNumber() ? id.asInt() : 0;
  st::appendField(record.label, gold);
  record.label += ';';
  record.seq = seq;
  return record;
}

// Lets the caller put off costly label text. With `labelsWhenRead_` the writer is kept in the
// record and runs later in writePendingLabels(), so whatever it captures must still be valid then;
// otherwise it runs right here.
void STManager::addDeferredFields(const Value& id, std::function<void(std::string& label)> write) {
  StRecord record = openRecord(id);
  const std::size_t goldEnd = record.label.size() - 1;
  if (labelsWhenRead_) {
    record.pendingFields = std::move(write);
    ++pendingLabels_;
  } else {
    write(record.label);
  }
  closeRecord(std::move(record), goldEnd);
}

// Completes waiting labels in place, which is why a const method may change the queued records. It
// must run before labels are read or records leave the queue.
void STManager::writePendingLabels() const {
  if (pendingLabels_ == 0) return;
  for (StRecord& record : queue_) {
    if (!record.pendingFields) continue;
    record.pendingFields(record.label);
    // Clearing the writer keeps a second pass from appending the same fields again and frees what
    // it captured.
    record.pendingFields = nullptr;
  }
  // Records dropped from a full queue unread counted too: none waits now.
  pendingLabels_ = 0;
}

void STManager::closeRecord(StRecord&& record, std::size_t goldEnd) {
  // Logged before the record is moved into the queue. A deferred label shows just its gold part
  // here.
  print_st("st: event %d %s", record.id, record.label);
  if constexpr (!kIsRelease) {
    printEvent("%s;%d;%s;%s", RZTime::GetTimeString("%H:%M:%S", RZTime::deviceTime()), record.id,
               std::string_view(record.label).substr(0, goldEnd), record.label);
  }
  addEventTable(std::move(record));

  if (const std::shared_ptr<Value>& data = RZData()) {
    // openRecord() has changed the sequence counter in the store, so a save is asked for. The
    // delay is passed along with each record.
    if (const std::shared_ptr<GameState>& state = RZDataState()) state->delaySave(data, kRecordSaveDelay);
  }
}

void STManager::addEventTable(StRecord&& record) {
  queue_.push_back(std::move(record));
  // Trimmed before saving and sending, so both work on a queue within its limit.
  trimQueue();
  saveStData();
  // Outside batch mode each new record triggers a send at once, taking along whatever was still
  // waiting.
  if (!isBatchMode()) sendEvent(1);
}

void STManager::trimQueue() {
  if (queue_.size() <= kMaxQueuedRecords) return;
  const std::size_t dropped = queue_.size() - kMaxQueuedRecords;
  // New records join at the back, so erasing from the front drops the oldest. With 3 records over
  // the limit, the first 3 go.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(dropped));
  print_st("st: queue full, %d oldest records dropped", static_cast<int>(dropped));
}

const std::deque<StRecord>& STManager::getAllEvent() const {
  // Callers get a reference to the live queue, so labels are completed first and the contents
  // change with later events.
  writePendingLabels();
  return queue_;
}

void STManager::clearAllEvent() {
  queue_.clear();
  saveStData();
}

void STManager::requeue(std::vector<StRecord> batch) {
  if (batch.empty()) return;
  // The batch is older than anything queued meanwhile: it goes in front.
  queue_.insert(queue_.begin(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
  // With the old batch in front, an overfull queue loses records of that batch first and keeps the
  // newer events.
  trimQueue();
}

// ---- the timer --------------------------------------------------------------------------------

eng::Scheduler& STManager::scheduler() {
  return hooks_.scheduler ? hooks_.scheduler() : eng::Director::instance().scheduler();
}

void STManager::startSendEventScheduler() {
  // A second start replaces the running timer instead of adding one. It is removed through the
  // remembered scheduler, since the hook could return a different one now.
  if (sendHandle_ != eng::kInvalidTimer && timerScheduler_) timerScheduler_->unschedule(sendHandle_);
  sendHandle_ = eng::kInvalidTimer;
  timerScheduler_ = &scheduler();
  // The timer keeps a weak pointer, so a tick after the manager's end does nothing.
  const std::weak_ptr<STManager*> weak = self_;
  sendHandle_ = timerScheduler_->schedule(guardedTimer("statistics send timer",
                                                       [weak](float) {
                                                         if (auto self = weak.lock(); self && *self) {
                                                           (*self)->checkAndSendEvent();
                                                         }
                                                       }),
                                          kSendInterval);
}

void STManager::checkAndSendEvent() {
  const std::int64_t now = RZTime::GetCurrentTime();
  // Before the first send the last time counts as 0, so the elapsed time is the whole clock value.
  const std::int64_t elapsed = now - oldSendTime_.value_or(0);
  const bool timedOut = elapsed >= kBatchAfterSeconds;
  const bool tooMany = queue_.size() > kTooManyRecords;
  if (!timedOut && !tooMany) return;
  // Between the two time limits a send needs the batch minimum, so a few records wait for more.
  // From the later limit on, or when only the queue length forced the check, one record is enough.
  const int minimum = timedOut && elapsed < kAnyAfterSeconds ? static_cast<int>(kBatchMinimum) : 1;
  sendEvent(minimum);
}

// ---- the two messages -------------------------------------------------------------------------

namespace {

// The entry fields uid, ver and chn of a record or group, each only where it differs from the
// body's.
void addDifferingContext(Value& entry, const StRecord& record, const Value& uid, const Value& ver, const Value& chn) {
  if (!(Value(record.uid) == uid)) entry.set("uid", record.uid);
  if (!(Value(record.ver) == ver)) entry.set("ver", record.ver);
  if (!(Value(record.chn) == chn)) entry.set("chn", record.chn);
}

// The records of `queue` moved into a batch, oldest first; `queue` is left empty.
std::vector<StRecord> movedOut(std::deque<StRecord>& queue) {
  std::vector<StRecord> batch(std::make_move_iterator(queue.begin()), std::make_move_iterator(queue.end()));
  // Moving the elements leaves emptied records behind in the deque, so they have to be removed as
  // well.
  queue.clear();
  return batch;
}

}  // namespace

void STManager::sendEvent(int minimum) {
  // A minimum of 0 or less is raised to 1, so an empty queue returns below and no empty message is
  // sent.
  const std::size_t need = minimum < 1 ? 1 : static_cast<std::size_t>(minimum);
  if (queue_.size() < need) return;
  // Above this size single records would make a large message, so the queue is summed up per event
  // instead.
  if (queue_.size() > kCountMessageAbove) {
    sendEventCount();
    return;
  }
  const Value uid = currentUid();
  const Value ver(currentVersion());
  const Value chn(currentChannel());
  const Value uuid(hooks_.udid ? hooks_.udid() : std::string());
  // Must come before the loop below, which copies the labels into the message.
  writePendingLabels();

  Value events = Value::list();
  Value::List& entries = events.mutableItems();
  entries.reserve(queue_.size());
  for (const StRecord& record : queue_) {
    // The label is copied, not moved, because the record itself must stay whole for a possible
    // return to the queue.
    Value entry = Value::map({{"id", record.id}, {"time", record.time}, {"label", record.label}, {"seq", record.seq}});
    addDifferingContext(entry, record, uid, ver, chn);
    entries.push_back(std::move(entry));
  }
  std::vector<StRecord> batch = movedOut(queue_);
  // The queue is already empty here; the call is needed for its save. It must come before the
  // request, which can put the batch back, and clearing afterwards would lose it.
  clearAllEvent();
  std::string refusal;
  if (!requestEvent(uid, ver, chn, std::move(events), uuid, std::move(batch), &refusal)) {
    print_st("st: record message not sent: %s", refusal);
  }
}

void STManager::sendEventCount() {
  if (queue_.empty()) return;
  // A batch that does not get out comes back whole: its labels are written with the rest.
  writePendingLabels();
  const Value uid = currentUid();
  const Value ver(currentVersion());
  const Value chn(currentChannel());

  // Groups by (uid, ver, chn, id) in the order their first record stands in the queue.
  struct Group {
    // Points into the queue, so the queue must not change until the entries are built; movedOut()
    // therefore runs after the last use of the groups.
    const StRecord* first = nullptr;
    std::int64_t count = 0;
    std::int64_t endTime = 0;
  };
  std::vector<Group> groups;
  // Example: ids 7, 9, 7 at times 10, 12, 15 with the same context give two groups: 7 with count 2
  // from 10 to 15, and 9 with count 1 from 12 to 12.
  for (const StRecord& record : queue_) {
    auto it = std::find_if(groups.begin(), groups.end(), [&record](const Group& g) {
      return g.first->uid == record.uid && g.first->chn == record.chn && g.first->id == record.id &&
             g.first->ver == record.ver;
    });
    if (it == groups.end()) {
      groups.push_back(Group{&record, 1, record.time});
    } else {
      ++it->count;
      // Records stand in queue order, so the last match supplies the end time without a
      // comparison.
      it->endTime = record.time;
    }
  }
  Value events = Value::list();
  for (const Group& g : groups) {
    Value entry =
        Value::map({{"id", g.first->id}, {"count", g.count}, {"beginTime", g.first->time}, {"endTime", g.endTime}});
    addDifferingContext(entry, *g.first, uid, ver, chn);
    events.push(std::move(entry));
  }
  // The full records are kept beside the counts, so an unanswered count message can return them to
  // the queue one by one.
  std::vector<StRecord> batch = movedOut(queue_);
  clearAllEvent();
  std::string refusal;
  if (!requestEventCount(uid, ver, chn, std::move(events), std::move(batch), &refusal)) {
    print_st("st: count message not sent: %s", refusal);
  }
}

// A batch handed to the HTTP client with its request. It is settled once: answered (done),
// unanswered (back into the queue) or refused (back into the queue unless it cannot be encoded).
struct STManager::Outgoing {
  std::vector<StRecord> records;
  // Guards against handling a batch twice, since both the completion callback and handOver() may
  // try to settle it.
  bool settled = false;
};

RequestBase::Callback STManager::completionOf(std::shared_ptr<Outgoing> batch, bool countMessage) {
  // The in-flight counter is captured as a shared object, so it can still be lowered after the
  // manager has gone.
  return [weak = std::weak_ptr<STManager*>(self_), inFlight = inFlight_, batch = std::move(batch),
          countMessage](RequestBase& done) {
    // handOver() may have settled the batch after a refused send; a late completion must then
    // neither requeue it nor count it again.
    if (batch->settled) return;
    batch->settled = true;
    if (inFlight->count > 0) --inFlight->count;
    auto self = weak.lock();
    if (!self || !*self) return;
    STManager& manager = **self;
    // A fail reason means no answer arrived. An answer with an error code has none and is not sent
    // again.
    if (!done.getFailReason().empty()) {
      // No answer came, so the server has not taken the batch: it goes out again.
      print_st("st: no answer (%s), %d records kept", done.getFailReason(), static_cast<int>(batch->records.size()));
      manager.requeue(std::move(batch->records));
    }
    if (countMessage) {
      manager.responseEventCount(done);
    } else {
      manager.responseEvent(done);
    }
  };
}

bool STManager::requestEvent(const Value& uid, const Value& ver, const Value& chn, Value events, const Value& uuid,
                             std::vector<StRecord> batch, std::string* refusal) {
  // Tested before the send time is set, so a missing player id does not push back the next timed
  // try.
  if (uid.isAbsent()) {
    if (refusal) *refusal = std::string(kParamError);
    // No player id yet (the store is not open): the records wait for one.
    requeue(std::move(batch));
    return false;
  }
  // Set as the message is handed over, not when it is answered, so a slow answer does not lead to
  // a send on the next timer check.
  oldSendTime_ = RZTime::GetCurrentTime();
  // Shared by the callback and handOver(), so both see the same records and the same settled mark.
  auto outgoing = std::make_shared<Outgoing>(Outgoing{std::move(batch)});
  auto request = std::make_shared<RequestEvent>(
      Value::map({{"uid", uid}, {"ver", ver}, {"chn", chn}, {"events", std::move(events)}, {"uuid", uuid}}),
      completionOf(outgoing, false));
  return handOver(request, outgoing, refusal);
}

// Works like requestEvent(), but its message carries no uuid and its completion goes to
// responseEventCount().
bool STManager::requestEventCount(const Value& uid, const Value& ver, const Value& chn, Value events,
                                  std::vector<StRecord> batch, std::string* refusal) {
  if (uid.isAbsent()) {
    if (refusal) *refusal = std::string(kParamError);
    requeue(std::move(batch));
    return false;
  }
  auto outgoing = std::make_shared<Outgoing>(Outgoing{std::move(batch)});
  auto request = std::make_shared<RequestEventCount>(
      Value::map({{"uid", uid}, {"ver", ver}, {"chn", chn}, {"events", std::move(events)}}),
      completionOf(outgoing, true));
  return handOver(request, outgoing, refusal);
}

bool STManager::handOver(const std::shared_ptr<RequestBase>& request, const std::shared_ptr<Outgoing>& batch,
                         std::string* refusal) {
  // Counted before the call: a client may complete a request inside it.
  ++inFlight_->count;
  std::string reason;
  // Without a send hook the result is a refusal with an empty reason. That becomes the address
  // error below, so the records are kept.
  const bool sent = hooks_.sendLogServer ? hooks_.sendLogServer(request, reason) : false;
  if (sent) return true;
  if (reason.empty()) reason = std::string(HttpClient::kAddressError);
  if (refusal) *refusal = reason;
  // The callback has already run inside the call, lowered the counter and dealt with the records,
  // so doing it again would count twice.
  if (batch->settled) return false;
  batch->settled = true;
  --inFlight_->count;
  if (reason == HttpClient::kNoPackage || reason == HttpClient::kNoData) {
    // A batch that cannot be encoded would fail the same way every time.
    print_st("st: %d records dropped: %s", static_cast<int>(batch->records.size()), reason);
  } else {
    // Other refusals may pass, so the records go back to the front of the queue for a later send.
    requeue(std::move(batch->records));
  }
  return false;
}

// Just logs the code: the batch is already settled and gone from the queue when this runs.
void STManager::responseEvent(RequestBase& request) {
  print_st("st: record message answered with code %d", request.getCode());
}

void STManager::responseEventCount(RequestBase& request) {
  print_st("st: count message answered with code %d", request.getCode());
}

}  // namespace mj
