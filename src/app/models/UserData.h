#pragma once
// UserData: one player's profile as the server sends it (identity, appearance, level and
// experience, game counts, gold, VIP state, title and equipment). The user manager keeps the
// logged-in player's own record; other players' records show in profiles, rankings and matches.
//
// A few answers come from other parts of the client (the platform account, the VIP levels, the
// titles, the player store, the head-picture host). They are reached through `Services`, which
// the start-up wiring installs once; the defaults answer as if those parts held nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/engineExt/ModelBase.h"
#include "app/utils/Seam.h"

namespace mj {

class UserData : public SchemaRecord<UserData> {
 public:
  static constexpr std::string_view kClassName = "UserData";
  static constexpr std::int64_t kMale = 1;
  static constexpr std::int64_t kFemale = 0;
  static constexpr std::int64_t kSelfRobotId = -1000;

  struct VipLook {
    std::string icon;
    std::string nicknameColor;
  };
  struct Services {
    // The logged-in player's id (the player store's uid), 0 when none.
    Seam<std::int64_t()> loggedInUid{"UserData::Services.loggedInUid", SeamOwner::kStores};
    // The platform account's nickname and head picture URL, empty when it has none.
    Seam<std::string()> platformNickname{"UserData::Services.platformNickname", SeamOwner::kAccount};
    Seam<std::string()> platformHeadUrl{"UserData::Services.platformHeadUrl", SeamOwner::kAccount};
    // The host of head pictures; a picture path p is fetched from "http://" host "/kolt/res/" p.
    Seam<std::string()> headImageHost{"UserData::Services.headImageHost", SeamOwner::kNetwork};
    // The VIP badge and nickname colour of a level, when the VIP tables know it.
    Seam<std::optional<VipLook>(std::int64_t level)> vipLookByLevel{"UserData::Services.vipLookByLevel",
                                                                    SeamOwner::kAccount};
    // The highest VIP level of this app version.
    Seam<std::int64_t()> maxVipLevel{"UserData::Services.maxVipLevel", SeamOwner::kAccount};
    // The title's name, "未装备" for an unknown id, nothing while no titles are loaded.
    Seam<std::optional<std::string>(std::int64_t titleId)> titleNameById{"UserData::Services.titleNameById",
                                                                         SeamOwner::kAccount};
    // The online parameter "changeHeadOpen".
    Seam<bool()> changeHeadOpen{"UserData::Services.changeHeadOpen", SeamOwner::kParams};
    // The player store's head-picture path for a uid, and its write (saved shortly after).
    Seam<std::string(std::int64_t uid)> storedLocalIconPath{"UserData::Services.storedLocalIconPath",
                                                            SeamOwner::kStores};
    Seam<void(std::int64_t uid, const std::string& path)> storeLocalIconPath{"UserData::Services.storeLocalIconPath",
                                                                             SeamOwner::kStores};
    Seam<bool(const std::string& path)> fileExists{"UserData::Services.fileExists", SeamOwner::kEngine};
    // Builds one equipment record from an entry of `equips`; without it no records are built.
    Seam<std::shared_ptr<ModelBase>(const Value& entry)> makeEquipRecord{"UserData::Services.makeEquipRecord",
                                                                         SeamOwner::kCommerce};
  };
  // Installs the services; members left empty keep their defaults.
  static void setServices(Services services);
  static const Services& services();

  static const Schema& schema();

