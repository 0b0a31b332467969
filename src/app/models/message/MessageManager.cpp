#include "app/models/message/MessageManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/network/NetCode.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(MessageManager)

namespace {

constexpr std::string_view kOwner = "MessageManager";
constexpr std::string_view kUnreadChanged = "kDidUpdateMessageIsHasUnread";
constexpr std::string_view kUnreadEvent = "responseMessageUnread";
constexpr std::string_view kListEvent = "responseSystemMessageList";
constexpr std::string_view kAwardEvent = "responseMessageAward";
constexpr std::string_view kAllAwardEvent = "responseMessageGetAllAward";
constexpr std::string_view kDeleteEvent = "didDeleteMessageData";
constexpr std::string_view kDeleteAllEvent = "didDeleteAllMessageData";
constexpr std::string_view kSendEvent = "responseSendSystemMessage";
constexpr std::string_view kSelfInfoEvent = "didResponseSelfInfo";
constexpr std::string_view kListKey = "sysListJson";
constexpr std::string_view kLastTimeKey = "lastMessageTime";
constexpr std::string_view kLastDeleteKey = "lastDeleteMessageTime";
constexpr std::int64_t kPhoneCreditType = 73;
constexpr std::int64_t kRealGoodsType = 100;

std::string mailFileName(const Value& uid) {
  std::string name(store::kMessageDataFileNameFormat);
  const std::string uidText = uid.isNumber() ? std::to_string(uid.asInt()) : "0";
  const auto at = name.find("%s");
  if (at != std::string::npos) name.replace(at, 2, uidText);
  return name;
}

Value mailTables(const std::vector<std::shared_ptr<MessageData>>& mails) {
  Value out = Value::list();
  for (const auto& m : mails) out.push(m->toTable());
  return out;
}

std::vector<std::shared_ptr<MessageData>> mailsOf(const Value& list) {
  std::vector<std::shared_ptr<MessageData>> out;
  for (const Value& entry : list.items()) {
    if (auto mail = MessageData::create(entry)) out.push_back(std::move(mail));
  }
  return out;
}

bool carriesAward(const MessageData& mail) { return !mail.getAwardData().isAbsent(); }

}  // namespace

void MessageManager::init() {
  ManagerBase::init();
  initGameState();
  loadSysMessage();
}

void MessageManager::initEventListener() {
  ManagerBase::initEventListener();
  bus().regMsg(
      *this, [this](const MsgEvent&) { onSelfInfo(); }, kSelfInfoEvent);
}

void MessageManager::onSelfInfo() {
  const Value uid = liveops::uid();
  if (uid.isAbsent() || uid == openUid_) return;
  initGameState();
  loadSysMessage();
}

void MessageManager::initGameState() {
  const Value uid = liveops::uid();
  openUid_ = uid.isAbsent() ? Value(0) : uid;
  state_ = createUserDataState(mailFileName(openUid_));
  auto loaded = state_ ? state_->load() : std::nullopt;
  if (loaded && loaded->isMap()) {
    file_ = std::make_shared<Value>(std::move(*loaded));
    return;
  }
  if (state_ && state_->lastLoadError() != 0 && state_->lastLoadError() != GameState::ERROR_STATE_FILE_NOT_FOUND) {
    print_manager("MessageManager: the mail file of %s is damaged; mail is fetched again", openUid_);
    state_->keepDamagedFileAside();
  }
  file_ = std::make_shared<Value>(Value::map());
  if (state_) state_->delaySave(file_, kSaveDelay);
}

