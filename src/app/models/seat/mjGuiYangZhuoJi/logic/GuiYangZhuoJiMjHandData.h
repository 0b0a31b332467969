#pragma once
// GuiYangZhuoJiMjHandData: the GuiYang ZhuoJi hand analysis: seven pairs on, the other special
// forms off, the suited tiles 1-27 as its tile list.

#include "app/configs/CardIdConfig.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"

namespace mj {

inline MjHandRules guiYangZhuoJiHandRules() {
  MjHandRules r;
  r.enableServerPair = true;
  r.allCardIds = GuiYangZhuoJiCardIdConfig;
  return r;
}

class GuiYangZhuoJiMjHandData : public MjHandDataEx {
 public:
  explicit GuiYangZhuoJiMjHandData(const TileCounts& counts) : MjHandDataEx(guiYangZhuoJiHandRules(), counts) {}
  explicit GuiYangZhuoJiMjHandData(std::span<const int> ids) : MjHandDataEx(guiYangZhuoJiHandRules(), ids) {}
  explicit GuiYangZhuoJiMjHandData(const std::vector<CardData>& tiles)
      : MjHandDataEx(guiYangZhuoJiHandRules(), tiles) {}
};

}  // namespace mj
