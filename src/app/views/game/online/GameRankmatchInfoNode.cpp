/*
 * Draws the ranked-match badge of the table and the tip that pops up when a rank changes. For the
 * badge, resetData stores the data, picks one of three views from the start time, the hall and the
 * clock, and then sets the prize, the flip and the breathing to suit that view. While the match
 * has not begun, a one-second tick counts down and calls resetData again once the start is
 * reached. The tip is laid out once in init from its parameters; its playAnim sends a spark to a
 * given point, calls back on arrival and then removes the tip from its parent.
 */
#include "app/views/game/online/GameRankmatchInfoNode.h"

#include <algorithm>
#include <cstdio>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Animation.h"

namespace mj {

namespace {

constexpr const char* kYellow = "#ffff00";
constexpr const char* kTrophyFrame = "#table_rank_icon_cup.png";
constexpr int kBreatheTag = 0x7b01;

// Size 0 leaves the fontsize attribute out. For example, yellow("7", 18) gives "<div1
// fontcolor=#ffff00 fontsize=18>7</div1>".
std::string yellow(const std::string& text, int size = 0) {
  std::string out = "<div1 fontcolor=";
  out += kYellow;
  if (size > 0) out += " fontsize=" + std::to_string(size);
  return out + ">" + text + "</div1>";
}

std::string plain(const std::string& text) { return "<div1>" + text + "</div1>"; }

// "未上榜" for rank 0, else "第N名" with the number in yellow.
std::string rankText(std::int64_t rank) {
  if (rank <= 0) return plain("未上榜");
  return plain("第") + yellow(std::to_string(rank), 18) + plain("名");
}

// Without a hall the answer is false, which leads resetData to the sign-up view. Entries that are
// not numbers are passed over.
bool hallInList(const Value& halls, std::optional<std::int64_t> hall) {
  if (!hall) return false;
  for (const Value& h : halls.items()) {
    if (h.isNumber() && h.asInt() == *hall) return true;
  }
  return false;
}

}  // namespace

// Writes the two largest units of the time left. The order of the carries matters, as one can set
// up the next: 86400 seconds become 24 hours 0 minutes and then "23时60分", and 3600 become 60
// minutes 0 seconds and then "59分60秒". 172800 stop after the first carry as "1天24时".
std::string rankmatchRemainText(std::int64_t seconds) {
  // A start already past counts as zero and reads "0秒".
  std::int64_t left = std::max<std::int64_t>(seconds, 0);
  std::int64_t days = left / 86400;
  std::int64_t hours = left % 86400 / 3600;
  std::int64_t minutes = left % 3600 / 60;
  std::int64_t secs = left % 60;
  // The carries, each on the result of the one before: a whole unit never reads as zero.
  if (days > 0 && hours == 0) {
    --days;
    hours = 24;
  }
  if (days == 0 && hours > 0 && minutes == 0) {
    --hours;
    minutes = 60;
  }
  if (days == 0 && hours == 0 && minutes > 1 && secs == 0) {
    --minutes;
    secs = 60;
  }
  char text[48];
  if (days > 0) {
    std::snprintf(text, sizeof text, "%lld天%lld时", static_cast<long long>(days), static_cast<long long>(hours));
  } else if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld时%lld分", static_cast<long long>(hours), static_cast<long long>(minutes));
  } else if (minutes > 0) {
    std::snprintf(text, sizeof text, "%lld分%lld秒", static_cast<long long>(minutes), static_cast<long long>(secs));
  } else {
    std::snprintf(text, sizeof text, "%lld秒", static_cast<long long>(secs));
  }
  return text;
}

// ---- RankLineNode

