#pragma once
// The panels of the settings dialog, each 690 x 476 on "#alert_bg_gradual_02.png", hidden when
// made and switched with showPanel / hidePanel:
//
// - SettingLayer: the on/off switches, each stored in the player store at once and saved 0.1 s
//   later: "背景音乐" (music, resumed or paused), "游戏音效" (effects: a click, or every effect
//   stopped), "牌局聊天", "单击出牌", and "推荐出牌" (only when the recommended-discard switch is on
//   and the player registered before today; its first change ends the automatic switching-off).
// - ProblemsLayer: the common questions and answers of QaaConfig in a scrolling list whose height
//   is 90 + 120 per row.
// - AboutLayer: the logo, the version text, the company and copyright lines, and the buttons
//   "检查更新" (not in App Store builds) and "服务协议" (when the parameter showkEula is on), which
//   report to their target.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/NodeBase.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

namespace mj {

class RZButton;
class RZSwitchButton;
class UiRichLabel;

class SettingPanel : public LayerBase {
 public:
  static constexpr eng::Size kDefaultSize{690, 476};
  static constexpr const char* kBackground = "#alert_bg_gradual_02.png";
  explicit SettingPanel(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "SettingPanel"; }
  void init() override;
  void showPanel() { setVisible(true); }
  void hidePanel() { setVisible(false); }
  eng::Size getPanelSize() const { return size_; }

 private:
  eng::Size size_;
};

// One switch row of the settings panel.
struct SettingSwitchRow {
  std::string label;
  std::string key;
  std::shared_ptr<RZSwitchButton> button;
};

class SettingLayer : public SettingPanel {
 public:
  static std::shared_ptr<SettingLayer> create(eng::Size size = kDefaultSize) { return makeView<SettingLayer>(size); }
  using SettingPanel::SettingPanel;
  const char* getDescription() const override { return "SettingLayer"; }
  void init() override;

  // Whether the recommended-discard row is offered (decided once, when the panel is built).
  static bool offersRecommendDiscard();
  // What a switch change does: store, the row's effect, the delayed save.
  static void applySwitch(std::string_view key, bool on);

  const std::vector<SettingSwitchRow>& getRows() const { return rows_; }
  // The row of a store key, or nothing.
  const SettingSwitchRow* rowOf(std::string_view key) const;

 private:
  std::vector<SettingSwitchRow> rows_;
};

class ProblemsLayer : public SettingPanel {
 public:
  static constexpr const char* kSheet = "texture/profile.plist";
  static std::shared_ptr<ProblemsLayer> create(eng::Size size = kDefaultSize) { return makeView<ProblemsLayer>(size); }
  using SettingPanel::SettingPanel;
  const char* getDescription() const override { return "ProblemsLayer"; }
  void init() override;
  const std::shared_ptr<eng::ScrollView>& getScrollView() const { return scroll_; }
  const std::vector<std::shared_ptr<eng::Label>>& getQuestionLabels() const { return questions_; }
  const std::vector<std::shared_ptr<eng::Label>>& getAnswerLabels() const { return answers_; }

 private:
  std::shared_ptr<eng::ScrollView> scroll_;
  std::vector<std::shared_ptr<eng::Label>> questions_;
  std::vector<std::shared_ptr<eng::Label>> answers_;
};

// The about panel's reports to its target (the dialog).
class AboutLayerReports {
 public:
  virtual ~AboutLayerReports() = default;
  virtual void onAboutCheckUpdateClicked(RZButton& sender) = 0;
  virtual void onAboutServiceProtocolClicked(RZButton& sender) = 0;
};

class AboutLayer : public SettingPanel {
 public:
  static constexpr const char* kLogo = "image/logo/logo_1.png";
  static std::shared_ptr<AboutLayer> create(eng::Size size = kDefaultSize) { return makeView<AboutLayer>(size); }
  using SettingPanel::SettingPanel;
  const char* getDescription() const override { return "AboutLayer"; }
  void init() override;
  // The copyright line as rich-text markup: the pieces around every "©" with the mark between.
  static std::string copyrightMarkup(std::string_view copyRight);

  const std::shared_ptr<RZButton>& getCheckUpdateButton() const { return checkUpdate_; }
  const std::shared_ptr<RZButton>& getServiceButton() const { return service_; }
  const std::shared_ptr<eng::Label>& getVersionLabel() const { return version_; }
  const std::shared_ptr<UiRichLabel>& getCopyrightLabel() const { return copyright_; }

 private:
  std::shared_ptr<RZButton> checkUpdate_;
  std::shared_ptr<RZButton> service_;
  std::shared_ptr<eng::Label> version_;
  std::shared_ptr<UiRichLabel> copyright_;
};

}  // namespace mj
