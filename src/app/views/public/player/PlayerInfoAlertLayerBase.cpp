/*
 * Builds a player card's nodes once and then refills those same nodes as often as data arrives.
 * The constructor only reads options; init loads the sprite sheets, builds the node tree and gives
 * it a first layout. A record or a table is first turned into a Fill, and fill alone writes that
 * to the labels, icons and equipment grid, then sizes the card to match. Placement beside a head
 * uses that size, so it comes after filling. While the card is on screen, detail replies whose uid
 * equals the stored one run through the same path.
 */
#include "app/views/public/player/PlayerInfoAlertLayerBase.h"

#include <algorithm>

#include "app/configs/EventConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerReports.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/UserData.h"
#include "app/models/bag/EquipRecords.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RichTextMarkup.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/game/heads/SeatPlayerCardPlacement.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// The card's height is this band, the 176 of the top block and one of the two bottom parts below.
constexpr float kFrameBand = 68.0f;
constexpr float kWithEquipment = 114.0f;
constexpr float kWithoutEquipment = 64.0f;
// Measured from the card's bottom edge: the 54 high cells span 32 to 86, inside the 114 kept for
// the equipment part.
constexpr float kEquipBottom = 32.0f;
constexpr float kLabelColumn = 225.0f;
constexpr float kValueColumn = 305.0f;
constexpr float kCityColumn = 360.0f;
// Row centres measured up from the bottom of the top block, not of the card, so they hold
// whichever bottom part is in use. The index is the row number shared by the row labels and the
// value boxes.
constexpr float kRowY[] = {161.0f, 123.0f, 85.0f, 37.0f};
constexpr eng::Color3B kLabelColour{144, 93, 56};
// A deep orange: a light one does not stand out from the cream card.
constexpr eng::Color3B kCityColour{190, 75, 0};
constexpr const char* kVipSheet = "texture/table_public.plist";
constexpr const char* kDigitSheet = "texture/font_num_jiesuan_yellow.plist";

// "-" for what a table leaves out.
std::string textOr(const Value& v) { return v.isAbsent() ? std::string("-") : v.toString(); }

// Anything but a number becomes an empty optional, which setVipLevel and setTitle treat like a
// level or title of zero.
std::optional<std::int64_t> numberOf(const Value& v) {
  if (!v.isNumber()) return std::nullopt;
  return v.asInt();
}

// The item ids of equipment rows, in their order.
std::vector<std::int64_t> equipmentOf(const Value& rows) {
  std::vector<std::int64_t> ids;
  for (const Value& row : rows.items()) {
    // Three row shapes are accepted, tried in this order: a nested item map with its id, a flat
    // itemId, then the row's own id.
    const Value& id = row["item"].isMap() ? row["item"]["id"] : row.has("itemId") ? row["itemId"] : row["id"];
    // A row without a numeric id is dropped, so the result can be shorter than the rows given.
    if (id.isNumber()) ids.push_back(id.asInt());
  }
  return ids;
}

}  // namespace

// ---- the head

void PlayerInfoHeadNode::init() {
  HeadButtonNode::init();
  setEnabled(false);
}

std::shared_ptr<eng::Node> PlayerInfoHeadNode::getMarkSprite() {
  // Two units smaller each way than the 176 frame.
  auto mark = newRoundRectNode({0, 0, 174, 174}, 4.0f);
  mark->setAnchorPoint({0.5f, 0.5f});
  return mark;
}

std::shared_ptr<eng::Node> PlayerInfoHeadNode::getFrameSprite() {
  return newScale9Sprite("#public_head_frame_1.png", std::nullopt, std::nullopt, eng::Size{176, 176});
}

// ---- the value box

void PlayerInfoValueNode::init() {
  NodeBase::init();
  box_ = newScale9Sprite("#alert_bg_block_17.png", std::nullopt, std::nullopt, eng::Size{40, 30});
  box_->setAnchorPoint({0.0f, 0.5f});
  addChild(box_);
  label_ = dialogs::label(text_, 22, {255, 255, 255});
  addChild(label_, 1);
  // Goes through setString so that the box, the label and the node get their sizes from one place.
  // It has to come last, as it uses both children.
  setString(text_);
}

