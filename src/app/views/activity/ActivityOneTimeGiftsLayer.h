#pragma once
// The panel of the one-time gifts (tab 1000001): a row of cheap packages, each buyable once.
//
// The gifts are the activity manager's one-time gift rows (goods rows with the offer's icon,
// information picture, name and times over them), read once when the panel is made: still
// buyable first, cheaper first; a gift keeps its place while the panel lives. Under the header
// (which names the non-SMS pay types on a phone that also pays by SMS, else says only that each
// gift can be bought once) the grid holds one SpecialOfferGiftCell per gift, 228 x 400, no gaps,
// scrolling only when they do not fit.
//
// A gift counts as bought while an order of its goods waits for its final result and once it was
// paid for; its button is disabled then. A cell's "购 买" hands its gift and the button's coupon
// to the panel, which reports the tap and buys (reason "特惠礼包"). Every order update and the
// centre's reloadView (a purchase given up) rebuild the cells. Made with {size} (821.5 x 471
// without one); driver names "specialOfferBuy_<goods id>".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/bag/BagRecords.h"
#include "app/models/package/PackageRecords.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityPanels.h"

namespace eng {
class Label;
}

namespace mj {

class NetImage;
class RZButton;
class UiRichLabel;
class SpecialOfferGiftCell;

// What a cell hands its target when its buy button is tapped.
class SpecialOfferGiftPay {
 public:
  virtual ~SpecialOfferGiftPay() = default;
  virtual void onCellClickPay(RZButton& button, const std::shared_ptr<PackageData>& gift, const BagItemPtr& coupon) = 0;
};

class SpecialOfferGiftCell : public NodeBase {
 public:
  static constexpr eng::Size kDefaultSize{202, 400};
  static constexpr const char* kNoGiftName = "玩家等级";
  static constexpr const char* kLoadingIcon = "image/icon_default/icon_default_load.png";
  static constexpr const char* kTitleBand = "#activity_gift_band.png";

  static std::shared_ptr<SpecialOfferGiftCell> create(const Value& args = Value()) {
    return makeView<SpecialOfferGiftCell>(activityPanelSize(args, kDefaultSize));
  }
  explicit SpecialOfferGiftCell(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "SpecialOfferGiftCell"; }
  void init() override;

  // Shows `gift`; its button disabled when it counts as bought.
  void resetData(const std::shared_ptr<PackageData>& gift);
  void onClickPay(RZButton& button);
  void disableBtn();
  void enableBtn();

  const std::shared_ptr<PackageData>& getGift() const { return gift_; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return buy_; }
  const std::shared_ptr<eng::Label>& getNameLabel() const { return name_; }
  const std::shared_ptr<eng::Node>& getInfoPicture() const { return info_; }

 private:
  eng::Size size_{};
  std::shared_ptr<PackageData> gift_;
  std::shared_ptr<eng::Label> name_;
  std::shared_ptr<NetImage> icon_;
  std::shared_ptr<eng::Node> info_;
  std::shared_ptr<RZButton> buy_;
};

class ActivitySpecialOfferGiftLayer : public NodeBase,
                                      public ActivityPanelVisibility,
                                      public ActivityPanelReload,
                                      public GridCellAtIndex,
                                      public SpecialOfferGiftPay,
                                      public MsgListener {
 public:
  static constexpr const char* kClassName = "ActivitySpecialOfferGiftLayer";
  static constexpr eng::Size kDefaultSize{821.5f, 471};
  static constexpr eng::Size kCellSize{228, 400};
  static constexpr const char* kReason = "特惠礼包";
  // The gifts' information pictures.
  static constexpr const char* kSheet = "texture/activity_001.plist";
  static constexpr const char* kCentreSheet = "texture/activity.plist";

  static std::shared_ptr<ActivitySpecialOfferGiftLayer> create(const Value& args = Value()) {
    return makeView<ActivitySpecialOfferGiftLayer>(activityPanelSize(args, kDefaultSize));
  }
  explicit ActivitySpecialOfferGiftLayer(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "ActivitySpecialOfferGiftLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void hideLayer() override { setVisible(false); }
  void showLayer() override { setVisible(true); }
  // Rebuilds every cell from the gift list read at creation.
  void reloadView() override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void onCellClickPay(RZButton& button, const std::shared_ptr<PackageData>& gift, const BagItemPtr& coupon) override;

  // The header's rich text: the pay-type pictures (small icons, in order) when there are any and
  // the phone pays by SMS too, else the one-line form.
  static std::string headerMarkup(const std::vector<std::string>& payTypeIcons, bool smsSupported);
  // Whether a gift counts as bought: an order waiting for its result, or paid for once.
  static bool isBought(const PackageData& gift);

  const std::vector<std::shared_ptr<PackageData>>& getGifts() const { return gifts_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  const std::shared_ptr<UiRichLabel>& getHeader() const { return header_; }
  std::vector<std::shared_ptr<SpecialOfferGiftCell>> getCells() const;

 private:
  eng::Size size_{};
  std::vector<std::shared_ptr<PackageData>> gifts_;
  std::shared_ptr<UiRichLabel> header_;
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