void RankLineNode::init() {
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  RichLabelParams params;
  params.fontSize = 16;
  rich_ = UiRichLabel::create(params);
  rich_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  addChild(rich_);
  trophy_ = newSprite(kTrophyFrame);
  trophy_->setScale(0.7f);
  trophy_->setVisible(false);
  addChild(trophy_);
  valueLabel_ = newRZLable({.text = "", .size = 18, .color = eng::Color4B{255, 255, 0, 255}});
  valueLabel_->setVisible(false);
  addChild(valueLabel_);
}

// The text is rich-label markup. In mode 2 the line runs from the left edge as text, trophy,
// value; in any other mode the text stands centred and the value is not shown.
void RankLineNode::setLine(int mode, const std::string& text, std::int64_t value) {
  mode_ = mode;
  text_ = text;
  value_ = value;
  layout();
}

void RankLineNode::layout() {
  rich_->setString(text_);
  const float middle = kSize.height / 2.0f;
  if (mode_ != 2) {
    rich_->setAnchorPoint(0.5f, 0.5f);
    rich_->setPosition(kSize.width / 2.0f, middle);
    // The same line node is reused from view to view, so the trophy and value of an earlier mode 2
    // line have to be hidden here.
    trophy_->setVisible(false);
    valueLabel_->setVisible(false);
    return;
  }
  rich_->setAnchorPoint(0.0f, 0.5f);
  rich_->setPosition(0, middle);
  // The width belongs to the text set at the top of this method, so that call has to come first.
  // With a text 50 wide and a trophy 30 wide before scaling, x is 54, the trophy takes 21 and is
  // centred at 64.5, and the value starts at 77.
  float x = rich_->getSize().width + 4.0f;
  const float trophyWidth = trophy_->getContentSize().width * trophy_->getScale();
  trophy_->setPosition(x + trophyWidth / 2.0f, middle);
  trophy_->setVisible(true);
  x += trophyWidth + 2.0f;
  valueLabel_->setString(std::to_string(value_));
  valueLabel_->setAnchorPoint({0.0f, 0.5f});
  valueLabel_->setPosition(x, middle);
  valueLabel_->setVisible(true);
}

// ---- GameRankmatchInfoNode

void GameRankmatchInfoNode::init() {
  RZButton::init();
  addPlist(kSheet);
  content_ = eng::Node::create();
  content_->setContentSize(kSize);
  content_->setCascadeOpacityEnabled(true);
  content_->addChild(newScale9Sprite(kBackgroundFrame, kSize.width / 2.0f, kSize.height / 2.0f, kSize), 0);

  prize_ = NetImage::create("", kLoadingFrame);
  prize_->setContentSize({74, 74});
  prize_->setAnchorPoint({0.5f, 0.5f});
  prize_->setPosition(48, 58);
  content_->addChild(prize_, 1);
  topPrizeWord_ = newSprite(kTopPrizeWordFrame, 48, 13);
  content_->addChild(topPrizeWord_, 2);
  RichLabelParams prizeParams;
  prizeParams.fontSize = 20;
  prizeLabel_ = UiRichLabel::create(prizeParams);
  prizeLabel_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  prizeLabel_->setPosition(48, 13);
  prizeLabel_->setVisible(false);
  content_->addChild(prizeLabel_, 2);

  front_ = eng::Node::create();
  // The breathing fades front_ itself; the cascade carries that fade on to the two lines and the
  // countdown.
  front_->setCascadeOpacityEnabled(true);
  front_->setPosition(165, kSize.height / 2.0f);
  content_->addChild(front_, 3);
  topLine_ = RankLineNode::create();
  topLine_->setPosition(0, 15);
  front_->addChild(topLine_);
  bottomLine_ = RankLineNode::create();
  bottomLine_->setPosition(0, -15);
  front_->addChild(bottomLine_);
  RichLabelParams countdownParams;
  countdownParams.fontSize = 16;
  countdown_ = UiRichLabel::create(countdownParams);
  countdown_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  // Same spot as topLine_: tickCountdown shows this label in place of the line, and stopCountdown
  // swaps them back.
  countdown_->setPosition(0, 15);
  countdown_->setVisible(false);
  front_->addChild(countdown_);

  back_ = eng::Node::create();
  back_->setPosition(165, kSize.height / 2.0f);
  // The back shares its position with the front and starts at zero width, so just the front is
  // seen until the first flip.
  back_->setScaleX(0.0f);
  content_->addChild(back_, 3);
  backTop_ = newRZLable({.text = "", .size = 16, .color = eng::Color4B{255, 255, 255, 255}});
  backTop_->setAnchorPoint({0.5f, 0.5f});
  backTop_->setPosition(0, 12);
  back_->addChild(backTop_);
  backBottom_ = newRZLable({.text = "", .size = 16, .color = eng::Color4B{255, 255, 0, 255}});
  backBottom_->setAnchorPoint({0.5f, 0.5f});
  backBottom_->setPosition(0, -12);
  back_->addChild(backBottom_);

  glow_ = newSprite("#table_rankmatch_glow_1.png", kSize.width / 2.0f, kSize.height / 2.0f);
  glow_->setOpacity(0);
  glow_->setBlendMode(eng::BlendMode::Additive);
  content_->addChild(glow_, 10);

  setupWithNodes(kSize, content_, nullptr, nullptr, nullptr, nullptr);
  setOnScale(1.03f);

  buffNode_ = GameBuffInfoNode::create();
  buffNode_->setPosition(kSize.width + 30.0f, kSize.height / 2.0f);
  addChild(buffNode_, 20);

  // The two timers are empty nodes that only carry actions. Each can be stopped with
  // stopAllActions without touching the other or the animations on visible nodes.
  countdownTimer_ = eng::Node::create();
  addChild(countdownTimer_);
  flipTimer_ = eng::Node::create();
  addChild(flipTimer_);
  // Has to stay behind the creation of the lines, the countdown label and its timer, all of which
  // it uses.
  showNotSignedUp();
}

