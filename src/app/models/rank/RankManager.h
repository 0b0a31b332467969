#pragma once
// RankManager: the tabs of the ranking dialog and whether the ranked-match entry points are
// shown (gMgr().getRankManager()). Every tab is a ranked-match model: the tabs follow the
// ranked-match manager's model list each time it arrives while the event is visible, and stay
// as they are when it is not (nothing else empties them, not a socket loss nor an account
// change). It also asks the game server for a rank row's player details.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/rankmatch/RankmatchRecords.h"

namespace mj {

class RequestBase;

class RankManager : public ManagerBase, public std::enable_shared_from_this<RankManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kRankManager;
  static constexpr std::string_view kDefaultTitleImage = "icon_yhf_subpage_fonts_v2.png";

  using TabPtr = std::shared_ptr<RankData>;

  RankManager() = default;

  void init() override;
  // No push of its own: only drops old push objects.
  void initPublishListener() override;

  const std::vector<TabPtr>& getRankTabDataArr() const { return rankTabs_; }
  void setRankTabDataArr(std::vector<TabPtr> tabs) { rankTabs_ = std::move(tabs); }
  // A tab with an id already listed replaces it in place; a new one is appended and the list is
  // ordered by seq, then id.
  void addRankTabData(const TabPtr& tab);
  // Removes the first tab with the same id.
  void delRankTabData(const TabPtr& tab);
  // Replaces the tabs it added last by the ranked-match manager's current models, while the
  // home button of ranked matches is shown.
  void addRankMatchTab();

  // Title image of the ranking and reminder dialogs.
  std::string getTitleUrl() const;
  bool isNeedShowHomeRankmatchButton() const;
  // May send one award-band request (through the table panel's data).
  bool isNeedShowOnlineSeatRankmatchButton() const;

  // Asks for the row's player; the answer's profile is kept on the row and posted as
  // EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL {code, data = the profile table, absent on failure}.
  RequestSent requestGetPlayerDetail(const std::shared_ptr<RankmatchRankData>& row);

 protected:
  void initEventListener() override;

 private:
  void handleGetModelListConfig();
  void responseGetPlayerDetail(RequestBase& request, const std::shared_ptr<RankmatchRankData>& row);

  std::vector<TabPtr> rankTabs_{};
  std::vector<std::shared_ptr<RankmatchModelData>> lastRankmatchTabs_{};
};

// Binds the game modes' question whether a ranked match covers a hall (the home slogans) to the
// rankings and ranked-match managers. Called once at start-up, after installGameModes().
void installRankLinks();

}  // namespace mj
