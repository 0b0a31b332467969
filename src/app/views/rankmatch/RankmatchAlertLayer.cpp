/*
 * Shows the ranked match dialog: a strip of model tabs along the title band and, below it, one
 * content page per tab. The dialog owns the selected tab id and passes it to the strip, which
 * rebuilds its cells on every reload and reports a tap back through modelMenuDidSelectedTab. Pages
 * are made on first use, kept by tab id and shown one at a time. Data is first loaded after the
 * entry transition; later, successful answers from the bus refresh both strip and page, or the
 * strip alone after a sign-up.
 */
#include "app/views/rankmatch/RankmatchAlertLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/game/GameControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/rank/RankManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/views/public/DialogParts.h"
#include "app/views/rankmatch/RankmatchParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color4B kTitleOutline{0x6a, 0x12, 0x08, 255};
constexpr eng::Color3B kStatusGreen{0x3c, 0xe0, 0x4a};

bool okAnswer(const Value& msg) { return msg["code"].asInt(0) == NetCode::OK; }

}  // namespace

// ---- a model tab

std::shared_ptr<RankmatchModelCell> RankmatchModelCell::create(eng::Size size) {
  auto cell = makeView<RankmatchModelCell>(RZButtonParams{false});
  cell->build(size);
  return cell;
}

// Builds three complete looks, each with its own title, subtitle and badge, since a node can hang
// under one parent only. The arrays share one index, and resetData writes all three entries, so
// the texts agree whichever look the button shows.
void RankmatchModelCell::build(eng::Size size) {
  addPlist(kRankmatchSheet);
  const char* images[3] = {"#btn_tab_6_normal.png", "#btn_tab_6_on.png", "#btn_tab_6_on.png"};
  std::shared_ptr<eng::Node> looks[3];
  for (int i = 0; i < 3; ++i) {
    auto look = eng::Node::create();
    look->setContentSize(size);
    look->addChild(newSprite(images[i], size.width / 2.0f, size.height / 2.0f), 0);
    // The texts of the second and third look sit 4 higher to match their picture: the title 14
    // above the middle instead of 10, the subtitle 12 below it instead of 16.
    const float lift = i == 0 ? 0.0f : 4.0f;
    titles_[i] = dialogs::label("", 22, kWhite);
    titles_[i]->enableOutline(kTitleOutline, 2);
    titles_[i]->setPosition(size.width / 2.0f, size.height / 2.0f + 10.0f + lift);
    look->addChild(titles_[i], 1);
    subtitles_[i] = dialogs::label("", 19, i == 0 ? kWhite : kRankmatchDarkRed);
    subtitles_[i]->setPosition(size.width / 2.0f, size.height / 2.0f - 16.0f + lift);
    look->addChild(subtitles_[i], 1);
    badges_[i] = newSprite("#public_icon_status_3_ybm.png");
    // The badge stands on the tab's top edge at its right end, where the title, which reaches
    // up to that edge, leaves it no room beside its last word.
    badges_[i]->setAnchorPoint({1.0f, 0.0f});
    badges_[i]->setPosition(size.width, size.height - kBadgeDrop);
    badges_[i]->setVisible(false);
    look->addChild(badges_[i], 2);
    looks[i] = look;
  }
  setupWithNodes(size, looks[0], looks[1], nullptr, looks[2], nullptr);
  // The status rides the top edge over the part of the tab the signed-up badge leaves free
  // (the badge holds the top-right corner and shows whenever a status does).
  status_ = dialogs::label("", 16, kStatusGreen);
  const float badgeWidth = badges_[0] ? badges_[0]->getContentSize().width : 0.0f;
  // Centres the label in the width left of the badge: a tab 200 wide with a badge of 40 would put
  // it at 80. Without a badge sprite it is centred on the whole tab.
  status_->setPosition((size.width - badgeWidth) / 2.0f, size.height);
  // Added to the cell and not to a look, so one label serves all three and stays when the look
  // changes.
  addChild(status_, 5);
}

bool RankmatchModelCell::badgeShown() const { return badges_[0] && badges_[0]->isVisible(); }

