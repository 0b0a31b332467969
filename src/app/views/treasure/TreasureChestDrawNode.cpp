/*
 * Turns one box's record from the manager into three cards and two buttons, and turns touches on
 * them into requests. reloadView copies the record, then hands it to the cards and to
 * updateProgress, which settles the controls. A request returns at once; its answer arrives later
 * as a message, and the handler animates or reloads. drawEnable_ spans that gap: it goes false as
 * an award is asked for and true again after a failed answer or just before the closing reload. A
 * card keeps the side it shows in isFront_, which decides whether a flip call does anything.
 */
#include "app/views/treasure/TreasureChestDrawNode.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/st/STManager.h"
#include "app/models/treasure/TreasureManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Log.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kGreen{33, 101, 1};
// Length of half a flip: 0.2 s to narrow one side and 0.2 s to widen the other, so a whole turn
// takes 0.4 s.
constexpr double kFlipSeconds = 0.2;

TreasureManager& treasure() { return gMgr().getTreasureManager(); }

}  // namespace

// ---- the card

void TreasureAwardCard::init() {
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  const eng::Vec2 centre{kSize.width / 2.0f, kSize.height / 2.0f};
  item_ = ItemNode::create(true);
  face_ = ButtonHelper::createScaleButton(item_, 1.03f, kSize, false);
  face_->setAnchorPoint({0.5f, 0.5f});
  face_->setPosition(centre);
  face_->setName("treasureCardFace");
  // The card owns its buttons and they own these listeners, so a strong pointer here would be a
  // cycle that keeps the card alive. onFace and onBack are read at the touch, which lets the page
  // set them after create.
  std::weak_ptr<TreasureAwardCard> weak = weakSelfAs<TreasureAwardCard>();
  face_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock(); self && self->onFace) self->onFace(*self);
  });
  addChild(face_, 1);
  stamp_ = newSprite("#public_icon_status_1_ylq.png", centre.x, centre.y);
  stamp_->setScale(0.93f);
  stamp_->setVisible(false);
  // As a child of the face, the stamp narrows, widens and hides together with it.
  face_->addChild(stamp_, 5);

  auto backFace = eng::Node::create();
  backFace->setContentSize(kSize);
  backFace->addChild(newSprite("#treasurechest_item_kong.png", centre.x, centre.y));
  clickLabel_ = dialogs::label("点击开启", 24, {140, 60, 10});
  // The negative y puts the text below the card's lower edge.
  clickLabel_->setPosition(centre.x, -16.0f);
  clickLabel_->setVisible(false);
  backFace->addChild(clickLabel_);
  back_ = ButtonHelper::createScaleButton(backFace, 1.03f, kSize);
  back_->setAnchorPoint({0.5f, 0.5f});
  back_->setPosition(centre);
  back_->setName("treasureCardBack");
  // Hidden to agree with isFront_, which starts true.
  back_->setVisible(false);
  back_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock(); self && self->onBack) self->onBack(*self);
  });
  addChild(back_, 2);
}

void TreasureAwardCard::resetData(const Value& drawItem) {
  data_ = drawItem;
  // An item without a numeric id leaves the former icon in place; the side shown and the stamp are
  // still brought up to date below.
  if (drawItem["id"].isNumber()) item_->resetData(ItemRecord{drawItem["id"].asInt(), drawItem["count"].asInt(0)});
  setFront();
  resetStatus();
}

// Shows the face at once, without a flip. A running flip may have left the face at part of its
// width, so its actions are stopped and the scale is put back to 1.
void TreasureAwardCard::setFront() {
  face_->stopAllActions();
  face_->setScaleX(1.0f);
  face_->setVisible(true);
  back_->setVisible(false);
  isFront_ = true;
}

void TreasureAwardCard::setBack() {
  back_->stopAllActions();
  back_->setScaleX(1.0f);
  back_->setVisible(true);
  // The prompt waits for showClickLabel, which runs when the card is back in its place.
  clickLabel_->setVisible(false);
  face_->setVisible(false);
  isFront_ = false;
}

