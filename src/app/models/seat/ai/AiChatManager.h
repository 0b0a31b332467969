#pragma once
// AiChatManager: robot chat. At an online table the robots pose as players, and now and then a
// robot posts one of the table's phrases or faces that fits what just happened at the table
// (somebody is slow to discard, pungs keep coming, a kong, a full or nearly empty wall, a robot
// that keeps losing or winning). A chat goes to the table screen as EVENT_ROBOT_CHAT {uid,
// chatData {type, content, tagId}}, shown like another player's chat when the user's chat
// display is on.
//
// Which situations a robot reacts to is fixed per robot by its chat plan, drawn from the robot
// chat table when robot chat starts on a new hand. While the chat mode runs (between
// EVENT_START_AICHAT_MODE and EVENT_STOP_AICHAT_MODE) it follows the table's actions to keep its
// counters and ticks every 5 s: each planned robot that did not act last speaks with a chance of
// 5 % when one of its planned situations holds.
//
// Who starts it: the driver's start at the table (EVENT_START_GAMEAI: the deal animation ended,
// a countdown ran out, the app came back) at an online table with robots, while the user is
// logged in and chat is not running, builds the plan for a new hand and posts
// EVENT_START_AICHAT_MODE. It never runs at offline or tutorial tables. A face is posted as the
// user's own face chats are: type kFace, tagId the face id, no content. The win counters move at
// the tables of the RaVarav family, where play goes on after a win.
//
// Reached as AiChatManager::getInstance() (the registry's instance).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/configs/fromExcel/RobotTables.h"
#include "app/models/seat/ai/AiServices.h"

namespace mj {

class SeatData;

class AiChatManager : public ManagerBase, public std::enable_shared_from_this<AiChatManager> {
 public:
  static constexpr std::string_view kModulePath = "app/models/seat/ai/AiChatManager";
  static constexpr double kDefaultTickTime = 5;
  static constexpr std::int64_t kDefaultChance = 5;
  static constexpr double kFactorToastSeconds = 2;

  // The situations a robot may react to (the chat table's ids).
  enum Trigger : std::int64_t {
    kSlowDiscard = 1,
    kOthersWonFour = 2,
    kFourPungsInARow = 3,
    kDealtInFour = 4,
    kFullWall = 5,
    kWonThreeInARow = 6,
    kSomeoneKonged = 7,
    kNearlyEmptyWallNoWin = 8,
  };

  // One planned situation of a robot: its id and its chat choices.
  struct ChatItem {
    std::int64_t chatId = 0;
    std::vector<excel::ChatEntry> chatTypeArr{};
  };
  struct PlanEntry {
    std::int64_t uid = 0;
    std::vector<ChatItem> chatItemArr{};
  };

  AiChatManager() = default;
  ~AiChatManager() override = default;

  static AiChatManager& getInstance();

  void init() override;
  // Stops the chat mode and drops the bus registrations.
  void clear() override;

  // ---- the plan and the tick -------------------------------------------------------------------
  void initAiChat();
  void tickChat();
  // Tuning: the tick time (5 when none) and the chance in percent (5 when none); a tick runs at
  // once and a running tick starts over with the new period.
  void changeChatFactor(std::optional<double> tickTime, std::optional<std::int64_t> chance);
  const std::vector<PlanEntry>& getRobotChatData() const { return robotChatData_; }
  bool isChatModeRunning() const { return tickTimer_.active(); }
  double getTickTime() const { return tickTime_; }
  std::int64_t getChance() const { return chance_; }

  // ---- bus handlers ----------------------------------------------------------------------------
  void handleDidStartChatMode(const MsgEvent& e);
  void handleDidStopChatMode(const MsgEvent& e);
  void handleOnLastAction(const MsgEvent& e);
  // Starts robot chat at an online table with robots (see the header's top).
  void handleDidStartGameAi(const MsgEvent& e);

  // ---- triggers, each for a robot uid -------------------------------------------------------
  bool isPlayerTsDonDiscard(std::int64_t uid) const;
  bool isOtherPlayerWinFCount(std::int64_t uid) const;
  bool isSeriesPengFCount(std::int64_t uid) const;
  bool isRobotFpOrBwTCount(std::int64_t uid) const;
  bool isRemainGtFortyCard(std::int64_t uid) const;
  bool isRobotSeriesWinTCount(std::int64_t uid) const;
  bool isPlayerKong(std::int64_t uid) const;
  bool isRobotLtTenCardAndDonWin(std::int64_t uid) const;
  // The trigger of that id; any other id never holds.
  bool isTrigger(std::int64_t chatId, std::int64_t uid) const;

  // ---- counters --------------------------------------------------------------------------------
  void setActionUid(std::optional<std::int64_t> uid) { actionUid_ = uid; }
  const std::optional<std::int64_t>& getActionUid() const { return actionUid_; }
  void setPlayerTsDonDiscard(bool v) { isPlayerTsDonDiscard_ = v; }
  void setSeriesPengNum(int n) { pengNum_ = n; }
  int getSeriesPengNum() const { return pengNum_; }
  // With `onlyThis` the robot `uid` gets +n, else every robot of the table but `uid` does.
  void setRobotFpOrBwCount(std::int64_t uid, int n, bool onlyThis);
  int getRobotFpOrBwCount(std::int64_t uid) const;
  void setRemainCardCount(int n) { remainCardCount_ = n; }
  int getRemainCardCount() const { return remainCardCount_; }
  // The robot `uid` gets +n, every other robot with a count goes back to 0.
  void setRobotSeriesWinCount(std::int64_t uid, int n);
  int getRobotSeriesWinCount(std::int64_t uid) const;
  void setPlayerKong(bool v) { playerKong_ = v; }
  // The counters of one hand back to their start (the plan stays).
  void resetCounters();

  // ---- table copies ----------------------------------------------------------------------------
  const std::vector<excel::Phrase>& getPhraseDataArr();
  void setPhraseDataArr(std::vector<excel::Phrase> rows) { phraseDataArr_ = std::move(rows); }
  const std::vector<excel::Face>& getFaceDataArr();
  void setFaceDataArr(std::vector<excel::Face> rows) { faceDataArr_ = std::move(rows); }

 private:
  std::shared_ptr<SeatData> currentSeat() const;
  bool isRobotAtTable(std::int64_t uid) const;
  void startTick();
  void stopChatMode();
  // Whether the chat plan was drawn for the table's current hand.
  bool planIsFor(const SeatData& seat) const;
  void postChat(std::int64_t uid, const excel::ChatEntry& choice);
  void countWin(const SeatData& seat, std::int64_t code, const std::vector<std::int64_t>& winners,
                std::int64_t fromUid);

  std::optional<std::vector<excel::Phrase>> phraseDataArr_{};
  std::optional<std::vector<excel::Face>> faceDataArr_{};
  std::vector<PlanEntry> robotChatData_{};
  std::optional<std::int64_t> planGameId_{};
  std::optional<std::int64_t> actionUid_{};
  bool isPlayerTsDonDiscard_ = false;
  int pengNum_ = 0;
  std::map<std::int64_t, int> robotFpOrBwCount_{};
  int remainCardCount_ = 0;
  std::map<std::int64_t, int> robotSeriesWinCount_{};
  bool playerKong_ = false;
  double tickTime_ = kDefaultTickTime;
  std::int64_t chance_ = kDefaultChance;
  AiTimer tickTimer_{};
  bool building_ = false;
  bool busy_ = false;
};

}  // namespace mj
