/*
 * Shows the daily sign-in prize wheel with the list of day awards beside it. init builds the nodes
 * without data; once the dialog has entered, it listens for the sign manager's events and
 * reloadView fills everything from the manager's record. A press on the pointer passes the checks
 * in zhuanOnClicked and sends a request; the answer names the slot, and the spin merely travels to
 * it. drawStatus_ and drawAnimsIng_ keep presses and reloads out of a running draw. finishSpin or
 * the failure branch of the answer's handler gives back the buttons and the profile hold.
 */
#include "app/views/sign/SignAlertLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

// The size of the root node; the positions in this code are counted from its lower left corner.
constexpr eng::Size kDesign{1138.0f, 640.0f};
constexpr eng::Color3B kNoticeColour{150, 255, 120};
constexpr eng::Color3B kPeriodColour{255, 226, 60};
// The period note stands under the wheel, where the screen below shows through the dimmer: it
// is written on a dark plate of its own.
constexpr eng::Color4B kNotePlateColour{40, 22, 12, 255};
constexpr std::uint8_t kNotePlateOpacity = 255;
constexpr float kNotePlatePad = 14.0f;
constexpr float kFrameSeconds = 0.3f;

// The format must take exactly one long long (%lld). Text beyond 127 bytes is cut off, not written
// past the buffer.
std::string printed(const char* format, long long value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The first set of pictures for players past their first week, the second for newcomers.
const char* skin(bool newPlayer, const char* first, const char* second) { return newPlayer ? second : first; }

// Turns a polar place into a point: degrees run counter-clockwise from the right, so 0 lies to the
// right of the hub and 90 straight above it.
eng::Vec2 onWheel(double degrees, float radius) {
  const double r = degrees * 3.14159265358979323846 / 180.0;
  return {SignAlertLayer::kWheelCentre.x + radius * static_cast<float>(std::cos(r)),
          SignAlertLayer::kWheelCentre.y + radius * static_cast<float>(std::sin(r))};
}

// The target wins if it is a controller, otherwise the current one is taken. The result is not
// owned and may be null, so callers test it before use.
ControllerBase* controller(const std::shared_ptr<ViewTarget>& target) {
  if (auto* c = dynamic_cast<ControllerBase*>(target.get())) return c;
  return ControllerBase::current().get();
}

// The same choice as controller, but with shared ownership, which the profile hold is built from.
std::shared_ptr<ControllerBase> sharedController(const std::shared_ptr<ViewTarget>& target) {
  if (auto c = std::dynamic_pointer_cast<ControllerBase>(target)) return c;
  return ControllerBase::current();
}

void toast(ControllerBase* c, std::string_view text) {
  if (c && c->getToastRootLayer()) c->getToastRootLayer()->addToast(std::string(text));
}

// A missing entry and one that is not a number both give the fallback.
double numberOr(const Value& table, std::string_view key, double fallback) {
  const Value& v = table[key];
  return v.isNumber() ? v.asDouble() : fallback;
}

}  // namespace

// ---- the spin

SignSpinSettings SignSpinSettings::fromTable(const Value& table) {
  // Starts from the built-in values, so a table that names just some of the keys changes just
  // those, and anything but a map changes nothing.
  SignSpinSettings s;
  if (!table.isMap()) return s;
  s.maxSpeed = numberOr(table, "maxSpeed", s.maxSpeed);
  s.midSpeed = numberOr(table, "midSpeed", s.midSpeed);
  s.t01 = numberOr(table, "t01", s.t01);
  s.t23 = numberOr(table, "t23", s.t23);
  s.t34 = numberOr(table, "t34", s.t34);
  s.total = numberOr(table, "total", s.total);
  // Settings that cannot turn the pointer at all fall back to the shipped ones.
  if (!(s.maxSpeed > 0.0) || s.midSpeed < 0.0 || s.midSpeed > s.maxSpeed || !(s.t01 > 0.0) || !(s.t23 > 0.0) ||
      !(s.t34 > 0.0) || s.total < 0.0) {
    // One bad value discards the whole table, good entries included. SignSpinPlan divides by
    // maxSpeed, t01, t23 and t34, so none of them may be zero; the negated comparisons refuse NaN
    // for these four as well.
    print_app("the stored wheel speeds are refused: " + table.toJson());
    return SignSpinSettings{};
  }
  return s;
}