// Ends the card's part in a draw: a prize already won turns face up again and cannot be chosen,
// while the others invite a touch.
void TreasureAwardCard::showClickLabel() {
  if (isWon()) {
    setFront();
  } else {
    clickLabel_->setVisible(true);
  }
}

void TreasureAwardCard::setTurnAround() {
  if (isFront_) return;
  // Set before the animation starts, so a second call during or after the turn does nothing.
  // doTurnAround relies on this when it later calls every card, the won one included.
  isFront_ = true;
  std::weak_ptr<TreasureAwardCard> weak = weakSelfAs<TreasureAwardCard>();
  // Only the x scale shrinks. At zero width the back is hidden and given its full width again for
  // the next setBack, and the face takes over from zero width.
  back_->runAction(eng::Sequence::create({eng::ScaleTo::create(kFlipSeconds, 0.0f, 1.0f), eng::CallFunc::create([weak] {
                                            auto self = weak.lock();
                                            if (!self) return;
                                            self->back_->setVisible(false);
                                            self->back_->setScaleX(1.0f);
                                            self->face_->setScaleX(0.0f);
                                            self->face_->setVisible(true);
                                            self->face_->runAction(eng::ScaleTo::create(kFlipSeconds, 1.0f, 1.0f));
                                          })}));
}

// Narrows and widens the face without changing sides, so isFront_ stays true. It does nothing on a
// card that lies face down.
void TreasureAwardCard::setTurnReverse() {
  if (!isFront_) return;
  face_->runAction(eng::Sequence::create(
      {eng::ScaleTo::create(kFlipSeconds, 0.0f, 1.0f), eng::ScaleTo::create(kFlipSeconds, 1.0f, 1.0f)}));
}

void TreasureAwardCard::resetStatus() { stamp_->setVisible(isWon()); }

// ---- the page

void TreasureChestDrawNode::init() {
  const eng::Size size = params_.size;
  setContentSize(size);
  setAnchorPoint({0.5f, 0.5f});
  // At the default width of 802 these are 401, 270 and 532: the centre, the refresh button's place
  // beside a draw button, and the draw button's place.
  fPosX0_ = size.width / 2.0f;
  fPosX1_ = fPosX0_ - kButtonOffset;
  fPosX2_ = fPosX0_ + kButtonOffset;

  RichLabelParams desc;
  desc.fontSize = 24;
  desc.align = eng::TextHAlignment::Center;
  descLabel_ = UiRichLabel::create(desc);
  descLabel_->setAnchorPoint({0.5f, 0.5f});
  descLabel_->setPosition(fPosX0_, size.height - 40.0f);
  addChild(descLabel_, 2);
  // Shares its place with descLabel_; updateProgress shows exactly one of the two.
  drawLabel_ = dialogs::label(kReadyLine, 32, kGreen);
  drawLabel_->setPosition(fPosX0_, size.height - 40.0f);
  drawLabel_->setVisible(false);
  addChild(drawLabel_, 2);

  std::weak_ptr<TreasureChestDrawNode> weak = weakSelfAs<TreasureChestDrawNode>();
  // Slots count from 1 while awardNodes_ counts from 0. With the default size the cards stand at x
  // 203, 401 and 599. The slot is the number sent with an award request.
  for (int slot = 1; slot <= 3; ++slot) {
    auto card = TreasureAwardCard::create(slot);
    card->setPosition(fPosX0_ + (slot - 2) * kCardGap, size.height / 2.0f + 10.0f);
    card->setName("treasureCard_" + std::to_string(slot));
    card->onFace = [weak](TreasureAwardCard& c) {
      if (auto self = weak.lock()) self->cardFaceClicked(c);
    };
    card->onBack = [weak](TreasureAwardCard& c) {
      if (auto self = weak.lock()) self->openOnClicked(c);
    };
    addChild(card, 3);
    awardNodes_[static_cast<std::size_t>(slot - 1)] = card;
  }

  btnRefresh_ =
      dialogs::button(*this, kNewYellowButton, "免费刷新", std::nullopt, &TreasureChestDrawNode::refreshOnClicked);
  btnDraw_ = dialogs::button(*this, kNewYellowButton, "点击抽奖", std::nullopt, &TreasureChestDrawNode::drawOnClicked);
  for (const auto& [b, name, x] :
       {std::tuple{btnRefresh_, "treasureRefresh", fPosX1_}, std::tuple{btnDraw_, "treasureDraw", fPosX2_}}) {
    // A button may be null, which is why the other methods test both before use.
    if (!b) continue;
    b->setName(name);
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(x, 70.0f);
    addChild(b, 4);
  }
  labRefresh_ = dialogs::label(std::string(TreasureManager::kRefreshText), 20);
  // Below the refresh button, clear of its bottom edge.
  labRefresh_->setPosition(fPosX1_, 10.0f);
  addChild(labRefresh_, 4);
  data_ = treasure().getTreasureInfoById(params_.boxLevel);
}

