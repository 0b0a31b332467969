#pragma once
// The hand-skin table editors (debug builds): an animator places, frame by frame, the hand
// pictures of one skin, gesture and direction (TestHandEditorLayer), the carried tile under the
// finished hand (TestHandCardEditorLayer) or a ring or tattoo over it (TestHandAdornEditorLayer),
// previews the gesture and writes the table the seats play (equip::FrameConfigStore, below
// equipedit::editedTableFolder(), which stands first among the search paths once an editor opened).
//
// The common frame editor (TestFrameEditorLayerBase): five boxes ("缩放", "X坐标", "Y坐标",
// "旋转", "帧速") edit the current frame's record and the frame delay; "上一帧"/"下一帧" step the
// frame, "上只手"/"下只手" the entry (saving a changed one first), "保存配置" saves a changed
// entry, "上"/"下"/"左"/"右" nudge the edited picture by a point, a drag moves it, and "播放动画"
// plays the saved table over and over (2 s between passes) until a frame, entry, nudge or play
// button stops it. An entry without a table file gets a new table at once; one with a file is
// read back from it, never from a copy loaded before.

#include <memory>
#include <string>
#include <vector>

#include "app/configs/equip/FrameConfig.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/equip/TestHandEditorConfig.h"
#include "engine/base/Scheduler.h"
#include "engine/widgets/EditBox.h"

namespace eng {
class Sprite;
}

namespace mj {

class CardNode;

class TestFrameEditorLayerBase : public TestLayerBase {
 public:
  struct Record {
    double posX = 0;
    double posY = 0;
    double scale = 1;
    double rotation = 0;
  };
  enum Box { kScaleBox = 0, kXBox, kYBox, kRotationBox, kDelayBox, kBoxCount };

  static constexpr float kPreviewHeight = 166.0f;  // the preview point above the bottom edge
  static constexpr double kPassPause = 2.0;
  static constexpr int kBoxLength = 5;
  static constexpr const char* kPlayTitle = "播放动画";
  static constexpr const char* kStopTitle = "停止动画";

  explicit TestFrameEditorLayerBase(Value params) : TestLayerBase(std::move(params)) {}
  void init() override;

  // The box text of a number: two decimals.
  static std::string fixed(double value);
  // A box's number; nothing for a text that is no finite decimal number.
  static std::optional<double> number(const std::string& text);

  // The controls' operations.
  void changeConfig();
  void setEditConfig();
  void onEdit(eng::EditBoxEvent event, eng::EditBox& box);
  void playAnim();
  void stopAnim();
  void prevFrame();
  void nextFrame();
  void prevEntry();
  void nextEntry();
  void saveIfChanged();
  void nudge(float dx, float dy);
  // Shows the current frame.
  virtual void updateHand() = 0;

  int getFrame() const { return frame_; }
  int getMin() const { return min_; }
  int getMax() const { return max_; }
  double getDelay() const { return delay_; }
  bool isChanged() const { return changed_; }
  bool isPlaying() const { return playing_; }
  int getEntryIndex() const { return entry_; }
  const Record& record(int frame) const;
  const std::vector<Record>& records() const { return records_; }
  const std::shared_ptr<TestInputNode>& box(Box which) const { return boxes_[which]; }
  const std::shared_ptr<RZButton>& button(const std::string& title) const;
  const std::shared_ptr<eng::Label>& getFrameLabel() const { return frameLabel_; }
  const std::shared_ptr<eng::Node>& getPreviewPoint() const { return preview_; }
  // What the current file path of the entry's table is (empty: none).
  virtual std::string tablePath() const = 0;

 protected:
  virtual int entryCount() const = 0;
  // Reads what the entries need (sheets) before the screen is built.
  virtual void openEntries() = 0;
  // Loads entry_ (its range and tables), then calls loadFrames().
  virtual void loadEntry() = 0;
  // The table: written new, read back into the records, written from them.
  virtual std::string tableModule() const = 0;
  // Writes the working table; false (nothing changed on disk) when it cannot be written.
  virtual bool writeTable() = 0;
  virtual void readStored() = 0;
  virtual void resetRecords();
  // Whether a nudge starts from the current frame's record rather than where the picture stands.
  virtual bool nudgesFromRecord() const { return false; }
  // The node the boxes, nudges and drags move.
  virtual eng::Node* editedNode() const = 0;
  // Ready to play: the tables it needs are there and every picture is loaded.
  virtual bool previewReady() = 0;
  virtual void showPreviewStep(int frame) = 0;
  virtual void previewStarted() {}
  virtual void previewStopped() {}
  // The buttons on the left and the right (titles, top first) and the nudge pad's offset.
  virtual std::vector<std::string> leftButtons() const;
  virtual std::vector<std::string> rightButtons() const;
  virtual float nudgeOffset() const { return 0.0f; }
  virtual void onButton(const std::string& title);
  // Two decimals in the box of a nudged coordinate (the hand editor writes some plainly).
  virtual std::string nudgedText(double value, float dx, float dy) const;