// Can be called at any time with new data, and is called by tickCountdown with data_ itself.
// Repeated calls do not restart a flip cycle or a breathing that already runs.
void GameRankmatchInfoNode::resetData(const std::optional<RankmatchSeatUIData>& data) {
  data_ = data;
  // An empty record stands in for missing data, so the code below needs no further check for it.
  const RankmatchSeatUIData none;
  const RankmatchSeatUIData& d = data ? *data : none;
  if (!d.startTimestamp || !hallInList(d.signupHallIds, hallId_)) {
    showNotSignedUp();
  } else if (RZTime::GetCurrentTime() < *d.startTimestamp) {
    showWaiting();
  } else {
    showRank();
  }
  // The prize in reach: the top prize, unless a player ranked below 1 sees the one just ahead.
  const bool ahead = view_ == View::Rank && d.rank != 1 && d.previousRank > 0;
  // For example, rank 5 with previousRank 4 shows the prize of "第4名"; with previousRank 0 there is
  // nobody ahead and the top prize stays. The test reads view_ and not the branch taken above,
  // because showWaiting may already have moved on to the rank view.
  prize_->setUrl(ahead ? d.prepAwardUrl : d.topAwardUrl);
  topPrizeWord_->setVisible(!ahead);
  prizeLabel_->setVisible(ahead);
  if (ahead) {
    prizeLabel_->setString("<div1 outline=2,#3a1a00>第</div1><div1 fontcolor=#ffff00 outline=2,#3a1a00>" +
                           std::to_string(d.previousRank) + "</div1><div1 outline=2,#3a1a00>名</div1>");
    prizeLabel_->setAnchorPoint(0.5f, 0.5f);
  }
  // The back side needs both texts; with one of them missing the badge does not flip.
  const bool poolTexts = d.tableBehindTop && d.tableBehindBottom;
  if (view_ == View::NotSignedUp && poolTexts) {
    backTop_->setString(*d.tableBehindTop);
    backBottom_->setString(*d.tableBehindBottom);
    startFlip();
  } else {
    stopFlip();
  }
  if (view_ == View::NotSignedUp) {
    startBreathe();
  } else {
    stopBreathe();
  }
}

