#pragma once
// The six dialogs of the template packages 23 to 28: one goods, its prices and gold as digit
// images, a countdown to the end of the offer, a buy button "立即购买" with its coupon badge and
// a close control; opened by package number (PackageDialogSteps.h).
//
// Each builds its own layout: a panel with named elements ("closeButton" or, for 26,
// "refusedButton"; "getPackageButton"; "timerLabel"; the price, gold, description and item nodes
// of its package), so that its filling finds them by name as the layout editor's files would
// give them. The layout is centred on the screen (25: 30 points above the centre); neither the
// back key nor a tap outside closes it.
//
// 23: current price ("#font_num_xj_" digits, yuan), original price on a plate (原价, digits,
//     yuan), gold on a plate ("#font_num_cqg_" at 0.7 with 金币).
// 24: one price line (current price, "word1", original price at 0.65, "word2"), gold as 23.
// 25: a treasure box: "开启宝箱" plays the opening and then shows the gold, "现价: %d元" and the
//     buy button "购  买" (reported as "购买"); opened once, it stays open for the same offer
//     until the next day (the day store's "package25Timestamp").
// 26: refuse button "挥泪拒绝" (the close step, reported "关闭"), award items, original price as
//     text with "元", current price line, gold, the description with the gold in ten-thousands.
// 27: award items, original price text, gold on a plate, description with the gold in
//     ten-thousands and the current price.
// 28: award items, gold on a plate, description with the current price and the gold in
//     ten-thousands.
// Award items (26 to 28): the goods' gift items but the first, in up to seven slots (four below,
// three above); a tap opens the item tooltip beside the icon. Items beyond seven are not shown:
// the panel has room for seven.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/package/PackageHelperBase.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/RZButton.h"
#include "app/views/package/PackageDialogSteps.h"

namespace eng {
class Label;
}

namespace mj {

class UiRichLabel;

class PackageTemplateAlertLayer : public AlertLayerBase, public PackageDialog {
 public:
  static constexpr const char* kAtlas = "texture/package_template.plist";
  static constexpr eng::Size kPanelSize{720.0f, 480.0f};
  static constexpr int kItemSlots = 7;

  PackageTemplateAlertLayer(std::int64_t pid, PackageAlertData data);
  const char* getDescription() const override { return "PackageTemplateAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override;
  std::string getName() const override { return steps_.getName(); }
  GoodsDataPtr getGoodsData() const { return data_.goodsData; }
  const PackageAlertData& getData() const { return data_; }
  std::int64_t getPackageId() const { return pid_; }
  package::PackageDialogSteps& getSteps() { return steps_; }
  const std::shared_ptr<eng::Node>& getLayout() const { return layout_; }
  // An element of the layout by name (nothing when absent).
  std::shared_ptr<eng::Node> element(std::string_view name) const;
  std::shared_ptr<RZButton> getBuyButton() const { return steps_.getBuyButton(); }
  std::shared_ptr<RZButton> getCloseControl() const { return close_; }
  const std::vector<std::shared_ptr<RZButton>>& getItemButtons() const { return itemButtons_; }

  // Where the award items stand in their container (package 26 at 1, 27 and 28 at 0.83).
  static std::vector<eng::Vec2> itemSlots(float scale);

  // The alert data's numbers.
  double gold() const;
  double currPrice() const;
  double orginPrice() const;

 protected:
  // The package's own elements (the shared ones are made by the base).
  virtual void buildElements(eng::Node& panel) = 0;
  // Prices, gold and items.
  virtual void fill() = 0;
  virtual std::initializer_list<const char*> sheets() const = 0;
  virtual float layoutRise() const { return 0.0f; }
  virtual bool hasRefuseButton() const { return false; }
  // The layout's "getPackageButton" becomes the buy button unless a package uses it otherwise.
  virtual void adoptButtons();

  // A digit label (rich text of digit images) put into `container`, replacing its previous one.
  std::shared_ptr<UiRichLabel> putDigits(const std::string& container, const std::string& markup, float charSpace,
                                         eng::Vec2 anchor = {0.5f, 0.5f});
  // Sets the elements of `line` one directly after another from x = 0, each by its width.
  void lineUp(const std::vector<std::string>& names, const std::string& inNode);
  // The plate `bg` of `node` widened to the width of its label plus `extra` when narrower.
  void widenPlate(const std::string& node, float labelWidth, float extra);
  // The award items of itemDataArr in "itemContainer".
  void showItems(float iconScale, float slotScale);

  std::int64_t pid_ = 0;
  PackageAlertData data_;
  package::PackageDialogSteps steps_;
  std::shared_ptr<eng::Node> layout_;
  std::shared_ptr<RZButton> close_;
  std::vector<std::shared_ptr<RZButton>> itemButtons_;
};

// The markup of a number in digit images of `prefix` ("#font_num_xj_") at `scale`, and of one
// unit image of the same sheet ("yuan", "jin", "bi", "yj").
std::string digitMarkup(double value, const std::string& prefix, double scale);
std::string digitMarkup(const std::string& text, const std::string& prefix, double scale);
std::string unitMarkup(const std::string& prefix, const std::string& unit, double scale);

class Package23AlertLayer : public PackageTemplateAlertLayer {
 public:
  explicit Package23AlertLayer(PackageAlertData data) : PackageTemplateAlertLayer(23, std::move(data)) {}
  const char* getDescription() const override { return "Package23AlertLayer"; }