void PlayerInfoValueNode::setString(const std::string& text) {
  text_ = text;
  label_->setString(text);
  // A text 50 wide gives a box of 62 with the label at 31; an empty text would give 12 and is
  // raised to 40.
  const float width = std::max(label_->getContentSize().width + 12.0f, 40.0f);
  box_->setContentSize({width, 30});
  label_->setPosition(width / 2.0f, 0.0f);
  // The node's own size follows the box because fill reads the nickname's width to place the sex
  // icon after it.
  setContentSize({width, 30});
}

void PlayerInfoValueNode::setColor(std::optional<eng::Color3B> colour) {
  if (colour) label_->setTextColor(eng::Color4B(*colour));
}

// ---- the card

PlayerInfoAlertLayerBase::PlayerInfoAlertLayerBase(const Value& params)
    : isSingle_(params["isSingle"].asBool()), closeButton_(params["isNeedCloseBtn"].asBool()) {
  // Only an explicit boolean false switches the option off; a missing value or one of another type
  // leaves it on. The next two options are read the same way.
  setEnableBackKeyToClose(
      !(params["isNeedEnableBackKeyToClose"].isBool() && !params["isNeedEnableBackKeyToClose"].asBool()));
  setEnableOutside(!(params["isOutsideBack"].isBool() && !params["isOutsideBack"].asBool()));
  if (!(params["isNeedBlockLayer"].isBool() && !params["isNeedBlockLayer"].asBool())) {
    // The channels have to lie within 0 to 255, since each is narrowed to one byte. When
    // isNeedBlockLayer is false, blockColour_ stays empty and init adds no dimmer.
    const Value& c = params["blockColor"];
    // Made in init (the dimmer needs the dialog's own handle); the colour kept until then.
    blockColour_ =
        c.isMap() ? eng::Color4B{static_cast<std::uint8_t>(c["r"].asInt()), static_cast<std::uint8_t>(c["g"].asInt()),
                                 static_cast<std::uint8_t>(c["b"].asInt()), static_cast<std::uint8_t>(c["a"].asInt())}
                  : kAlertBgColor4B;
  }
}

void PlayerInfoAlertLayerBase::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  // The sheets are loaded before build, which creates sprites by their frame names.
  addPlist(kDigitSheet);
  addPlist(kVipSheet);
  if (blockColour_) addBlockLayer(*blockColour_);
  build();
  // The first layout comes after build because it resizes the frame and moves the top block. A
  // card with an equipment part starts at its full height until a fill decides otherwise.
  layout(!isSingle_);
}

// This hook and the two after it are called from build, which runs in init and not in the
// constructor, so a subclass's override is reached.
std::shared_ptr<HeadButtonNode> PlayerInfoAlertLayerBase::newHeadNode() {
  return HeadButtonNode::create<PlayerInfoHeadNode>();
}

std::shared_ptr<eng::Label> PlayerInfoAlertLayerBase::newPreLabel(const std::string& text) {
  return dialogs::label(text, 22, kLabelColour, eng::TextHAlignment::Left);
}

std::shared_ptr<PlayerInfoValueNode> PlayerInfoAlertLayerBase::newValueLabel(const std::string& text) {
  return PlayerInfoValueNode::create(text);
}