// The cards get their first data here, not in init. reloadView reads the record afresh, so a
// change that came during the transition is picked up.
void TreasureChestDrawNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  dialogs::listen(*this, TreasureManager::kEventResponseTreasureInfo, &TreasureChestDrawNode::handleTreasureInfo);
  dialogs::listen(*this, TreasureManager::kEventResponseGetTreasureAward,
                  &TreasureChestDrawNode::handleGetTreasureAward);
  dialogs::listen(*this, TreasureManager::kEventResponseRefreshTreasureInfo,
                  &TreasureChestDrawNode::handleRefreshTreasureInfo);
  dialogs::listen(*this, TreasureManager::kEventOnTreasureChestInfo,
                  &TreasureChestDrawNode::handleOnTreasureInfoChange);
  reloadView();
}

void TreasureChestDrawNode::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

// Refills the page from the manager's record. Unless that is a map with exactly three draw items,
// the view stays as it was, though data_ has already been replaced. The cards' positions are left
// alone, so a swap made by doTurnAround survives.
void TreasureChestDrawNode::reloadView() {
  data_ = treasure().getTreasureInfoById(params_.boxLevel);
  const Value& cards = data_["drawItems"];
  if (!data_.isMap() || !cards.isList() || cards.size() != 3) return;
  char first[256];
  // snprintf keeps at most 255 bytes and the terminator, however long the box's description is.
  std::snprintf(first, sizeof first, TreasureManager::kDescFormat.data(), data_["desc"].asString().c_str());
  descLabel_->setString("<div fontcolor=#216501 fontsize=29>" + std::string(first) +
                        "</div>\n<div fontcolor=#cb6830 fontsize=24>" + std::string(TreasureManager::kRulesText) +
                        "</div>");
  for (std::size_t k = 0; k < 3; ++k) awardNodes_[k]->resetData(cards[k]);
  updateProgress(data_);
}

// Readiness comes from the manager; the record gives only the level to ask about and the refresh
// state. This also brings back the controls that drawOnClicked hides.
void TreasureChestDrawNode::updateProgress(const Value& record) {
  const bool ready = treasure().isCanGetAward(record["level"].asInt(params_.boxLevel));
  // Without a draw button beside it, the refresh button moves to the centre: x 401 instead of 270
  // at the default width.
  const float refreshX = ready ? fPosX1_ : fPosX0_;
  if (btnRefresh_) btnRefresh_->setPositionX(refreshX);
  labRefresh_->setPositionX(refreshX);
  if (btnDraw_) {
    btnDraw_->setPositionX(fPosX2_);
    btnDraw_->setVisible(ready);
  }
  descLabel_->setVisible(!ready);
  drawLabel_->setVisible(ready);
  // The key's presence alone marks the free refresh as used; its value is not read.
  const bool used = record.has("refreshItem");
  if (btnRefresh_) {
    btnRefresh_->setEnabled(!used);
    btnRefresh_->setVisible(true);
  }
  labRefresh_->setString(used ? kNoFreeRefresh : std::string(TreasureManager::kRefreshText));
  labRefresh_->setVisible(true);
}

