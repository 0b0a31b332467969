#pragma once
// What the draw packages (the lucky bag 29, the fortune cat 30, the lucky shake 31) share: the
// player draws an amount of gold from the server, may pay diamonds to draw again, and buys the
// package with the gold last drawn.
//
// The frame (buildDrawFrame): the package's sheets loaded after the shared ones, the dialog id
// set, the package steps bound to the dialog data (its "name" and "endTimestamp"), the modal
// root of kDrawDialogSize raised 30 points (named "panel_root"), the package's background
// centred in it, the package name as title 40 below the top, the close button 34 from the top
// right corner and the countdown label ("timerLabel") 86 below the top. The dialog's own
// content goes on the root.
//
// The button row (placeDrawButton): the first draw in the middle, the draw again 130 to the left
// and the buy button 130 to the right, all at one height the dialog gives.
//
// A shown answer may wait (DrawAnswerWait): the fortune cat shakes and the phone of the lucky
// shake swings a while before the amount drawn shows, however soon the server answers.
//
// A draw (requestDraw) asks the package manager for {pid, level, wid} of the dialog data; a draw
// again first checks the diamonds held against its cost (lacksDiamondsFor), opening the
// not-enough-diamonds offer with the shortfall when they do not suffice.
//
// The dialog itself (DrawDialog): its data (a table; anything else counts as an empty one) and
// the goods it sells, its package steps, its buttons, the server's answers heard while it is on
// screen, and its registration under its package number.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/PackageDialogSteps.h"
#include "app/views/package/PackageUpdateListeners.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "platform/value/Value.h"

namespace mj::package {

inline constexpr eng::Size kDrawDialogSize{640, 480};

struct DrawFrameSpec {
  std::int64_t pid = 0;
  std::int64_t dialogId = 0;
  const char* sheet = "";       // the package's own sheet
  const char* background = "";  // its background frame in that sheet
};

struct DrawFrame {
  std::shared_ptr<eng::Node> root{};
  std::shared_ptr<RZButton> close{};
  std::shared_ptr<eng::Label> timer{};
};

enum class DrawSlot { kFirstDraw, kDrawAgain, kBuy };

// The parts of buildDrawFrame that need no member of the dialog; the close button is given.
DrawFrame buildDrawFrameAround(AlertLayerBase& dialog, PackageDialogSteps& steps, const DrawFrameSpec& spec,
                               const Value& data, GoodsDataPtr goods, std::shared_ptr<RZButton> close);

// Builds the frame on `dialog`, its steps selling `goods`; the close button calls `onClose` on
// the dialog.
template <class Dialog>
DrawFrame buildDrawFrame(Dialog& dialog, PackageDialogSteps& steps, const DrawFrameSpec& spec, const Value& data,
                         GoodsDataPtr goods, void (Dialog::*onClose)(RZButton&)) {
  return buildDrawFrameAround(dialog, steps, spec, data, std::move(goods),
                              dialogs::scaleButton(dialog, newSprite("#btn_close_1.png"), onClose, 1.06f));
}

// Names `button` and puts it in its slot of the row `y` above the root's bottom.
void placeDrawButton(eng::Node& root, const std::shared_ptr<RZButton>& button, const char* name, DrawSlot slot,
                     float y);

// The wait before a draw's answer shows. `start` begins it, as the action `tag` of `owner`
// (replacing a wait under way); an answer that comes sooner is held (answerNow is false) and
// `show` shows it when the wait ends. Without a wait, every answer shows at once.
class DrawAnswerWait {
 public:
  void start(eng::Node& owner, double seconds, int tag, std::function<void()> show);
  // The next answer shows at once, a wait under way or not.
  void skip() { state_->waiting = false; }
  // An answer came: whether it shows now.
  bool answerNow();

 private:
  struct State {
    bool waiting = false;
    bool held = false;
  };
  // Shared with the wait's action, which may end after a new wait began.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The base of a draw dialog `Dialog` (its package number Dialog::kPid), which answers the draws
// with onUpdate(msg) and onUpdateFailed().
template <class Dialog>
class DrawDialog : public AlertLayerBase, public PackageDialog {
 public:
  static constexpr eng::Size kSize = kDrawDialogSize;
  struct Params {
    Value data = Value::map();
    GoodsDataPtr goods;
  };
  static std::shared_ptr<Dialog> create(Params params) { return makeView<Dialog>(std::move(params)); }
  // Registers the dialog by its package number under `dialogId`.
  static void registerDialog(std::int64_t dialogId) {
    registerPackageDialog(Dialog::kPid, dialogId, [](const PackageAlertData& data) -> std::shared_ptr<AlertLayerBase> {
      return Dialog::create({data.fields, data.goodsData});
    });
  }
  explicit DrawDialog(Params params)
      : data_(params.data.isMap() ? std::move(params.data) : Value::map()), goods_(std::move(params.goods)) {}

  void onEnterTransitionFinish() override {
    AlertLayerBase::onEnterTransitionFinish();
    steps_.listen();
    listenForUpdates(listener_, selfAs<Dialog>(), Dialog::kPid);
  }
  void onExitTransitionStart() override {
    steps_.stopListening();
    unregAllMsg(listener_);
    AlertLayerBase::onExitTransitionStart();
  }

  std::vector<GoodsDataPtr> getGoodsDataArr() const override {
    return goods_ ? std::vector<GoodsDataPtr>{goods_} : std::vector<GoodsDataPtr>{};
  }
  std::string getName() const override { return steps_.getName(); }

  const Value& getData() const { return data_; }
  const GoodsDataPtr& getGoodsData() const { return goods_; }
  const std::shared_ptr<eng::Node>& getRoot() const { return root_; }
  const std::shared_ptr<RZButton>& getOpenButton() const { return open_; }
  const std::shared_ptr<RZButton>& getOpenAgainButton() const { return again_; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return steps_.getBuyButton(); }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }

 protected:
  Value data_;
  GoodsDataPtr goods_{};
  PackageDialogSteps steps_{};
  std::shared_ptr<eng::Node> root_{};
  std::shared_ptr<RZButton> open_{};
  std::shared_ptr<RZButton> again_{};
  std::shared_ptr<RZButton> close_{};
  MsgListener listener_{};
};

// Asks the server to draw the package's gold again.
void requestDraw(std::int64_t pid, const Value& data);
// True, with the not-enough-diamonds offer opened for the shortfall, when the diamonds held do
// not pay `cost`.
bool lacksDiamondsFor(std::int64_t cost);

}  // namespace mj::package