void MessageManager::loadSysMessage() {
  std::vector<std::shared_ptr<MessageData>> mails;
  const Value& text = (*file_)[kListKey];
  if (text.isString() && !text.str().empty()) {
    auto decoded = Value::parseJson(text.str());
    if (decoded && decoded->isList()) {
      mails = mailsOf(*decoded);
    } else {
      print_manager("MessageManager: the stored mail list does not decode; dropped");
    }
  }
  std::int64_t count = 0;
  for (std::size_t i = mails.size(); i-- > 0;) {
    if (mails[i]->isTimeout()) {
      mails.erase(mails.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (carriesAward(*mails[i]) && mails[i]->getStatus() != MessageData::kAwardTaken) {
      ++count;
    }
  }
  unread_ = count > 0;
  unreadNum_ = count;
  mails_ = std::move(mails);
  savedFields_ = savedFields();
  updateLastMessageTime();
}

std::int64_t MessageManager::getLastMessageTime() const { return liveops::intOf((*file_)[kLastTimeKey]); }
std::int64_t MessageManager::getLastDeleteMessageTime() const { return liveops::intOf((*file_)[kLastDeleteKey]); }

std::int64_t MessageManager::getSysLastTime() const {
  const std::int64_t known = std::max(getLastMessageTime(), getLastDeleteMessageTime());
  return known != 0 ? known : RZTime::GetCurrentTime() - MessageData::kKeepSeconds;
}

void MessageManager::updateLastMessageTime() {
  if (mails_.empty()) return;
  std::int64_t latest = 0;
  for (const auto& m : mails_) latest = std::max(latest, m->getTimestamp());
  file_->set(kLastTimeKey, latest);
}

Value MessageManager::savedFields() const {
  return Value::list({(*file_)[kListKey], (*file_)[kLastTimeKey], (*file_)[kLastDeleteKey]});
}

void MessageManager::saveList() {
  if (mails_.empty()) {
    file_->erase(kListKey);
  } else {
    file_->set(kListKey, mailTables(mails_).toJson());
  }
  // Written only when the list text or one of the two times changed since the last write.
  const Value fields = savedFields();
  if (fields == savedFields_) return;
  savedFields_ = fields;
  if (state_) state_->delaySave(file_, kSaveDelay);
}

void MessageManager::updateIsHasUnread() {
  std::int64_t count = liveops::intOf(sysNum_);
  bool unread = count > 0;
  bool huafei = hasHuafei_;
  bool real = hasReal_;
  for (const auto& m : mails_) {
    if (carriesAward(*m)) {
      if (m->getStatus() == MessageData::kAwardTaken) continue;
      unread = true;
      ++count;
      huafei = huafei || liveops::awardHasItemType(m->getAwardData(), kPhoneCreditType);
      real = real || liveops::awardHasItemType(m->getAwardData(), kRealGoodsType);
    } else if (m->getStatus() == MessageData::kNew) {
      unread = true;
      ++count;
    }
  }
  hasHuafei_ = huafei;
  hasReal_ = real;
  unreadNum_ = count;
  unread_ = unread;
  sendMsg(kUnreadChanged);
}

void MessageManager::zeroServerCounts() {
  sysNum_ = 0;
  hasHuafei_ = false;
  hasReal_ = false;
}

bool MessageManager::getIsHasUnread() const { return liveOpsServices().isLogin() && unread_; }

void MessageManager::clearOldLocalData() {
  unread_ = false;
  sysNum_ = Value();
  hasHuafei_ = false;
  hasReal_ = false;
}

// ---- server ----------------------------------------------------------------------------------

RequestResult MessageManager::requestMessageUnread(const Value& uid) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestMessageUnread", REQUEST_MSG_UNREAD,
                           Value::map({{"uid", uid}, {"sysLastTime", getSysLastTime() + 1}, {"usrLastTime", 0}}),
                           &MessageManager::responseMessageUnread);
}

void MessageManager::responseMessageUnread(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseMessageUnread");
  const Value& a = request.getResponseModel();
  if (request.getCode() == NetCode::OK) updateMessageNumInfo(a);
  liveops::broadcastAnswer(kOwner, "responseMessageUnread", "未读邮件", kUnreadEvent,
                           Value::map({{"data", a}, {"code", request.getCode()}}));
}

void MessageManager::updateMessageNumInfo(const Value& info) {
  sysNum_ = info["sysNum"].isNumber() ? info["sysNum"] : Value(0);
  hasHuafei_ = info["hasHuafei"].truthy();
  hasReal_ = info["hasReal"].truthy();
  updateIsHasUnread();
}

RequestResult MessageManager::requestSystemMessageList(const Value& uid) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestSystemMessageList", REQUEST_MSG_SYSTEM_MSG_LIST,
                           Value::map({{"uid", uid}, {"lastTimestamp", getSysLastTime() + 1}}),
                           &MessageManager::responseSystemMessageList);
}

