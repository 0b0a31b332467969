/*
 * Lets a tester pick an ad placement, type a position and a size, and send load, clear and
 * visibility calls to the device bridge. A variant's init runs the base init, stores its
 * placements and then builds the controls, because the picker takes its data while the layout is
 * built. A pick fixes the current id, kind, default size and the two flags, and the button
 * handlers read these together with the inputs at the moment of the press. The bridge's answers
 * come back as messages, which are listened to only between the end of the enter transition and
 * the start of the exit transition.
 */
#include "app/views/test/middle/TestMiddleAdLayer.h"

#include "app/GlobalMgr.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"

namespace mj {

namespace {

constexpr float kFrameLine = 2.0f;
constexpr float kFrameOverhang = 50.0f;
// Equal to the overhang, so the frame's vertical lines, which start 50 below its lower edge, end
// exactly at y = 0 of the panel.
constexpr float kFrameBottom = 50.0f;

// A size or close flag that is not given is left out of the map, so the reader's own default
// applies: a placement without defaultWidth and defaultHeight starts at 500 x 100 when it is
// picked.
Value entry(std::string id, std::string name, int type, std::optional<int> w = std::nullopt,
            std::optional<int> h = std::nullopt, bool needClose = false) {
  Value e = Value::map({{"id", std::move(id)}, {"name", std::move(name)}, {"type", type}});
  if (w) e.set("defaultWidth", *w);
  if (h) e.set("defaultHeight", *h);
  if (needClose) e.set("needClose", true);
  return e;
}

// A toggle whose caption follows its selected state.
std::shared_ptr<RZButton> toggle(const char* off, const char* on) {
  return TestLayerBase::newSwitchButton(off, on, 32.0f);
}

}  // namespace

// Also names the entries of TestNormalAdLayer. A kind without a case gives an empty string, so its
// toasts hold just the result and the code.
std::string TestMiddleAdLayer::kindName(std::int64_t kind) {
  switch (kind) {
    case AdType::kNative: return "原生广告";
    case AdType::kInterstitial: return "插屏广告";
    case AdType::kBanner: return "横幅广告";
    case AdType::kNativeExpress: return "原生模板";
    case AdType::kVideo: return "视频广告";
    default: return {};
  }
}

void TestMiddleAdLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
}

void TestMiddleAdLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  // One handler serves the four events, so each lambda keeps its own copy of the event name to
  // tell them apart. It also holds a bare `this`, which is valid only because the exit handler
  // unregisters everything.
  for (std::string_view event : {kMiddleAdLoaded, kMiddleAdShowed, kMiddleAdClicked, kMiddleAdClosed}) {
    regMsg(
        *this, [this, event](const MsgEvent& e) { handleAdEvent(event, e.msg); }, event);
  }
}

void TestMiddleAdLayer::onExitTransitionStart() {
  // Unregistering comes before the clearing, so closed events that the clearing may cause no
  // longer raise toasts from a panel that is leaving.
  unregAllMsg(*this);
  gAppMiddleMgr().ad_clearAll();
  TestLayerBase::onExitTransitionStart();
}