// Plans four phases: speed up from 0 to v_ in t1_, run at v_ for t2_, brake to m_ in t3_, then to
// rest in t4_. The ramps are fixed by the settings, so the even run takes up the remaining
// distance. With v_ 400, m_ 100 and times 1, 2 and 2, the ramps need 200 + 500 + 100 = 800
// degrees; from 0 to 90 with 3 turns is 1170, leaving 370 degrees and 0.925 s.
SignSpinPlan::SignSpinPlan(const SignSpinSettings& s, double startAngle, double stopAngle)
    : v_(s.maxSpeed), m_(s.midSpeed), t1_(s.t01), t3_(s.t23), t4_(s.t34) {
  // Rounding the turns down keeps the stop on its prize: 3.7 adds 1080 degrees, not 1332. A stop
  // angle below the start angle can make this short or negative, which the loop below puts right.
  distance_ = stopAngle + 360.0 * std::floor(s.total) - startAngle;
  d1_ = v_ * t1_ / 2.0;
  d3_ = (v_ + m_) / 2.0 * t3_;
  const double d4 = m_ * t4_ / 2.0;
  // The pointer always speeds up and brakes in full: a distance shorter than that takes more
  // whole turns, which stops it on the same prize.
  while (distance_ < d1_ + d3_ + d4) distance_ += 360.0;
  // Not negative after the loop, so t2_ is never negative either and the phases stay in order.
  d2_ = distance_ - d1_ - d3_ - d4;
  t2_ = d2_ / v_;
}

// Degrees travelled t seconds after the start, the even run and the ramps joining without a jump.
// A ramp's distance is its mean speed so far times the time spent in it.
double SignSpinPlan::distanceAt(double t) const {
  if (t <= 0.0) return 0.0;
  if (t <= t1_) return (v_ / t1_) * t * t / 2.0;
  if (t <= t1_ + t2_) return d1_ + v_ * (t - t1_);
  if (t <= t1_ + t2_ + t3_) {
    const double u = t - t1_ - t2_;
    // Negative whenever m_ is below v_. In the constructor's example it is -150, so one second
    // into this phase the pointer has covered 200 + 370 + (800 - 150) / 2 = 895 degrees.
    const double a = (m_ - v_) / t3_;
    return d1_ + d2_ + (2.0 * v_ + a * u) / 2.0 * u;
  }
  if (t < duration()) {
    const double w = t - t1_ - t2_ - t3_;
    const double b = -m_ / t4_;
    return d1_ + d2_ + d3_ + (2.0 * m_ + b * w) / 2.0 * w;
  }
  // Past the end the exact distance is returned, so a late last frame cannot carry the pointer
  // beyond its stop.
  return distance_;
}

// Converts a slot's counter-clockwise angle from the right into the pointer's clockwise rotation
// from straight up. A slot at 30 degrees with jitter 5 gives 360 - 30 + 5 + 90 = 425, which is 65
// past a full turn. The slot counts from 1 and must be checked by the caller.
double SignAlertLayer::stopAngleFor(int slot, int jitter) {
  return 360.0 - kSlotAngles[static_cast<std::size_t>(slot - 1)] + jitter + 90.0;
}

const SignSpinSettings& SignAlertLayer::spinSettings() {
  // Read at the first spin and kept for the run; a later change of "speedParam" is not picked up.
  static const SignSpinSettings settings = SignSpinSettings::fromTable(getValue("speedParam"));
  return settings;
}

// Both first and last are included, so 1 to 2 plays two frames. The sprite comes back without a
// parent, for the caller to place and add.
std::shared_ptr<eng::Sprite> SignAlertLayer::createAnimSprite(const std::string& prefix, const std::string& format,
                                                              int first, int last, double frameSeconds) {
  auto sprite = newSprite();
  // The first frame is shown at once, so the sprite has a picture, and a size, even when no
  // animation can be made.
  if (auto name = formatFrameIndex(format, first)) showSpriteSource(*sprite, "#" + prefix + *name + ".png");
  if (auto animation = addAnimationCache(prefix, format, first, last - first + 1, frameSeconds)) {
    sprite->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
  }
  return sprite;
}

// ---- building

void SignAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kShouQiHongBaoAlertLayer);
  // The sheets are loaded before any node is built, because the "#" pictures below are looked up
  // by frame name.
  addPlist("texture/package_public.plist");
  addPlist("texture/font_sign_gz_num.plist");
  addPlist("texture/font_num_jb.plist");
  drawStatus_ = kReady;
  // Decided once per dialog, so the wheel, the pointer and the side panel keep to one set of
  // pictures.
  newPlayerArt_ = gMgr().getLoginManager().getRegisterDay() <= kNewPlayerDays;

  auto root = dialogs::openCentred(*this, kDesign, false, false);
  setBlock(*root, true);
  buildWheel(*root);
  buildSidePanel(*root);

  btnClose_ = dialogs::scaleButton(*this, newSprite("#btn_close_1.png"), &SignAlertLayer::closeOnClicked);
  btnClose_->setName("btnClose");
  btnClose_->setAnchorPoint({0.5f, 0.5f});
  btnClose_->setPosition(kDesign.width - 48.0f, kDesign.height - 48.0f);
  // Order 12 puts the close button above the pointer (10) and the words on the hub (11).
  root->addChild(btnClose_, 12);
}

