#pragma once
// GameTableMenu: the column of item buttons under the "more" button. The owner adds and removes
// items as the hand goes (chat, real-time settlement, winnable tiles, recommended discard, table
// gift package); the column keeps them in the fixed order of their type's index, from y = 0
// downward, 75 points apart, without gaps, whatever order they arrive in.
//
// An item slides in from the right (top-centre at (100, y) to (0, y) over 0.3 s); an item taken
// away slides out the same way and, when its slide ends, the items below close the gap. Adding
// a type that is present, removing an absent one and a type the table lacks do nothing.
//
// A click reports tableMenuItemButtonOnClicked(menu, button) to the target; the item does not
// change its own selected state (the owner flips the recommended-discard item when it handles
// the click).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/RZButton.h"

namespace mj {

class RedPointNode;

// One row of the item table.
struct TableMenuItemInfo {
  std::string_view type;
  int idx = 0;
  const char* imgNormal = "";
  const char* imgSelected = nullptr;  // a selectable type has one
  bool redPoint = false;
};

// An item button: its type and its order index.
class GameTableMenuItem : public RZButton {
 public:
  using RZButton::RZButton;
  const char* getDescription() const override { return "GameTableMenuItem"; }
  int index = 0;
  std::string btnType;
};

class GameTableMenu : public NodeBase {
 public:
  static constexpr float kPaddingY = 5.0f;
  static constexpr float kItemWidth = 70.0f;
  static constexpr float kItemHeight = 70.0f;
  static constexpr float kStep = kItemHeight + kPaddingY;
  static constexpr float kSlideInX = 100.0f;
  static constexpr double kSlideSeconds = 0.3;
  static constexpr const char* kRedPointName = "RedPointNode";

  static std::shared_ptr<GameTableMenu> create() { return makeView<GameTableMenu>(); }
  const char* getDescription() const override { return "GameTableMenu"; }

  // The row of a type, or nothing for a key the table lacks.
  static std::optional<TableMenuItemInfo> getItemButtonInfo(std::string_view type);
  // The type of an item button ("" for a button that is not an item).
  static std::string btnTypeOf(const RZButton& button);

  bool hasItemButton(std::string_view type) const;
  // `selected` is the initial selected state and counts only for a selectable type.
  void addItemButton(std::string_view type, bool selected = false);
  void removeItemButton(std::string_view type);
  std::shared_ptr<GameTableMenuItem> getItemByBtnType(std::string_view type) const;
  void setSeatPackageBtnRedPointVisible(bool visible);
  void itemButtonOnClicked(RZButton& button);

  // The items present, in ascending index.
  const std::vector<std::shared_ptr<GameTableMenuItem>>& getItemBtns() const { return itemBtns_; }

 private:
  // Puts every present item at its slot of the column (slot k at y = -k * kStep).
  void closeGaps();

  std::vector<std::shared_ptr<GameTableMenuItem>> itemBtns_;
};

}  // namespace mj