void TreasureChestDrawNode::refreshOnClicked(RZButton&) {
  // Passed on before the day check, so the click is counted in even when the touch goes no
  // further.
  gRZSTMgr().stLETreasureLayerBtnClicked(Value(params_.boxLevel), Value("刷新"));
  if (treasure().checkForChangeDay()) return;
  // Stays disabled until the answer: a failure enables it again, and a success leaves the choice
  // to updateProgress.
  if (btnRefresh_) btnRefresh_->setEnabled(false);
  treasure().requestRefreshTreasureInfo(params_.boxLevel);
}

void TreasureChestDrawNode::drawOnClicked(RZButton&) {
  if (treasure().checkForChangeDay()) return;
  // A limited guest is turned back before anything on the page changes, whether or not there is a
  // layer to show the hint on.
  if (gMgr().getGuestManager().isLimitGetSeatTreasureAward()) {
    auto c = ControllerBase::current();
    if (c && c->getAlertRootLayer())
      c->getAlertRootLayer()->showGuestLoginHint(Value(kLimitGetSeatTreasureAward), kGuestHint);
    return;
  }
  // The controls stay hidden until updateProgress next runs.
  if (btnRefresh_) btnRefresh_->setVisible(false);
  labRefresh_->setVisible(false);
  if (btnDraw_) btnDraw_->setVisible(false);
  if (treasure().isLastAward(params_.boxLevel)) {
    for (const auto& card : awardNodes_) {
      if (card->isWon()) continue;
      // setFront comes first because setTurnReverse ignores a card that is not face up.
      card->setFront();
      card->setTurnReverse();
      drawEnable_ = false;
      treasure().requestGetTreasureAward(params_.boxLevel, card->getSlot());
      return;
    }
    return;
  }
  // Every card gathers on the middle one's place, turns face down there and goes back.
  const eng::Vec2 gather = awardNodes_[1]->getPosition();
  // Times for each card: wait to 0.2 s, reach the middle at 0.4 s and turn face down, wait to 0.6
  // s, be home at 0.8 s and show the prompt. Home is the card's present place, so an earlier swap
  // is kept.
  for (const auto& card : awardNodes_) {
    const eng::Vec2 home = card->getPosition();
    std::weak_ptr<TreasureAwardCard> weak = card;
    card->setFront();
    card->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.2), eng::MoveTo::create(0.2, gather), eng::CallFunc::create([weak] {
           if (auto c = weak.lock()) c->setBack();
         }),
         eng::DelayTime::create(0.2), eng::MoveTo::create(0.2, home), eng::CallFunc::create([weak] {
           if (auto c = weak.lock()) c->showClickLabel();
         })}));
  }
}

void TreasureChestDrawNode::openOnClicked(TreasureAwardCard& card) {
  // Drops further touches while an award is being asked for or shown.
  if (!drawEnable_) return;
  if (treasure().checkForChangeDay()) return;
  // Cleared only after the day check, since a touch that sends no request gets no answer to set it
  // true again.
  drawEnable_ = false;
  treasure().requestGetTreasureAward(params_.boxLevel, card.getSlot());
}

void TreasureChestDrawNode::cardFaceClicked(TreasureAwardCard& card) {
  const Value& d = card.getData();
  if (!d["id"].isNumber()) return;
  if (auto* t = targetAs<TreasurePrizeClicked>())
    t->itemOnClicked(*card.getFace(), ItemRecord{d["id"].asInt(), d["count"].asInt(0)});
}