  // Plain fields.
  std::int64_t getUid() const { return uid_.asInt(); }
  void setUid(std::int64_t v) { uid_ = v; }
  const std::string& getIcon() const { return icon_.str(); }
  void setIcon(std::string v) { icon_ = std::move(v); }
  void setNickname(std::string v) { nickname_ = std::move(v); }
  std::int64_t getSex() const { return sex_.asInt(); }
  void setSex(std::int64_t v) { sex_ = v; }
  void setTitleId(std::int64_t v) { title_ = v; }
  std::int64_t getLevel() const { return lv_.asInt(); }
  void setLevel(std::int64_t v) { lv_ = v; }
  std::int64_t getExp() const { return exp_.asInt(); }
  void setExp(std::int64_t v) { exp_ = v; }
  std::int64_t getMaxExp() const { return maxExp_.asInt(); }
  void setMaxExp(std::int64_t v) { maxExp_ = v; }
  std::int64_t getWin() const { return win_.asInt(); }
  void setWin(std::int64_t v) { win_ = v; }
  std::int64_t getWins() const { return wins_.asInt(); }
  void setWins(std::int64_t v) { wins_ = v; }
  std::int64_t getLose() const { return lose_.asInt(); }
  void setLose(std::int64_t v) { lose_ = v; }
  std::int64_t getTie() const { return tie_.asInt(); }
  void setTie(std::int64_t v) { tie_ = v; }
  std::int64_t getGold() const { return gold_.asInt(); }
  void setGold(std::int64_t v) { gold_ = v; }
  void setArea(std::string v) { city_ = std::move(v); }
  std::int64_t getGameId() const { return gameId_.asInt(); }
  void setGameId(std::int64_t v) { gameId_ = v; }
  std::int64_t getRoomId() const { return roomId_.asInt(); }
  void setRoomId(std::int64_t v) { roomId_ = v; }
  std::int64_t getCurWins() const { return curWins_.asInt(); }
  void setCurWins(std::int64_t v) { curWins_ = v; }
  void setVipLevel(std::int64_t v) { vipLevel_ = v; }
  std::int64_t getVipPoint() const { return vipPoint_.asInt(); }
  void setVipPoint(std::int64_t v) { vipPoint_ = v; }
  const std::string& getVipIcon() const { return vipIcon_.str(); }
  void setVipIcon(std::string v) { vipIcon_ = std::move(v); }
  const std::string& getVipNicknameColor() const { return vipNicknameColor_.str(); }
  void setVipNicknameColor(std::string v) { vipNicknameColor_ = std::move(v); }
  std::int64_t getNewtitle() const { return newtitle_.asInt(); }
  void setNewtitle(std::int64_t v) { newtitle_ = v; }
  const Value& getHallGameInfo() const { return hallGameInfo_; }
  void setHallGameInfo(Value v) { hallGameInfo_ = std::move(v); }
  std::int64_t getMaxLevel() const { return maxLv_.asInt(); }
  void setMaxLevel(std::int64_t v) { maxLv_ = v; }
  bool getOnline() const { return online_.asBool(); }
  void setOnline(bool v) { online_ = v; }
  std::int64_t getStatus() const { return status_.asInt(); }
  void setStatus(std::int64_t v) { status_ = v; }
  const std::vector<std::shared_ptr<ModelBase>>& getEquipDataArr() const { return equipDataArr_; }
  void setEquipDataArr(std::vector<std::shared_ptr<ModelBase>> v) { equipDataArr_ = std::move(v); }
  std::int64_t getIntimacy() const { return intimacy_.asInt(); }
  void setIntimacy(std::int64_t v) { intimacy_ = v; }
  std::int64_t getLastLogoutTime() const { return logout_time_.asInt(); }
  void setLastLogoutTime(std::int64_t v) { logout_time_ = v; }
  std::int64_t getMaxGold() const { return maxGold_.asInt(); }
  void setMaxGold(std::int64_t v) { maxGold_ = v; }
  void setIconUrl(std::string url) { iconUrl_ = std::move(url); }

  // Derived answers.
  // Whether this is the logged-in player's record (or the player's own seat offline).
  bool isOwnRecord() const;
  // The own record shows the platform account's nickname when it has one.
  std::string getNickname() const;
  // "未知" (and kept) when the record has no area.
  const std::string& getArea();
  // Held at the highest VIP level of this app version (and kept there).
  std::int64_t getVipLevel();
  std::string getIconUrl() const;
  std::string getSmallIconUrl() const;
  // The address of a head picture named `icon`: a full address as it is, a file name under the
  // head-picture host's folder, and nothing for no name (the folder itself is no picture).
  static std::string headPictureUrl(std::string_view icon);
  std::string getProfileSceneDefaultIconImage() const;
  std::string getDefaultIconImage() const;
  std::optional<std::string> getTitleName() const;
  bool isFullLevel() const;
  std::string getSexFlag() const;
  bool iconIsImage() const;

  // The head picture the logged-in player uploaded from this device, when the file exists.
  static std::optional<std::string> getLocalIconPath();
  static void setLocalIconPath(const std::string& path);

  Value toTable() const override;

 protected:
  bool adjustsProperties(const Value& properties) const override;
  void adjustProperties(Value& properties) override;
  void deriveMembers() override;

 private:
  std::string headUrl(std::optional<std::string>& cache) const;

  Value uid_;
  Value icon_;
  Value nickname_;
  Value sex_;
  Value title_;
  Value lv_;
  Value exp_;
  Value maxExp_;
  Value win_;
  Value lose_;
  Value tie_;
  Value gold_;
  Value city_;
  Value wins_;
  Value gameId_;
  Value roomId_;
  Value curWins_;
  Value straight_;
  Value vipLevel_;
  Value vipPoint_;
  Value vipIcon_;
  Value vipNicknameColor_;
  Value newtitle_;
  Value hallGameInfo_;
  Value maxLv_;
  Value online_;
  Value status_;
  Value equips_;
  Value intimacy_;
  Value logout_time_;
  Value maxGold_;

  std::vector<std::shared_ptr<ModelBase>> equipDataArr_;
  // Asked once, on first need, for the own record.
  mutable std::optional<std::string> channelNickname_;
  mutable std::optional<std::string> channelHeadUrl_;
  mutable std::optional<std::string> iconUrl_;
  mutable std::optional<std::string> smallIconUrl_;
};

}  // namespace mj
