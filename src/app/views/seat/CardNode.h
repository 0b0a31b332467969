#pragma once
// CardNode: one mahjong tile on screen. A background picture (the card-back skin's body) with a
// face picture on top, both placed by one geometry row chosen by the tile's display state, plus
// the ting and hu marks and the mask, grey, touch, bounce and drop-in effects.
//
// Pictures are created once per tile view and afterwards only re-framed, shown or hidden;
// setting a value the view already holds does no work.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/uikit/NodeBase.h"
#include "engine/nodes/Sprite.h"
#include "platform/value/Value.h"

namespace mj {

class CardBackgroundData;

// One row of the geometry table (see CardNode.cpp). Rows are shared: the same object counts as
// the same row.
struct CardGeometryRow {
  int state = 0;
  int bgImage = 0;
  float bgw = 0, bgh = 0;
  bool bgFlipX = false;
  int image = 0;
  bool show = false;
  float sw = 1, sh = 1;
  float px = 0, py = 0;
  float r = 0;
  bool flipX = false;
  float tingx = 0, tingy = 0;
  float hux = 0, huy = 0, hur = 0;
};

class CardNode : public NodeBase {
 public:
  static constexpr eng::Color3B kMaskColor{128, 128, 128};
  static constexpr eng::Color3B kTouchColor{255, 183, 183};
  static constexpr eng::Color3B kNormalColor{255, 255, 255};
  static constexpr std::uint8_t kGrayOpacity = 155;
  static constexpr float kBounceHeight = 25.0f;
  static constexpr const char* kSheet = "texture/majiang.plist";

  // A tile view showing `tile` in display state `state` (none: the own standing state).
  static std::shared_ptr<CardNode> create(std::optional<CardData> tile = std::nullopt,
                                          std::optional<int> state = std::nullopt);

  const char* getDescription() const override { return "CardNode"; }
  void init() override;

  // The geometry row of a display state; nullptr outside the 28 states.
  static const CardGeometryRow* getCardConfigWithState(int state);

  // Only the "state" key counts; other keys are ignored.
  void setCardParams(const Value& params);
  void setCardState(std::optional<int> state);
  int getCardState() const { return state_; }
  void setConfigInfo(const CardGeometryRow* row);
  const CardGeometryRow* getConfigInfo() const { return configInfo_; }

  virtual void setCardData(const std::optional<CardData>& tile);
  const std::optional<CardData>& getCardData() const { return cardData_; }

  // None: the bag's current skin.
  void setCardBackground(std::shared_ptr<CardBackgroundData> skin = nullptr);
  void setCardBgData(std::shared_ptr<CardBackgroundData> skin);
  const std::shared_ptr<CardBackgroundData>& getCardBgData() const { return cardBgData_; }

  void setLackType(std::optional<int> suit);
  const std::optional<int>& getLackType() const { return lack_; }
  void setNumGray(bool gray);
  bool isNumGray() const { return isNumGray_; }
  void setVisibleMask(bool mask);
  bool isVisibleMask() const { return isVisibleMask_; }
  void setShowTingMark(bool show);
  bool isShowTingMark() const { return isShowTingMark_; }
  void setShowHuMark(bool show);
  bool isShowHuMark() const { return isShowHuMark_; }
  void setBeTouch(bool touched);
  void setBounce(bool raised, bool animate = false);
  bool isBounce() const { return isBounce_; }
  void setEnableTouch(bool enable) { enableTouch_ = enable; }
  bool enableTouch() const { return enableTouch_; }

  // True only with tile data and the point inside the root node's box (edges included).
  bool isTouchWithWorldPoint(eng::Vec2 world) const;
  // The drop-in of a newly drawn tile; `done` runs at its end.
  void runDrawAction(std::function<void()> done = nullptr);

  // Applies to background and face (not to the marks).
  void setOpacity(std::uint8_t opacity) override;
  std::uint8_t getCardOpacity() const { return opacity_.value_or(255); }

  // The redraw steps.
  void updateCardBg();
  void updateCard();
  void updateTingMark();
  void updateHuMark();
  void updateVisibleMask();

  const std::shared_ptr<eng::Node>& getRootNode() const { return rootNode_; }
  const std::shared_ptr<eng::Sprite>& getCardBg() const { return cardBg_; }
  const std::shared_ptr<eng::Sprite>& getCardNum() const { return cardNum_; }
  const std::shared_ptr<eng::Sprite>& getTingMark() const { return tingMark_; }
  const std::shared_ptr<eng::Sprite>& getHuMark() const { return huMark_; }

 private:
  void setSizeBoth(eng::Size size);
  bool faceIsLackSuit() const;
  eng::Color3B baseColor() const { return isVisibleMask_ ? kMaskColor : kNormalColor; }

  std::shared_ptr<eng::Node> rootNode_;
  std::shared_ptr<eng::Sprite> cardBg_;
  std::shared_ptr<eng::Sprite> cardNum_;
  std::shared_ptr<eng::Sprite> tingMark_;
  std::shared_ptr<eng::Sprite> huMark_;
  const CardGeometryRow* configInfo_ = nullptr;
  int state_ = 0;
  std::optional<CardData> cardData_;
  std::shared_ptr<CardBackgroundData> cardBgData_;
  std::optional<int> lack_;
  bool isShowTingMark_ = false;
  bool isShowHuMark_ = false;
  bool isVisibleMask_ = false;
  bool isNumGray_ = false;     // the face is drawn grey
  bool explicitGray_ = false;  // the owner asked for grey (setNumGray)
  std::optional<std::uint8_t> opacity_;
  bool isBounce_ = false;
  bool enableTouch_ = true;
};

}  // namespace mj