// Shows the answer to an award request. awardIndex must be 1 to 3, which the caller checks,
// because it indexes awardNodes_ below. The won card is found by its item's "pos", not by its
// slot, so it need not be the touched one.
void TreasureChestDrawNode::doTurnAround(std::int64_t awardIndex, const Value& data) {
  const Value& won = data["items"][std::size_t{0}];
  std::shared_ptr<TreasureAwardCard> match;
  for (const auto& card : awardNodes_) {
    if (card->getData()["pos"].isNumber() && card->getData()["pos"].asInt() == won["pos"].asInt(-1)) {
      match = card;
      break;
    }
  }
  // Without a matching card nothing turns here; the caller's later reload still puts the cards
  // face up.
  if (!match) {
    print_app(std::string(TreasureManager::kPrizeMismatch));
    return;
  }
  auto touched = awardNodes_[static_cast<std::size_t>(awardIndex - 1)];
  // For example, with slot 1 touched at x 203 and the prize on slot 3 at x 599, the two trade x; y
  // is the same for all cards. Slots and array order do not change, so slots may no longer run
  // from left to right.
  if (match != touched) {
    // The won card takes the place the player touched, and keeps the swap.
    const float x = match->getPositionX();
    match->setPositionX(touched->getPositionX());
    touched->setPositionX(x);
  }
  // For the day's last prize the card is already face up, and this returns at once.
  match->setTurnAround();
  std::weak_ptr<TreasureChestDrawNode> weak = weakSelfAs<TreasureChestDrawNode>();
  std::weak_ptr<TreasureAwardCard> wonCard = match;
  performWithDelay(
      *this,
      [weak, wonCard] {
        auto self = weak.lock();
        if (!self) return;
        // The won card is skipped, as its isFront_ is already true.
        for (const auto& card : self->awardNodes_) card->setTurnAround();
        if (auto c = wonCard.lock()) {
          // The answer has marked the prize won in the manager's record.
          for (const Value& item : treasure().getTreasureInfoById(self->params_.boxLevel)["drawItems"].items()) {
            // The two defaults differ, so two items that both lack "pos" never match.
            if (item["pos"].asInt(-1) == c->getData()["pos"].asInt(-2)) c->setData(item);
          }
          // setData alone changes nothing on show; this makes the stamp appear.
          c->resetStatus();
        }
        self->descLabel_->setVisible(true);
        self->drawLabel_->setVisible(false);
      },
      1.5);
}

void TreasureChestDrawNode::handleGetTreasureAward(const Value& msg) {
  const std::int64_t index = msg["awardIndex"].asInt(0);
  // A missing awardIndex reads as 0 and is refused, which keeps the array index in doTurnAround
  // within range. An answer that fails any of these tests only sets drawEnable_ again.
  if (msg["code"].asInt() == NetCode::OK && msg.has("data") && msg["boxLevel"].asInt(-1) == params_.boxLevel &&
      index > 0 && index <= 3) {
    doTurnAround(index, msg["data"]);
    std::weak_ptr<TreasureChestDrawNode> weak = weakSelfAs<TreasureChestDrawNode>();
    // The other cards start to turn at 1.5 s and finish at 1.9 s, so all three prizes stay in view
    // for about 0.6 s before the reload. Until then drawEnable_ stays false.
    performWithDelay(
        *this,
        [weak] {
          auto self = weak.lock();
          if (!self) return;
          self->drawEnable_ = true;
          self->reloadView();
        },
        2.5);
    return;
  }
  drawEnable_ = true;
}

void TreasureChestDrawNode::handleRefreshTreasureInfo(const Value& msg) {
  if (msg["boxLevel"].asInt(-1) != params_.boxLevel) return;
  if (msg["code"].asInt() == NetCode::OK) {
    reloadView();
  } else if (btnRefresh_) {
    btnRefresh_->setEnabled(true);
  }
}

// Has no box test: the reload reads this page's own box whatever the message carried.
void TreasureChestDrawNode::handleTreasureInfo(const Value& msg) {
  if (msg["code"].asInt() == NetCode::OK) reloadView();
}

// Uses the pushed record for the controls and prompts only. The cards and data_ stay as they are,
// so a push does not disturb cards lying face down.
void TreasureChestDrawNode::handleOnTreasureInfoChange(const Value& msg) {
  for (const Value& box : msg["data"]["boxInfoList"].items()) {
    if (box["level"].asInt(-1) == params_.boxLevel) updateProgress(box);
  }
}

}  // namespace mj
