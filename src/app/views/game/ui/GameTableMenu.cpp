/*
 * Creates, orders and removes the menu's item buttons from a constant table of types. itemBtns_ is
 * the state the methods share: it stays sorted by index, and an item's place in it decides its
 * slot in the column. Adding shifts the lower items at once and slides the new one in. Removing
 * takes the item out of the vector first and slides its node out afterwards, so a button on its
 * way out is still a child of the menu but no longer counts as present.
 */
#include "app/views/game/ui/GameTableMenu.h"

#include <algorithm>
#include <array>

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/Badges.h"
#include "app/views/game/ui/GameUiReports.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace mj {

namespace {

// The second value is the order index and must stay distinct per row, since it alone decides which
// item stands higher. The strings are literals, so a row copied out by getItemButtonInfo stays
// valid.
constexpr std::array<TableMenuItemInfo, 5> kItems{{
    {"kSeatPackageBtn", 1, "#table_public_menu_xingyunlibao.png", nullptr, true},
    {"kBiaoQianBtn", 2, "#table_public_menu_biaoqi.png", nullptr, false},
    {"kJieShuanBtn", 3, "#table_public_menu_jiesuan.png", nullptr, false},
    {"kKeHuPaiBtn", 4, "#table_public_menu_kehupai.png", nullptr, false},
    {"kRecommendDiscardBtn", 5, "#table_public_menu_tjcp_normal.png", "#table_public_menu_tjcp_on.png", false},
}};

}  // namespace

std::optional<TableMenuItemInfo> GameTableMenu::getItemButtonInfo(std::string_view type) {
  for (const auto& row : kItems) {
    if (row.type == type) return row;
  }
  return std::nullopt;
}

std::string GameTableMenu::btnTypeOf(const RZButton& button) {
  const auto* item = dynamic_cast<const GameTableMenuItem*>(&button);
  return item ? item->btnType : std::string();
}

bool GameTableMenu::hasItemButton(std::string_view type) const { return getItemByBtnType(type) != nullptr; }

std::shared_ptr<GameTableMenuItem> GameTableMenu::getItemByBtnType(std::string_view type) const {
  for (const auto& item : itemBtns_) {
    if (item->btnType == type) return item;
  }
  return nullptr;
}

void GameTableMenu::addItemButton(std::string_view type, bool selected) {
  const auto info = getItemButtonInfo(type);
  // A second item of a present type would take a slot of its own and be hidden from
  // getItemByBtnType, which returns the first match.
  if (!info || hasItemButton(type)) return;

  auto normal = newSprite(info->imgNormal);
  const eng::Size size = normal->getContentSize();
  std::shared_ptr<eng::Node> selectedImage = info->imgSelected ? newSprite(info->imgSelected) : nullptr;
  auto button = RZButton::createWithNode<GameTableMenuItem>(size, normal, nullptr, nullptr, selectedImage);
  button->setOnScale(1.06f);
  if (info->imgSelected && selected) button->setSelected(true);
  button->index = info->idx;
  button->btnType = std::string(info->type);
  button->setName(button->btnType);
  button->setAnchorPoint({0.5f, 1.0f});

  if (itemBtns_.empty()) {
    button->setPosition(0, 0);
  } else {
    // Walks the items from top to bottom, so y ends one step below the last item with a smaller
    // index. With indices 1, 3 and 5 at 0, -75 and -150, adding 4 leaves y at -150 and moves item
    // 5 to -225. If no smaller index is present, y stays 0.
    float y = 0.0f;
    for (const auto& item : itemBtns_) {
      const float lower = item->getPositionY() - kStep;
      if (item->index > button->index) {
        item->setPositionY(lower);
      } else {
        y = lower;
      }
    }
    button->setPosition(kSlideInX, y);
    button->runAction(eng::MoveTo::create(kSlideSeconds, {0.0f, y}));
  }

  std::weak_ptr<GameTableMenu> weak = weakSelfAs<GameTableMenu>();
  button->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->itemButtonOnClicked(b);
  });
  addChild(button);
  if (info->redPoint) {
    auto red = RedPointNode::create(BadgeAlign::CentreLeft);
    red->setName(kRedPointName);
    // The point hangs on the normal picture, not on the button, and
    // setSeatPackageBtnRedPointVisible looks for it there by name.
    red->setPosition(46, 64);
    red->setVisible(false);
    normal->addChild(red, 10);
  }
  itemBtns_.push_back(button);
  // Restores the index order that the shifting loop above and closeGaps depend on.
  std::stable_sort(itemBtns_.begin(), itemBtns_.end(),
                   [](const auto& a, const auto& b) { return a->index < b->index; });
}

void GameTableMenu::removeItemButton(std::string_view type) {
  if (!getItemButtonInfo(type)) return;
  auto it = std::find_if(itemBtns_.rbegin(), itemBtns_.rend(), [&](const auto& b) { return b->btnType == type; });
  if (it == itemBtns_.rend()) return;
  std::shared_ptr<GameTableMenuItem> button = *it;
  // A reverse iterator's base() points one element further on, so it is advanced first to name the
  // same element. Erasing before the slide lets the same type be added again while the old button
  // is still leaving.
  itemBtns_.erase(std::next(it).base());
  // Ends a slide-in that may still be running, which would pull the button back towards x 0.
  button->stopAllActions();
  std::weak_ptr<GameTableMenu> weak = weakSelfAs<GameTableMenu>();
  // The button owns the action and the action owns this callback, so a strong capture would be a
  // cycle.
  std::weak_ptr<GameTableMenuItem> weakButton = button;
  button->runAction(eng::Sequence::create({eng::MoveTo::create(kSlideSeconds, {kSlideInX, button->getPositionY()}),
                                           eng::CallFunc::create([weak, weakButton] {
                                             auto self = weak.lock();
                                             if (auto b = weakButton.lock()) b->removeFromParent();
                                             if (self) self->closeGaps();
                                           })}));
}

void GameTableMenu::closeGaps() {
  // Every present item to its slot: the items below the one taken away move up, and an item
  // added while the other slid out keeps the slot it was given.
  for (std::size_t k = 0; k < itemBtns_.size(); ++k) {
    const float y = -static_cast<float>(k) * kStep;
    const auto& item = itemBtns_[k];
    if (item->getPositionY() != y) item->setPositionY(y);
  }
}

void GameTableMenu::setSeatPackageBtnRedPointVisible(bool visible) {
  auto item = getItemByBtnType("kSeatPackageBtn");
  if (!item || !item->getNormalBackground()) return;
  auto red = item->getNormalBackground()->getChildByName(kRedPointName);
  if (red) red->setVisible(visible);
}

void GameTableMenu::itemButtonOnClicked(RZButton& button) {
  auto holder = getTarget();
  if (auto* report = targetAs<TableMenuItemButtonOnClicked>()) report->tableMenuItemButtonOnClicked(*this, button);
}

}  // namespace mj