void GameRankmatchInfoNode::showNotSignedUp() {
  view_ = View::NotSignedUp;
  stopCountdown();
  const std::string name = data_ && data_->matchName ? *data_->matchName : std::string();
  topLine_->setLine(1, plain(name));
  bottomLine_->setLine(1, plain("点击") + yellow("报名"));
}

void GameRankmatchInfoNode::showWaiting() {
  view_ = View::Waiting;
  bottomLine_->setLine(1, plain("等待开始"));
  // Hidden as soon as the tick below puts the countdown in its place.
  topLine_->setLine(1, plain("无人上榜"));
  // Each resetData before the start comes through here; without this stop every call would add one
  // more ticking timer.
  countdownTimer_->stopAllActions();
  // Ticks once right away, so the countdown does not appear a second late.
  tickCountdown();
  // The start may fall between the clock reading in resetData and the one in the tick. The tick
  // has then switched the view and stopped the timer, and scheduling now would set it running
  // again under another view.
  if (view_ != View::Waiting) return;
  // The badge owns the timer node and the timer holds this function, so a strong pointer here
  // would keep the badge alive through itself.
  std::weak_ptr<GameRankmatchInfoNode> weak = weakSelfAs<GameRankmatchInfoNode>();
  schedule(
      *countdownTimer_,
      [weak] {
        if (auto self = weak.lock()) self->tickCountdown();
      },
      1.0);
}

// Called by resetData only after a start time was found, so data_ holds a record. The bottom line
// is the own place, the top line the place just ahead: rank 0 with previousRank 10 gives "未上榜"
// below and "第10名" with its trophies above.
void GameRankmatchInfoNode::showRank() {
  view_ = View::Rank;
  stopCountdown();
  const RankmatchSeatUIData& d = *data_;
  if (d.rank == 1) {
    // The leader's lines carry their pictures inside the markup, so mode 1 can centre text and
    // pictures as one.
    bottomLine_->setLine(1, plain("第") + yellow("1", 18) + plain("名 ") + std::string("<img src='") + kTrophyFrame +
                                "' scale=0.7 />" + yellow(std::to_string(d.value), 18));
    topLine_->setLine(1, std::string("<img src='") + kFirstIconFrame + "' scale=0.4 />" + yellow("冠军", 18));
    return;
  }
  bottomLine_->setLine(2, rankText(d.rank), d.value);
  if (d.previousRank == 0) {
    topLine_->setLine(1, plain("无人上榜"));
  } else {
    topLine_->setLine(2, rankText(d.previousRank), d.previousValue);
  }
}

void GameRankmatchInfoNode::tickCountdown() {
  if (!data_ || !data_->startTimestamp) return;
  const std::int64_t now = RZTime::GetCurrentTime();
  const std::int64_t start = *data_->startTimestamp;
  if (now >= start) {
    stopCountdown();
    // Runs the whole choice again with the same data, so prize, flip and breathing change along
    // with the view.
    resetData(data_);
    return;
  }
  topLine_->setVisible(false);
  countdown_->setVisible(true);
  // The start is still ahead here, so the difference is at least one second.
  countdown_->setString(plain("剩余") + yellow(rankmatchRemainText(start - now)));
  countdown_->setAnchorPoint(0.5f, 0.5f);
}

// Also called when no countdown runs; it then just confirms that the top line is visible.
void GameRankmatchInfoNode::stopCountdown() {
  countdownTimer_->stopAllActions();
  topLine_->setVisible(true);
  countdown_->setVisible(false);
}

