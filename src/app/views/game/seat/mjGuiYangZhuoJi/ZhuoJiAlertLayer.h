#pragma once
// ZhuoJiAlertLayer: the catch-chicken reveal of a won GuiYang hand. Pushed when the table turns
// the chicken tile (EVENT_ZHUO_JI {zhuoJiCard, zhuoJiArr}); it runs its own sequence and only
// that ends it (neither the back key nor a touch outside closes it):
//   0 s    pushed, nothing drawn (the table still visible)
//   2 s    the dimmer and the catch-chicken animation with the flipped tile's face
//   4.5 s  each player's chicken tiles (the tile after the flipped one in its suit: 9 gives 1)
//          in a row by his seat
//   6 s    finish: ZhuoJiAnimateDidFinished to the target (the seat layer closes it and goes on
//          with the end of the hand), or the reveal removes itself without that answer.
// Without a flipped tile (id 0, which the table never sends) the reveal plays nothing.
// Positions are screen coordinates.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "app/uikit/AlertLayerBase.h"

namespace mj {

class ZhuoJiAlertLayer;

// The reveal has finished: the end of the hand may be shown.
struct ZhuoJiAnimateDidFinished {
  virtual ~ZhuoJiAnimateDidFinished() = default;
  virtual void zhuoJiAnimateDidFinished(ZhuoJiAlertLayer& reveal) = 0;
};

class ZhuoJiAlertLayer : public AlertLayerBase {
 public:
  static constexpr const char* kLayout = "node_chicken_zj";
  static constexpr const char* kGlowSheet = "anims/anim_ji_zhuoji.plist";
  static constexpr double kAnimAt = 2.0;
  static constexpr double kTilesAfter = 2.5;
  static constexpr double kFinishAfter = 4.0;

  // The layout of one seat's row of chicken tiles.
  struct SeatRow {
    std::array<float, 4> x{};  // first tile's x for 1, 2, 3, 4 tiles
    std::array<float, 4> y{};
    float disx = 0, disy = 0;
    bool isFlipX = false;
    const char* mjFrameName = "";
    bool ismjBgFlipx = false;
    float mjScale = 1;
    const char* mjNumFramName = "";
    bool ismjNumFlipx = false;
    float mjNumScale = 1;
    float mjNumDisx = 0, mjNumDisy = 0;
  };

  ZhuoJiAlertLayer(int zhuoJiCard, std::map<int, int> zhuoJiArr)
      : zhuoJiCard_(zhuoJiCard), zhuoJiArr_(std::move(zhuoJiArr)) {}
  const char* getDescription() const override { return "ZhuoJiAlertLayer"; }
  void init() override;

  void showZhuoJiAnim(int flippedTile, const std::map<int, int>& counts);
  void newMjNode(int direction, int count, int chickenId);
  // Lays one seat's row of `count` (at most 4) chicken tiles into `into`: the glows beneath,
  // the tiles at the same places above them. Gives the tile nodes in row order.
  static std::vector<std::shared_ptr<eng::Node>> layChickenRow(eng::Node& into, int direction, int count,
                                                               int chickenId);
  static std::shared_ptr<eng::Node> newMjCardNode(const SeatRow& row, int chickenId, eng::Size size);
  void finish();
  // Only the reveal's own sequence ends it.
  void close() override {}

  // The row layout of a seat direction on the current screen.
  static SeatRow pointMap(int direction);
  // The chicken tile of a flipped tile: the next one in its suit, 9 giving 1.
  static int chickenOf(int flippedTile);

  int getZhuoJiCard() const { return zhuoJiCard_; }
  const std::shared_ptr<eng::Node>& getAnimNode() const { return anim_; }
  const std::shared_ptr<eng::Node>& getTilesNode() const { return tiles_; }
  bool getIsFinished() const { return finished_; }

 private:
  int zhuoJiCard_ = 0;
  std::map<int, int> zhuoJiArr_;
  std::shared_ptr<eng::Node> anim_;
  std::shared_ptr<eng::Node> tiles_;
  bool finished_ = false;
};

}  // namespace mj
