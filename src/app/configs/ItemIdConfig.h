#pragma once
// Ids of currencies and special items; the item table holds the same ids with names and icons.

namespace mj::ItemId {

inline constexpr int kGold = 101;  // gold, the currency of online play
inline constexpr int kDiamond = 201;
inline constexpr int kVip = 301;                // VIP (the item named nobility)
inline constexpr int kHongBao = 401;            // red packet
inline constexpr int kBean = 901;               // beans, the currency of offline play
inline constexpr int kExp = 1001;               // experience, summed from the items of an online settlement
inline constexpr int kHeart = 1301;             // hearts, summed likewise; goods selling hearts are found by it
inline constexpr int kNewPlayerPackage = 7001;  // using it stores the award as the new-player award

}  // namespace mj::ItemId