void GameRankmatchInfoNode::startFlip() {
  // resetData may ask again while the cycle runs; starting over would put off the next flip or add
  // a second cycle.
  if (flipping_) return;
  flipping_ = true;
  std::weak_ptr<eng::Node> front = front_;
  std::weak_ptr<eng::Node> back = back_;
  const auto flip = eng::CallFunc::create([front, back] {
    auto f = front.lock();
    auto b = back.lock();
    if (!f || !b) return;
    // The two sides interlock: the front narrows for 0.4 s, then the back widens, holds 3.4 s and
    // narrows, ending at 4.6 s, just when the front begins to widen (0.4 + 4.2). A change to one
    // duration needs the matching change on the other side.
    f->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.4, 0.0f, 1.0f), eng::DelayTime::create(4.2), eng::ScaleTo::create(0.4, 1.0f, 1.0f)}));
    b->runAction(eng::Sequence::create({eng::DelayTime::create(0.4), eng::ScaleTo::create(0.4, 1.0f, 1.0f),
                                        eng::DelayTime::create(3.4), eng::ScaleTo::create(0.4, 0.0f, 1.0f)}));
  });
  // The first flip comes after 5 s, later ones every kFlipEvery seconds, which must not be below
  // 5. As a flip lasts 5 s, one left running by stopFlip is over before a new cycle begins its
  // first.
  flipTimer_->runAction(eng::RepeatForever::create(
      eng::Sequence::create({eng::DelayTime::create(5.0), flip, eng::DelayTime::create(kFlipEvery - 5.0)})));
}

void GameRankmatchInfoNode::stopFlip() {
  // A flip under way completes: its actions run on the two sides.
  flipping_ = false;
  flipTimer_->stopAllActions();
}

void GameRankmatchInfoNode::startBreathe() {
  if (front_->getActionByTag(kBreatheTag)) return;
  // One breath takes 3 s: a rest of 1.3, a fade to 77 of 255 (about 30 percent) in 1.0 and the
  // return in 0.7.
  auto breathe = eng::RepeatForever::create(eng::Sequence::create(
      {eng::DelayTime::create(1.3), eng::FadeTo::create(1.0, 77), eng::FadeTo::create(0.7, 255)}));
  breathe->setTag(kBreatheTag);
  front_->runAction(breathe);
}

void GameRankmatchInfoNode::stopBreathe() {
  // Stops by tag, because the flip runs its scale actions on the same node and stopping them all
  // could leave the front at zero width.
  front_->stopActionByTag(kBreatheTag);
  // The fade may have been stopped halfway.
  front_->setOpacity(255);
}

// Flashes the glow over the badge and then calls back. Without the animation the glow just blinks,
// but the callback still comes.
void GameRankmatchInfoNode::playAnim(std::function<void()> callback) {
  auto animation = addAnimationCache("table_rankmatch_glow", "_%d", 1, 3, 7.0 / 48.0);
  // Cuts off a run still under way; the callback of that run is then not called.
  glow_->stopAllActions();
  std::vector<eng::FiniteActionPtr> steps{eng::FadeTo::create(0.01, 255)};
  if (animation) steps.push_back(eng::Animate::create(animation));
  steps.push_back(eng::FadeTo::create(0.01, 0));
  steps.push_back(eng::CallFunc::create([callback = std::move(callback)] {
    if (callback) callback();
  }));
  glow_->runAction(eng::Sequence::create(std::move(steps)));
}

void GameRankmatchInfoNode::resetBuffInfo(const std::optional<BuffCountList>& list) { buffNode_->resetBuffInfo(list); }

// ---- RankChangeTipNode

