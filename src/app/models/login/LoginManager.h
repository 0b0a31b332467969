#pragma once
// LoginManager: the login road of the player's account.
//
// 1. Over HTTP, to the login server (gHttpClient().sendLoginServer): a login with the stored
//    account ("usr_login" with its token), a registration by device ("usr_register"), or the
//    binding of the stored account to a changed device id ("usr_uuid_banding"). A good answer
//    carries the account, its token and the game server's address; they are stored in the
//    player store (an enciphered, signed state file), never logged. No password is ever kept:
//    one the player types (switching account) is sent once and the answer's token stands for
//    it; an older version's stored password is used for one more login and then removed.
//    An exchange whose answer is lost is sent again after 1, 2 and 4 seconds before the login
//    counts as failed (kLoginServerPlan); one that reached no server at all fails at once.
// 2. On the game socket: connect to that address (one retry 1.1 s later when the connect is
//    refused or fails), then enter with the token ("usr_auth_token", sent again when no answer
//    comes within 2 and then 4 seconds, kEntryPlan; unanswered at the end, the login ends with
//    the entry answer code 0). A good entry answer makes the player logged in (`getIsLogin`,
//    also the socket client's login probe) until the socket closes, and asks the user manager
//    for the player's own information.
//
// Events: "didResponseRegiser" / "didResponseLogin" {code, data} for good answers (data without
// the credentials), EVENT_HTTP_REQUEST_FAIL {code, needDisconnect} for refused ones,
// "responseSocketEntry" {code, data} for the entry answer, EVENT_RECONNECT_TIMEOUT when the
// reconnect timer runs out.
//
// Reconnects: `autoLoginAgain` counts attempts against a maximum and runs a 15 s timer; the
// controllers' reconnect policy drives it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/ManagerPaths.h"
#include "app/models/ManagerBase.h"
#include "app/network/ResentRequest.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace mj {

class RequestBase;

class LoginManager : public ManagerBase, public std::enable_shared_from_this<LoginManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kLoginManager;
  static constexpr double kConnectRetryDelay = 1.1;
  static constexpr double kReconnectTimeout = 15.0;
  // loginAgain over a finished HTTP login allows this many automatic attempts.
  static constexpr int kLoginAgainMaxReconnect = 2;
  static constexpr std::string_view kReconnectLimitText = "重连次数超出限制";
  static constexpr std::string_view kNotReconnectText = "非重连逻辑";
  // A login-server exchange without an answer is sent again 1, 2 and 4 seconds later; the whole
  // stays within the login screen's 15 seconds.
  static constexpr ResentRequest::Plan kLoginServerPlan{1.0, 4, false};
  // The socket entry unanswered after 2 seconds is sent again, then after 4 more.
  static constexpr ResentRequest::Plan kEntryPlan{2.0, 3, true};

  struct AutoLoginAnswer {
    bool started = false;
    // Why nothing started (empty when it did, or when a login was already running).
    std::string reason;
  };

  LoginManager() = default;
  ~LoginManager() override;

  // Registers the bus hooks and becomes the socket client's login probe.
  void init() override;
  void clear() override;

  // ---- state
  // Logged in on the game server: from a good entry answer until the socket closes.
  bool getIsLogin() const { return isLogin_; }
  bool isLogin() const { return isLogin_; }
  // A login request, a connect or the socket entry is running.
  bool getIsLogining() const { return isLogining_; }
  // The last HTTP login or registration succeeded (its game server and token are stored).
  bool getIsHttpLoginDone() const { return isHttpLoginDone_; }

  // ---- the login road
  // Logs in with the account registered on this device, binds the stored account to a changed
  // device id, or registers a new account. The send's result.
  bool quickLoginRegister();
  bool requestRegister();
  // A login with a password the player typed (or an older version's stored one). With
  // `enableRegister`, a refused password or an account the server does not know falls back to a
  // registration. The password is never stored: the answer's token is.
  bool requestLogin(std::int64_t uid, const std::string& password, bool enableRegister);
  // A login with the token of the last login, falling back to a registration as above.
  bool requestTokenLogin(std::int64_t uid, const std::string& token);
  bool requestUuidBanding(std::int64_t uid, const std::string& oldUuid);
  // Logs in with another account (its uid as text) without falling back to a registration.
  // False, with nothing sent, for an account that is not a uid.
  bool switchAccount(std::string_view account, const std::string& password);
  // Closes the old socket and connects to the game server; enters it with the stored token.
  bool connectGateServer_(const std::string& host, int port);
  // The player is logged in no more and the socket is closed (no socket-closed event).
  void closeConnect();

  // ---- reconnects
  bool loginAgain(bool force);
  AutoLoginAnswer autoLoginAgain();
  void initReconnect();
  void setMaxReconnectCount(int count) { maxReconnectCount_ = count; }
  int getMaxReconnectCount() const { return maxReconnectCount_; }
  int getReconnectCount() const { return reconnectCount_; }
  bool isReconnectTimerRunning() const { return reconnectTimer_ != eng::kInvalidTimer; }

  // ---- registration day
  // The registration time in server seconds; nothing before the first login answer gave one.
  std::optional<std::int64_t> getRegisterTime() const;
  // 1 on the day of registration (UTC+8 days of the server clock), one more each day after;
  // 1 while no registration time is known.
  std::int64_t getDaysOfRegisterAfter() const;
  // The same count from the stored time taken as 0 when unknown.
  std::int64_t getRegisterDay() const;

  // Empties what other features cached for the previous account.
  void clearUserCache();
  // The device id the login road uses (debug builds: a stored test id replaces it).
  std::string deviceUuid() const;

 protected:
  void didChangeDay() override;
  void didDisconnectedSocket() override;

 private:
  enum class HttpKind { Login, Register, Banding };
  bool sendHttp(HttpKind kind, Value data, bool enableRegister);
  void responseHttp(HttpKind kind, RequestBase& request, bool enableRegister);
  // Stores the account of a good answer (its token, and no password); false (logged) when the
  // answer names no account, no token or no game server.
  bool saveAccount(const Value& answer, bool newRegistration);
  void httpFailed(int code, const Value& answer, bool needDisconnect);
  void connectAttempt(const std::string& host, int port, bool mayRetry);
  void connected(bool ok, const std::string& host, int port, bool mayRetry);
  void requestSocketEntry();
  void responseSocketEntry(RequestBase& request);
  // The game server never answered the entry: the login ends as a refused entry (code 0).
  void entryUnanswered();
  void cancelEntry();
  void startReconnectTimer();
  void cancelReconnectTimer();
  void cancelConnectRetry();
  void applyLoginDaySettings();
  void turnOffRecommendDiscardAfterFirstDay();
  Value publicAnswer(const Value& answer) const;

  bool isLogin_ = false;
  bool isLogining_ = false;
  bool isHttpLoginDone_ = false;
  // The connect under way enters with the token of an earlier login (a reconnect); a refusal
  // then asks the login server for a new token once.
  bool entryWithStoredToken_ = false;
  int reconnectCount_ = 0;
  int maxReconnectCount_ = 0;
  eng::TimerId reconnectTimer_ = eng::kInvalidTimer;
  eng::TimerId connectRetry_ = eng::kInvalidTimer;
  eng::Scheduler* timerScheduler_ = nullptr;  // where the two timers above were scheduled
  // Bumped by every connect, so the completion of a superseded one does nothing.
  std::uint64_t connectGeneration_ = 0;
  // The login-server request under way (a new one supersedes it) and the socket entry.
  std::shared_ptr<ResentRequest> httpSend_;
  std::shared_ptr<ResentRequest> entrySend_;
};

}  // namespace mj
