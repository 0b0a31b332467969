/*
 * Builds the ranked-match notice and carries out its buttons. The options table becomes Params,
 * init lays out the panel for one of two forms chosen by signUpFlag, and reloadData fills in the
 * message and the two ids that the click reports and the enter button use later. Taps arrive
 * through the dialog helpers, are reported through one statistics call, and then go to the current
 * controller or the alert root layer. Without a model and a round the panel still opens, but with
 * no message and with both ids at 0.
 */
#include "app/views/rankmatch/RankmatchNoticeAlertLayer.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/rank/RankManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/views/public/DialogParts.h"
#include "app/views/rankmatch/RankmatchParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kText{0x40, 0x18, 0x10};
// Height of the title band, used both to draw it and to find its lower edge when the message is
// placed. kMainButtonY is shared in the same way, so changing either one moves the message too.
constexpr float kTitleBarHeight = 64.0f;
constexpr float kMainButtonY = 92.0f;
// Both formats take the same three strings in the same order: time range, hall name, prize name.
// reloadData passes them through one snprintf call, so a placeholder added to or reordered in one
// format must be matched in the other.
constexpr const char* kStartFormat =
    "<div>您报名的比赛已经开始\n比赛时段为</div><div fontcolor=#f80200>%s</div><div>\n前往</div><div "
    "fontcolor=#f80200>【%s】</div><div>进行游戏\n即有机会获得</div><div fontcolor=#f80200>【%s】</div>";
constexpr const char* kInviteFormat =
    "<div fontcolor=#f80200>%s</div><div>的比赛开始了\n前往</div><div fontcolor=#f80200>【%s】</div><div>"
    "进行游戏\n即有机会获得</div><div fontcolor=#f80200>【%s】</div>";
constexpr const char* kGuestHint = "参加<div fontcolor=#ff0000>赢话费活动</div>";

// Gives a plain pointer for use at once, not for keeping, since the caller holds no ownership. It
// is null while there is no current controller or no alert root layer, so callers test it.
AlertRootLayer* alerts() {
  auto c = ControllerBase::current();
  return c ? c->getAlertRootLayer().get() : nullptr;
}

}  // namespace

// Looks up the manager's records by id first, so the notice works on the shared objects; a record
// is built from the table only when the manager has none with that id. An option that is not a
// table leaves its pointer null.
RankmatchNoticeAlertLayer::Params RankmatchNoticeAlertLayer::paramsOf(const Value& args) {
  Params p;
  p.signUpFlag = args["signUpFlag"].truthy();
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  const Value& model = args["modelData"];
  if (model.isMap()) {
    p.model = rankmatch.getModelDataWithModelId(model["id"].asInt(0));
    if (!p.model) p.model = RankmatchModelData::create(model);
  }
  const Value& round = args["roundData"];
  if (round.isMap()) {
    p.round = rankmatch.getRoundDataWithRoundId(round["id"].asInt(0));
    if (!p.round) p.round = RankmatchRoundData::create(round);
  }
  return p;
}

// A text of five characters or fewer comes back whole, so "9:30" stays "9:30". With a missing end
// time the range in the message reads "20:00~".
std::string RankmatchNoticeAlertLayer::getShowTime(const std::optional<std::string>& time) {
  if (!time) return {};
  // Times are ASCII ("20:00:00"): five bytes are five characters.
  return time->size() > 5 ? time->substr(0, 5) : *time;
}