 protected:
  void buildElements(eng::Node& panel) override;
  void fill() override;
  std::initializer_list<const char*> sheets() const override;
};

class Package24AlertLayer : public PackageTemplateAlertLayer {
 public:
  explicit Package24AlertLayer(PackageAlertData data) : PackageTemplateAlertLayer(24, std::move(data)) {}
  const char* getDescription() const override { return "Package24AlertLayer"; }

 protected:
  void buildElements(eng::Node& panel) override;
  void fill() override;
  std::initializer_list<const char*> sheets() const override;
};

class Package25AlertLayer : public PackageTemplateAlertLayer {
 public:
  static constexpr const char* kOpenedKey = "package25Timestamp";
  static constexpr std::string_view kOpenTitle = "开启宝箱";
  static constexpr std::string_view kBuyTitle = "购  买";
  static constexpr std::string_view kBuyLabel = "购买";
  static constexpr double kOpeningSeconds = 0.6;

  enum class Box { Closed, Opening, Opened };

  explicit Package25AlertLayer(PackageAlertData data) : PackageTemplateAlertLayer(25, std::move(data)) {}
  const char* getDescription() const override { return "Package25AlertLayer"; }

  Box getBox() const { return box_; }
  const std::shared_ptr<RZButton>& getOpenButton() const { return open_; }
  void openOnClicked();
  // The opening timeline's end ("event_open_finish").
  void openFinished();

 protected:
  void buildElements(eng::Node& panel) override;
  void fill() override;
  std::initializer_list<const char*> sheets() const override;
  float layoutRise() const override { return 30.0f; }
  void adoptButtons() override;

 private:
  void showOpened();

  Box box_ = Box::Closed;
  std::shared_ptr<RZButton> open_;
};

class Package26AlertLayer : public PackageTemplateAlertLayer {
 public:
  static constexpr std::string_view kRefuseTitle = "挥泪拒绝";
  explicit Package26AlertLayer(PackageAlertData data) : PackageTemplateAlertLayer(26, std::move(data)) {}
  const char* getDescription() const override { return "Package26AlertLayer"; }

 protected:
  void buildElements(eng::Node& panel) override;
  void fill() override;
  std::initializer_list<const char*> sheets() const override;
  bool hasRefuseButton() const override { return true; }
};

class Package27AlertLayer : public PackageTemplateAlertLayer {
 public:
  explicit Package27AlertLayer(PackageAlertData data) : PackageTemplateAlertLayer(27, std::move(data)) {}
  const char* getDescription() const override { return "Package27AlertLayer"; }

 protected:
  void buildElements(eng::Node& panel) override;
  void fill() override;
  std::initializer_list<const char*> sheets() const override;
};

class Package28AlertLayer : public PackageTemplateAlertLayer {
 public:
  explicit Package28AlertLayer(PackageAlertData data) : PackageTemplateAlertLayer(28, std::move(data)) {}
  const char* getDescription() const override { return "Package28AlertLayer"; }

 protected:
  void buildElements(eng::Node& panel) override;
  void fill() override;
  std::initializer_list<const char*> sheets() const override;
};

// Registers the six dialogs by package number.
void registerTemplatePackageDialogs();

}  // namespace mj