  // Loads a sheet once per panel.
  void loadSheet(const std::string& sheet);
  // A hand table read afresh from its file (an edit saved since is seen), its sheet loaded.
  std::shared_ptr<const equip::HandTable> reloadHandTable(const std::string& path);
  // Whether every frame's picture is loaded; the first one missing is printed.
  bool picturesLoaded(const std::vector<equip::HandFrame>& frames);
  // Shows frame `frame` of `table` on `hand` and names it on the frame label; hides the hand
  // when the table lacks that frame.
  void showTableFrame(eng::Sprite& hand, const equip::HandTable* table, int frame);
  // Step 2 of loading: range, frame buttons, records, then the table written new or read back.
  void loadFrames(int min, int max);
  void saveConfig();
  void moveEntry(int step);
  void setFrameButtons();
  void takeDrag();
  Record& current();
  void addEditedDrag(eng::Node& node);
  void onClickTitle(RZButton& button, const std::string& title);

  int entry_ = 0;
  int min_ = 1;
  int max_ = 1;
  int frame_ = 1;
  double delay_ = 1;
  bool changed_ = false;
  bool playing_ = false;
  std::vector<Record> records_;
  std::shared_ptr<eng::Node> preview_;
  std::shared_ptr<eng::Sprite> background_;
  std::shared_ptr<eng::Label> frameLabel_;
  std::shared_ptr<TestInputNode> boxes_[kBoxCount];
  std::vector<std::pair<std::string, std::shared_ptr<RZButton>>> buttons_;
  std::vector<std::string> sheets_;

 private:
  void previewTick(int frame);
  eng::TimerId previewTimer_ = eng::kInvalidTimer;
};

// The hand table editor: the hand picture over the shipped picture of the same frame.
class TestHandEditorLayer : public TestFrameEditorLayerBase {
 public:
  static constexpr const char* kViewName = "test.equip.TestHandEditorLayer";
  explicit TestHandEditorLayer(Value params) : TestFrameEditorLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestHandEditorLayer"; }
  void updateHand() override;
  std::string tablePath() const override;
  const std::vector<equipedit::TestHandEntry>& entries() const { return entries_; }
  const std::shared_ptr<eng::Sprite>& getHandSprite() const { return hand_; }
  const std::shared_ptr<eng::Sprite>& getReferenceSprite() const { return reference_; }

 protected:
  int entryCount() const override { return static_cast<int>(entries_.size()); }
  void openEntries() override;
  void loadEntry() override;
  std::string tableModule() const override;
  bool writeTable() override;
  void readStored() override;
  eng::Node* editedNode() const override;
  bool previewReady() override;
  void showPreviewStep(int frame) override;
  void previewStarted() override;
  void previewStopped() override;
  std::string nudgedText(double value, float dx, float dy) const override;
  bool nudgesFromRecord() const override { return true; }

 private:
  std::vector<equipedit::TestHandEntry> entries_;
  std::shared_ptr<const equip::HandTable> played_;
  std::shared_ptr<eng::Sprite> reference_;
  std::shared_ptr<eng::Sprite> hand_;
};

// The card table editor: the carried tile under the finished hand, its look per frame from the
// sample tiles, the release frame ("起手帧", which also fixes the end point) and the landing
// frame ("落地帧"), both saved at once.
class TestHandCardEditorLayer : public TestFrameEditorLayerBase {
 public:
  static constexpr const char* kViewName = "test.equip.TestHandCardEditorLayer";
  struct Sample {
    int state = 0;
    float scale = 1;
  };
  // The 28 sample looks in three rows (10 top, 10 own, 8 side looks).
  static const std::vector<Sample>& samples();
  // Said when the landing frame would come after the release frame: the seats refuse such a table.
  static constexpr const char* kOrderRefused = "落地帧不能晚于起手帧";