void RankmatchNoticeAlertLayer::init() {
  AlertLayerBase::init();
  // The sprites below are named by frame ("#..."), so their sheets have to be loaded before the
  // first one is made.
  addPlist(kRankmatchSheet);
  dialogs::loadSheets();
  setId(AlertId::kRankmatchNoticeAlertLayer);
  auto root = dialogs::openCentred(*this, kSize, false, false);
  root->addChild(newScale9Sprite("#yhf_notice_bg.png", kSize.width / 2.0f, kSize.height / 2.0f, kSize), 0);
  root->addChild(newScale9Sprite("#yhf_notice_titlebar.png", kSize.width / 2.0f, kSize.height - 36.0f,
                                 eng::Size{kSize.width - 20.0f, kTitleBarHeight}),
                 1);
  auto title = NetImage::create("", "#" + std::string(RankManager::kDefaultTitleImage));
  const std::string url = gMgr().getRankManager().getTitleUrl();
  // A prefix test: rfind with position 0 can match only at the start. An empty or non-http address
  // falls back to the default title frame.
  if (url.rfind("http", 0) == 0) title->setUrl(url);
  else title->showDefaultSprite();
  title->setScale(0.96f);
  title->setPosition(kSize.width / 2.0f, kSize.height - 36.0f);
  root->addChild(title, 2);
  auto close =
      dialogs::scaleButton(*this, newSprite("#yhf_btn_close.png"), &RankmatchNoticeAlertLayer::onDidClickedClose);
  close->setName("rankNoticeClose");
  close->setAnchorPoint({0.5f, 0.5f});
  close->setPosition(kSize.width - 24.0f, kSize.height - 24.0f);
  root->addChild(close, 3);

  RichLabelParams text;
  text.fontSize = 23;
  text.fontColor = kText;
  text.lineSpace = 10;
  text.align = eng::TextHAlignment::Center;
  message_ = UiRichLabel::create(text);
  message_->setAnchorPoint({0.5f, 0.5f});
  root->addChild(message_, 2);

  // The form decides text, handler and later the statistics and the silencing key. Both buttons
  // share one name and one place, so the layout below does not depend on the form.
  if (params_.signUpFlag) {
    main_ =
        dialogs::button(*this, kNewYellowButton, "立即前往", std::nullopt, &RankmatchNoticeAlertLayer::onDidClickedGo);
  } else {
    main_ = dialogs::button(*this, kNewYellowButton, "免费报名", std::nullopt,
                            &RankmatchNoticeAlertLayer::onDidClickedSignUp);
  }
  if (main_) {
    main_->setName("rankNoticeMain");
    main_->setAnchorPoint({0.5f, 0.5f});
    main_->setPosition(kSize.width / 2.0f, kMainButtonY);
    root->addChild(main_, 2);
  }
  // The message stands in the middle of the room between the title band and the main button:
  // the start form's four lines fill nearly all of it, and centred on the panel their first line
  // went under the band.
  const float bandBottom = kSize.height - 36.0f - kTitleBarHeight / 2.0f;
  // Worked through: the band's lower edge is 352 - 36 - 32 = 284. With a button 60 high the upper
  // edge is 92 + 30 = 122 and the message centre lands at 203. If no button could be made, the
  // panel's middle, 176, stands in and the centre is 230.
  const float buttonTop = main_ ? kMainButtonY + main_->getContentSize().height / 2.0f : kSize.height / 2.0f;
  message_->setPosition(kSize.width / 2.0f, (bandBottom + buttonTop) / 2.0f);

  auto boxOff = newSprite("#btn_checkbox_1_normal.png");
  auto boxOn = newSprite("#btn_checkbox_1_on.png");
  const eng::Size boxSize = boxOff->getContentSize();
  box_ = RZButton::createWithNode(boxSize, boxOff, nullptr, nullptr, boxOn);
  box_->setName("rankNoticeCheckBox");
  box_->setAnchorPoint({0.5f, 0.5f});
  // The layer owns the box and the box owns its listener, so a strong pointer captured here would
  // keep the layer alive for good.
  std::weak_ptr<RankmatchNoticeAlertLayer> weak = weakSelfAs<RankmatchNoticeAlertLayer>();
  box_->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->boxTapped(b);
  });
  box_->setPosition(48.0f, 34.0f);
  root->addChild(box_, 2);
  auto boxText = dialogs::label("今天不再提醒", 23, kText, eng::TextHAlignment::Left);
  boxText->setAnchorPoint({0.0f, 0.5f});
  boxText->setPosition(74.0f, 34.0f);
  root->addChild(boxText, 2);

  auto infoFace = eng::Node::create();
  auto infoText = dialogs::label("查看详情", 23, kText);
  const eng::Size infoSize = infoText->getContentSize();
  // The face is 4 units taller than the text and the text is raised by 4, which leaves room at the
  // bottom for the underline, 1 unit high.
  infoFace->setContentSize({infoSize.width, infoSize.height + 4.0f});
  infoText->setPosition(infoSize.width / 2.0f, infoSize.height / 2.0f + 4.0f);
  infoFace->addChild(infoText);
  auto underline = eng::LayerColor::create({kText.r, kText.g, kText.b, 255}, infoSize.width, 1.0f);
  infoFace->addChild(underline);
  auto info = dialogs::scaleButton(*this, infoFace, &RankmatchNoticeAlertLayer::onDidClickedInfo);
  info->setName("rankNoticeInfo");
  info->setAnchorPoint({0.5f, 0.5f});
  // Subtracting half the text width fixes the right edge at 520 - 40 = 480 however wide the text
  // turns out.
  info->setPosition(kSize.width - 40.0f - infoSize.width / 2.0f, 34.0f);
  root->addChild(info, 2);
  // Has to come last: it writes into message_, which must exist by then.
  reloadData();
}

// Can be called again after init to rewrite the text. If either record is missing it returns
// before touching anything, so text and ids keep their former values.
void RankmatchNoticeAlertLayer::reloadData() {
  if (!params_.model || !params_.round) return;
  firstHallId_ = params_.model->getFirstHallId();
  roundId_ = params_.round->id;
  const std::string range = getShowTime(params_.round->startTime) + "~" + getShowTime(params_.round->endTime);
  const std::string hall = params_.model->getFirstHallName().value_or("");
  const std::string prize = params_.round->awardName.value_or("");
  char buffer[1024];
  // The names go in as arguments, never as part of the format, so a percent sign in a hall or
  // prize name is printed as it is.
  std::snprintf(buffer, sizeof buffer, params_.signUpFlag ? kStartFormat : kInviteFormat, range.c_str(), hall.c_str(),
                prize.c_str());
  messageText_ = buffer;
  message_->setString(messageText_);
}

