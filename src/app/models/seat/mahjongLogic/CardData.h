#pragma once
// CardData: one tile. Built from its id alone; the fixed facts come from the tile catalogue
// (CardConfig), the discard marks are written by the table model on discarded tiles.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/fromExcel/CardConfig.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"
#include "platform/value/Value.h"

namespace mj {

class CardData {
 public:
  // A tile of a catalogue id 1-42; nothing for any other id.
  static std::optional<CardData> create(int id);
  // A tile from its saved form (the id alone); nothing, and a log line, for anything else.
  static std::optional<CardData> fromTable(const Value& v);

  int getId() const { return id_; }
  int getType() const { return type_; }
  int getNum() const { return num_; }
  int getDiscardStatus() const { return discardStatus_; }
  const std::string& getName() const;
  const std::string& getIcon() const;
  void setType(int type) { type_ = type; }
  void setNum(int num) { num_ = num; }
  void setDiscardStatus(int status) { discardStatus_ = status; }

  static const CardConfigRow* getConfigWithId(int id) { return CardConfig::rowAt(id); }

  bool isOrdinalCard() const { return type_ >= CardIdConfig::kWanType && type_ <= CardIdConfig::kTongType; }
  bool isHonorCard() const { return type_ == CardIdConfig::kZiType; }
  bool isWindCard() const { return tile::isWind(id_); }
  bool isDragonCard() const { return tile::isDragon(id_); }
  bool isTerminalCard() const { return isOrdinalCard() && (num_ == 1 || num_ == 9); }
  bool isGreen() const { return tile::isGreen(id_); }

  struct Removed;
  // Removes the first tile of this id from `list`.
  Removed removeFromArr(std::vector<CardData>& list) const;
  // Removes the tiles of `toRemove` from `list`, all or nothing: the removed tiles, or an empty
  // list with `list` untouched when one of them is missing.
  static std::vector<CardData> removeCardDataArrFromArr(std::vector<CardData>& list,
                                                        const std::vector<CardData>& toRemove);

  Value toTable() const { return Value(id_); }
  std::string tostring() const { return getName(); }

  bool operator==(const CardData& other) const { return id_ == other.id_; }

 private:
  explicit CardData(int id);

  int id_ = 0;
  int type_ = 0;
  int num_ = 0;
  int discardStatus_ = 0;
};

struct CardData::Removed {
  std::optional<CardData> card;
  std::size_t position = 0;  // 1-based; 0 when nothing was removed
};

// Tile counts from a list of tile ids as a server or a saved table sends them; nothing, with a
// log line, when an entry is not a tile id 1-42 or a tile appears more than four times.
std::optional<TileCounts> tileCountsFromTable(const Value& ids);

// Tiles sorted by id ascending (the order the analysis keeps).
std::vector<CardData> sortedByIdCopy(const std::vector<CardData>& tiles);
// Tiles sorted by id with repeated ids dropped (the first tile of each id stays).
std::vector<CardData> sortAndRemoveDuplicate(const std::vector<CardData>& tiles);

}  // namespace mj