void RankmatchModelCell::resetData(const std::shared_ptr<RankData>& tab) {
  // A null tab, or one that is not a ranked match model, gives a null model_; the cell then shows
  // empty texts and no badge.
  model_ = std::dynamic_pointer_cast<RankmatchModelData>(tab);
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  const std::string title = model_ ? model_->title.value_or("") : "";
  const std::string subtitle = model_ ? model_->subTitle.value_or("") : "";
  const bool signedUp = model_ && rankmatch.isDidSignupForModelId(model_->id);
  // The countdown of earlier data must stop first, or it would go on writing its time into the
  // label.
  status_->stopAllActions();
  status_->setString("");
  start_ = 0;
  // The status needs both a sign-up and a known round. The badge needs the sign-up alone, so it
  // can show without a status.
  if (signedUp) {
    if (const auto round = rankmatch.getRoundDataWithRoundId(rankmatch.getProfileData()->roundId)) {
      if (round->getStatus() == RankmatchRoundMatching) {
        status_->setString(kRunning);
      } else {
        // Set before the countdown starts, because updateRemainTime reads start_ on each tick.
        start_ = round->getStartTimestamp();
        startShowRemainTime();
      }
    }
  }
  for (int i = 0; i < 3; ++i) {
    titles_[i]->setString(title);
    subtitles_[i]->setString(subtitle);
    badges_[i]->setVisible(signedUp);
  }
}

void RankmatchModelCell::startShowRemainTime() {
  std::weak_ptr<RankmatchModelCell> weak = weakSelfAs<RankmatchModelCell>();
  // The call comes before the delay, so the text appears without a second's wait. The weak pointer
  // avoids a cycle, as the action belongs to a label that this cell holds.
  status_->runAction(eng::RepeatForever::create(eng::Sequence::create({eng::CallFunc::create([weak] {
                                                                         if (auto self = weak.lock())
                                                                           self->updateRemainTime();
                                                                       }),
                                                                       eng::DelayTime::create(1.0)})));
}

void RankmatchModelCell::updateRemainTime() {
  const std::int64_t now = RZTime::GetCurrentTime();
  // Strictly less: in the very second of the start the countdown text still stands. With a start
  // of 1000, the time 940 leaves 60 to go, and from 1001 on the label shows the running text and
  // the ticking ends.
  if (start_ < now) {
    status_->stopAllActions();
    status_->setString(kRunning);
    return;
  }
  status_->setString(getRemainTime(start_, now) + "后开始");
}

// ---- the model strip

void RankmatchModelMenuNode::init() {
  setContentSize(size_);
  list_ = GridViewLayer::create();
  // The grid asks its target for cells, which brings it to gridCellAtIndex.
  list_->setTarget(selfAs<RankmatchModelMenuNode>());
  addChild(list_, 1);
}

void RankmatchModelMenuNode::reloadListView() {
  // The reload fills these anew through gridCellAtIndex; kept entries would point at cells of the
  // previous list.
  cells_.clear();
  selectedCell_.reset();
  // Grid positions count from 1, so 0 is free to mean that no tab matches. The third tab, i = 2,
  // becomes 3; with 0 the reload gets no index at all.
  int index = 0;
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    if (selectedTabId_ && tabs_[i] && tabs_[i]->getTId() == *selectedTabId_) index = static_cast<int>(i) + 1;
  }
  // The grid's window reaches above the tabs by the headroom their status labels take at the
  // top edge, so its clipping does not cut the labels in half.
  list_->setSize({size_.width, size_.height + kStatusHeadroom});
  list_->setRow(1);
  list_->setColumn(0);
  list_->setCellNumber(static_cast<int>(tabs_.size()));
  list_->setCellSize(RankmatchModelCell::kSize);
  list_->setCellPaddingSize({1.0f, 0.0f});
  // The padding equals the height added to the window above, so the two have to change together.
  list_->setViewPaddingRect({0.0f, kStatusHeadroom, 0.0f, 0.0f});
  list_->setIsFillLeftRight(true);
  list_->setAutoEnableScroll(true);
  list_->setOnceUpdateCellCount(-1);
  list_->reloadView(index > 0 ? std::optional<int>(index) : std::nullopt, false);
}

std::shared_ptr<eng::Node> RankmatchModelMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  auto cell = RankmatchModelCell::create();
  cell->setName("rankmatchModelTab");
  std::weak_ptr<RankmatchModelMenuNode> weak = weakSelfAs<RankmatchModelMenuNode>();
  cell->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->cellOnClicked(static_cast<RankmatchModelCell&>(b));
  });
  // The grid's index counts from 1. An index of 0 would wrap to a huge unsigned value, fail the
  // range test and give an empty cell like any index past the end.
  const auto i = static_cast<std::size_t>(index - 1);
  const auto tab = i < tabs_.size() ? tabs_[i] : nullptr;
  if (tab && selectedTabId_ && tab->getTId() == *selectedTabId_) {
    cell->setSelected(true);
    // Raised above its neighbours; cellOnClicked moves this order along with the selection.
    cell->setLocalZOrder(2);
    selectedCell_ = cell;
  }
  cell->resetData(tab);
  cells_.push_back(cell);
  return cell;
}

