#pragma once
// The small records of a table: one discard with its status bits (SeatOutData), the table's
// in-hand task (SeatTaskData), a tile a player waits on with what it brings (SeatWaitWinData),
// one win (SeatWinData) and a tile with its points (TingCardData). Plain typed values; each is
// built from its sent or saved table (refusing tables that do not make sense) and gives that
// table back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/PointDataBase.h"
#include "platform/value/Value.h"

namespace mj {

class SeatOutData {
 public:
  SeatOutData() = default;
  SeatOutData(int card, int status) : card_(card), status_(status) {}
  // {card, status}; nothing (logged) unless the card is a tile id and the status a sum of bits.
  static std::optional<SeatOutData> fromTable(const Value& t);

  int getCard() const { return card_; }
  void setCard(int card) { card_ = card; }
  int getStatus() const { return status_; }
  void setStatus(int status) { status_ = status; }
  // Adds the bits to the status; a bit already there is not counted twice.
  void addStatus(int bits) { status_ |= bits; }
  // True when `bits` equal the status, or when they are not 0 and all of them are set; asking
  // for 0 is thus true only for a plain discard.
  bool isHasStatus(int bits) const { return bits == status_ || (bits != 0 && (status_ & bits) == bits); }
  std::optional<CardData> getCardData() const { return CardData::create(card_); }

  Value toTable() const { return Value::map({{"card", card_}, {"status", status_}}); }

 private:
  int card_ = 0;
  int status_ = 0;
};

class SeatTaskData {
 public:
  // A task exists only when its table has an `id`; nothing otherwise (and for a malformed one).
  static std::optional<SeatTaskData> create(const Value& t);

  std::int64_t getId() const { return id_; }
  void setId(std::int64_t v) { id_ = v; }
  std::int64_t getValue() const { return value_; }
  void setValue(std::int64_t v) { value_ = v; }
  std::int64_t getDouble() const { return double_; }
  void setDouble(std::int64_t v) { double_ = v; }

  Value toTable() const { return Value::map({{"id", id_}, {"value", value_}, {"double", double_}}); }
  std::string tostring() const { return "<SeatTaskData>"; }

 private:
  std::int64_t id_ = 0;
  std::int64_t value_ = 0;
  std::int64_t double_ = 0;
};

class SeatWaitWinData {
 public:
  SeatWaitWinData() = default;
  SeatWaitWinData(int id, std::int64_t point, int count) : id_(id), point_(point), count_(count) {}

  int getId() const { return id_; }
  std::int64_t getPoint() const { return point_; }
  int getCount() const { return count_; }
  void setId(int v) { id_ = v; }
  void setPoint(std::int64_t v) { point_ = v; }
  void setCount(int v) { count_ = v; }
  std::optional<CardData> getCardData() const { return CardData::create(id_); }

  Value toTable() const { return Value::map({{"id", id_}, {"point", point_}, {"count", count_}}); }
  std::string tostring() const { return toTable().toJson(); }
  bool operator==(const SeatWaitWinData&) const = default;

 private:
  int id_ = 0;
  std::int64_t point_ = 0;
  int count_ = 0;
};

class SeatWinData {
 public:
  SeatWinData() = default;
  // Nothing for no table, and (logged) for a malformed one.
  static std::optional<SeatWinData> create(const Value& t);
  // The record create(toTable()) makes, without the table in between: nothing where the table
  // would be refused (a code or a pattern id out of bounds, logged when that table is read).
  std::optional<SeatWinData> readBack() const;

  int getAction() const { return action_; }
  void setAction(int v) { action_ = v; }
  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t v) { uid_ = v; }
  std::int64_t getFromUid() const { return fromUid_; }
  void setFromUid(std::int64_t v) { fromUid_ = v; }
  const std::optional<std::vector<int>>& getPoints() const { return points_; }
  void setPoints(std::optional<std::vector<int>> v) { points_ = std::move(v); }
  std::int64_t getAllPoint() const { return allPoint_; }
  void setAllPoint(std::int64_t v) { allPoint_ = v; }

  // The pattern records of `points` by one family's pattern table (ids without a pattern are
  // dropped). The first of the three calls makes the list; every later call, of any of them,
  // gives that list.
  const std::vector<PointDataBase>& getGuoBiaoPointDataArr() const;
  const std::vector<PointDataBase>& getRavaravPointDataArr() const;
  const std::vector<PointDataBase>& getGuiYangZhuoJiPointDataArr() const;

  Value toTable() const;
  std::string tostring() const { return toTable().toJson(); }

 private:
  int action_ = 0;
  std::int64_t uid_ = 0;
  std::int64_t fromUid_ = 0;
  std::optional<std::vector<int>> points_{};
  std::int64_t allPoint_ = 0;
  mutable std::optional<std::vector<PointDataBase>> pointDataArr_{};
};

class TingCardData {
 public:
  TingCardData() = default;
  TingCardData(int card, std::int64_t point) : card_(card), point_(point) {}
  static std::optional<TingCardData> fromTable(const Value& t);

  int getCard() const { return card_; }
  std::int64_t getPoint() const { return point_; }
  void setCard(int v) { card_ = v; }
  void setPoint(std::int64_t v) { point_ = v; }
  std::optional<CardData> getCardData() const { return CardData::create(card_); }
  Value toTable() const { return Value::map({{"card", card_}, {"point", point_}}); }

 private:
  int card_ = 0;
  std::int64_t point_ = 0;
};

}  // namespace mj