std::shared_ptr<eng::Node> RankChangeTipNode::newItem(const std::string& caption, const std::string& icon,
                                                      std::int64_t number) {
  // Sets caption, icon and "+number" side by side with gaps of 4. Parts 80, 30 and 40 wide start
  // at 0, 84 and 118; x ends at 162, and the item is 158 wide once the last gap is taken off.
  auto item = eng::Node::create();
  auto captionSprite = newSprite(caption);
  auto iconSprite = newSprite(icon);
  auto label = newRZLable({.text = "+" + std::to_string(number), .size = 28, .color = eng::Color4B{255, 255, 0, 255}});
  float x = 0.0f;
  for (const std::shared_ptr<eng::Node>& part :
       {std::static_pointer_cast<eng::Node>(captionSprite), std::static_pointer_cast<eng::Node>(iconSprite),
        std::static_pointer_cast<eng::Node>(label)}) {
    part->setAnchorPoint({0.0f, 0.5f});
    part->setPosition(x, 20);
    item->addChild(part);
    x += part->getContentSize().width + 4.0f;
  }
  item->setContentSize({x - 4.0f, 40});
  item->setAnchorPoint({0.5f, 0.5f});
  return item;
}

void RankChangeTipNode::init() {
  addPlist(GameRankmatchInfoNode::kSheet);
  addPlist(GameBuffInfoNode::kIconPlist);
  const RankChangeTipParams& p = params_;
  const bool bonus = p.buffAddJb > 0;
  float width = bonus ? 414.0f : 402.0f;
  const float height = p.playJB > 0 && p.pm > 0 ? 142.0f : 116.0f;

  // The trophies: two items when both kinds came, else one with the sum.
  std::shared_ptr<eng::Node> first;
  std::shared_ptr<eng::Node> second;
  // For example, playJB 3 and winJB 5 give two items, "+3" and "+5", and a wider tip; winJB 5
  // alone gives one item "+5" under the general trophy caption.
  if (p.playJB + p.winJB > 0) {
    if (p.playJB > 0 && p.winJB > 0) {
      first = newItem("#table_rank_tip_caption_play.png", kTrophyFrame, p.playJB);
      second = newItem("#table_rank_tip_caption_win.png", kTrophyFrame, p.winJB);
      width += first->getContentSize().width + 40.0f;
    } else {
      const char* caption = p.playJB > 0 ? "#table_rank_tip_caption_play.png" : "#table_rank_tip_caption_trophy.png";
      first = newItem(caption, kTrophyFrame, p.playJB + p.winJB);
    }
  }
  setContentSize({width, height});
  setAnchorPoint({0.5f, 0.0f});
  background_ = newScale9Sprite(kBackgroundFrame, width / 2.0f, height / 2.0f, eng::Size{width, height});
  addChild(background_, 0);

  if (bonus) {
    RichLabelParams params;
    params.fontSize = 16;
    auto line = UiRichLabel::create(params);
    line->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
    char amount[64];
    // With buffAddJb 4 and buffAddPercent 20 this reads "奖杯+4 (增加20%)".
    std::snprintf(amount, sizeof amount, "奖杯+%lld (增加%lld%%)", static_cast<long long>(p.buffAddJb),
                  static_cast<long long>(p.buffAddPercent));
    line->setString(
        "<img src='#table_settle_buff_icon_104.png' scale=0.6 /><div1 fontcolor=#c8c8c8>奖杯加成卡生效，获得</div1>"
        "<div1 fontcolor=#3ee05a>" +
        std::string(amount) + "</div1>");
    line->setAnchorPoint(0.5f, 0.5f);
    line->setPosition(width / 2.0f, height - 36.0f);
    bonusLine_ = line;
    addChild(line, 2);
  }
  if (first) {
    trophyRow_ = eng::Node::create();
    if (second) {
      // The two items hang on either side of the row's origin, 12 apart, whatever their widths.
      first->setAnchorPoint({1.0f, 0.5f});
      first->setPosition(-6, 0);
      second->setAnchorPoint({0.0f, 0.5f});
      second->setPosition(6, 0);
      trophyRow_->addChild(first);
      trophyRow_->addChild(second);
    } else {
      first->setPosition(0, 0);
      trophyRow_->addChild(first);
    }
    addChild(trophyRow_, 2);
  }
  if (p.pm > 0) {
    rankRow_ = newItem("#table_rank_tip_caption_rank.png", "#table_rank_icon_up.png", p.pm);
    addChild(rankRow_, 2);
  }
  // Rows stack from the top; a single row is centred (18 lower under the bonus line).
  std::vector<std::shared_ptr<eng::Node>> rows;
  if (trophyRow_) rows.push_back(trophyRow_);
  if (rankRow_) rows.push_back(rankRow_);
  if (rows.size() == 1) {
    rows[0]->setPosition(width / 2.0f, height / 2.0f - (bonus ? 18.0f : 0.0f));
  } else {
    // At height 142 the two rows stand at 91 and 51, or at 66 and 26 under the bonus line, which
    // itself stands at 106.
    const float top = height - (bonus ? 56.0f : 31.0f);
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k]->setPosition(width / 2.0f, top - 20.0f - 40.0f * k);
  }

  // The tip goes on without the burst if the particle system cannot be created.
  if (auto burst = eng::ParticleSystem::create(kParticle)) {
    burst->setPosition(width / 2.0f, 0);
    addChild(burst, 1);
  }
  spark_ = newSprite(kSparkFrame, width / 2.0f, height / 2.0f);
  spark_->setOpacity(0);
  spark_->setBlendMode(eng::BlendMode::Additive);
  addChild(spark_, 5);
  flash_ = newSprite(kFlashFrame, width / 2.0f, height / 2.0f);
  // Starts at 29 percent of the tip's width and at its full height; playAnim widens it to the
  // whole. The lower bound of 1 prevents a division by zero for a frame without a size.
  flash_->setScale(width * 0.29f / std::max(flash_->getContentSize().width, 1.0f),
                   height / std::max(flash_->getContentSize().height, 1.0f));
  flash_->setOpacity(0);
  addChild(flash_, 4);
}