void PlayerInfoAlertLayerBase::build() {
  const eng::Size screen = screenSize();
  // Starts at the taller of the two heights; layout sets the real one before init returns.
  auto root = dialogs::addCentredRoot(*this, {kWidth, kFrameBand + kTopHeight + kWithEquipment});
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  frame_ = AlertFrameNode::create({.title = "", .close = closeButton_, .frameSize = root->getContentSize()});
  // The frame reports its close button to its target, which arrives here as
  // frameNodeDidClickedClose.
  frame_->setTarget(selfAs<PlayerInfoAlertLayerBase>());
  root->addChild(frame_, 0);

  top_ = eng::Node::create();
  top_->setContentSize({kWidth, kTopHeight});
  root->addChild(top_, 1);

  head_ = newHeadNode();
  head_->setAnchorPoint({0.0f, 0.5f});
  // The 176 wide head spans 35 to 211, which leaves 14 before the label column at 225.
  head_->setPosition(35.0f, kTopHeight / 2.0f);
  top_->addChild(head_, 1);

  vip_ = eng::Node::create();
  auto badge = newSprite("#public_head_table_vip_bg.png");
  badge->setScale(0.8f);
  vip_->addChild(badge);
  RichLabelParams vipText;
  vipText.charSpace = -8;
  vipLabel_ = UiRichLabel::create(vipText);
  vipLabel_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  vipLabel_->setAnchorPoint({0.5f, 0.5f});
  vipLabel_->setScale(0.45f);
  vip_->addChild(vipLabel_, 1);
  // The badge's top-left corner 27 in from the card's left, 5 above the head's top.
  const eng::Size badgeSize{badge->getContentSize().width * 0.8f, badge->getContentSize().height * 0.8f};
  // The group's origin is the badge's centre, hence the half sizes. The content size ignores the
  // node's scale, so 0.8 was multiplied in by hand: a badge of 100 by 50 counts as 80 by 40 and
  // its centre lands at (67, 161).
  vip_->setPosition(27.0f + badgeSize.width / 2.0f, kTopHeight + 5.0f - badgeSize.height / 2.0f);
  vip_->setVisible(false);
  top_->addChild(vip_, 3);

  const std::vector<std::string> labels = {"昵    称", "等    级", isSingle_ ? "金    豆" : "金    币", "称    号"};
  // Leaving out the last row is what removes the title label from a single-player card. The label
  // list and kRowY have to keep the same order.
  const std::size_t rows = isSingle_ ? 3 : 4;
  for (std::size_t i = 0; i < rows; ++i) {
    auto label = newPreLabel(labels[i]);
    label->setAnchorPoint({0.0f, 0.5f});
    label->setPosition(kLabelColumn, kRowY[i]);
    top_->addChild(label, 1);
    rowLabels_.push_back(label);
  }
  // The box is anchored at its left middle, so the column is the left edge and a longer value
  // grows to the right.
  const auto value = [this](std::size_t row) {
    auto v = newValueLabel("");
    v->setPosition(kValueColumn, kRowY[row]);
    top_->addChild(v, 1);
    return v;
  };
  nicknameValue_ = value(0);
  levelValue_ = value(1);
  goldValue_ = value(2);

  sex_ = newSprite("#alert_bg_block_26.png");
  auto icon = newSprite("#public_icon_sex_0.png");
  icon->setPosition(sex_->getContentSize().width / 2.0f, sex_->getContentSize().height / 2.0f);
  // fill finds the icon again by this name, so the two have to change together.
  icon->setName("icon");
  sex_->addChild(icon);
  sex_->setAnchorPoint({0.0f, 0.5f});
  // Only the height is fixed here; the horizontal position depends on the nickname's width and is
  // set by each fill.
  sex_->setPositionY(kRowY[0]);
  top_->addChild(sex_, 1);

  cityNode_ = eng::Node::create();
  auto pin = newSprite("#public_icon_diqu.png");
  pin->setAnchorPoint({0.0f, 0.5f});
  cityNode_->addChild(pin);
  city_ = dialogs::label("", 18, kCityColour, eng::TextHAlignment::Left);
  city_->setAnchorPoint({0.0f, 0.5f});
  // fill reads this offset back when it works out the width of the city group.
  city_->setPositionX(pin->getContentSize().width + 4.0f);
  cityNode_->addChild(city_);
  cityNode_->setPosition(kCityColumn, kRowY[1]);
  // The switch is read once, here. A later fill changes the city's text and size but not whether
  // the group is visible.
  cityNode_->setVisible(!sceneServices().onlineSwitch(kConfigShenHeOpen));
  top_->addChild(cityNode_, 1);

  // On a single-player card the title and equipment members stay null, which is why setTitle,
  // layout and fill check before using them.
  if (!isSingle_) {
    titleNode_ = eng::Node::create();
    titleNode_->setPosition(kValueColumn, kRowY[3]);
    titleText_ = dialogs::label("未装备", 22, kLabelColour, eng::TextHAlignment::Left);
    titleText_->setAnchorPoint({0.0f, 0.5f});
    titleNode_->addChild(titleText_);
    titleIcon_ = TitleIconNode::create();
    titleIcon_->setPosition(58.65f, 0.0f);
    titleIcon_->setVisible(false);
    titleNode_->addChild(titleIcon_);
    top_->addChild(titleNode_, 1);

    equipNode_ = eng::Node::create();
    equipNode_->setContentSize({kWidth, kCell});
    root->addChild(equipNode_, 1);
    equipGrid_ = GridViewLayer::create();
    equipGrid_->setRow(1);
    equipGrid_->setCellSize({kCell, kCell});
    equipGrid_->setCellPaddingSize({kCellGap, 0});
    equipGrid_->setAutoEnableScroll(true);
    equipGrid_->setOnceUpdateCellCount(-1);
    // The grid asks its target for cells, so gridCellAtIndex supplies them from dataSource_.
    equipGrid_->setTarget(selfAs<PlayerInfoAlertLayerBase>());
    equipGrid_->setAnchorPoint({0.5f, 0.0f});
    equipNode_->addChild(equipGrid_);
  }
}

