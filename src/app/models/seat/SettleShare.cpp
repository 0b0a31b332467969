#include "app/models/seat/SettleShare.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

#include "app/models/seat/SeatData.h"

namespace mj {

namespace {

// Products of an amount owed and the gold paid can pass 64 bits at high rooms.
__extension__ using Wide = __int128;

}  // namespace

std::vector<std::int64_t> shareOut(std::int64_t paid, std::span<const std::int64_t> owed) {
  std::vector<std::int64_t> shares(owed.size(), 0);
  Wide total = 0;
  for (std::int64_t o : owed) total += o > 0 ? o : 0;
  if (total == 0 || paid <= 0) return shares;
  std::vector<Wide> remainders(owed.size(), 0);
  Wide handed = 0;
  for (std::size_t i = 0; i < owed.size(); ++i) {
    if (owed[i] <= 0) continue;
    const Wide exact = static_cast<Wide>(owed[i]) * paid;
    shares[i] = static_cast<std::int64_t>(exact / total);
    remainders[i] = exact % total;
    handed += shares[i];
  }
  // The remainders add up to a whole number of coins (fewer than the receivers); they go to the
  // largest remainders, a stable order keeping the earlier receiver first on a tie.
  std::vector<std::size_t> order(owed.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  for (std::size_t k = 0; handed < paid && k < order.size(); ++k) {
    if (remainders[order[k]] == 0) break;
    ++shares[order[k]];
    ++handed;
  }
  return shares;
}

std::map<std::int64_t, std::int64_t> shareOutFromPayer(const SeatData& seat, std::span<const std::int64_t> payers,
                                                       std::int64_t paid,
                                                       const std::map<std::int64_t, std::int64_t>& owed) {
  auto positionOf = [&](std::int64_t uid) -> std::optional<int> {
    auto cards = seat.getPlayerCardsDataWithUid(uid);
    return cards ? std::optional<int>(cards->getPosition()) : std::nullopt;
  };
  std::optional<int> from;
  for (std::int64_t uid : payers) {
    const auto p = positionOf(uid);
    if (p && (!from || *p < *from)) from = p;
  }
  // How far round the table from the payer a receiver sits: the next seat is nearest.
  constexpr std::int64_t kNoSeat = std::numeric_limits<std::int64_t>::max();
  auto distance = [&](std::int64_t uid) -> std::int64_t {
    const auto p = positionOf(uid);
    if (!p) return kNoSeat;
    const std::int64_t d = static_cast<std::int64_t>(*p) - from.value_or(0);
    return d > 0 ? d : d + (std::int64_t{1} << 32);
  };
  std::vector<std::int64_t> uids;
  for (const auto& [uid, o] : owed) uids.push_back(uid);
  // owed is in uid order, so a stable sort keeps receivers at one distance by uid.
  std::stable_sort(uids.begin(), uids.end(), [&](std::int64_t a, std::int64_t b) { return distance(a) < distance(b); });
  std::vector<std::int64_t> amounts;
  for (std::int64_t uid : uids) amounts.push_back(owed.at(uid));
  const std::vector<std::int64_t> shares = shareOut(paid, amounts);
  std::map<std::int64_t, std::int64_t> out;
  for (std::size_t i = 0; i < uids.size(); ++i) out[uids[i]] = shares[i];
  return out;
}

}  // namespace mj
