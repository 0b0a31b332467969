/*
 * Builds one sample screen on which the kit's widgets appear together, from a rich-text title to a
 * dialog and a toast. UiKitDemoLayer::init does the work in a single pass: it loads the atlas
 * first, then creates, configures, positions and adds each widget in turn. The pieces that the
 * header's getters hand out are kept as members, while the others live on only as children. Draw
 * order comes from the z values, with the backdrop lowest and the toast above the dialog.
 * DemoCells supplies the grid with its cells on request.
 */
#include "app/uikit/UiKitDemo.h"

#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/ToastNode.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

// The grid's cells: coloured button cells numbered from 1.
class DemoCells : public ViewTarget, public GridCellAtIndex {
 public:
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer&, int index) override {
    // Static, so the table is built once and shared by the calls for all cells.
    static const eng::Color4B colours[] = {{239, 83, 80, 255},  {66, 165, 245, 255}, {102, 187, 106, 255},
                                           {255, 202, 40, 255}, {171, 71, 188, 255}, {38, 198, 218, 255}};
    // Indexes start at 1, hence the subtraction; the six colours then repeat, so cell 7 takes the
    // first colour again, as (7 - 1) % 6 is 0.
    auto background = eng::LayerColor::create(colours[(index - 1) % 6], 96, 56);
    auto label = newRZLable({.text = std::to_string(index), .size = 26, .color = eng::Color4B{255, 255, 255, 255}});
    auto cell = RZButton::createWithNode<GridButtonCell>({96, 56}, background, nullptr, nullptr, nullptr, label);
    return cell;
  }
};

}  // namespace

void UiKitDemoLayer::init() {
  LayerBase::init();
  // Runs before any widget is made, because the title below names an atlas frame with its "#"
  // picture source.
  addPlist("texture/public.plist");
  const eng::Size screen = screenSize();
  addChild(eng::LayerColor::create({22, 58, 52, 255}, screen.width, screen.height), -10);

  RichLabelParams titleParams;
  titleParams.fontSize = 30;
  title_ = UiRichLabel::create(titleParams);
  // The type has to be set before setString, which hands it to the parser; a later change would
  // not touch the text already shown.
  title_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  title_->setString(
      "<div1 fontcolor=#ffd700 fontsize=40 outline=2,#5a2e00>组件演示</div1><div1> 按钮 对话框 </div1>"
      "<img src='#public_red_point.png' scale=0.8 /><div1 fontcolor=#7fe0ff> 富文本</div1>");
  // A rich label is anchored at its top left corner, so the text extends right and down from this
  // point.
  title_->setPosition(30, 620);
  addChild(title_, 1);

  green_ = ButtonHelper::createButtonWithType(kNewGreenButton, "确定");
  green_->setAnchorPoint({0.5f, 0.5f});
  green_->setPosition(140, 470);
  addChild(green_, 1);
  auto orange = ButtonHelper::createButtonWithType(kNewOrangeButton, "<div1>取消</div1>");
  orange->setAnchorPoint({0.5f, 0.5f});
  orange->setPosition(360, 470);
  addChild(orange, 1);
  disabled_ = ButtonHelper::createButtonWithType(kA2YellowButton, "已领取");
  disabled_->setAnchorPoint({0.5f, 0.5f});
  disabled_->setPosition(140, 360);
  disabled_->setEnabled(false);
  addChild(disabled_, 1);
  auto toggle = ButtonHelper::createSwitchButton();
  toggle->setPosition(290, 330);
  toggle->setOn(true);
  addChild(toggle, 1);

  auto point = RedPointNode::create(BadgeAlign::Centre, Value(120));
  // The badge becomes a child of the button, so its position is in the button's own space,
  // measured from the bottom left: the full size less 6 lands just inside the top right corner.
  point->setPosition(green_->getContentSize().width - 6, green_->getContentSize().height - 6);
  point->show();
  green_->addChild(point, 10);
  badge_ = point;
  auto dot = RedPointNode::create();
  dot->setPosition(orange->getContentSize().width - 8, orange->getContentSize().height - 8);
  dot->show();
  orange->addChild(dot, 10);
  auto bubble = BubbleNode::create(Value("新"));
  bubble->setPosition(470, 330 + 32);
  bubble->show();
  addChild(bubble, 1);

  auto thin = ExpProgressNode::create({.size = {260, 12}});
  thin->setPosition(60, 270);
  thin->resetExp(45, 100);
  addChild(thin, 1);
  auto thick = ExpProgressWithNumNode::create({.size = {260, 30}, .showNum = true});
  thick->setPosition(60, 220);
  thick->resetExp(70, 100);
  addChild(thick, 1);

  grid_ = GridViewLayer::create();
  // The cell source has no state, so one static instance serves the grid of every demo layer and
  // lives until the program ends.
  static const auto cells = std::make_shared<DemoCells>();
  grid_->setTarget(cells);
  grid_->setSize({330, 140});
  grid_->setPosition(40, 40);
  // Nine cells in three columns make three rows; at 56 each they need 168 before padding, more
  // than the view's 140, so they cannot all show at once.
  grid_->setCellNumber(9);
  grid_->setColumn(3);
  grid_->setCellSize({96, 56});
  grid_->setCellPaddingSize({12, 14});
  grid_->setOnceUpdateCellCount(-1);
  // Called last, once the target, sizes and counts it builds from are set.
  grid_->reloadView();
  addChild(grid_, 1);

  AlertData data;
  data.id = 9;
  data.title = "提示";
  data.msg = "<div1>金币不足，是否前往</div1><div1 fontcolor=#c62828>商城</div1><div1>购买？</div1>";
  data.leftBtnTitle = "取消";
  data.leftBtnType = kNewOrangeButton;
  data.rightBtnTitle = "购买";
  data.rightBtnType = kNewGreenButton;
  data.needCloseBtn = true;
  dialog_ = NormalAlertLayer::create(data);
  // On the right half, without the dimmer, so the rest of the screen shows.
  dialog_->getRootNode()->setPosition(screen.width - 320, screen.height / 2.0f + 20);
  dialog_->getBlockLayer()->setVisible(false);
  addChild(dialog_, 5);

  toast_ = ToastNode::create(std::string("已领取今日奖励"));
  toast_->setAnchorPoint({0.5f, 0.0f});
  toast_->setPosition(screen.width - 320, 40);
  addChild(toast_, 10);
}

}  // namespace mj
