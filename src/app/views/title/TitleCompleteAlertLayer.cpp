/*
 * Shows newly gained titles as a celebration that init lays out and timers then play. init works
 * out where each image will land and queues steps from 0.1 to 1.0 seconds: the plate, the light
 * and sparks, the heading, the lines with the flying images, and last the buttons. The steps share
 * places_, which matches data_ index for index, and entering_, which blocks close until the
 * buttons exist. Closing, confirming and sharing go to the target when it takes that report;
 * otherwise the layer hides itself.
 */
#include "app/views/title/TitleCompleteAlertLayer.h"

#include <algorithm>

#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/ControllerReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/account/AccountLinks.h"
#include "app/uikit/Badges.h"
#include "app/uikit/Effects.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/UmengConfig.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

void shake(std::vector<std::optional<eng::Vec2>> points) {
  if (auto controller = ControllerBase::current()) {
    ShakeOptions options;
    options.time = 0.05;
    options.strength = 45.0f;
    options.points = std::move(points);
    controller->shakeAction(options);
  }
}

}  // namespace

std::shared_ptr<TitleCompleteAlertLayer> TitleCompleteAlertLayer::create(std::vector<std::int64_t> titles) {
  // Gives null without kSheet, so the caller has to check. The sheets are loaded before makeView
  // because init builds sprites from their frames.
  if (eng::FileUtils::instance().fullPathForFilename(kSheet).empty()) return nullptr;
  addPlist(kSheet);
  addPlist(kItemSheet);
  return makeView<TitleCompleteAlertLayer>(std::move(titles));
}

void TitleCompleteAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kCompleteTitle);
  addBlockLayer();
  setEnableOutside(false);
  const eng::Size screen = screenSize();
  root_ = eng::Node::create();
  root_->setContentSize(screen);
  setRootNode(root_);
  addChild(root_, 1);
  const float cx = screen.width / 2.0f;

  // The block of title images: at most five to a row, centred 90 points below the middle.
  const int n = static_cast<int>(data_.size());
  // An empty list is laid out as if it held one title, so the block and its lines keep a height.
  const RowsAndColumns grid = BestRowAndColumn(5, std::max(n, 1));
  const float blockWidth =
      kCell.width * static_cast<float>(grid.columns) + 35.0f * static_cast<float>(grid.columns - 1);
  const float blockHeight = (kCell.height + 30.0f) * static_cast<float>(grid.rows);
  const float blockCentreY = screen.height / 2.0f - 90.0f;
  const float top = blockCentreY + blockHeight / 2.0f;
  const float bottom = blockCentreY - blockHeight / 2.0f;
  const float left = cx - blockWidth / 2.0f;
  for (int k = 0; k < n; ++k) {
    const int r = k / grid.columns;
    const int c = k % grid.columns;
    // For k = 6 in rows of five, r and c are both 1 and the centre is at left + 395, top - 276.
    // The steps are written out here while the block size uses kCell, so a new cell size means
    // changing both.
    places_.push_back({left + 120.0f + static_cast<float>(c) * 275.0f, top - 82.0f - static_cast<float>(r) * 194.0f});
  }
  // Keeps the heading's centre at least 180 points below the screen's top edge: at a height of 720
  // it never goes over 540, however many rows there are.
  const float t = std::min(top + 200.0f, screen.height - 180.0f);
  const float lineOut = grid.rows == 1 ? 10.0f : 0.0f;
  std::vector<std::shared_ptr<eng::Sprite>> lines;
  for (float y : {top + 30.0f + lineOut, bottom - lineOut}) {
    auto line = newSprite("#anim_item_gain_line_1.png", cx, y);
    line->setOpacity(0);
    root_->addChild(line, 1);
    lines.push_back(line);
  }

  entering_ = true;
  uiKit().playEffect(soundPath("get_goods_heavy"));
  shake({eng::Vec2{-1.6f, 1.0f}, eng::Vec2{1.0f, 1.0f}, eng::Vec2{0.0f, 0.0f}});

  std::weak_ptr<TitleCompleteAlertLayer> weak = weakSelfAs<TitleCompleteAlertLayer>();
  // Runs a step only if the layer still exists, and hands it the live layer. The steps copy the
  // positions they need, since init's locals are gone by then.
  const auto at = [this, weak](double seconds, std::function<void(TitleCompleteAlertLayer&)> step) {
    performWithDelay(
        *this,
        [weak, step] {
          if (auto self = weak.lock()) step(*self);
        },
        seconds);
  };
  at(0.1, [cx, t](TitleCompleteAlertLayer& self) {
    auto plate = newSprite("#anim_item_gain_bg.png", cx, t - 30.0f);
    auto icon = newSprite("#anim_title_gain_icon.png", plate->getContentSize().width / 2.0f,
                          plate->getContentSize().height / 2.0f + 90.0f);
    plate->addChild(icon, -1);
    plate->setScale(2.5f);
    plate->setOpacity(128);
    plate->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.01),
         eng::Spawn::create({eng::ScaleTo::create(0.04, 1.0f), eng::FadeTo::create(0.04, 255)})}));
    self.root_->addChild(plate, 5);
  });
  at(0.15, [cx, t](TitleCompleteAlertLayer& self) {
    auto glow = newSprite("image/public/public_glow_101.jpg", cx, t + 50.0f);
    glow->setBlendMode(eng::BlendMode::Additive);
    self.root_->addChild(glow, 0);
    self.sparks({cx, t + 50.0f}, 1000.0f, 4, {eng::Vec2{1.6f, 1.0f}, eng::Vec2{-1.0f, -0.5f}, eng::Vec2{0.0f, 0.0f}});
  });
  at(0.45, [cx, t](TitleCompleteAlertLayer& self) {
    auto words = newSprite("#anim_title_gain_title.png", cx, t + 150.0f);
    words->setScale(2.5f);
    words->setOpacity(128);
    words->runAction(eng::Spawn::create(
        {eng::MoveTo::create(0.1, {cx, t}), eng::ScaleTo::create(0.1, 1.0f), eng::FadeTo::create(0.1, 255)}));
    self.root_->addChild(words, 20);
  });
  at(0.5, [cx, t, lines](TitleCompleteAlertLayer& self) {
    for (const auto& line : lines) line->runAction(eng::FadeTo::create(0.2, 255));
    self.runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.25), eng::CallFunc::create([&self, cx, t] {
           for (std::size_t k = 0; k < self.data_.size(); ++k) {
             auto cell = eng::Node::create();
             cell->setContentSize(kCell);
             cell->setAnchorPoint({0.5f, 0.5f});
             cell->setPosition(cx, t);
             cell->setVisible(false);
             cell->setOpacity(0);
             auto image = NetImage::create(TitleIconNode::iconUrl(self.data_[k]));
             image->setContentSize({345.0f, kCell.height});
             image->setPosition(kCell.width / 2.0f, kCell.height / 2.0f);
             cell->addChild(image);
             self.root_->addChild(cell, 10);
             // Counted from 0.75 s, when this callback runs: the first image sets off at 1.0 s and
             // lands at 1.15, the third sets off at 1.5. The buttons come at 1.0, so the player
             // can leave while later images are still flying.
             const double wait = 0.25 * static_cast<double>(k + 1);
             // A shared pointer would have the cell's own action keep the cell alive; the raw one
             // is used only while the cell runs that action.
             eng::Node* raw = cell.get();
             cell->runAction(eng::Sequence::create(
                 {eng::DelayTime::create(wait), eng::CallFunc::create([raw] {
                    raw->setVisible(true);
                    uiKit().playEffect(soundPath("goods_fly"));
                  }),
                  eng::Spawn::create({eng::MoveTo::create(0.15, self.places_[k]), eng::RotateTo::create(0.1, 1080.0f),
                                      eng::FadeTo::create(0.1, 255)})}));
             auto glow = newSprite("#anim_item_gain_glow.png");
             // The floor of 1 avoids a division by zero for a frame without a width.
             glow->setScale(kCell.height / std::max(1.0f, glow->getContentSize().width));
             glow->setPosition(kCell.width / 2.0f, kCell.height / 2.0f);
             cell->addChild(glow, 1);
             // The fade starts 0.2 s after the image lands: for k = 0 at 0.6 against 0.25 + 0.15 =
             // 0.4.
             glow->runAction(eng::Sequence::create(
                 {eng::DelayTime::create(0.25 * static_cast<double>(k + 2) + 0.1), eng::FadeTo::create(0.1, 0)}));
           }
         })}));
  });
  at(0.6, [cx, t](TitleCompleteAlertLayer& self) {
    self.sparks({cx, t}, 650.0f, 6, {eng::Vec2{1.0f, -0.5f}, eng::Vec2{-0.5f, 1.0f}, eng::Vec2{0.0f, 0.0f}});
  });
  // This is the buttons' top edge, as place anchors them there. A block ending at 170 gives 120,
  // one ending at 100 gives the floor of 90.
  const float buttonTop = std::max(bottom - 50.0f, 90.0f);
  const bool shareOn = askLink(accountLinks().paramSwitch, false, kConfigShareOpenWX);
  at(1.0, [cx, buttonTop, shareOn](TitleCompleteAlertLayer& self) {
    // From here close works, so the back key and the buttons become usable together.
    self.entering_ = false;
    self.confirm_ =
        dialogs::button(self, kNewYellowButton, "我收下了", std::nullopt, &TitleCompleteAlertLayer::confirmOnClicked);
    if (shareOn) {
      self.share_ =
          dialogs::button(self, kNewGreenButton, "炫耀一下", std::nullopt, &TitleCompleteAlertLayer::shareOnClicked);
    }
    const auto place = [&](const std::shared_ptr<RZButton>& b, float x, const char* name) {
      // share_ is null when sharing is off; confirm_ then stands in the middle instead of 175
      // points to the left.
      if (!b) return;
      b->setAnchorPoint({0.5f, 1.0f});
      b->setPosition(x, buttonTop);
      b->setName(name);
      self.root_->addChild(b, 30);
    };
    place(self.confirm_, shareOn ? cx - 175.0f : cx, "titleGainConfirm");
    place(self.share_, cx + 175.0f, "titleGainShare");
  });
}