// Meant for one run, since the tip removes itself at the end. The callback comes about 0.6 s in
// (0.05 + 0.05 + 0.5), when the spark arrives and before its burst.
void RankChangeTipNode::playAnim(float x, float y, std::function<void()> callback) {
  const eng::Size size = getContentSize();
  const float fullX = size.width / std::max(flash_->getContentSize().width, 1.0f);
  flash_->runAction(eng::Sequence::create(
      {eng::DelayTime::create(0.05),
       eng::Spawn::create({eng::ScaleTo::create(0.05, fullX, flash_->getScaleY()), eng::FadeTo::create(0.05, 255)}),
       eng::DelayTime::create(0.08), eng::Hide::create()}));

  // The point is given in world coordinates and converted once, so the tip must already be in its
  // final place under its parent; moving it afterwards would shift the spark's goal as well.
  const eng::Vec2 target = convertToNodeSpace({x, y});
  auto burst = addAnimationCache("table_rank_tip_burst", "_%d", 1, 8, 1.0 / 24.0);
  std::weak_ptr<RankChangeTipNode> weak = weakSelfAs<RankChangeTipNode>();
  std::vector<eng::FiniteActionPtr> steps{eng::DelayTime::create(0.05), eng::FadeTo::create(0.05, 255),
                                          eng::EaseExponentialInOut::create(eng::MoveTo::create(0.5, target)),
                                          eng::CallFunc::create([callback = std::move(callback)] {
                                            if (callback) callback();
                                          })};
  // Without the burst animation the spark simply vanishes on arrival.
  if (burst) steps.push_back(eng::Animate::create(burst));
  steps.push_back(eng::Hide::create());
  steps.push_back(eng::DelayTime::create(0.3));
  // Has to be the last step, as it takes the spark that runs this sequence away together with the
  // tip.
  steps.push_back(eng::CallFunc::create([weak] {
    if (auto self = weak.lock()) self->removeFromParent();
  }));
  spark_->runAction(eng::Sequence::create(std::move(steps)));
}

}  // namespace mj
