#pragma once
// ButtonHelper: the factory of the app's buttons (static functions only).
//
// The styled button of a ButtonConfig row: a rich-text title (one node per run) in the normal
// state's font size, colour and shadow; the given width, or the title's width plus twice the
// row's padding raised to its minimum width; the row's height; for each state with an image a
// nine-slice background of that size tinted with the state's colour; and each state's title
// style. Titles are rich-text markup, one text for every state or one per state.
//
// Other factories: buttons that only scale while pressed (over any node or over named
// pictures), the automatic button that clicks itself when its countdown ends, the standard
// on/off switch, replacements for the buttons of layout files, and the coupon badges of
// purchase buttons (drawn by the coupon badge component, which its subsystem binds here).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/configs/fromExcel/ButtonTables.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/RZSwitchButton.h"
#include "platform/value/Value.h"

namespace eng {
class Button;
}

namespace mj {

// One title for all states, or one per state (a missing one takes the normal title).
struct ButtonTitle {
  ButtonTitle() = default;
  ButtonTitle(const char* all) : normal(all ? all : "") {}
  ButtonTitle(std::string all) : normal(std::move(all)) {}
  std::string normal{};
  std::optional<std::string> on{};
  std::optional<std::string> disabled{};
  std::optional<std::string> selected{};
  const std::string& forState(const std::string& state) const;
};

// Picture names of a button's looks; an empty name is no picture.
struct ButtonImages {
  std::string normal{};
  std::string pressed{};
  std::string disabled{};
};

// Where a coupon badge sits on its button, and whether it shows only while the button is
// enabled.
struct CouponBadgeLayout {
  float scale = 1.0f;      // of the badge's background
  float fromLeft = 0.0f;   // the badge's centre from the button's left edge
  float belowTop = 0.0f;   // the badge's centre below the button's top edge
  float fontSize = 16.0f;  // of its text
  bool boundToEnabled = true;
  bool operator==(const CouponBadgeLayout&) const = default;
};

// The pay-type cells that show what a coupon takes off their price.
class UpdateCouponDeductible {
 public:
  virtual ~UpdateCouponDeductible() = default;
  virtual void updateCouponDeductible(double yuan) = 0;
};

// The coupon badge component: attaches the badge for `goods` to the button with the layout;
// `couponChanged` (when set) is called with the chosen coupon's deductible amount in fen, or 0
// without a coupon, whenever the choice changes.
using CouponBadgeAttacher = std::function<void(RZButton& button, const Value& goods, const CouponBadgeLayout& layout,
                                               std::function<void(std::int64_t fen)> couponChanged)>;

struct ButtonHelper {
  static constexpr float kScaleButtonPressScale = 1.06f;
  static constexpr const char* kAutoNodeName = "autoNode";
  static constexpr const char* kSwitchDot = "#btn_switch_dot.png";
  static constexpr const char* kSwitchBackground = "#btn_switch_bg.png";

  // The shipped style table (read once).
  static const excel::ButtonStyleTable& styles();

  // Nothing when no row has the id.
  static std::shared_ptr<RZButton> createButtonWithType(std::int64_t styleId, const ButtonTitle& title,
                                                        std::optional<float> width = std::nullopt,
                                                        bool isSwallowTouches = true);
  static std::shared_ptr<RZButton> createButtonWithConfig(const excel::ButtonStyle& style, const ButtonTitle& title,
                                                          std::optional<float> width = std::nullopt,
                                                          bool isSwallowTouches = true);
  // A styled button with a child countdown node "autoNode": from its screen's entry transition
  // on, the title reads the base title followed by the seconds left in round brackets, and
  // when they run out the clicked listener is called with (button, true), without the click
  // sound. Leaving the screen stops the countdown. Nothing when no row has the id.
  static std::shared_ptr<RZButton> createAutoButtonWithType(std::int64_t styleId, const ButtonTitle& title,
                                                            std::optional<float> width, double seconds,
                                                            bool isSwallowTouches = true);
  // An RZButton whose background is `node` (sized to the node unless a size is given), grown
  // by onScale while pressed.
  static std::shared_ptr<RZButton> createScaleButton(std::shared_ptr<eng::Node> node,
                                                     float onScale = kScaleButtonPressScale,
                                                     std::optional<eng::Size> size = std::nullopt,
                                                     bool isSwallowTouches = true);
  static std::shared_ptr<RZButton> createScaleButtonEx(std::shared_ptr<eng::Node> normal,
                                                       std::shared_ptr<eng::Node> pressed,
                                                       std::shared_ptr<eng::Node> disabled,
                                                       float onScale = kScaleButtonPressScale,
                                                       std::optional<eng::Size> size = std::nullopt,
                                                       bool isSwallowTouches = true);
  // Sprites of the pictures given, then createScaleButtonEx.
  static std::shared_ptr<RZButton> createPushButton(const ButtonImages& images, float onScale = kScaleButtonPressScale,
                                                    std::optional<eng::Size> size = std::nullopt,
                                                    bool isSwallowTouches = true);
  // An engine push button turned by `rotation` degrees with the title picture centred on it,
  // 1.1 times as large while pressed; a click plays the click sound and calls `callback`.
  static std::shared_ptr<eng::Button> createImageTitleButton(const ButtonImages& images, const std::string& titleImage,
                                                             float rotation,
                                                             std::function<void(eng::Button&)> callback);
  // The standard 174 x 64 switch: the dot slides over a fixed background from 57 to 117 points.
  static std::shared_ptr<RZSwitchButton> createSwitchButton();

  // Replaces a button of a layout file by a scale button of its pictures (the pressed and
  // disabled ones unless skipped), with its parent, depth, name, visibility, opacity, position,
  // scale, anchor and rotation; the parent's name lookup then finds the new button. Nothing
  // (and the layout button kept) without a parent.
  static std::shared_ptr<RZButton> exchangeLayoutScaleButton(const std::shared_ptr<eng::Node>& layoutButton,
                                                             float onScale = kScaleButtonPressScale,
                                                             std::optional<eng::Size> size = std::nullopt,
                                                             bool isSwallowTouches = true, bool skipPressed = false,
                                                             bool skipDisabled = false);
  // The same with a styled button (opacity is not copied). Nothing, and the layout button
  // kept, for an id without a row or a button without a parent.
  static std::shared_ptr<RZButton> exchangeLayoutButton(const std::shared_ptr<eng::Node>& layoutButton,
                                                        std::int64_t styleId, const ButtonTitle& title,
                                                        std::optional<float> width = std::nullopt,
                                                        bool isSwallowTouches = true);

  // Coupon badges: each hands the goods and its layout to the badge component.
  static const CouponBadgeLayout kCouponA1;
  static const CouponBadgeLayout kCouponA2;
  static const CouponBadgeLayout kCouponP22;
  static const CouponBadgeLayout kCouponCHDF;
  static const CouponBadgeLayout kCouponStore;
  static const CouponBadgeLayout kCouponPayType;
  static void setCouponBadgeAttacher(CouponBadgeAttacher attacher);
  static void addCouponForA1(RZButton& button, const Value& goods);
  static void addCouponForA2(RZButton& button, const Value& goods);
  static void addCouponForP22(RZButton& button, const Value& goods);
  static void addCouponForCHDF(RZButton& button, const Value& goods);
  static void addCouponForStore(RZButton& button, const Value& goods);
  // Also reports the chosen coupon's deductible amount, in yuan (0 without one), to the cell.
  static void addCouponForPayType(RZButton& button, const Value& goods,
                                  const std::shared_ptr<UpdateCouponDeductible>& cell);
};

}  // namespace mj
