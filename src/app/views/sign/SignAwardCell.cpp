/*
 * Builds one milestone row once and then refills it as the list hands it new data. init creates
 * the nodes at fixed places, resetData copies a row into them and chooses between claim button and
 * stamp, and a press sends the stored row to the target. Because a cell is reused, a refill has to
 * undo what the previous row changed, such as visibility and the count's scale. init must run
 * before resetData, which uses the badge, labels and stamp without checking them.
 */
#include "app/views/sign/SignAwardCell.h"

#include <cstdio>

#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/item/ItemData.h"
#include "app/models/sign/SignManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kDayColour{255, 255, 255};
constexpr eng::Color3B kCountColour{255, 222, 0};

}  // namespace

// The cell must already be owned by a shared_ptr when init runs, because init calls
// shared_from_this for the button's listener.
std::shared_ptr<SignAwardCell> SignAwardCell::create(eng::Size size) {
  auto cell = std::make_shared<SignAwardCell>(size);
  cell->init();
  return cell;
}

void SignAwardCell::init() {
  TableViewCellBase::init();
  setContentSize(size_);
  const float midY = size_.height / 2.0f;

  imgVipDouble_ = newSprite(kVipBadge, 36.0f, midY);
  imgVipDouble_->setVisible(false);
  addChild(imgVipDouble_, 1);
  imgVipLevel_ = newSprite();
  const eng::Size badge = imgVipDouble_->getContentSize();
  // The digit keeps to the badge's right end, past the badge's word, drawn small enough to fit
  // there.
  imgVipLevel_->setScale(kVipDigitScale);
  // Anchoring at the right edge makes a wider digit picture grow leftwards, so it stays 2 units
  // inside the badge's end.
  imgVipLevel_->setAnchorPoint({1.0f, 0.5f});
  imgVipLevel_->setPosition(badge.width - 2.0f, badge.height * 0.4f);
  imgVipDouble_->addChild(imgVipLevel_, 1);

  labDay_ = dialogs::label("累计0次", 25, kDayColour, eng::TextHAlignment::Left);
  labDay_->setAnchorPoint({0.0f, 0.5f});
  labDay_->setPosition(78.0f, midY);
  addChild(labDay_, 1);

  imgItem_ = NetImage::create();
  imgItem_->setContentSize({40, 40});
  imgItem_->setAnchorPoint({0.5f, 0.5f});
  imgItem_->setPosition(204.0f, midY);
  addChild(imgItem_, 1);
  labCount_ = dialogs::label("", 26, kCountColour, eng::TextHAlignment::Left);
  labCount_->setAnchorPoint({0.0f, 0.5f});
  labCount_->setPosition(228.0f, midY);
  addChild(labCount_, 1);

  const eng::Vec2 right{size_.width - 70.0f, midY};
  // The button can come back null. The later uses test for that, and the row then shows its data
  // without a way to claim.
  btnAward_ = dialogs::makeStyledButton(kA3YellowButton, "领  取", std::nullopt);
  if (btnAward_) {
    // The cell owns the button and the button owns this listener, so a strong pointer here would
    // keep the cell alive for good.
    std::weak_ptr<SignAwardCell> weak = std::static_pointer_cast<SignAwardCell>(shared_from_this());
    btnAward_->setClickedListener([weak](RZButton& pressed) {
      if (auto self = weak.lock()) self->getAwardOnClicked(pressed);
    });
    btnAward_->setAnchorPoint({0.5f, 0.5f});
    btnAward_->setScale(0.95f);
    btnAward_->setPosition(right);
    btnAward_->setName("signAwardGet");
    addChild(btnAward_, 2);
  }
  // Stamp and button share one centre, which is why resetData shows just one of them at a time.
  imgYlq_ = newSprite(kClaimed, right.x, right.y);
  imgYlq_->setScale(0.9f);
  imgYlq_->setVisible(false);
  addChild(imgYlq_, 2);
}

void SignAwardCell::resetData(const Value& row) {
  // The whole row is kept since a press hands it on unchanged to the target.
  data_ = row;
  const std::int64_t vip = row["vipLevelLimit"]["min"].asInt(0);
  // The digit is a child of the badge and disappears with it, so a level of 0 needs no separate
  // hiding.
  imgVipDouble_->setVisible(vip > 0);
  if (vip > 0) {
    char digit[64];
    std::snprintf(digit, sizeof digit, kVipDigit, static_cast<int>(vip));
    showSpriteSource(*imgVipLevel_, digit);
  }
  char day[48];
  std::snprintf(day, sizeof day, "累计%lld次", static_cast<long long>(row["day"].asInt(0)));
  labDay_->setString(day);
  const Value& items = row["items"];
  if (!items.empty() && items[std::size_t{0}]["id"].isNumber()) {
    const Value& first = items[std::size_t{0}];
    // The item's own picture stands in until the server's has arrived.
    const auto bare = ItemData::bare(first["id"].asInt(), 0);
    imgItem_->setDefaultSpriteName(bare->getMiddleIcon());
    imgItem_->setUrl(bare->getSignIconUrl());
    labCount_->setString(std::to_string(first["count"].asInt(0)));
    fitCountBeforeButton();
  }
  // A row without a status counts as not reached: the button is visible but disabled.
  const std::int64_t status = row["status"].asInt(SignManager::kNotReached);
  imgYlq_->setVisible(status == SignManager::kClaimed);
  if (btnAward_) {
    btnAward_->setVisible(status != SignManager::kClaimed);
    btnAward_->setEnabled(status == SignManager::kReadyToClaim);
  }
}

// The room runs from the count's left edge to the button's left edge less kCountGap. With the
// count at 228 and a button starting at 310, the room is 310 - 6 - 228 = 76, so a count 95 wide is
// scaled to 0.8. The scale goes back to 1 first, so a short count following a long one regains
// full size.
void SignAwardCell::fitCountBeforeButton() {
  // A large prize's count shrinks rather than running into the claim button.
  labCount_->setScale(1.0f);
  if (!btnAward_) return;
  const float room = btnAward_->getBoundingBox().getMinX() - kCountGap - labCount_->getPositionX();
  const float width = labCount_->getContentSize().width;
  if (width > room && width > 0.0f) labCount_->setScale(room / width);
}

void SignAwardCell::getAwardOnClicked(RZButton&) {
  if (auto* t = targetAs<SignAwardCellDidClickedGet>()) t->getAwardOnClicked(*this, data_);
}

}  // namespace mj
