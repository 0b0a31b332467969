#pragma once
// The settlement cards of online and offline play: the plain card (SettleCell.h) plus the
// player's gold change drawn in image digits on the result background and counted up when the
// screen asks, and the cleared flag of a player who leaves the table broke.
//
//                         OnlineSettleCell              SingleSettleCell
//   currency icon         icon_item_middle_b_101 gold   icon_item_middle_b_901 beans
//   detail currency word  "jinb"                        "jind"
//   bonus gold, help      yes                           no
//   experience / badge    yes                           no
//   cleared flag          cleared, shield not in effect cleared
//   props strip, buffs    yes                           no
//
// The count: every 1/30 s v = floor(d / 0.5 x t x (1 + j)) with a jitter j of up to 10 % either
// way, so it ends after about half a second at the gold change d; gains and 0 in yellow digits,
// losses in blue, always with a sign. The online card then hands the row's buffs to its props
// strip 0.5 s later, which shows the buff icons one every 0.5 s, the double-gold mark or the
// shield line, and counts the buffs' gold on top of the change.

#include <cstdint>
#include <memory>
#include <string>

#include "app/views/game/seat/settlenew/SettleCell.h"

namespace mj {

class UiRichLabel;

class ModeSettleCell : public SettleCell {
 public:
  static constexpr double kStep = 1.0 / 30.0;
  // The cleared flag waits this far right and up of where it lands, and slides in as it shows.
  static constexpr eng::Vec2 kClearFlagDrop{140.0f, 22.0f};
  // The least room between the landed flag and a mark below it.
  static constexpr float kClearFlagGap = 4.0f;
  using SettleCell::SettleCell;
  const char* getDescription() const override { return "ModeSettleCell"; }

  void newModeUi() override;
  void playGoldAnim() override;
  void showClearFlag();
  // Raises the cleared flag, when it would land over `below` (a mark on the card: a line, or
  // a node of centred pictures), to land just above it, so both read.
  void keepClearFlagAbove(const eng::Node& below);
  // Called when the count ends; nothing.
  virtual void playWinsAnim() {}
  virtual std::string getGoldIconName() const = 0;
  // Whether the cleared flag shows for a cleared player.
  virtual bool getShowsClearFlag() const;

  const std::shared_ptr<UiRichLabel>& getDeltaGoldLabel() const { return deltaGoldLabel_; }
  const std::shared_ptr<eng::Sprite>& getClearFlagImg() const { return clearFlagImg_; }
  const std::shared_ptr<eng::Sprite>& getClearFlagBgImg() const { return clearFlagBgImg_; }
  bool getIsCounting() const { return counting_; }

 protected:
  // The gold line's text for an amount: the currency icon, then the signed digits.
  std::string goldMarkup(std::int64_t amount, bool forceMinus = false) const;
  // The online card's step after the count.
  virtual void didFinishGoldCount() {}

 private:
  std::shared_ptr<UiRichLabel> deltaGoldLabel_;
  std::shared_ptr<eng::Sprite> clearFlagImg_;
  std::shared_ptr<eng::Sprite> clearFlagBgImg_;
  double elapsed_ = 0.0;
  bool counting_ = false;
};

class OnlineSettleCellPropsStatusNode;

class OnlineSettleCell : public ModeSettleCell {
 public:
  using ModeSettleCell::ModeSettleCell;
  const char* getDescription() const override { return "OnlineSettleCell"; }
  void newModeUi() override;
  std::string getGoldIconName() const override { return "icon_item_middle_b_101.png"; }
  std::string getGoldFontName() const override { return "jinb"; }
  bool getShowsClearFlag() const override;
  virtual std::shared_ptr<OnlineSettleCellPropsStatusNode> newPropsStatusNode();

  const std::shared_ptr<UiRichLabel>& getAddGoldLabel() const { return addGoldLabel_; }
  const std::shared_ptr<UiRichLabel>& getDeltaExpLabel() const { return deltaExpLabel_; }
  const std::shared_ptr<eng::Label>& getAddExpLabel() const { return addExpLabel_; }
  const std::shared_ptr<eng::Node>& getFullLevelBadge() const { return fullLevelBadge_; }
  const std::shared_ptr<OnlineSettleCellPropsStatusNode>& getPropsStatusNode() const { return propsStatusNode_; }

 protected:
  void didFinishGoldCount() override;

 private:
  std::shared_ptr<UiRichLabel> addGoldLabel_;
  std::shared_ptr<UiRichLabel> deltaExpLabel_;
  std::shared_ptr<eng::Label> addExpLabel_;
  std::shared_ptr<eng::Node> fullLevelBadge_;
  std::shared_ptr<OnlineSettleCellPropsStatusNode> propsStatusNode_;
};

class SingleSettleCell : public ModeSettleCell {
 public:
  using ModeSettleCell::ModeSettleCell;
  const char* getDescription() const override { return "SingleSettleCell"; }
  std::string getGoldIconName() const override { return "icon_item_middle_b_901.png"; }
  std::string getGoldFontName() const override { return "jind"; }
};

class OnlineSettleCellPropsStatusNode : public SettleCellPropsStatusNode {
 public:
  static constexpr double kStep = 1.0 / 30.0;
  const char* getDescription() const override { return "OnlineSettleCellPropsStatusNode"; }
  void initLayout() override;

  // Nothing when an argument is missing or the row has no buffs.
  void showPropsStatus(const SeatLocalSettlePlayerData::Ptr& row, const std::shared_ptr<eng::Sprite>& background,
                       const std::shared_ptr<eng::Node>& panel, const std::shared_ptr<UiRichLabel>& goldLabel,
                       const std::string& icon);
  void showBuffIcon(std::int64_t buffId, std::int64_t status, int position);
  void showBuffAnimById(std::int64_t buffId, double value, const std::shared_ptr<eng::Sprite>& background);
  void showBuffDoubleGoldAnim(double value, const std::shared_ptr<eng::Sprite>& background);
  void showBuffGoldLoseShieldAnim(const std::shared_ptr<eng::Sprite>& background);
  void showBuffCupAddAnim() {}
  // Counts the buffs' gold `buffGold` on top of the change `deltaGold` (nothing for 0).
  void settleCellPlayGoldAnimDone(const std::shared_ptr<UiRichLabel>& goldLabel, std::int64_t buffGold,
                                  std::int64_t deltaGold, const std::string& icon);

  const std::shared_ptr<UiRichLabel>& getDoubleGoldLabel() const { return doubleGoldLabel_; }
  const std::shared_ptr<eng::Label>& getShieldLabel() const { return shieldLabel_; }
  bool getIsCounting() const { return counting_; }

 private:
  std::weak_ptr<eng::Node> panel_;  // the strip's parent
  std::shared_ptr<UiRichLabel> doubleGoldLabel_;
  std::shared_ptr<eng::Label> shieldLabel_;
  double elapsed_ = 0.0;
  bool counting_ = false;
};

}  // namespace mj