// Must run once, after init and after setPlacements: the picker is handed adIds_ here, and
// placements set later would not be passed on to it. The other methods use the nodes made here
// without null checks, apart from getFrameSizeText.
void TestMiddleAdLayer::initLayout() {
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestMiddleAdLayer>();
  TestPickerParams params;
  params.title = "广告位ID";
  params.inputWidth = 420.0f;
  params.target = self;
  params.dataSource = adIds_;
  params.column = 2;
  picker_ = TestPickerNode::create(std::move(params));
  picker_->setName("adPicker");
  place(picker_, 40.0f, screen.height - kTitleBand - 70.0f, {0.0f, 0.0f});

  float y = screen.height - kTitleBand - 120.0f;
  position_ = place(newInput("广告位置", 80.0f, "1"), 40.0f, y, {0.0f, 0.5f});
  position_->setName("adPosition");
  float x = 40.0f + position_->getContentSize().width + 30.0f;
  // Places the buttons from left to right by moving x past each one plus a gap of 24. It captures
  // the locals by reference, so it must not outlive this method. A null handler leaves the button
  // without a listener, for the caller to set.
  const auto button = [&](const char* title, void (TestMiddleAdLayer::*handler)()) {
    auto b = place(newButton(title, 32.0f), x, y);
    b->setName(title);
    if (handler) onClick(*b, self, handler);
    x += b->getContentSize().width + 24.0f;
    return b;
  };
  button("[加载展示]", &TestMiddleAdLayer::loadShowAd);
  button("[清除]", &TestMiddleAdLayer::closeAd);
  hide_ = button("[隐藏]", nullptr);
  // The panel holds the button and the button holds this listener, so a strong pointer here would
  // make a cycle that keeps the panel alive.
  hide_->setClickedListener([weak = std::weak_ptr<TestMiddleAdLayer>(self)](RZButton&) {
    if (auto s = weak.lock()) s->setVisible(false);
  });
  show_ = button("[显示]", nullptr);
  show_->setClickedListener([weak = std::weak_ptr<TestMiddleAdLayer>(self)](RZButton&) {
    if (auto s = weak.lock()) s->setVisible(true);
  });
  // Both stay hidden until a placement of a sized kind is picked, since the bridge calls behind
  // them exist here for those kinds only.
  hide_->setVisible(false);
  show_->setVisible(false);

  y -= 60.0f;
  // The row node stays at the panel's origin, so its children can use panel coordinates, and one
  // setVisible on it shows or hides the inputs and switches together.
  sizeRow_ = eng::Node::create();
  sizeRow_->setName("adSizeRow");
  sizeRow_->setVisible(false);
  addChild(sizeRow_, 2);
  const auto changed = [weak = std::weak_ptr<TestMiddleAdLayer>(self)](eng::EditBox&, const std::string&) {
    if (auto s = weak.lock()) s->sizeChanged();
  };
  width_ = newInput("广告宽高", 100.0f, "", changed);
  width_->setName("adWidth");
  width_->setAnchorPoint({0.0f, 0.5f});
  width_->setPosition(40.0f, y);
  sizeRow_->addChild(width_);
  height_ = newInput("", 100.0f, "", changed);
  height_->setName("adHeight");
  height_->setAnchorPoint({0.0f, 0.5f});
  height_->setPosition(40.0f + width_->getContentSize().width + 10.0f, y);
  sizeRow_->addChild(height_);
  const float switchX = height_->getPositionX() + height_->getContentSize().width + 30.0f;
  closeSwitch_ = toggle("[没关闭]", "[有关闭]");
  closeSwitch_->setName("adCloseSwitch");
  closeSwitch_->setAnchorPoint({0.0f, 0.5f});
  closeSwitch_->setPosition(switchX, y);
  // The listener flips the button itself and then copies the new state, so needClose_ and the
  // caption stay equal. The pick handler keeps the same rule when it presets the switch.
  closeSwitch_->setClickedListener([weak = std::weak_ptr<TestMiddleAdLayer>(self)](RZButton& b) {
    b.setSelected(!b.getSelected());
    if (auto s = weak.lock()) s->needClose_ = b.getSelected();
  });
  sizeRow_->addChild(closeSwitch_);
  lastAdSwitch_ = toggle("[disShowLastAd]", "[showLastAd]");
  lastAdSwitch_->setName("adLastSwitch");
  lastAdSwitch_->setAnchorPoint({0.0f, 0.5f});
  lastAdSwitch_->setPosition(switchX + closeSwitch_->getContentSize().width + 30.0f, y);
  lastAdSwitch_->setClickedListener([weak = std::weak_ptr<TestMiddleAdLayer>(self)](RZButton& b) {
    b.setSelected(!b.getSelected());
    if (auto s = weak.lock()) s->showLastAd_ = b.getSelected();
  });
  sizeRow_->addChild(lastAdSwitch_);

  frame_ = eng::Node::create();
  frame_->setName("adFrame");
  // The frame's origin is the middle of the ad's lower edge: drawBox draws from -width/2 to
  // width/2 around it, and a changed width keeps the ad centred.
  frame_->setPosition(screen.width / 2.0f, kFrameBottom);
  frame_->setVisible(false);
  addChild(frame_, 1);
  lines_ = eng::DrawNode::create();
  frame_->addChild(lines_);
  framePosition_ = newLabel("", 26.0f, kTestWhite);
  // Anchored at its right edge, so a longer position number grows to the left, away from the
  // frame.
  framePosition_->setAnchorPoint({1.0f, 0.5f});
  frame_->addChild(framePosition_);
  frameSize_ = newLabel("", 22.0f, kTestWhite);
  frameSize_->setAnchorPoint({0.5f, 0.0f});
  frame_->addChild(frameSize_);
  framePlacement_ = newLabel("", 18.0f, kTestWhite);
  framePlacement_->setAnchorPoint({0.5f, 1.0f});
  frame_->addChild(framePlacement_);
}