// Resizes the card around a top block of fixed height. With equipment the block spans 114 to 290
// of 358, without it 64 to 240 of 308, so 68 stays free above it either way. The root, the dialog
// and the frame get the same size; changing only one would leave them out of step.
void PlayerInfoAlertLayerBase::layout(bool equipmentShown) {
  const float bottom = equipmentShown ? kWithEquipment : kWithoutEquipment;
  const float height = kFrameBand + kTopHeight + bottom;
  getRootNode()->setContentSize({kWidth, height});
  setContentSize({kWidth, height});
  frame_->resetFrameSize(kWidth, height);
  top_->setPosition(0.0f, bottom);
  if (equipNode_) {
    equipNode_->setVisible(equipmentShown);
    equipNode_->setPosition(0.0f, kEquipBottom);
  }
}

void PlayerInfoAlertLayerBase::setVipLevel(std::optional<std::int64_t> level) {
  // No level, zero and negative levels all hide the badge.
  if (!level || *level <= 0) {
    vip_->setVisible(false);
    return;
  }
  // The text is rich-text markup: the title image first, then the level written with the digit
  // images.
  vipLabel_->setString("<img src='#public_head_table_vip_title.png' />" +
                       formatNumberStr(std::to_string(*level), "#font_num_jiesuan_yellow_", 1.0));
  vip_->setVisible(true);
}

void PlayerInfoAlertLayerBase::setTitle(std::optional<std::int64_t> titleId) {
  if (!titleNode_) return;
  // Exactly one of the text and the icon is visible: a missing, zero or negative id shows the
  // text, a positive one the icon.
  const bool has = titleId && *titleId > 0;
  titleText_->setVisible(!has);
  titleIcon_->setVisible(has);
  if (has) titleIcon_->setTitle(*titleId);
}