void TitleCompleteAlertLayer::sparks(eng::Vec2 at, float speed, int depth,
                                     std::vector<std::optional<eng::Vec2>> points) {
  for (float dx : {-60.0f, 60.0f}) {
    // Made anew for each burst because the parameters are moved into create.
    SparkEffectParams p;
    p.emitLife = 0.3;
    p.lifeTime = 0.08;
    p.emitMax = 20;
    p.particleSpeed = speed;
    p.emitRadius = 80;
    p.particleOpacityVariance = 1;
    p.setParticleFunction = [](eng::Sprite& spark) {
      spark.setScaleX(spark.getScaleX() * 0.75f);
      spark.setScaleY(spark.getScaleY() * 1.5f);
    };
    auto burst = SparkEffect::create(std::move(p));
    burst->setPosition(at.x + dx, at.y);
    root_->addChild(burst, depth);
  }
  // One shake serves both bursts, so it stays outside the loop.
  shake(std::move(points));
}

void TitleCompleteAlertLayer::close() {
  // The back key does nothing while the celebration is still coming in.
  if (entering_ || getHiding()) return;
  // A target takes over the closing: the layer does not hide itself here, so the target has to do
  // it.
  if (auto* t = targetAs<TitleCompleteAlertDidClickedClose>()) {
    t->titleCompleteAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

void TitleCompleteAlertLayer::confirmOnClicked(RZButton&) {
  if (auto* t = targetAs<TitleCompleteAlertDidClickedConfirm>()) {
    t->titleCompleteAlertDidClickedConfirm(*this);
  } else {
    hide(true);
  }
}

void TitleCompleteAlertLayer::shareOnClicked(RZButton&) {
  if (auto* t = targetAs<TitleCompleteAlertDidClickedShare>()) {
    t->titleCompleteAlertDidClickedShare(*this);
  } else {
    hide(true);
  }
}

}  // namespace mj
