#pragma once
// MessageManager: the player's system mail, kept on the device in one mail file per account
// (kMessageDataFileNameFormat with the uid), fetched only when newer than what is held, read,
// claimed one by one or all at once, deleted, and dropped after 7 days.
//
// Reaching it: gMgr().getMessageManager(). The mail dialog reads getSysDataArr and
// getPriorityMessageId, opens with saveMessageStaus, claims with requestMessageAward /
// requestMessageGetAllAward and deletes with deleteMessageDataWithId / deleteAllMessage; the
// home mail button reads getIsHasUnread, getUnreadNum, getHasHuafei and getHasReal; the pushed
// system information calls updateMessageNumInfo.
//
// Events: "kDidUpdateMessageIsHasUnread" after every recount; "responseMessageUnread" {data,
// code}; "responseSystemMessageList" {data = [the answer's mails, whether the list took new
// mail], code}; "responseMessageAward" {data = {msgData, awardData}, code};
// "responseMessageGetAllAward" {data = the merged award, code}; "didDeleteMessageData";
// "didDeleteAllMessageData" {data = none}; "responseSendSystemMessage" {data, code}. Mails on the
// bus are their file form {id, timestamp, content, status}.
//
// What persists (the mail file): `sysListJson` (the mails, newest first), `lastMessageTime`
// and `lastDeleteMessageTime`.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/activity/LiveOpsRequest.h"
#include "app/models/message/MessageData.h"
#include "app/utils/GameState.h"

namespace mj {

class MessageManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kMessageManager;
  static constexpr double kSaveDelay = 0.1;

  void init() override;

  RequestResult requestMessageUnread(const Value& uid);
  void responseMessageUnread(RequestBase& request);
  RequestResult requestSystemMessageList(const Value& uid);
  void responseSystemMessageList(RequestBase& request);
  RequestResult requestMessageAward(const Value& uid, const Value& id);
  void responseMessageAward(RequestBase& request);
  RequestResult requestMessageGetAllAward();
  void responseMessageGetAllAward(RequestBase& request);
  RequestResult requestSendSystemMessage(const Value& uids, const Value& content);
  void responseSendSystemMessage(RequestBase& request);

  // {sysNum, hasHuafei, hasReal} of the pushed system information.
  void updateMessageNumInfo(const Value& info);
  void saveMessageStaus(std::int64_t id, int status);
  std::shared_ptr<MessageData> deleteMessageDataWithId(std::int64_t id);
  void deleteAllMessage();
  std::optional<std::int64_t> getPriorityMessageId() const;
  // A copy of the stored mail.
  std::shared_ptr<MessageData> getMessageDataWithId(std::int64_t id) const;

  const std::vector<std::shared_ptr<MessageData>>& getSysDataArr() const { return mails_; }
  const Value& getSysNum() const { return sysNum_; }
  bool getHasHuafei() const { return hasHuafei_; }
  bool getHasReal() const { return hasReal_; }
  std::int64_t getUnreadNum() const { return unreadNum_; }
  bool getIsHasUnread() const;
  std::int64_t getLastMessageTime() const;
  std::int64_t getLastDeleteMessageTime() const;
  // The larger of the two times; now - 604800 when both are 0.
  std::int64_t getSysLastTime() const;
  void clearOldLocalData();
  // The uid whose file is open.
  const Value& openUid() const { return openUid_; }
  const std::shared_ptr<GameState>& mailState() const { return state_; }

 protected:
  void initEventListener() override;
  void didDisconnectedSocket() override { clearOldLocalData(); }
  void didDisconnectedHttp() override { clearOldLocalData(); }

 private:
  void initGameState();
  void loadSysMessage();
  void addMessageDataArr(std::vector<std::shared_ptr<MessageData>> incoming);
  void updateIsHasUnread();
  void updateLastMessageTime();
  void saveList();
  Value savedFields() const;
  void zeroServerCounts();
  void addBeansOf(const MessageData& mail);
  void onSelfInfo();

  std::vector<std::shared_ptr<MessageData>> mails_;
  Value openUid_;
  std::shared_ptr<GameState> state_;
  std::shared_ptr<Value> file_ = std::make_shared<Value>(Value::map());
  Value savedFields_;  // list text and the two times as last written
  Value sysNum_;
  bool hasHuafei_ = false;
  bool hasReal_ = false;
  bool unread_ = false;
  std::int64_t unreadNum_ = 0;
  liveops::SelfToken<MessageManager> self_ = std::make_shared<MessageManager*>(this);
};

}  // namespace mj