void RankmatchNoticeAlertLayer::onDidClickedGo(RZButton&) {
  auto controller = ControllerBase::current();
  if (controller) {
    if (const auto hall = gMgr().getHallManager().getHallWithId(firstHallId_)) {
      // A true answer from checkGameTutorial means the tutorial takes over, and the room is not
      // entered as well.
      if (!controller->checkGameTutorial(*hall)) controller->quickEnterRoom(hall);
    } else {
      controller->doEventAction(Value(EventActionId::kShowHomeOnlineRoomListScene),
                                Value::map({{"hallId", firstHallId_}}));
    }
  }
  // Reported even when there is no controller and the tap led nowhere.
  stInfoCollection("立即前往");
}

// Signs up for the default round of the manager's present list, which may differ from the round
// named in the message. A missing list counts as empty. Without a round or the info record the tap
// ends here, unreported and with the notice still open.
void RankmatchNoticeAlertLayer::onDidClickedSignUp(RZButton&) {
  if (!params_.model) return;
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  const auto rounds = rankmatch.getRoundDataArrWithModelId(params_.model->id);
  const auto round =
      RankmatchUtils::findDefaultSelectedRoundData(rounds.value_or(std::vector<std::shared_ptr<RankmatchRoundData>>{}));
  const auto info = rankmatch.getInfoData();
  if (!round || !info) return;
  // Reported before the guest check, so a tap by a guest who is over the limit is counted too.
  // Such a guest gets the hint and the notice stays open behind it.
  stInfoCollection("免费报名");
  if (gMgr().getGuestManager().isLimitRankmatchJoin()) {
    if (auto* stack = alerts()) stack->showGuestLoginHint(Value(kLimitRankmatchJoin), kGuestHint);
    return;
  }
  if (auto controller = ControllerBase::current()) controller->signupRankmatch(info->id, params_.model->id, round->id);
  showRankmatchInfoLayer();
  hide(true);
}

void RankmatchNoticeAlertLayer::onDidClickedInfo(RZButton&) {
  stInfoCollection("查看详情");
  showRankmatchInfoLayer();
  hide(true);
}

void RankmatchNoticeAlertLayer::onDidClickedClose(RZButton&) {
  stInfoCollection("关闭");
  close();
}

// The state is flipped first and then read back, so the handler receives the new value: an
// unticked box passes true.
void RankmatchNoticeAlertLayer::boxTapped(RZButton& box) {
  box.setSelected(!box.getSelected());
  onDidCheckBoxClicked(box, box.getSelected());
}

// Unticking stores false under the same key and so takes the silence back. Each form has its own
// key; silencing the invitation leaves the start notice alone.
void RankmatchNoticeAlertLayer::onDidCheckBoxClicked(RZButton&, bool ticked) {
  const std::string_view key =
      params_.signUpFlag ? RankmatchManager::kDonotNoticePlayToday : RankmatchManager::kDonotNoticeSignUpToday;
  // Only ticking is reported. The reported text is a literal of its own and differs slightly from
  // the visible label, so editing one does not change the other.
  if (ticked) stInfoCollection("今日不再提醒");
  setTodayValue(key, Value(ticked));
}

void RankmatchNoticeAlertLayer::showRankmatchInfoLayer() {
  if (!params_.model) return;
  // Runs before the dialog is requested, and also when there turns out to be no alert layer to
  // show it.
  gMgr().getRankmatchManager().clearRankUIData();
  if (auto* stack = alerts()) {
    stack->showRegisteredDialog(AlertId::kRank,
                                Value::map({{"entranceName", params_.signUpFlag ? "开赛弹窗" : "报名弹窗"},
                                            {"tabId", params_.model->getTId()}}));
  }
}

// The ids come from reloadData, so reports from a notice that lacks a record carry 0 for both.
void RankmatchNoticeAlertLayer::stInfoCollection(const std::string& button) {
  gRZSTMgr().stLERankmatchNoticeAlertClick(Value(params_.signUpFlag), Value(button), Value(roundId_),
                                           Value(firstHallId_));
}

// A target that implements AlertDidClickedClose takes over completely: hide is not called here,
// and removing the notice is then up to that target. With no such target the layer hides itself.
void RankmatchNoticeAlertLayer::close() {
  auto target = getTarget();
  if (auto* t = dynamic_cast<AlertDidClickedClose*>(target.get())) t->alertDidClickedClose(*this);
  else hide(true);
}

}  // namespace mj
