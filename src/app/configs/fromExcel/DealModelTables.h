#pragma once
// Deal models: recipes of prepared winning hands, one table per family of variants. Consecutive
// rows form one model: a row with an `id` other than the current model's opens a model (its head
// row, which carries the model's name and its weight per deal id); the rows after it without an
// `id` add further groups. Every row, the head row included, is one kind of tile group.
//
// Each model keeps its own weights: a model that lacks a deal id weighs 0 for it, and can never
// pass its weight on to a neighbouring model.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

// The tiles of a deal group's tile class: 1 characters, 2 bamboo, 3 dots, 4 honours, 5 the green
// tiles, 6 terminals and honours, 7 every suited and honour tile.
void appendTilesOfClass(std::int64_t tileClass, std::vector<int>& out);

// Tile ids 1-34: characters 1-9, bamboo 10-18, dots 19-27, honours 28-34.
inline constexpr int kTileKinds = 34;
// Copies left of every tile id (index 0 unused).
using TileCopies = std::array<int, kTileKinds + 1>;
// Where the classes 1-3 (the three suits) go: class c becomes suitMap[c - 1].
using SuitMap = std::array<int, 3>;
inline constexpr SuitMap kSameSuits = {1, 2, 3};

// The rank of a tile, 1-9 in a suit and 1-7 for the honours.
inline int tileRank(int tile) { return (tile - 1) % 9 + 1; }

struct DealGroupRow {
  enum Kind : std::int64_t { kCopiesOrRun = 0, kCopies = 1, kRun = 2 };
  std::int64_t count = 0;               // tiles in one group
  std::int64_t pairType = 0;            // Kind
  std::int64_t repeatTimes = 0;         // groups this row adds
  std::vector<std::int64_t> cardTypes;  // tile classes 1-7; empty means 1-4
  std::vector<std::int64_t> numbers;    // allowed ranks (tile ids under class 7); empty means any
};

struct DealModel {
  std::int64_t id = 0;
  std::string name;
  std::map<std::int64_t, std::int64_t> dealIdWeight;
  bool enableShang = false;
  std::vector<DealGroupRow> groups;

  std::int64_t weightFor(std::int64_t dealId) const;
  // The model's tiles, built group row by group row from `copies` (which loses the tiles
  // taken), with the suit classes moved through `suits`. Groups that find no tiles are left
  // out, so a model can come out short.
  std::vector<int> buildTiles(TileCopies& copies, const SuitMap& suits, Random& rng) const;
};

class DealModelTable {
 public:
  static constexpr std::string_view kGuobiaoTwo = "DealCardModelGuobiaoTwoConfig";
  static constexpr std::string_view kGuobiaoFour = "DealCardModelGuobiaoFourConfig";
  static constexpr std::string_view kRavarav = "DealCardModelRavaravConfig";
  static constexpr std::string_view kGuiYang = "DealCardModelGYZJConfig";
  // The table of a variant's dealer, by game type 1-6.
  static std::string_view moduleForGameType(std::int64_t gameType);
  // The tile ids in play of a variant: the two-player game has only characters and honours.
  static std::vector<int> tilesInPlay(std::int64_t gameType);
  // Four copies of every tile in play, none of the others.
  static TileCopies fullCopies(std::int64_t gameType);
  // A uniformly random permutation of the three suits.
  static SuitMap randomSuits(Random& rng);

  static DealModelTable load(std::string_view module);
  DealModelTable(const Value& rows, std::string_view module);

  const std::vector<DealModel>& models() const { return models_; }
  const DealModel* findModel(std::int64_t id) const;
  // Whether any model names `dealId`.
  bool hasDealId(std::int64_t dealId) const;
  // The model for a deal id, by the models' weights for it: nothing when no model names the
  // deal id; the first model when they all weigh 0.
  const DealModel* pickModel(std::int64_t dealId, Random& rng) const;
  const Problems& problems() const { return problems_; }

 private:
  std::vector<DealModel> models_;
  Problems problems_;
};

}  // namespace mj::excel
