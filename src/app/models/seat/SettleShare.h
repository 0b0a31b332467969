#pragma once
// Sharing one payment among its receivers. A payer pays what he owes, or his gold when that is
// less; the receivers then share what was really paid in proportion to what each was owed. Every
// settlement that shares a payment calls these, so that the gold the receivers get always adds
// up to the gold paid, to the last coin.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace mj {

class SeatData;

// The shares of `paid` gold for receivers owed `owed` (any unit, one entry per receiver, none
// negative): each receiver gets his exact proportional share rounded down, and the gold those
// roundings leave over goes one coin at a time to the receivers with the largest remainders,
// the earlier receiver first on equal remainders. So a share is its exact proportional share
// rounded half up whenever those roundings add up to what was paid, every share is within one
// coin of its exact share, and the shares always add up to `paid`. All zero when nothing is
// owed or nothing was paid.
std::vector<std::int64_t> shareOut(std::int64_t paid, std::span<const std::int64_t> owed);

// shareOut for the receivers of a table (uid -> what he is owed), whose leftover coins go round
// the table in seat order from the payer (from the first of the payers by seat when there are
// several): the receiver in the next seat first. Receivers without a seat come last, by uid.
// Gives uid -> share for every receiver.
std::map<std::int64_t, std::int64_t> shareOutFromPayer(const SeatData& seat, std::span<const std::int64_t> payers,
                                                       std::int64_t paid,
                                                       const std::map<std::int64_t, std::int64_t>& owed);

}  // namespace mj
