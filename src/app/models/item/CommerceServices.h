#pragma once
// What the commerce managers (items, goods, pay, bag, shop, table props) need of the rest of the
// system, one function each. The defaults reach what exists in this build (the player store, the
// online and static parameters, the socket client, the two dealing engines); the account, table,
// live-operation and statistics hooks default to doing nothing until their managers bind them.
// Tests replace any of them through `commerceServices()`.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj {

class RequestBase;
class HttpRequest;
class GoodsData;

// The room of the online table being prepared, as the table props read it.
struct CommerceRoom {
  std::int64_t roomId = 0;
  std::int64_t roomLevel = 0;
};

struct CommerceServices {
  // ---- the player (account subsystem)
  std::function<std::int64_t()> uid;                        // default: the player store's kUid
  std::function<bool()> isLogin;                            // default: the game socket is connected
  std::function<std::int64_t()> daysOfRegisterAfter;        // default: 1
  std::function<std::int64_t()> vipLevel;                   // default: 0
  std::function<std::optional<std::int64_t>()> newLevel;    // default: nothing (level 0)
  std::function<void(std::int64_t)> setGold;                // default: logged only
  std::function<void(std::int64_t)> setDiamond;             // default: logged only
  std::function<void(std::int64_t)> addBean;                // default: logged only
  std::function<void(std::int64_t uid)> requestUserInfo;    // default: nothing

  // ---- parameters
  std::function<std::string(std::string_view key)> paramText;  // default: gParamsManager().getNormalValue
  std::function<bool(std::string_view key)> paramSwitch;       // default: getBoolValueWithVersionCode
  std::function<Value(std::string_view key, const Value& def)> gameParam;  // default: getParamValue
  bool releaseBuild = false;                                   // default: kIsRelease

  // ---- transport
  std::function<bool(const std::shared_ptr<RequestBase>&)> sendGameServer;  // default: gSocketClient()
  std::function<std::string()> lastSendRefusal;                              // the reason of a false send
  std::function<bool(const std::shared_ptr<HttpRequest>&)> sendHttp;         // default: request->send()
  std::function<std::string()> payBaseUrl;                                   // default: serverEndpoints()

  // ---- table and matches
  std::function<std::optional<CommerceRoom>()> currentRoom;  // default: nothing
  std::function<bool()> isRankMatching;                      // default: false
  // The table is told that the player paid: prepared robot hands dropped, draws favour the player.
  std::function<void()> chargeProtectTable;                  // default: nothing (no table)
  std::function<void(std::int64_t goodsId, double rmb)> aiDidCharge;  // default: AiKParamsManager
  std::function<void(const Value& charge)> znDidCharge;      // default: lib_zn::cadenceDidCharge
  std::function<void(const Value& charge)> miniGameDidCharge;  // default: nothing

  // ---- live operations and views
  std::function<void(const GoodsData&)> marqueeRecharge;     // default: nothing
  std::function<void(const GoodsData&)> marqueeBuyGoods;     // default: nothing
  std::function<void()> requestHongBaoInfo;                  // default: nothing
  std::function<bool(std::int64_t position)> adAllowed;      // default: false
  std::function<Value(std::int64_t position)> adInfo;        // default: absent
  std::function<void(std::string_view text)> showToast;      // default: logged only
  std::function<void(std::string_view url)> checkDownloadImage;  // default: the download cache

  // ---- statistics: one client event with its named fields
  std::function<void(std::string_view event, const Value& fields)> report;  // default: logged only
};

// What a request operation gives: sent, or not and why ("网络未连接无法请求", "参数错误", ...).
struct CommerceSend {
  bool sent = false;
  std::string reason;
  explicit operator bool() const { return sent; }
  static CommerceSend refused(std::string_view why) { return {false, std::string(why)}; }
};

// Sends one game-socket request through the services. `done` runs with the answered request
// only while `alive` still lives (the manager that sent it). `extra` is kept on the request.
CommerceSend sendCommerceRequest(std::string_view name, Value data, std::weak_ptr<void> alive,
                                 std::function<void(RequestBase& answered)> done, Value extra = Value::map());

// One-shot timers on the delay scheduler; `fn` runs only while `alive` lives. kNoTimer when no
// scheduler is bound (logged).
inline constexpr std::uint64_t kNoCommerceTimer = 0;
std::uint64_t commerceLater(double seconds, std::weak_ptr<void> alive, std::function<void()> fn);
// Cancels a pending timer and clears the handle.
void commerceCancel(std::uint64_t& timer);

// The services in force; tests assign members and call resetCommerceServices afterwards.
CommerceServices& commerceServices();
// Back to the defaults.
void resetCommerceServices();
CommerceServices defaultCommerceServices();

}  // namespace mj
