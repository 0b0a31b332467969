#pragma once
// The tile evaluation types: each names the row of the card evaluation tables
// ("wf%02d_card_ev_config") that values a tile of that kind, so every value here must be a row
// key of those tables. `CardEvRow` is the same list as a typed index, and `EvColumn` the four
// value columns; the decision logic works on the typed forms and the table reader turns the
// text keys into them once per table.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mj::zn::CARD_EV_TYPE {

inline constexpr std::string_view AN_GANG = "AN_GANG";
inline constexpr std::string_view BIAN_ZHANG = "BIAN_ZHANG";
inline constexpr std::string_view CHENG_DUI = "CHENG_DUI";
inline constexpr std::string_view CHENG_KE = "CHENG_KE";
inline constexpr std::string_view CHENG_SHUN1 = "CHENG_SHUN1";
inline constexpr std::string_view CHENG_SHUN2 = "CHENG_SHUN2";
inline constexpr std::string_view KAN_ZHANG = "KAN_ZHANG";
inline constexpr std::string_view LACK = "LACK";
inline constexpr std::string_view LUO_TING = "LUO_TING";
inline constexpr std::string_view OTHER = "OTHER";
inline constexpr std::string_view TONG_HUA = "TONG_HUA";
inline constexpr std::string_view WAN_GANG = "WAN_GANG";
inline constexpr std::string_view XIANG_LIAN = "XIANG_LIAN";
inline constexpr std::string_view ZI_MO = "ZI_MO";

inline constexpr std::array<std::string_view, 14> kAll = {AN_GANG,     BIAN_ZHANG, CHENG_DUI,  CHENG_KE, CHENG_SHUN1,
                                                          CHENG_SHUN2, KAN_ZHANG,  LACK,       LUO_TING, OTHER,
                                                          TONG_HUA,    WAN_GANG,   XIANG_LIAN, ZI_MO};

}  // namespace mj::zn::CARD_EV_TYPE

namespace mj::zn {

// The rows in the order of CARD_EV_TYPE::kAll.
enum class CardEvRow : std::uint8_t {
  AN_GANG,
  BIAN_ZHANG,
  CHENG_DUI,
  CHENG_KE,
  CHENG_SHUN1,
  CHENG_SHUN2,
  KAN_ZHANG,
  LACK,
  LUO_TING,
  OTHER,
  TONG_HUA,
  WAN_GANG,
  XIANG_LIAN,
  ZI_MO,
};
inline constexpr std::size_t kCardEvRowCount = CARD_EV_TYPE::kAll.size();

constexpr std::string_view rowKey(CardEvRow row) { return CARD_EV_TYPE::kAll[static_cast<std::size_t>(row)]; }
constexpr std::optional<CardEvRow> rowOfKey(std::string_view key) {
  for (std::size_t i = 0; i < kCardEvRowCount; ++i) {
    if (CARD_EV_TYPE::kAll[i] == key) return static_cast<CardEvRow>(i);
  }
  return std::nullopt;
}

// The value columns: own value while not ready, own value when ready, the value to another
// player who would draw the tile, the value to another player who could claim it as a discard.
enum class EvColumn : std::uint8_t { normalSelfEv, tingSelfEv, otherDrawEv, otherChowEv };
inline constexpr std::array<std::string_view, 4> kEvColumnNames = {"normalSelfEv", "tingSelfEv", "otherDrawEv",
                                                                   "otherChowEv"};
inline constexpr std::size_t kEvColumnCount = kEvColumnNames.size();

// The companions of a column: the forms read in place of the plain column for some tiles
// (GuoBiao honours "Zipai", the GuiYang chicken tile "Yaoji") and the additions of the big-hand
// aims (one suit "Qys", seven pairs "Qdz", all pungs "Pph").
enum class EvColumnSlot : std::uint8_t { plain, Zipai, Yaoji, Qys, Qdz, Pph };
inline constexpr std::array<std::string_view, 6> kEvSlotSuffixes = {"", "Zipai", "Yaoji", "Qys", "Qdz", "Pph"};
inline constexpr std::size_t kEvSlotCount = kEvSlotSuffixes.size();

}  // namespace mj::zn