void PlayerInfoAlertLayerBase::fill(const Fill& v) {
  // The uid kept here is what handlePlayerDetail compares replies with, so a reply can only match
  // the player of the latest fill.
  uid_ = v.uid;
  nickname_ = v.nickname;
  isRobot_ = isRobot(v.uid);
  head_->setSex(v.sex);
  head_->setIconUrl(v.iconUrl);
  setVipLevel(v.vipLevel);
  nicknameValue_->setString(v.nickname);
  nicknameValue_->setColor(v.nicknameColour);
  // Has to follow the nickname's setString, which sets the width read here. A nickname 100 wide
  // has a box of 112, so the icon starts at 305 + 112 + 4 = 421.
  sex_->setPositionX(kValueColumn + nicknameValue_->getContentSize().width + 4.0f);
  if (v.sexFlag.empty()) {
    sex_->setVisible(false);
  } else {
    sex_->setVisible(true);
    if (auto icon = std::dynamic_pointer_cast<eng::Sprite>(sex_->getChildByName("icon"))) {
      showSpriteSource(*icon, "#" + v.sexFlag);
    }
  }
  levelValue_->setString(v.level);
  city_->setString(v.city);
  // The group's width is the pin, the gap of 4 and the text, so it is worked out again for every
  // new city.
  cityNode_->setContentSize({city_->getPositionX() + city_->getContentSize().width, 24});
  goldValue_->setString(v.gold);
  setTitle(v.titleId);
  // A present but empty list still shows the equipment part; only a missing one hides it. A
  // single-player card hides it whatever the data holds.
  const bool equipmentShown = !isSingle_ && v.equipment.has_value();
  layout(equipmentShown);
  if (equipmentShown && !v.equipment->empty()) {
    // Stored before the reload, because gridCellAtIndex reads the ids from here.
    dataSource_ = *v.equipment;
    // Each item takes its cell and one gap, 54 + 12 = 66, so three items make the grid 198 wide.
    const float width = (kCell + kCellGap) * static_cast<float>(dataSource_.size());
    equipGrid_->setSize({width, kCell});
    equipGrid_->setPosition(kWidth / 2.0f - width / 2.0f, 0.0f);
    equipGrid_->setCellNumber(static_cast<int>(dataSource_.size()));
    equipGrid_->reloadView();
  }
}

void PlayerInfoAlertLayerBase::resetData(const std::shared_ptr<UserData>& record) {
  // A null record leaves the card as it was.
  if (!record) return;
  Fill v;
  v.uid = record->getUid();
  v.nickname = record->getNickname();
  v.iconUrl = record->getIconUrl();
  v.sex = static_cast<int>(record->getSex());
  v.vipLevel = record->getVipLevel();
  v.level = std::to_string(record->getLevel());
  v.gold = std::to_string(record->getGold());
  v.intimacy = std::to_string(record->getIntimacy());
  v.city = record->getArea();
  v.titleId = record->getNewtitle();
  v.sexFlag = record->getSexFlag();
  v.nicknameColour = richtext::convertColor(std::string_view(record->getVipNicknameColor()));
  // Without entries the optional stays empty and the equipment part is hidden. Entries of another
  // type or without an item id are skipped, so the list handed on may be shorter than the
  // record's.
  if (!record->getEquipDataArr().empty()) {
    std::vector<std::int64_t> ids;
    for (const auto& entry : record->getEquipDataArr()) {
      if (auto equip = std::dynamic_pointer_cast<EquipData>(entry)) {
        if (auto id = equip->getItemId()) ids.push_back(*id);
      }
    }
    v.equipment = std::move(ids);
  }
  fill(v);
}

// Differs from a record in two ways: missing texts read as a dash, and the equipment list is
// always present, so a card that has an equipment part shows it even when the table lists no
// items.
void PlayerInfoAlertLayerBase::initWithTable(const Value& t) {
  Fill v;
  v.uid = t["uid"].asInt();
  v.nickname = textOr(t["nickname"]);
  v.iconUrl = t["iconUrl"].asString();
  v.sex = static_cast<int>(t["sex"].asInt(0));
  v.vipLevel = numberOf(t["vipLevel"]);
  v.level = textOr(t["level"]);
  v.gold = textOr(t["gold"]);
  v.intimacy = textOr(t["intimacy"]);
  v.city = textOr(t["city"]);
  v.titleId = numberOf(t["titleId"]);
  v.sexFlag = t["sexFlag"].asString();
  // Without a string here the colour stays empty and the nickname's text colour is not touched.
  if (t["vipNicknameColor"].isString())
    v.nicknameColour = richtext::convertColor(std::string_view(t["vipNicknameColor"].str()));
  v.equipment = equipmentOf(t["equipDataArr"]);
  fill(v);
}