  explicit TestHandCardEditorLayer(Value params) : TestFrameEditorLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestHandCardEditorLayer"; }
  void updateHand() override;
  std::string tablePath() const override;
  void selectCard(int state);
  void setEndFrame();
  void setFallingFrame();

  const std::vector<equipedit::TestHandCardEntry>& entries() const { return entries_; }
  const std::vector<equip::CardFrame>& cardRecords() const { return cards_; }
  int getEndIdx() const { return endIdx_; }
  int getFallingIdx() const { return fallingIdx_; }
  double getEndX() const { return endX_; }
  double getEndY() const { return endY_; }
  const std::shared_ptr<eng::Node>& getHolder() const { return holder_; }
  const std::shared_ptr<CardNode>& getCarriedCard() const { return card_; }
  const std::shared_ptr<eng::Sprite>& getHandSprite() const { return hand_; }
  const std::vector<std::shared_ptr<CardNode>>& getSampleCards() const { return sampleCards_; }

 protected:
  int entryCount() const override { return static_cast<int>(entries_.size()); }
  void openEntries() override;
  void loadEntry() override;
  std::string tableModule() const override;
  bool writeTable() override;
  void readStored() override;
  void resetRecords() override;
  eng::Node* editedNode() const override;
  bool previewReady() override;
  void showPreviewStep(int frame) override;
  void previewStarted() override;
  void previewStopped() override;
  std::vector<std::string> leftButtons() const override;
  std::vector<std::string> rightButtons() const override;
  float nudgeOffset() const override { return 200.0f; }
  void onButton(const std::string& title) override;

 private:
  void takeLook();
  void showHandFrame(int frame, bool opaque);
  equip::CardFrame& currentCard();

  std::vector<equipedit::TestHandCardEntry> entries_;
  std::shared_ptr<const equip::HandTable> handTable_;
  std::shared_ptr<const equip::CardTable> played_;
  std::vector<equip::CardFrame> cards_;
  double endX_ = 0;
  double endY_ = 0;
  int endIdx_ = 1;
  int fallingIdx_ = 1;
  int state_ = 17;
  std::shared_ptr<eng::Node> holder_;
  std::shared_ptr<CardNode> card_;
  std::shared_ptr<eng::Sprite> hand_;
  std::vector<std::shared_ptr<CardNode>> sampleCards_;
};

// The adornment table editor: a ring or tattoo over the finished hand, stepping through the
// hands and, within a hand, through its adornments ("上个装饰"/"下个装饰").
class TestHandAdornEditorLayer : public TestFrameEditorLayerBase {
 public:
  static constexpr const char* kViewName = "test.equip.TestHandAdornEditorLayer";
  explicit TestHandAdornEditorLayer(Value params) : TestFrameEditorLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestHandAdornEditorLayer"; }
  void updateHand() override;
  std::string tablePath() const override;
  void prevAdorn();
  void nextAdorn();

  const std::vector<equipedit::TestHandAdornEntry>& entries() const { return entries_; }
  int getAdornIndex() const { return adorn_; }
  const equipedit::TestAdornEntry* currentAdorn() const;
  const std::shared_ptr<eng::Sprite>& getAdornSprite() const { return ornament_; }
  const std::shared_ptr<eng::Sprite>& getHandSprite() const { return hand_; }

 protected:
  int entryCount() const override { return static_cast<int>(entries_.size()); }
  void openEntries() override;
  void loadEntry() override;
  std::string tableModule() const override;
  bool writeTable() override;
  void readStored() override;
  eng::Node* editedNode() const override;
  bool previewReady() override;
  void showPreviewStep(int frame) override;
  std::vector<std::string> leftButtons() const override;
  void onButton(const std::string& title) override;

 private:
  void loadAdorn();
  void moveAdorn(int step);
  void showHandFrame(int frame);

  std::vector<equipedit::TestHandAdornEntry> entries_;
  int adorn_ = 0;
  std::shared_ptr<const equip::HandTable> handTable_;
  std::shared_ptr<const equip::AdornTable> played_;
  std::shared_ptr<eng::Sprite> hand_;
  std::shared_ptr<eng::Sprite> ornament_;
};

}  // namespace mj