void SignAlertLayer::buildWheel(eng::Node& root) {
  const bool n = newPlayerArt_;
  auto title = newSprite(skin(n, "#sign_title_01.png", "#sign_title_02.png"), kWheelCentre.x, kDesign.height - 34.0f);
  root.addChild(title, 6);
  // The face picture is one half of the wheel: the left half is mirrored, and the two meet at the
  // centre through their anchors at 1 and 0.
  const char* face = skin(n, "#sign_dial_bg_01.png", "#sign_dial_bg_02.png");
  auto left = newSprite(face);
  left->setFlippedX(true);
  left->setAnchorPoint({1.0f, 0.5f});
  left->setPosition(kWheelCentre);
  root.addChild(left, 1);
  auto right = newSprite(face);
  right->setAnchorPoint({0.0f, 0.5f});
  right->setPosition(kWheelCentre);
  root.addChild(right, 1);

  auto ring =
      newSprite(skin(n, "#sign_dial_deng_01_01.png", "#sign_dial_deng_01_02.png"), kWheelCentre.x, kWheelCentre.y);
  root.addChild(ring, 2);
  animDeng_ = createAnimSprite("sign_dial_deng_", "%02d", 1, 2, kFrameSeconds);
  animDeng_->setPosition(kWheelCentre);
  // Lit by a press on the pointer and put out by finishSpin or by a failed draw.
  animDeng_->setVisible(false);
  root.addChild(animDeng_, 3);
  if (n) {
    auto lamps = createAnimSprite("sign_dial_02_xz_03_", "%02d", 1, 2, kFrameSeconds);
    lamps->setPosition(kWheelCentre);
    root.addChild(lamps, 3);
  }
  for (int slot = 1; slot <= kSlots; ++slot) buildSlot(root, slot);

  // The pointer turns about the hub of its picture.
  zhuanFace_ = newSprite(skin(n, "#sign_btn_01.png", "#sign_btn_02.png"));
  btnZhuan_ = ButtonHelper::createScaleButton(zhuanFace_, 1.0f);
  std::weak_ptr<SignAlertLayer> weak = weakSelfAs<SignAlertLayer>();
  btnZhuan_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->zhuanOnClicked();
  });
  btnZhuan_->setName("signZhuan");
  btnZhuan_->setAnchorPoint({0.5f, kPivot});
  btnZhuan_->setPosition(kWheelCentre);
  // Stays off until reloadView has filled the wheel, so no draw can be started during the entering
  // transition.
  btnZhuan_->setEnabled(false);
  root.addChild(btnZhuan_, 10);

  // The words stay level over the hub while the pointer turns.
  auto ready = eng::Node::create();
  ready->addChild(newSprite(skin(n, "#sign_dial_word_mf_01.png", "#sign_dial_word_mf_02.png"), 0.0f, 10.0f));
  auto sign = dialogs::label("签到", 22, eng::Color3B::white());
  sign->setPosition(0.0f, -16.0f);
  ready->addChild(sign);
  ready->setPosition(kWheelCentre);
  labDrawMf_ = ready;
  root.addChild(labDrawMf_, 11);
  labDrawing_ =
      newSprite(skin(n, "#sign_dial_word_qdz_01.png", "#sign_dial_word_qdz_02.png"), kWheelCentre.x, kWheelCentre.y);
  labDrawing_->setVisible(false);
  root.addChild(labDrawing_, 11);
  labDrawed_ = newSprite("#sign_dial_word_mrzq.png", kWheelCentre.x, kWheelCentre.y);
  labDrawed_->setVisible(false);
  root.addChild(labDrawed_, 11);

  labRemainTime_ = dialogs::label("", 21, kPeriodColour);
  labRemainTime_->setPosition(kWheelCentre.x, 24.0f);
  // A child of the label at -1, so it moves with the text and is drawn behind it. It has no size
  // until reloadView has measured the text.
  auto plate = eng::LayerColor::create(kNotePlateColour, 0.0f, 0.0f);
  plate->setName("notePlate");
  plate->setOpacity(kNotePlateOpacity);
  plate->setVisible(false);
  labRemainTime_->addChild(plate, -1);
  root.addChild(labRemainTime_, 6);
}

