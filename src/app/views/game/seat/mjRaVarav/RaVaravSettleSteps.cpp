/*
 * Sorts a batch of payment records into playback steps and gives each action its headline word and
 * voice. Records outside the four end-of-hand kinds are folded into a single first step; the four
 * kinds keep one step per record. The functions hold no state, so the same batch gives the same
 * steps.
 */
#include "app/views/game/seat/mjRaVarav/RaVaravSettleSteps.h"

#include "app/configs/MjActionConfig.h"

namespace mj {

std::vector<RaVaravSettleStep> raVaravSettleSteps(const std::vector<RaVaravRealTimeSettleData::Ptr>& batch) {
  std::vector<RaVaravSettleStep> steps;
  RaVaravSettleStep merged;
  bool hasMerged = false;
  std::vector<RaVaravSettleStep> transfers, pigs, waits, refunds;
  for (const auto& record : batch) {
    if (!record) continue;
    const int action = record->getAction();
    RaVaravSettleStep own{action, record->getSettles()};
    switch (static_cast<MjAction>(action)) {
      case MjAction::kHuJiaoZhuanYi: transfers.push_back(own); break;
      case MjAction::kChaHuaZhu: pigs.push_back(own); break;
      case MjAction::kChaDaJiao: waits.push_back(own); break;
      case MjAction::kTuiShui: refunds.push_back(own); break;
      default:
        // Wins of +8 and -3 for one uid become a single line of +5. The line is copied from his
        // first record, so its other fields stay those of that record, while the action is
        // overwritten each time and ends as the last one.
        hasMerged = true;
        merged.action = action;
        for (const RaVaravSettleRow& line : record->getSettles()) {
          auto it = std::find_if(merged.settles.begin(), merged.settles.end(),
                                 [&line](const RaVaravSettleRow& m) { return m.uid == line.uid; });
          if (it == merged.settles.end()) {
            merged.settles.push_back(line);
          } else {
            it->deltaGold += line.deltaGold;
          }
        }
        break;
    }
  }
  if (hasMerged) steps.push_back(merged);
  for (auto* group : {&transfers, &pigs, &waits, &refunds}) steps.insert(steps.end(), group->begin(), group->end());
  return steps;
}

// Null records are passed over, and an empty batch gives false.
bool raVaravBatchHasWinOrGang(const std::vector<RaVaravRealTimeSettleData::Ptr>& batch) {
  for (const auto& record : batch) {
    if (record && (record->isGangAction() || RaVaravRealTimeSettleData::isWinAction(record->getAction()))) return true;
  }
  return false;
}

std::string raVaravSettleWord(int action) {
  switch (static_cast<MjAction>(action)) {
    case MjAction::kChaHuaZhu: return "table_public_settle_word_chz.png";
    case MjAction::kChaDaJiao: return "table_public_settle_word_cdj.png";
    case MjAction::kTuiShui: return "table_public_settle_word_ts.png";
    default: return "";
  }
}

// A refund has a headline word but no voice; a transfer has neither.
std::string raVaravSettleVoice(int action) {
  switch (static_cast<MjAction>(action)) {
    case MjAction::kChaHuaZhu: return "pig2";
    case MjAction::kChaDaJiao: return "dajiao2";
    default: return "";
  }
}

}  // namespace mj