void MessageManager::responseSystemMessageList(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseSystemMessageList");
  const Value& msgs = request.getResponseModel()["msgs"];
  Value data;
  if (request.getCode() == NetCode::OK && !msgs.isAbsent() && !msgs.isList()) {
    print_manager("MessageManager: refused a mail list that is not a list: %s", msgs.toJson());
  } else {
    auto incoming = mailsOf(msgs);
    std::stable_sort(incoming.begin(), incoming.end(),
                     [](const auto& a, const auto& b) { return a->getTimestamp() > b->getTimestamp(); });
    const Value sorted = mailTables(incoming);
    if (request.getCode() == NetCode::OK) {
      const bool changed = !incoming.empty();
      addMessageDataArr(std::move(incoming));
      data = Value::list({sorted, changed});
    }
  }
  liveops::broadcastAnswer(kOwner, "responseSystemMessageList", "系统邮件", kListEvent,
                           Value::map({{"data", data}, {"code", request.getCode()}}));
}

void MessageManager::addMessageDataArr(std::vector<std::shared_ptr<MessageData>> incoming) {
  if (incoming.empty()) {
    std::erase_if(mails_, [](const auto& m) { return m->isTimeout(); });
  } else {
    for (auto& stored : mails_) {
      auto same =
          std::find_if(incoming.begin(), incoming.end(), [&](const auto& m) { return m->getId() == stored->getId(); });
      if (same == incoming.end()) continue;
      stored = *same;
      incoming.erase(same);
    }
    mails_.insert(mails_.begin(), incoming.begin(), incoming.end());
  }
  updateLastMessageTime();
  saveList();
  zeroServerCounts();
  updateIsHasUnread();
}

void MessageManager::addBeansOf(const MessageData& mail) {
  std::int64_t beans = 0;
  for (const Value& item : mail.getAwardData()["items"].items()) {
    if (liveops::intOf(item["id"]) == ItemId::kBean) beans += liveops::intOf(item["count"]);
  }
  if (beans != 0) liveOpsServices().addBean(beans, kSelfRobotId);
}

RequestResult MessageManager::requestMessageAward(const Value& uid, const Value& id) {
  if (uid.isAbsent() || !id.isNumber()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestMessageAward", REQUEST_MSG_AWARD,
                           Value::map({{"uid", uid}, {"id", id}}), &MessageManager::responseMessageAward,
                           Value::map({{"id", id}}));
}

void MessageManager::responseMessageAward(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseMessageAward");
  const std::int64_t id = liveops::intOf(request.extra()["id"]);
  const Value award = liveops::awardTable(request.getResponseModel());
  std::shared_ptr<MessageData> stored;
  for (const auto& m : mails_) {
    if (m->getId() == id) {
      stored = m;
      break;
    }
  }
  if (request.getCode() == NetCode::OK) {
    if (stored && stored->getStatus() != MessageData::kAwardTaken) {
      stored->setDone(true);
      addBeansOf(*stored);
    }
    saveList();
    zeroServerCounts();
    updateIsHasUnread();
  } else {
    print_manager("Error 消息领取失败code=%d", request.getCode());
  }
  liveops::broadcastAnswer(
      kOwner, "responseMessageAward", "领取邮件奖励", kAwardEvent,
      Value::map({{"data", Value::map({{"msgData", stored ? stored->toTable() : Value()}, {"awardData", award}})},
                  {"code", request.getCode()}}));
}

RequestResult MessageManager::requestMessageGetAllAward() {
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestMessageGetAllAward", REQUEST_MSG_ALL_AWARD,
                           Value::map({{"uid", uid}}), &MessageManager::responseMessageGetAllAward);
}

