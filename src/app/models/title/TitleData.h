#pragma once
// TitleData: one title of the title table (a name, an icon and the achievements that earn it)
// with the red point the title tab shows for its achievements to be claimed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

struct TitleData {
  std::int64_t id = 0;
  std::string name;
  std::string icon;  // net-image name
  std::vector<std::int64_t> achievements;
  bool hasTabRedPoint = false;
  int redPointNum = 0;
  mutable std::optional<std::string> iconUrl;

  std::int64_t getId() const { return id; }
  std::int64_t getTId() const { return id; }
  const std::string& getName() const { return name; }
  bool getIsHasTabRedPoint() const { return hasTabRedPoint; }
  int getRedPointNum() const { return redPointNum; }
  const std::vector<std::int64_t>& getAchievementIds() const { return achievements; }
};

}  // namespace mj