// Redraws the four lines and moves the labels for a size in design units. For 500 x 100 the sides
// are at x = -250 and 250; the horizontal lines run from -300 to 300 and the vertical ones from
// -50 to 150, so the lines cross at the ad's corners.
void TestMiddleAdLayer::drawBox(float width, float height) {
  // Without the clear, the lines of the former size would stay under the new ones.
  lines_->clear();
  const eng::Color4F white{1.0f, 1.0f, 1.0f, 1.0f};
  const float l = -width / 2.0f;
  const float r = width / 2.0f;
  const float o = kFrameOverhang;
  lines_->drawLine({l - o, 0.0f}, {r + o, 0.0f}, white, kFrameLine);
  lines_->drawLine({l - o, height}, {r + o, height}, white, kFrameLine);
  lines_->drawLine({l, -o}, {l, height + o}, white, kFrameLine);
  lines_->drawLine({r, -o}, {r, height + o}, white, kFrameLine);
  framePosition_->setPosition(l - 15.0f, height / 2.0f);
  frameSize_->setString(Value(static_cast<double>(width)).toString() + " x " +
                        Value(static_cast<double>(height)).toString());
  frameSize_->setPosition(0.0f, height + 4.0f);
  framePlacement_->setPosition(0.0f, -4.0f);
}

std::string TestMiddleAdLayer::getFrameSizeText() const { return frameSize_ ? frameSize_->getString() : ""; }

std::optional<std::int64_t> TestMiddleAdLayer::positionId() const {
  const auto n = Value(position_->getText()).toNumber();
  if (!n) return std::nullopt;
  // The cast drops the fraction, so a typed 1.9 becomes position 1.
  return static_cast<std::int64_t>(*n);
}

// Each side is read on its own. With defaults of 600 x 135, an empty width and a typed height of
// 200 give 600 x 200, while a width of "abc" gives no size at all, even if the height is good.
std::optional<std::pair<float, float>> TestMiddleAdLayer::typedSize() const {
  const auto read = [](const TestInputNode& input, float def) -> std::optional<float> {
    const std::string text = input.getText();
    if (text.empty()) return def;
    const auto n = Value(text).toNumber();
    if (!n) return std::nullopt;
    return static_cast<float>(*n);
  };
  const auto w = read(*width_, defaultWidth_);
  const auto h = read(*height_, defaultHeight_);
  if (!w || !h) return std::nullopt;
  return std::make_pair(*w, *h);
}

void TestMiddleAdLayer::sizeChanged() {
  if (!isSized(chosenKind_)) return;
  // While the text is no number, as in the middle of typing, the last good frame stays on the
  // screen.
  if (const auto size = typedSize()) drawBox(size->first, size->second);
}

// Takes over a picked placement: the former ad is cleared, the controls are preset and shown as
// the kind needs, and only then are the new id and kind stored.
void TestMiddleAdLayer::itemPickerDidChangeValue(TestPickerNode& picker, const Value& chosen) {
  if (&picker != picker_.get()) return;
  // Must come before chosenId_ and chosenKind_ change, because closeAd reads both to choose the
  // clear call. On the first pick there is nothing to clear, and the check avoids its toast about
  // a missing choice.
  if (chosenId_) closeAd();
  const std::int64_t kind = chosen["type"].asInt(0);
  const bool sized = isSized(kind);
  if (sized) {
    defaultWidth_ = static_cast<float>(chosen["defaultWidth"].asDouble(kDefaultWidth));
    defaultHeight_ = static_cast<float>(chosen["defaultHeight"].asDouble(kDefaultHeight));
    width_->setText(Value(static_cast<double>(defaultWidth_)).toString());
    height_->setText(Value(static_cast<double>(defaultHeight_)).toString());
    drawBox(defaultWidth_, defaultHeight_);
  }
  sizeRow_->setVisible(sized);
  frame_->setVisible(sized);
  hide_->setVisible(sized);
  show_->setVisible(sized);
  closeSwitch_->setVisible(sized);
  // A kind without a size always gets a cleared switch, so a close flag from the former pick
  // cannot linger in needClose_.
  closeSwitch_->setSelected(sized && chosen["needClose"].truthy());
  needClose_ = closeSwitch_->getSelected();
  const bool native = kind == AdType::kNative || kind == AdType::kNativeExpress;
  lastAdSwitch_->setVisible(native);
  // The two native kinds start with the last-ad switch on, and other kinds force it off. The flag
  // is set beside the button because setSelected is not relied on to run the click listener.
  lastAdSwitch_->setSelected(native);
  showLastAd_ = native;
  chosenId_ = TestPickerNode::getDataId(chosen).toString();
  chosenKind_ = kind;
}

