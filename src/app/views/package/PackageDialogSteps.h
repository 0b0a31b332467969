#pragma once
// What every gift package dialog shares, whatever it shows.
//
// Opening by package number (registerPackageDialog): the dialog id of the package and the view
// path "package.Package%dAlertLayer" get one factory. It clears the package's goods red point in the box, asks the
// package manager for the package's dialog data with the show parameters {isAuto}, builds the dialog from it (nothing,
// logged, when the package has no offer), and reports the shown dialog (stLEPayAlertShowed with its name, its goods ids
// joined by ",", the first goods' recommended pay type and first-gift flag, and isAuto). The alert stack pushes and
// shows what it returns.
//
// PackageDialog: what a dialog opened by number answers: the goods it sells (never missing) and
// the package title (never empty), and the package number.
//
// PackageDialogSteps: a part the dialog owns, holding its goods, name, package number, end time,
// buy button and timer label:
// - buy button: `adoptBuyButton` replaces a layout button by the yellow styled button (style 3)
//   under the same name and place, taps run `buy`, and the coupon badge is bound to it
//   (`setCouponGoods` gives it the goods; the badge shows the bag's best coupon at that price
//   and is visible only while the button is enabled);
// - `buy`: disables the button, takes the badge's coupon, buys through the current controller
//   (buyGoods(goods, true, name, coupon)) and reports the tap with the given label;
// - `listen` / `stopListening` (on entering and leaving the scene): "didCancelPay" for the
//   dialog's goods id enables the button again; "package%dPayResult" of its own package closes
//   the dialog on kPaySucceeded (no statistic, no close event), keeps it on
//   kSubmitOrderSucceeded and enables the button on kPayFailed, kSubmitOrderFailed and
//   kSubmitOrderUnkown;
// - countdown: `startCountdown` updates the label at once and every second: "活动结束剩余:%s"
//   until the server clock passes the end time (missing: 0), then "活动时间已过期！", the ticks
//   stop and the expiry callback runs; the buttons stay as they are;
// - `closeByPlayer`: the dialog closes (animated), the tap is reported as "关闭" and
//   EVENT_PACKAGE_ALERT_CLOSED {pid, endTimestamp} goes out, on which the home screen shows its
//   next start-up dialog;
// - `reportTap`: stLEPayAlertButtonClicked with the name, goods, its recommended pay type, the
//   label, no pay-type list and its first-gift flag.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/goods/GoodsData.h"
#include "app/models/package/PackageHelperBase.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "engine/actions/Action.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
}

namespace mj {

class PackageDialog {
 public:
  virtual ~PackageDialog() = default;
  virtual std::vector<GoodsDataPtr> getGoodsDataArr() const = 0;
  virtual std::string getName() const = 0;
};

namespace package {

inline constexpr std::string_view kBuyTitle = "立即购买";
inline constexpr std::string_view kCloseLabel = "关闭";
inline constexpr std::string_view kExpiredText = "活动时间已过期！";
inline constexpr std::string_view kRemainPrefix = "活动结束剩余:";

// "package.Package23AlertLayer" for 23, "package.Package07AlertLayer" for 7.
std::string packageViewPath(std::int64_t pid);

// Builds a package's dialog from its dialog data; nothing when the data does not fit.
using PackageDialogBuilder = std::function<std::shared_ptr<AlertLayerBase>(const PackageAlertData& data)>;
// Registers the dialog of package `pid` under its dialog id (AlertIdConfig.h) and its view path.
void registerPackageDialog(std::int64_t pid, std::int64_t dialogId, PackageDialogBuilder build);
// The registered factory's work, for tests and other openers: red point, data, dialog, report.
std::shared_ptr<AlertLayerBase> buildPackageDialog(std::int64_t pid, const Value& args,
                                                   const PackageDialogBuilder& build);
// stLEPayAlertShowed of a shown package dialog.
void reportPackageShown(const PackageDialog& dialog, bool isAuto);

// A package dialog's modal frame: the dimmer, neither an outside tap nor the back key closing
// it, and its root node of `size` centred on the screen (`rise` points above the centre),
// swallowing the touches that begin on it; the root is returned, already the dialog's.
std::shared_ptr<eng::Node> addModalRoot(AlertLayerBase& dialog, const std::string& name, eng::Size size,
                                        float rise = 0.0f);

// Loads digit or picture sheets through the current controller (once per controller).
void loadSheets(std::initializer_list<const char*> sheets);

// The number's shortest decimal form: 6 gives "6", 2.5 gives "2.5", 0.1 gives "0.1".
std::string shortNumber(double value);
// The gold in ten-thousands in that form: 60000 gives "6", 25000 gives "2.5".
std::string tenThousands(double gold);
// A draw-again button's title: the word under the diamond icon and the cost, or the plain word
// when the draw costs nothing.
std::string diamondCostTitle(std::int64_t diamonds, std::string_view word);

class PackageDialogSteps : public MsgListener {
 public:
  struct Setup {
    std::int64_t pid = 0;
    std::string name;
    GoodsDataPtr goods;
    std::optional<std::int64_t> endTimestamp{};
  };
  PackageDialogSteps() = default;
  // The dialog is held weakly: the steps live inside it.
  void bind(const std::shared_ptr<AlertLayerBase>& dialog, Setup setup);

  std::int64_t getPackageId() const { return setup_.pid; }
  const std::string& getName() const { return setup_.name; }
  const GoodsDataPtr& getGoods() const { return setup_.goods; }
  std::optional<std::int64_t> getEndTimestamp() const { return setup_.endTimestamp; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return buy_; }
  const std::shared_ptr<eng::Label>& getTimerLabel() const { return timer_; }
  bool isExpired() const { return expired_; }

  // The buy button: the layout's button replaced in place by the styled button (or `button`
  // itself when it is already the styled one), its taps running buy() reported as `label`.
  std::shared_ptr<RZButton> adoptBuyButton(const std::shared_ptr<eng::Node>& layoutButton,
                                           std::string_view title = kBuyTitle, std::string_view label = kBuyTitle);
  // A fresh styled button (style 3) as the buy button, not yet added anywhere.
  std::shared_ptr<RZButton> newBuyButton(std::string_view title = kBuyTitle, std::string_view label = kBuyTitle,
                                         std::int64_t styleId = 3);
  // A buy button the dialog styled itself: cancelled and failed payments enable it again.
  void useBuyButton(std::shared_ptr<RZButton> button) { buy_ = std::move(button); }
  // Gives the goods to the buy button's coupon badge.
  void setCouponGoods();

  // One tap on the buy button.
  void buy(RZButton& button, std::string_view label);
  void closeByPlayer();
  void reportTap(std::string_view label) const;

  void listen();
  void stopListening();
  // Reactions to the bus events (the handlers `listen` registers).
  void onCancelPay(const Value& msg);
  void onPayResult(const Value& msg);

  // The countdown on `label` to the end time.
  void startCountdown(const std::shared_ptr<eng::Label>& label, std::function<void()> onExpired = {});
  void countdownTick();
  // The countdown text for now.
  static std::string countdownText(std::optional<std::int64_t> endTimestamp, std::int64_t now);

 private:
  void wireBuyButton(std::string_view label);
  void stopCountdown();

  std::weak_ptr<AlertLayerBase> dialog_;
  Setup setup_;
  std::shared_ptr<RZButton> buy_;
  std::shared_ptr<eng::Label> timer_;
  std::function<void()> onExpired_;
  eng::ActionPtr ticker_;
  bool expired_ = false;
};

}  // namespace package
}  // namespace mj