void PlayerInfoAlertLayerBase::setHeadCellRect(const eng::Rect& headRect) {
  // Works from the root's current height, 308 or 358, so the card should be filled before it is
  // placed.
  const PlayerCardPlace place = placePlayerCard(headRect, getRootNode()->getContentSize(), screenSize());
  getRootNode()->setAnchorPoint(place.anchor);
  getRootNode()->setPosition(place.position);
}

void PlayerInfoAlertLayerBase::fillByPath(const Value& args) {
  // A record wins when both are given; with neither the card keeps what build gave it.
  if (args["record"].isMap()) {
    resetData(UserData::make(args["record"]));
  } else if (args["table"].isMap()) {
    initWithTable(args["table"]);
  }
  const Value& r = args["headRect"];
  // Placed after the fill, which settles the height. Without a rectangle the card stays at the
  // screen's centre.
  if (r.isMap()) {
    setHeadCellRect({static_cast<float>(r["x"].asDouble()), static_cast<float>(r["y"].asDouble()),
                     static_cast<float>(r["width"].asDouble()), static_cast<float>(r["height"].asDouble())});
  }
}

std::shared_ptr<eng::Node> PlayerInfoAlertLayerBase::gridCellAtIndex(GridViewLayer&, int index) {
  auto cell = eng::Node::create();
  cell->setContentSize({kCell, kCell});
  // Grid indices start at 1, so index 1 reads the first id. One outside the list gets an empty
  // cell of the normal size rather than null.
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return cell;
  auto item = ItemNode::create(false);
  item->resetData(ItemRecord{dataSource_[static_cast<std::size_t>(index - 1)]});
  item->setAnchorPoint({0.5f, 0.5f});
  // 54 / 120 = 0.45, so an item 120 wide just fills its cell.
  item->setScale(kCell / 120.0f);
  item->setPosition(kCell / 2.0f, kCell / 2.0f);
  cell->addChild(item);
  return cell;
}

bool PlayerInfoAlertLayerBase::isSelf(std::int64_t uid) {
  // The reserved id -1000 counts as the player too, beside the uid kept in the store.
  return uid == kSelfRobotId || uid == getValue(kUid).asInt(0);
}

// So 999999 is a robot and 1000000 is not; -1000 is below the limit but excluded, since it stands
// for the player.
bool PlayerInfoAlertLayerBase::isRobot(std::int64_t uid) { return uid < 1000000 && uid != kSelfRobotId; }

void PlayerInfoAlertLayerBase::frameNodeDidClickedClose(NodeBase&) { close(); }

void PlayerInfoAlertLayerBase::close() {
  // The target is held for the length of the call, so it outlives its own handler. A target that
  // implements the interface takes over completely: the card does not hide itself in that case.
  auto target = getTarget();
  if (auto* t = dynamic_cast<PlayerInfoAlertLayerClickedClose*>(target.get())) {
    t->playerInfoAlertLayerClickedClose(*this);
  } else {
    hide(false);
  }
}

void PlayerInfoAlertLayerBase::handlePlayerDetail(const Value& msg) {
  const Value& data = msg["data"];
  // Replies are broadcast, so one for another player, or without a numeric uid, is dropped here.
  if (!data.isMap() || !data["uid"].isNumber() || data["uid"].asInt() != uid_) return;
  // Refills everything, equipment part included, and may change the card's height; the position
  // chosen earlier is not worked out again.
  resetData(UserData::make(data));
}

void PlayerInfoAlertLayerBase::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Two different requests can answer with player details, and both replies end in the same
  // handler.
  dialogs::listen(*this, EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL, &PlayerInfoAlertLayerBase::handlePlayerDetail);
  dialogs::listen(*this, EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL, &PlayerInfoAlertLayerBase::handlePlayerDetail);
}

void PlayerInfoAlertLayerBase::onExitTransitionStart() {
  // Undoes the registrations made at the end of the entry transition, before the base class starts
  // its own exit work.
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