void TestMiddleAdLayer::loadShowAd() {
  if (!chosenId_) return toast("没有选择广告位ID");
  const auto position = positionId();
  if (!position) return toast("没有设置广告位置ID");
  AppMiddleMgr& bridge = gAppMiddleMgr();
  // Full-screen kinds need no size or place. A kind that is neither sized nor one of these two
  // sends nothing.
  if (!isSized(chosenKind_)) {
    if (chosenKind_ == AdType::kInterstitial) bridge.ad_loadAndShowInterstitial(*chosenId_, *position);
    if (chosenKind_ == AdType::kVideo) bridge.ad_loadAndShowVideo(*chosenId_, *position);
    return;
  }
  const auto size = typedSize();
  if (!size) {
    toast(chosenKind_ == AdType::kNative   ? "展示原生广告需要选择尺寸"
          : chosenKind_ == AdType::kBanner ? "展示banner广告需要选择尺寸"
                                           : "展示原生模板广告需要选择尺寸");
    return;
  }
  // These two labels change only here, so the frame names the placement and position of the last
  // load sent rather than the current input.
  framePlacement_->setString(*chosenId_);
  framePosition_->setString(std::to_string(*position));
  const auto [w, h] = *size;
  // The frame's local point (-w/2, 0) is the ad's lower-left corner. If the panel sits unscaled at
  // the world origin and the area is 1280 wide, a 600 wide ad has its corner at x = 640 - 300 =
  // 340, which gives fx = 340 / 1280 = 0.265625 and fw = 600 / 1280 = 0.46875.
  const eng::Vec2 corner = frame_->convertToWorldSpace({-w / 2.0f, 0.0f});
  const eng::Size area = screenSize();
  const double fw = w / area.width, fh = h / area.height, fx = corner.x / area.width, fy = corner.y / area.height;
  switch (chosenKind_) {
    case AdType::kNative:
      bridge.ad_loadAndShowNative(*chosenId_, *position, fw, fh, fx, fy, kNativeStyle, needClose_, showLastAd_);
      break;
    case AdType::kBanner: bridge.ad_loadAndShowBanner(*chosenId_, *position, fw, fh, fx, fy, needClose_); break;
    // Only the native template gets here, since kinds without a size have returned above.
    default: bridge.ad_loadAndShowNativeExpress(*chosenId_, *position, fw, fh, fx, fy, needClose_, showLastAd_); break;
  }
}

// Serves the clear button and the change of placement. The position is read from the input at this
// moment, not remembered from the load.
void TestMiddleAdLayer::closeAd() {
  if (!chosenId_) return toast("没有选择广告位ID");
  const auto position = positionId();
  if (!position) return toast("没有设置广告位置ID");
  AppMiddleMgr& bridge = gAppMiddleMgr();
  switch (chosenKind_) {
    case AdType::kNative: bridge.ad_clearNative(*chosenId_, *position); break;
    case AdType::kInterstitial: bridge.ad_clearInterstitial(*chosenId_, *position); break;
    case AdType::kBanner: bridge.ad_clearBanner(*chosenId_, *position); break;
    case AdType::kNativeExpress: bridge.ad_clearNativeExpress(*chosenId_, *position); break;
    case AdType::kVideo: bridge.ad_clearVideo(*chosenId_, *position); break;
    default: break;
  }
}

// Called on this class, the name switches the current ad at the bridge, not the panel node. A
// missing choice or a position that is no number ends it silently, unlike the load and clear
// buttons.
void TestMiddleAdLayer::setVisible(bool visible) {
  const auto position = positionId();
  if (!position || !chosenId_) return;
  AppMiddleMgr& bridge = gAppMiddleMgr();
  switch (chosenKind_) {
    case AdType::kNative: bridge.ad_setNativeVisible(*position, visible); break;
    case AdType::kBanner: bridge.ad_setBannerVisible(*position, visible); break;
    case AdType::kNativeExpress: bridge.ad_setNativeExpressVisible(*position, visible); break;
    default: break;
  }
}

