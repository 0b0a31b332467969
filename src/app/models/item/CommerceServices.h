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

#include "app/utils/Seam.h"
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
  Seam<std::int64_t()> uid{"CommerceServices.uid", SeamOwner::kAccount};  // default: the player store's kUid
  Seam<bool()> isLogin{"CommerceServices.isLogin", SeamOwner::kAccount};  // default: the game socket is connected
  Seam<std::int64_t()> daysOfRegisterAfter{"CommerceServices.daysOfRegisterAfter", SeamOwner::kAccount};  // default: 1
  Seam<std::int64_t()> vipLevel{"CommerceServices.vipLevel", SeamOwner::kAccount};                        // default: 0
  // default: nothing (level 0)
  Seam<std::optional<std::int64_t>()> newLevel{"CommerceServices.newLevel", SeamOwner::kAccount};
  Seam<void(std::int64_t)> setGold{"CommerceServices.setGold", SeamOwner::kAccount};        // default: logged only
  Seam<void(std::int64_t)> setDiamond{"CommerceServices.setDiamond", SeamOwner::kAccount};  // default: logged only
  Seam<void(std::int64_t)> addBean{"CommerceServices.addBean", SeamOwner::kAccount};        // default: logged only
  // default: nothing
  Seam<void(std::int64_t uid)> requestUserInfo{"CommerceServices.requestUserInfo", SeamOwner::kAccount};

  // ---- parameters
  // default: gParamsManager().getNormalValue
  Seam<std::string(std::string_view key)> paramText{"CommerceServices.paramText", SeamOwner::kParams};
  // default: getBoolValueWithVersionCode
  Seam<bool(std::string_view key)> paramSwitch{"CommerceServices.paramSwitch", SeamOwner::kParams};
  // default: getParamValue
  Seam<Value(std::string_view key, const Value& def)> gameParam{"CommerceServices.gameParam", SeamOwner::kTables};
  bool releaseBuild = false;  // default: kIsRelease

  // ---- transport
  // default: gSocketClient()
  Seam<bool(const std::shared_ptr<RequestBase>&)> sendGameServer{"CommerceServices.sendGameServer",
                                                                 SeamOwner::kNetwork};
  // the reason of a false send
  Seam<std::string()> lastSendRefusal{"CommerceServices.lastSendRefusal", SeamOwner::kNetwork};
  // default: request->send()
  Seam<bool(const std::shared_ptr<HttpRequest>&)> sendHttp{"CommerceServices.sendHttp", SeamOwner::kNetwork};
  Seam<std::string()> payBaseUrl{"CommerceServices.payBaseUrl", SeamOwner::kNetwork};  // default: serverEndpoints()

  // ---- table and matches
  // default: nothing
  Seam<std::optional<CommerceRoom>()> currentRoom{"CommerceServices.currentRoom", SeamOwner::kGameModes};
  Seam<bool()> isRankMatching{"CommerceServices.isRankMatching", SeamOwner::kGameModes};  // default: false
  // The table is told that the player paid: prepared robot hands dropped, draws favour the player.
  // default: nothing (no table)
  Seam<void()> chargeProtectTable{"CommerceServices.chargeProtectTable", SeamOwner::kSmartEngine};
  // default: AiKParamsManager
  Seam<void(std::int64_t goodsId, double rmb)> aiDidCharge{"CommerceServices.aiDidCharge", SeamOwner::kComputerPlayers};
  // default: lib_zn::cadenceDidCharge
  Seam<void(const Value& charge)> znDidCharge{"CommerceServices.znDidCharge", SeamOwner::kSmartEngine};
  // default: nothing
  Seam<void(const Value& charge)> miniGameDidCharge{"CommerceServices.miniGameDidCharge", SeamOwner::kMiniGame};

  // ---- live operations and views
  // default: nothing
  Seam<void(const GoodsData&)> marqueeRecharge{"CommerceServices.marqueeRecharge", SeamOwner::kLiveOps};
  // default: nothing
  Seam<void(const GoodsData&)> marqueeBuyGoods{"CommerceServices.marqueeBuyGoods", SeamOwner::kLiveOps};
  Seam<void()> requestHongBaoInfo{"CommerceServices.requestHongBaoInfo", SeamOwner::kLiveOps};     // default: nothing
  Seam<bool(std::int64_t position)> adAllowed{"CommerceServices.adAllowed", SeamOwner::kLiveOps};  // default: false
  Seam<Value(std::int64_t position)> adInfo{"CommerceServices.adInfo", SeamOwner::kLiveOps};       // default: absent
  // default: logged only
  Seam<void(std::string_view text)> showToast{"CommerceServices.showToast", SeamOwner::kScenes};
  // default: the download cache
  Seam<void(std::string_view url)> checkDownloadImage{"CommerceServices.checkDownloadImage", SeamOwner::kNetwork};

  // ---- statistics: one client event with its named fields
  // default: logged only
  Seam<void(std::string_view event, const Value& fields)> report{"CommerceServices.report", SeamOwner::kStatistics};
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