// Builds the nodes of one slot without any data. Slots count from 1 while awardInfos_ and
// kSlotAngles count from 0, hence the slot - 1.
void SignAlertLayer::buildSlot(eng::Node& root, int slot) {
  Slot& s = awardInfos_[static_cast<std::size_t>(slot - 1)];
  const bool big = isBigSlot(slot);
  const bool n = newPlayerArt_;
  const double angle = kSlotAngles[static_cast<std::size_t>(slot - 1)];
  const eng::Vec2 at = onWheel(angle, big ? kBigRadius : kSmallRadius);
  const float side = big ? 94.0f : 80.0f;

  s.imgItem = NetImage::create();
  s.imgItem->setName("signPrizeImage");
  s.imgItem->setContentSize({side, side});
  s.btnItem = ButtonHelper::createScaleButton(s.imgItem, 1.06f, eng::Size{side, side}, false);
  std::weak_ptr<SignAlertLayer> weak = weakSelfAs<SignAlertLayer>();
  s.btnItem->setClickedListener([weak](RZButton& pressed) {
    if (auto self = weak.lock()) self->itemOnClicked(pressed);
  });
  s.btnItem->setName("signPrize_" + std::to_string(slot));
  s.btnItem->setAnchorPoint({0.5f, 0.5f});
  s.btnItem->setPosition(at);
  root.addChild(s.btnItem, 5);

  s.labCount = dialogs::label("", 20, eng::Color3B::white());
  s.labCount->enableOutline({60, 20, 0, 255}, 2);
  // On the prize's lower edge, inside its button: the count is part of the prize shown.
  s.labCount->setPosition(at.x, at.y - side / 2.0f + 17.0f);
  root.addChild(s.labCount, 7);
  s.labItemName = dialogs::label("", 18, eng::Color3B::white());
  s.labItemName->enableOutline({60, 20, 0, 255}, 2);
  // On the line from the prize to the hub, 12 inside the prize's edge: 59 nearer the hub than the
  // centre of a big prize, 52 for a small one.
  s.labItemName->setPosition(onWheel(angle, (big ? kBigRadius : kSmallRadius) - side / 2.0f - 12.0f));
  root.addChild(s.labItemName, 5);
  s.labTime = dialogs::label("", 16, eng::Color3B::white());
  s.labTime->enableOutline({60, 20, 0, 255}, 2);
  s.labTime->setPosition(onWheel(angle, kTimeRadius));
  root.addChild(s.labTime, 8);

  // Small slots get an empty sprite, so reloadView can switch the mask of any slot without testing
  // for null.
  s.imgMask = big ? newSprite("#sign_dial_02_xz_01_mask.png", at.x, at.y) : newSprite();
  s.imgMask->setPosition(at);
  s.imgMask->setVisible(false);
  root.addChild(s.imgMask, 5);
  s.imgLock = newSprite("#sign_icon_suo.png", at.x, at.y);
  s.imgLock->setVisible(false);
  root.addChild(s.imgLock, 8);

  s.imgSelected = newSprite(big ? skin(n, "#sign_dial_xz_01_01.png", "#sign_dial_xz_01_02.png")
                                : skin(n, "#sign_dial_xz_02_01.png", "#sign_dial_xz_02_02.png"),
                            at.x, at.y);
  // The glow is a child of the highlight and placed in its coordinates, so half the highlight's
  // size centres it, and it shows and hides together with the highlight.
  const eng::Size lit = s.imgSelected->getContentSize();
  auto glow = createAnimSprite(big ? skin(n, "sign_dial_01_xz_01_grow_", "sign_dial_02_xz_01_grow_")
                                   : skin(n, "sign_dial_01_xz_02_grow_", "sign_dial_02_xz_02_grow_"),
                               "%02d", 1, 2, kFrameSeconds);
  glow->setPosition(lit.width / 2.0f, lit.height / 2.0f);
  s.imgSelected->addChild(glow);
  s.imgSelected->setVisible(false);
  s.imgSelected->setName("signLit_" + std::to_string(slot));
  root.addChild(s.imgSelected, 7);

  if (big) {
    auto mark = newSprite("#sign_icon_dj.png", at.x + side / 2.0f + 18.0f, at.y + side / 2.0f - 10.0f);
    root.addChild(mark, 6);
  }
}

void SignAlertLayer::buildSidePanel(eng::Node& root) {
  const bool n = newPlayerArt_;
  const float x = 868.0f;
  auto panel = newSprite(skin(n, "#sign_bg_01.png", "#sign_bg_02.png"), x, 300.0f);
  root.addChild(panel, 1);
  auto count = newSprite("#sign_pd.png", x, 500.0f);
  root.addChild(count, 2);
  auto word = newSprite("#sign_word_ylj.png");
  // The word ends at x + 10 and the number starts at x + 20, so the gap stays the same however
  // many digits there are.
  word->setAnchorPoint({1.0f, 0.5f});
  word->setPosition(x + 10.0f, 500.0f);
  root.addChild(word, 3);
  RichLabelParams digits;
  digits.fontSize = 30;
  labTotalTime_ = UiRichLabel::create(digits);
  labTotalTime_->setName("signTotalTimes");
  labTotalTime_->setAnchorPoint({0.0f, 0.5f});
  labTotalTime_->setPosition(x + 20.0f, 500.0f);
  root.addChild(labTotalTime_, 3);
  labClearNotice_ = dialogs::label("", 16, kNoticeColour);
  labClearNotice_->setPosition(x, 455.0f);
  root.addChild(labClearNotice_, 3);
  createTableView(root);
}