// Loading and closing are reported either way, showing and clicking only when they fail. A loaded
// native ad with code 200 toasts "原生广告加载成功200". A missing code reads as 0 and so counts as a
// failure.
void TestMiddleAdLayer::handleAdEvent(std::string_view event, const Value& data) {
  const std::string name = kindName(data["adType"].asInt(0));
  const bool ok = data["code"].asInt(0) == 200;
  const std::string code = data["code"].toString();
  std::string text;
  if (event == kMiddleAdLoaded) text = name + (ok ? "加载成功" : "加载失败") + code;
  if (event == kMiddleAdShowed && !ok) text = name + "展示失败" + code;
  if (event == kMiddleAdClicked && !ok) text = name + "点击失败" + code;
  if (event == kMiddleAdClosed) text = name + (ok ? "关闭成功" : "关闭失败") + code;
  if (!text.empty()) toast(text, kToastSeconds);
}

// ---- the variants

void TestGdtAdLayer::init() {
  TestMiddleAdLayer::init();
  // Has to stand between the two calls: initLayout passes the stored list to the picker.
  setPlacements(placements());
  initLayout();
}

Value TestGdtAdLayer::placements() {
  struct Template {
    const char* name;
    int height;
    bool close;
  };
  const Template templates[] = {
      {"上图下文", 452, false},     {"上文下图", 452, false},  {"左图右文", 135, false}, {"左文右图", 135, false},
      {"双图双文", 539, true},      {"纯图片", 337, true},     {"三小图", 307, false},   {"浮层上文下图", 394, false},
      {"浮层上图下文", 401, false}, {"浮层纯图片", 357, true},
  };
  Value list = Value::list();
  // The ids count up with the table: its ten rows take the endings 0001 to 0010, then the
  // interstitial gets 0011 and the banner 0012. A row inserted in the table therefore shifts every
  // id after it.
  long long id = 1000000000000001;
  for (const Template& t : templates)
    list.push(entry(std::to_string(id++), t.name, AdType::kNativeExpress, 600, t.height, t.close));
  list.push(entry(std::to_string(id++), "插屏", AdType::kInterstitial));
  list.push(entry(std::to_string(id++), "横幅", AdType::kBanner));
  list.push(entry("2000000000000001", "账号二 左图右文1", AdType::kNativeExpress, 600, 135));
  list.push(entry("2000000000000002", "账号二 左图右文2", AdType::kNativeExpress, 600, 135));
  list.push(entry("2000000000000003", "账号二 插屏1", AdType::kInterstitial));
  list.push(entry("2000000000000004", "账号二 插屏2", AdType::kInterstitial));
  return list;
}

void TestOppoAdLayer::init() {
  TestMiddleAdLayer::init();
  setPlacements(placements());
  initLayout();
}

Value TestOppoAdLayer::placements() {
  // The native entries share a 540 x 90 frame; the last two are full-screen kinds, so picking them
  // hides the frame and the size row.
  return Value::list({
      entry("10001", "原生1", AdType::kNative, 540, 90),
      entry("10002", "原生2", AdType::kNative, 540, 90),
      entry("10003", "原生3", AdType::kNative, 540, 90),
      entry("10004", "原生4", AdType::kNative, 540, 90),
      entry("10005", "插屏", AdType::kInterstitial),
      entry("10006", "视频", AdType::kVideo),
  });
}

void TestVivoAdLayer::init() {
  TestMiddleAdLayer::init();
  setPlacements(placements());
  initLayout();
}

Value TestVivoAdLayer::placements() {
  // No entry gives a size, so the sized ones start at 500 x 100. The type, not the caption,
  // chooses the bridge call: the last entry is handled as a native template.
  return Value::list({
      entry("0123456789abcdef0123456789abcd01", "原生1", AdType::kNative),
      entry("0123456789abcdef0123456789abcd02", "原生2", AdType::kNative),
      entry("0123456789abcdef0123456789abcd03", "横幅", AdType::kBanner),
      entry("0123456789abcdef0123456789abcd04", "插屏", AdType::kInterstitial),
      entry("0123456789abcdef0123456789abcd05", "开屏", AdType::kNativeExpress),
  });
}

void TestNormalAdLayer::init() {
  TestMiddleAdLayer::init();
  setPlacements(placements());
  initLayout();
}

Value TestNormalAdLayer::placements() {
  Value list = Value::list();
  // Read once while the panel is built, so units the manager gets later show up only in a newly
  // opened panel. The entries carry no size and use the 500 x 100 default when their kind is
  // sized.
  for (const auto& [adNo, unit] : gMgr().getAdvertisementManager().getAdIdConfigs()) {
    const std::int64_t kind = unit["adType"].asInt(0);
    list.push(Value::map({{"id", unit["adId"].toString()}, {"type", kind}, {"name", kindName(kind)}}));
  }
  return list;
}

}  // namespace mj