void RankmatchModelMenuNode::cellOnClicked(RankmatchModelCell& cell) {
  const auto model = cell.getData();
  const std::optional<std::int64_t> id = model ? std::optional<std::int64_t>(model->getTId()) : std::nullopt;
  // A tap on the tab already selected is dropped, so the page is not switched to itself.
  if (id == selectedTabId_) return;
  if (selectedCell_) {
    selectedCell_->setSelected(false);
    selectedCell_->setLocalZOrder(0);
  }
  // The click hands over a plain reference; this finds the shared pointer to the same cell, so
  // that the next tap can unselect it.
  for (const auto& c : cells_) {
    if (c.get() == &cell) selectedCell_ = c;
  }
  cell.setSelected(true);
  cell.setLocalZOrder(2);
  // Updated before the report, so the target finds the strip already on the new tab.
  selectedTabId_ = id;
  // Holds the target for the length of the call, since targetAs gives a raw pointer and the
  // handler might release it.
  auto keep = getTarget();
  if (auto* t = targetAs<RankmatchModelMenuReports>()) t->modelMenuDidSelectedTab(*this, model);
}

// ---- the dialog

RankmatchAlertLayer::Params RankmatchAlertLayer::paramsOf(const Value& args) {
  // Each value has two accepted keys, and the first counts if it has the right type. With a
  // numeric modelId and no tabId the model id is used; with neither, the tab is 0 and the entrance
  // name empty.
  Params p;
  const Value& entrance = args["entranceName"].isString() ? args["entranceName"] : args["entrance"];
  p.entranceName = entrance.isString() ? entrance.asString() : std::string();
  const Value& tab = args["tabId"].isNumber() ? args["tabId"] : args["modelId"];
  p.tabId = tab.isNumber() ? tab.asInt() : 0;
  p.isGuide = args["isGuide"].truthy();
  return p;
}

void RankmatchAlertLayer::init() {
  AlertLayerBase::init();
  addPlist(kRankmatchSheet);
  dialogs::loadSheets();
  // The requested id goes through the manager, which names the tab to open with. It becomes the
  // selection when the entry transition ends.
  defaultTabId_ = gMgr().getRankmatchManager().getDefaultModelId(params_.tabId);
  setId(AlertId::kRank);
  const eng::Size screen = screenSize();
  // The width is fixed and the height follows the screen, so the parts in the title band are
  // placed from the top edge.
  const eng::Size size{kBodyWidth, screen.height};
  body_ = dialogs::openCentred(*this, size, false, false);
  auto bg = newScale9Sprite("#yhf_alert_bg.png", size.width / 2.0f, size.height / 2.0f, size);
  body_->addChild(bg, 0);
  auto band = newScale9Sprite("#yhf_title_band.png", size.width / 2.0f, size.height - kTitleBand / 2.0f,
                              eng::Size{size.width, kTitleBand});
  body_->addChild(band, 1);

  title_ = NetImage::create("", "#" + std::string(RankManager::kDefaultTitleImage));
  const std::string url = gMgr().getRankManager().getTitleUrl();
  // A prefix test, which https addresses pass as well. Any other text, the empty one included,
  // shows the default title picture.
  if (url.rfind("http", 0) == 0) title_->setUrl(url);
  else title_->showDefaultSprite();
  title_->setPosition(220.0f, size.height - kTitleBand / 2.0f);
  body_->addChild(title_, 2);

  menu_ = RankmatchModelMenuNode::create(kStripSize);
  menu_->setTarget(selfAs<RankmatchAlertLayer>());
  // The strip ends 90 short of the right edge to leave room for the close button, whose centre is
  // 48 from that edge.
  menu_->setPosition(size.width - kStripSize.width - 90.0f, size.height - kTitleBand + 14.0f);
  body_->addChild(menu_, 2);

  close_ = dialogs::scaleButton(*this, newSprite("#yhf_btn_close.png"), &RankmatchAlertLayer::closeOnClicked, 1.06f);
  close_->setName("rankmatchClose");
  close_->setAnchorPoint({0.5f, 0.5f});
  close_->setPosition(size.width - 48.0f, size.height - 56.0f);
  body_->addChild(close_, 3);
}

void RankmatchAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, EVENT_RESPONSE_RANKMATCH_GET_PROFILE, &RankmatchAlertLayer::onReloadAnswer);
  dialogs::listen(*this, EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG, &RankmatchAlertLayer::onReloadAnswer);
  dialogs::listen(*this, EVENT_RESPONSE_RANKMATCH_SIGN_UP, &RankmatchAlertLayer::onSignupAnswer);
  // Set after the listeners are in place and before reloadView, which looks for the tab with this
  // id.
  selectedTabId_ = defaultTabId_;
  reloadView();
}

void RankmatchAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void RankmatchAlertLayer::onReloadAnswer(const Value& msg) {
  // A failed answer leaves the strip and the page as they are.
  if (okAnswer(msg)) reloadView();
}

void RankmatchAlertLayer::onSignupAnswer(const Value& msg) {
  // A sign-up changes the badges and status labels of the tabs, so the strip is rebuilt and the
  // page is not touched from here.
  if (okAnswer(msg)) reloadStrip();
}

void RankmatchAlertLayer::reloadStrip() {
  // reloadListView works from the stored tabs and id, so both must be handed over before it is
  // called.
  menu_->setDataSource(gMgr().getRankManager().getRankTabDataArr());
  menu_->setSelectedTabId(selectedTabId_);
  menu_->reloadListView();
}

void RankmatchAlertLayer::reloadView() {
  const auto& tabs = gMgr().getRankManager().getRankTabDataArr();
  std::shared_ptr<RankData> tab;
  for (const auto& t : tabs) {
    if (t && selectedTabId_ && t->getTId() == *selectedTabId_) tab = t;
  }
  // If the selected id is not in the list, the first tab takes its place: with tabs 1, 2, 3 and a
  // selection of 7, tab 1 opens. selectedTabId_ is corrected before reloadStrip, so that the strip
  // marks the same tab.
  if (!tab && !tabs.empty()) tab = tabs.front();
  if (tab) selectedTabId_ = tab->getTId();
  reloadStrip();
  // The first load has no page yet and makes one through switchContentLayer, which does nothing
  // when the list is empty. Later reloads refill the page on show.
  if (current_) current_->resetData(std::dynamic_pointer_cast<RankmatchModelData>(tab));
  else switchContentLayer(tab);
}

// The strip has already moved its own marking, so it is not reloaded; the id is stored for the
// next reloadView.
void RankmatchAlertLayer::modelMenuDidSelectedTab(RankmatchModelMenuNode&, const std::shared_ptr<RankData>& tab) {
  if (!tab) return;
  selectedTabId_ = tab->getTId();
  switchContentLayer(tab);
}

void RankmatchAlertLayer::switchContentLayer(const std::shared_ptr<RankData>& tab) {
  if (!tab) return;
  // Hidden, not removed: the old page stays under body_ and comes back from pages_ when its tab is
  // chosen again.
  if (current_) current_->setVisible(false);
  // A reference to the stored slot, so the page made below is kept under its tab id without a
  // further step.
  auto& page = pages_[tab->getTId()];
  if (!page) {
    const float height = std::max(0.0f, body_->getContentSize().height - kTitleBand);
    page = RankmatchContentNode::create(
        {.size = {kBodyWidth, height}, .isGuide = params_.isGuide, .entranceName = params_.entranceName});
    page->setTarget(selfAs<RankmatchAlertLayer>());
    page->setPosition(0.0f, 0.0f);
    body_->addChild(page, 1);
  }
  // Needed for a page from pages_, which was hidden when the player left it, and for the current
  // page, hidden a moment ago.
  page->setVisible(true);
  current_ = page;
  page->resetData(std::dynamic_pointer_cast<RankmatchModelData>(tab));
}

void RankmatchAlertLayer::close() {
  // The shared pointer keeps the target alive while it handles the close. A target that does not
  // take close reports leaves the dialog to hide itself.
  auto target = getTarget();
  if (auto* t = dynamic_cast<AlertDidClickedClose*>(target.get())) t->alertDidClickedClose(*this);
  else hide(true);
  // Over a game table the profile is asked for again after closing, provided the ranked match data
  // is there to give the id. These lines use no member of the dialog, which the target may have
  // let go by now.
  auto table = std::dynamic_pointer_cast<GameControllerBase>(ControllerBase::current());
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  if (table && table->isTable() && rankmatch.getInfoData()) rankmatch.requestGetProfile(rankmatch.getInfoData()->id);
}

void RankmatchAlertLayer::showLoadingLayer(const LoadingOptions& options) {
  // At most one loading view exists: a second request resets the one on show with the new options
  // instead of stacking another.
  if (!loadingView_) {
    loadingView_ = LoadingLayer::create(options);
    addChild(loadingView_, 50);
  } else {
    loadingView_->reset(options);
  }
  loading_ = true;
}

void RankmatchAlertLayer::hideLoadingLayer(bool animated) {
  // Cleared even when there is no view to hide, so the flag cannot stay set.
  loading_ = false;
  if (!loadingView_) return;
  loadingView_->hide(animated);
  // Dropping the pointer makes the next showLoadingLayer create a new view, not reset one that is
  // on its way out.
  loadingView_.reset();
}

}  // namespace mj