void MessageManager::responseMessageGetAllAward(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseMessageGetAllAward");
  Value merged = Value::list();
  for (const Value& item : request.getResponseModel()["items"].items()) {
    if (!item.isMap()) continue;
    const std::int64_t id = liveops::intOf(item["id"]);
    const bool stacks = liveOpsServices().itemConfig(id)["enableComposite"].truthy();
    Value* same = nullptr;
    for (Value& m : merged.mutableItems()) {
      if (liveops::intOf(m["id"]) == id) {
        same = &m;
        break;
      }
    }
    if (same && stacks) {
      same->set("count", liveops::intOf((*same)["count"]) + liveops::intOf(item["count"]));
    } else {
      merged.push(item);
    }
  }
  if (request.getCode() == NetCode::OK) {
    for (const auto& m : mails_) {
      // A mail taken before gave its items already: its beans are not counted twice.
      if (m->getStatus() == MessageData::kAwardTaken || m->getAwardData()["items"].empty()) continue;
      m->setDone(true);
      addBeansOf(*m);
    }
    saveList();
    zeroServerCounts();
    updateIsHasUnread();
  } else {
    print_manager("Error 消息领取失败code=%d", request.getCode());
  }
  liveops::broadcastAnswer(
      kOwner, "responseMessageGetAllAward", "一键领取邮件奖励", kAllAwardEvent,
      Value::map({{"data", liveops::awardTable(Value::map({{"items", merged}}))}, {"code", request.getCode()}}));
}

RequestResult MessageManager::requestSendSystemMessage(const Value& uids, const Value& content) {
  if (!uids.isList() || uids.empty() || !content.isString()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestSendSystemMessage", REQUEST_MSG_SEND_SYSTEM_MSG,
                           Value::map({{"uids", uids}, {"content", content}}),
                           &MessageManager::responseSendSystemMessage);
}

void MessageManager::responseSendSystemMessage(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseSendSystemMessage");
  if (request.getCode() == NetCode::OK) requestSystemMessageList(liveops::uid());
  liveops::broadcastAnswer(kOwner, "responseSendSystemMessage", "发送系统邮件", kSendEvent,
                           Value::map({{"data", request.getResponseModel()}, {"code", request.getCode()}}));
}

// ---- local operations ------------------------------------------------------------------------

void MessageManager::saveMessageStaus(std::int64_t id, int status) {
  for (const auto& m : mails_) {
    if (m->getId() != id) continue;
    m->setStatus(status);
    saveList();
    updateIsHasUnread();
    return;
  }
  updateIsHasUnread();
}

std::shared_ptr<MessageData> MessageManager::deleteMessageDataWithId(std::int64_t id) {
  auto it = std::find_if(mails_.begin(), mails_.end(), [&](const auto& m) { return m->getId() == id; });
  if (it == mails_.end()) return nullptr;
  auto removed = *it;
  mails_.erase(it);
  file_->set(kLastDeleteKey, getLastMessageTime());
  saveList();
  sendMsg(kDeleteEvent);
  return removed;
}

void MessageManager::deleteAllMessage() {
  file_->set(kLastDeleteKey, getSysLastTime() + 1);
  mails_.clear();
  file_->erase(kListKey);
  savedFields_ = savedFields();
  if (state_) state_->delaySave(file_, kSaveDelay);
  sendMsg(kDeleteAllEvent, Value::map({{"data", Value()}}));
}

std::optional<std::int64_t> MessageManager::getPriorityMessageId() const {
  if (mails_.empty()) return std::nullopt;
  if (mails_.front()->getStatus() == MessageData::kNewWithAward) return mails_.front()->getId();
  auto rank = [](int status) {
    switch (status) {
      case MessageData::kNew: return 3;
      case MessageData::kNewWithAward: return 5;
      case MessageData::kRead: return 2;
      case MessageData::kReadWithAward: return 4;
      case MessageData::kAwardTaken: return 2;
      default: return 0;
    }
  };
  const MessageData* best = nullptr;
  for (const auto& m : mails_) {
    if (!best || rank(m->getStatus()) > rank(best->getStatus()) ||
        (rank(m->getStatus()) == rank(best->getStatus()) && m->getTimestamp() > best->getTimestamp())) {
      best = m.get();
    }
  }
  return best->getId();
}

std::shared_ptr<MessageData> MessageManager::getMessageDataWithId(std::int64_t id) const {
  for (const auto& m : mails_) {
    if (m->getId() == id) return MessageData::create(m->getProperties());
  }
  return nullptr;
}

}  // namespace mj