// The table pulls its rows through the two callbacks, which read dataSource_ at the time of the
// call; after changing that list, reloadList must run. Both hold the dialog weakly, since the
// dialog owns the table.
void SignAlertLayer::createTableView(eng::Node& root) {
  std::weak_ptr<SignAlertLayer> weak = weakSelfAs<SignAlertLayer>();
  TableViewParams list;
  list.viewSize = kListSize;
  list.bottomLeftPos = {868.0f - kListSize.width / 2.0f, 110.0f};
  list.numberOfCellsInTableView = [weak](eng::TableView&) -> std::size_t {
    auto self = weak.lock();
    return self ? self->dataSource_.size() : 0;
  };
  list.cellSize = kRowSize;
  list.tableCellAtIndex = [weak](eng::TableView& table, std::size_t index) -> std::shared_ptr<eng::TableViewCell> {
    auto self = weak.lock();
    // Covers a dialog already gone and an index beyond a list that has become shorter.
    if (!self || index >= self->dataSource_.size()) return nullptr;
    // Cells are reused. The target is set when a cell is made and kept, while the row's data must
    // be set on each use or the cell would show its former row.
    auto cell = std::dynamic_pointer_cast<SignAwardCell>(table.dequeueCell());
    if (!cell) {
      cell = SignAwardCell::create(kRowSize);
      cell->setTarget(self);
    }
    cell->resetData(self->dataSource_[index]);
    return cell;
  };
  tableView_ = newTableView(list);
  tableView_->setName("signAwardList");
  // Only the first five rows show: the list does not scroll.
  tableView_->setTouchEnabled(false);
  root.addChild(tableView_, 3);
}

// ---- life

void SignAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, SignManager::kEventResponseInfo, &SignAlertLayer::handleSign02022Info);
  dialogs::listen(*this, SignManager::kEventResponseDrawAward, &SignAlertLayer::handleGetSign02022DrawAward);
  dialogs::listen(*this, SignManager::kEventResponseAward, &SignAlertLayer::handleGetSign02022Award);
  dialogs::listen(*this, EVENT_ON_USER_SIGN02022_STATUS, &SignAlertLayer::handleOnSign02022Status);
  // Comes last and reads the manager's record, so whatever changed during the transition, before
  // the listeners were in place, is still shown.
  reloadView();
}

void SignAlertLayer::onExitTransitionStart() {
  // Ends the listening begun in onEnterTransitionFinish, so no answer works on a dialog that is
  // leaving.
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

// Shown with picture digits and capped at 99: a total of 120 reads 99, and a record without a
// total reads 0.
void SignAlertLayer::showTotalTimes(const Value& record) {
  const std::int64_t total = std::min<std::int64_t>(record["totalTimes"].asInt(0), 99);
  labTotalTime_->setString(formatNumberStr(std::to_string(total), "#font_num_jb_", 1.0));
}

// The text appears once all awards have been claimed and is emptied otherwise, so callers can pass
// their wording without checking first.
void SignAlertLayer::showClearNotice(const char* text) {
  labClearNotice_->setString(gMgr().getSignManager().isAllAwardGot() ? text : "");
}

// Brings the whole dialog in line with the manager's record. It must not run during a spin: it
// would set the pointer to its stored stop angle and the status to the end of the draw.
void SignAlertLayer::reloadView() {
  SignManager& sign = gMgr().getSignManager();
  const Value& record = sign.getSign02022Info();
  sign.setTodayShowed(true);
  btnZhuan_->setRotation(static_cast<float>(sign.getLastAngle()));
  showTotalTimes(record);

  const std::int64_t now = RZTime::GetCurrentTime();
  const std::int64_t end = record["endTimestamp"].asInt(0);
  // The last day counts as one: a difference of 0 gives 1. Without an end time, or with one a day
  // or more past, the result is not positive and the note is left empty.
  const std::int64_t days = end > 0 ? RZTime::getDeltaDay(end, now) + 1 : 0;
  labRemainTime_->setString(days > 0 ? printed("%lld天后更换转盘奖品", days) : "");
  if (auto plate = labRemainTime_->getChildByName("notePlate")) {
    // Measured after the new text is set. A text of 200 x 24 gets a plate of 228 x 32, moved by
    // -14 and -4 so that the margin is equal on opposite sides.
    const eng::Size text = labRemainTime_->getContentSize();
    plate->setVisible(!labRemainTime_->getString().empty());
    plate->setContentSize({text.width + 2.0f * kNotePlatePad, text.height + 8.0f});
    plate->setPosition(-kNotePlatePad, -4.0f);
  }
  showClearNotice(kResetDrawNotice);
  setDrawBtnStatus(sign.getTodayDrawed() ? kDrawn : kReady, false);
  // Enabled even after today's draw, so that a press can still be answered with kDrawnToast.
  btnZhuan_->setEnabled(true);

  ItemManager& items = gMgr().getItemManager();
  for (int slot = 1; slot <= kSlots; ++slot) {
    const Value& entry = record["rouletteDict"][excel::idKey(slot)];
    const Value& prize = entry["items"];
    // A slot without a usable prize is left as it was; if it never had one, itemData stays empty
    // and itemOnClicked ignores its button.
    if (prize.empty() || !prize[std::size_t{0}]["id"].isNumber()) continue;
    Slot& s = awardInfos_[static_cast<std::size_t>(slot - 1)];
    const ItemRecord item{prize[std::size_t{0}]["id"].asInt(), prize[std::size_t{0}]["count"].asInt(0)};
    s.itemData = item;
    // The item's own picture stands in until the server's has arrived.
    const auto bare = ItemData::bare(item.id, 0);
    s.imgItem->setDefaultSpriteName(bare->getMiddleIcon());
    s.imgItem->setUrl(bare->getSignIconUrl());

    const std::int64_t start = entry["startTime"].asInt(0);
    // A missing start time, like a day already reached, gives no positive wait and leaves the
    // prize open.
    const std::int64_t wait = start > 0 ? RZTime::getDeltaDay(start, now) : 0;
    const bool locked = wait > 0;
    s.imgMask->setVisible(locked);
    s.imgLock->setVisible(locked);
    // A locked prize lies under its veil, but its card can still be opened.
    s.btnItem->setLocalZOrder(locked ? 4 : 6);
    // An open prize's name reads over the win highlight, whose frame reaches across the name
    // between the prize and the pointer's tip.
    s.labItemName->setLocalZOrder(locked ? 4 : kNameOverHighlightZ);
    s.labTime->setString(locked ? printed("%lld天后开放", wait) : "");

    const auto config = items.getItemConfigDataWithId(item.id);
    const bool bigForNewcomer = isBigSlot(slot) && newPlayerArt_;
    s.labItemName->setString(bigForNewcomer && config ? config->getName() : "");
    // An item with an end date shows its count as days, even a single one. Other items show a
    // count above 1, so 5 reads "5" and 1 stays blank; a newcomer's big prize shows its name in
    // place of that count.
    const std::int64_t count = item.count.value_or(0);
    if (config && config->getHasLastDate()) {
      s.labCount->setString(std::to_string(count) + "天");
    } else if (count > 1 && !bigForNewcomer) {
      s.labCount->setString(std::to_string(count));
    } else {
      s.labCount->setString("");
    }
  }
  // Anything but a list becomes an empty one, so the table's callbacks can rely on its size and
  // index.
  dataSource_ = record["dayInfoList"].isList() ? record["dayInfoList"] : Value::list();
  reloadList();
}

void SignAlertLayer::reloadList() {
  tableView_->reloadData();
  // The first rows show, from the top.
  tableView_->setContentOffset(tableView_->minContainerOffset());
}

// Changes the status together with the words on the hub and the pointer's picture, so the three
// cannot drift apart. The animation applies to kDrawing alone: the words grow from 0.8 to full
// size in 0.3 s.
void SignAlertLayer::setDrawBtnStatus(DrawStatus status, bool animated) {
  drawStatus_ = status;
  labDrawMf_->setVisible(status == kReady);
  labDrawing_->setVisible(status == kDrawing);
  labDrawed_->setVisible(status == kDrawn);
  if (status == kDrawing && animated) {
    labDrawing_->setScale(0.8f);
    labDrawing_->runAction(eng::ScaleTo::create(0.3, 1.0f));
  }
  showSpriteSource(*zhuanFace_,
                   status == kDrawn ? "#sign_btn_03.png" : skin(newPlayerArt_, "#sign_btn_01.png", "#sign_btn_02.png"));
}

// The close button goes off together with the pointer, so the dialog cannot be closed by it while
// a draw is waiting for its answer or spinning.
void SignAlertLayer::enableButtons(bool enabled) {
  btnClose_->setEnabled(enabled);
  btnZhuan_->setEnabled(enabled);
}

void SignAlertLayer::reportClick(const char* outcome) {
  gRZSTMgr().stLEDailyDrawLayerClicked(Value(kStatButton), Value(outcome));
}

// ---- the buttons

void SignAlertLayer::zhuanOnClicked() {
  // One draw at a time: kDrawing covers the wait for the answer and drawAnimsIng_ the spin itself.
  if (drawAnimsIng_ || drawStatus_ == kDrawing) return;
  for (Slot& s : awardInfos_) s.imgSelected->setVisible(false);
  animDeng_->setVisible(true);

  SignManager& sign = gMgr().getSignManager();
  const Value& record = sign.getSign02022Info();
  auto* c = controller(getTarget());
  const std::int64_t end = record["endTimestamp"].asInt(0);
  // A record without a number of total times is treated like a period that is over. The pointer
  // stays off until an OK answer to this request lets handleSign02022Info reload the view.
  if ((end > 0 && end < RZTime::GetCurrentTime()) || !record["totalTimes"].isNumber()) {
    toast(c, kPeriodOverToast);
    btnZhuan_->setEnabled(false);
    sign.requestSign02022Info();
    reportClick("奖品更换");
    return;
  }
  // Tested before the advertisement and the guest limit, so a player who has already drawn meets
  // neither of them.
  if (sign.getTodayDrawed()) {
    setDrawBtnStatus(kDrawn, false);
    toast(c, kDrawnToast);
    reportClick("明天再签");
    return;
  }
  if (gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(kAdPosition)) {
    // This press ends with the advertisement; it sends no draw request and leaves drawStatus_
    // unchanged.
    if (c) c->showAdvertisement(kAdPosition);
    return;
  }
  if (gMgr().getGuestManager().isLimitGetRotarySignAward()) {
    if (c && c->getAlertRootLayer())
      c->getAlertRootLayer()->showGuestLoginHint(Value(kLimitGetRotarySignAward), kGuestHint);
    reportClick("游客限制");
    return;
  }
  reportClick("正常");
  // Status, buttons and hold are set before the request goes out, so that even an immediate answer
  // finds them in place and its handler can undo them.
  setDrawBtnStatus(kDrawing, true);
  enableButtons(false);
  profileHold_ = ProfileHold(sharedController(getTarget()));
  sign.requestGetSign02022DrawAward();
}

void SignAlertLayer::itemOnClicked(RZButton& button) {
  // The status stays kDrawing until finishSpin, so this covers both the wait and the spin.
  if (drawStatus_ == kDrawing) return;
  const Slot* slot = nullptr;
  // The button says which slot it belongs to by its address, as the shared listener passes no slot
  // number.
  for (const Slot& s : awardInfos_) {
    if (s.btnItem.get() == &button) slot = &s;
  }
  if (!slot || !slot->itemData) return;
  showItemCardBeside(button, *slot->itemData);
}

// Sends the claim for one day's row; the list changes later, in handleGetSign02022Award. A row
// without a numeric day is sent as no day at all.
void SignAlertLayer::getAwardOnClicked(SignAwardCell&, const Value& row) {
  if (gMgr().getGuestManager().isLimitGetRotarySignAward()) {
    auto* c = controller(getTarget());
    if (c && c->getAlertRootLayer())
      c->getAlertRootLayer()->showGuestLoginHint(Value(kLimitGetRotarySignAward), kGuestHint);
    return;
  }
  const Value& day = row["day"];
  gMgr().getSignManager().requestGetSign02022Award(day.isNumber() ? std::optional<std::int64_t>(day.asInt())
                                                                  : std::nullopt);
}

void SignAlertLayer::closeOnClicked(RZButton&) {
  // A target that handles the closing takes it over completely; the dialog hides itself only when
  // there is none.
  if (auto* t = targetAs<ActivityAlertDidClickedClose>()) {
    t->activityAlertDidClickedClose(*this);
    return;
  }
  hide(true);
}

// ---- the draw

void SignAlertLayer::runDrawAnimate(double stopAngle, double startAngle, int slot, const Value& award) {
  // From here until finishSpin, handleSign02022Info leaves the view alone.
  drawAnimsIng_ = true;
  const SignSpinPlan plan(spinSettings(), startAngle, stopAngle);
  std::weak_ptr<SignAlertLayer> weak = weakSelfAs<SignAlertLayer>();
  double elapsed = 0.0;
  btnZhuan_->setRotation(static_cast<float>(startAngle));
  // The closure owns its clock and a copy of the award, since the message is gone by the time the
  // spin ends; mutable lets the clock advance between frames.
  spinTimer_ = btnZhuan_->scheduleUpdate([weak, plan, startAngle, slot, award, elapsed](float dt) mutable {
    auto self = weak.lock();
    if (!self || !self->drawAnimsIng_) return;
    elapsed += dt;
    // Computed from the total time and not added up frame by frame, so uneven frames cause no
    // drift and the pointer ends on the stop angle plus whole turns.
    self->btnZhuan_->setRotation(static_cast<float>(startAngle + plan.distanceAt(elapsed)));
    if (elapsed < plan.duration()) return;
    self->finishSpin();
    // The prize is revealed after the pointer has stopped. reloadView does not touch this
    // highlight, so it stays lit until the next press on the pointer that gets past the first
    // check.
    self->awardInfos_[static_cast<std::size_t>(slot - 1)].imgSelected->setVisible(true);
    auto* c = controller(self->getTarget());
    if (c && c->getAlertRootLayer()) c->getAlertRootLayer()->showGainAwardAlert(award);
    self->reloadView();
  });
}

// Ends a draw that succeeded, with or without a spin: a draw that names no slot comes here without
// a timer, hence the test for kInvalidTimer.
void SignAlertLayer::finishSpin() {
  drawAnimsIng_ = false;
  if (spinTimer_ != eng::kInvalidTimer) btnZhuan_->unscheduleTimer(spinTimer_);
  spinTimer_ = eng::kInvalidTimer;
  btnClose_->setEnabled(true);
  animDeng_->setVisible(false);
  setDrawBtnStatus(kDrawn, false);
  btnZhuan_->setEnabled(true);
  profileHold_.release();
}

void SignAlertLayer::handleGetSign02022DrawAward(const Value& msg) {
  const int code = static_cast<int>(msg["code"].asInt());
  auto* c = controller(getTarget());
  if (code == NetCode::OK) {
    const Value& data = msg["data"];
    const std::int64_t slot = data["pos"].asInt(0);
    // The range must be checked before the slot is used as slot - 1 in stopAngleFor and in
    // awardInfos_.
    if (slot < 1 || slot > kSlots) {
      // The prize is the player's even when the server names no slot of the wheel: no spin.
      print_app("the wheel's draw names no slot: " + data.toJson());
      finishSpin();
      if (c && c->getAlertRootLayer()) c->getAlertRootLayer()->showGainAwardAlert(data);
      reloadView();
      return;
    }
    // Whole degrees, both ends included. The jitter varies where on the prize the pointer stops;
    // the prize itself comes from the server.
    std::uniform_int_distribution<int> jitter(-10, 10);
    const double stop = stopAngleFor(static_cast<int>(slot), jitter(random_));
    SignManager& sign = gMgr().getSignManager();
    // Read before it is overwritten. The stop angle is stored before the spin begins, so a dialog
    // opened later in the run starts with the pointer on the prize won, even if this spin is cut
    // short.
    const double start = sign.getLastAngle();
    sign.setLastAngle(stop);
    runDrawAnimate(stop, start, static_cast<int>(slot), data);
    return;
  }
  // Already drawn closes the day just as a success does, but without a spin; other failures return
  // to kReady, so the player can try again.
  if (code == NetCode::SIGN_ROULETTE::DRAW_ALREADY) {
    setDrawBtnStatus(kDrawn, false);
    toast(c, SignManager::kAlreadyDrawnText);
  } else {
    setDrawBtnStatus(kReady, false);
    toast(c, SignManager::kNetworkErrorText);
  }
  // Undoes what zhuanOnClicked set up for the draw: the lamps, the disabled buttons and the
  // profile hold.
  animDeng_->setVisible(false);
  enableButtons(true);
  profileHold_.release();
}

void SignAlertLayer::handleSign02022Info(const Value& msg) {
  // An answer during a spin is not shown at once; the reloadView that ends the spin reads the same
  // record.
  if (msg["code"].asInt() == NetCode::OK && !drawAnimsIng_) reloadView();
}

void SignAlertLayer::handleGetSign02022Award(const Value& msg) {
  const int code = static_cast<int>(msg["code"].asInt());
  // An award already claimed counts like a success, since the row has to show as claimed in both
  // cases.
  if (code != NetCode::OK && code != NetCode::SIGN_ROULETTE::AWARD_ALREADY) return;
  if (!msg["day"].isNumber()) return;
  // The manager marked the row claimed in its record, which the list shows.
  dataSource_ = gMgr().getSignManager().getSign02022Info()["dayInfoList"];
  if (!dataSource_.isList()) dataSource_ = Value::list();
  reloadList();
  showClearNotice(kResetSignNotice);
}

void SignAlertLayer::handleOnSign02022Status(const Value& msg) {
  // Acts only while a draw is still open today and none is running. It refreshes the total, the
  // list and the notice and leaves the wheel and the pointer untouched.
  if (msg["data"].isAbsent() || drawStatus_ != kReady) return;
  const Value& record = gMgr().getSignManager().getSign02022Info();
  showTotalTimes(record);
  dataSource_ = record["dayInfoList"].isList() ? record["dayInfoList"] : Value::list();
  reloadList();
  showClearNotice(kResetSignNotice);
}

}  // namespace mj
