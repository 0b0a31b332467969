#pragma once
// ActivityData: one tab of the activity centre, a built-in tab (a row of `LocalActivityConfig`)
// or a server activity (a row of the activity list answer).
//
// Besides the schema fields a tab keeps its current place in the list (`currentSeq`, `seq` when
// built, moved between `seq` and `reverseSeq` by the offer rules), and the flags the offer rules
// and the activity centre set on it: `hideLooked` (viewing the tab clears its red point),
// `isDidShowRedPoint` (shown once in this run) and the rebate tab's home-button title.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/engineExt/ModelBase.h"
#include "platform/value/Value.h"

namespace mj {

class ActivityData : public SchemaRecord<ActivityData> {
 public:
  static constexpr std::string_view kClassName = "ActivityData";
  static const Schema& schema();

  std::int64_t getId() const { return id_.asInt(); }
  std::int64_t getTId() const { return id_.asInt(); }
  void setId(std::int64_t id) { id_ = id; }
  std::int64_t getSeq() const { return seq_.asInt(); }
  void setSeq(std::int64_t v) { seq_ = v; }
  std::int64_t getReverseSeq() const { return reverseSeq_.asInt(); }
  void setReverseSeq(std::int64_t v) { reverseSeq_ = v; }
  std::string getName() const { return name_.asString(); }
  void setName(std::string v) { name_ = std::move(v); }
  std::string getTitle() const { return getName(); }
  void setTitle(std::string v) { setName(std::move(v)); }
  std::string getIcon() const { return icon_.asString(); }
  void setIcon(std::string v);
  // NetImageUrl of the icon, worked out once.
  std::string getIconUrl();
  std::string getUrl() const { return enterUrl_.asString(); }
  void setUrl(std::string v) { enterUrl_ = std::move(v); }
  std::string getTimeStr() const { return timeStr_.asString(); }
  void setTimeStr(std::string v) { timeStr_ = std::move(v); }
  std::string getDetail() const { return detail_.asString(); }
  void setDetail(std::string v) { detail_ = std::move(v); }
  std::string getButtonTitle() const { return btnTitle_.asString(); }
  void setButtonTitle(std::string v) { btnTitle_ = std::move(v); }
  std::int64_t getCount() const { return count_.asInt(); }
  void setCount(std::int64_t v) { count_ = v; }
  bool getHasRedPoint() const { return hasRedPoint_.asBool(); }
  void setHasRedPoint(bool v) { hasRedPoint_ = v; }
  std::int64_t getTplId() const { return tplId_.asInt(); }
  void setTplId(std::int64_t v) { tplId_ = v; }
  std::int64_t getTplVer() const { return tplVer_.asInt(); }
  void setTplVer(std::int64_t v) { tplVer_ = v; }
  std::int64_t getBeginTime() const { return beginTime_.asInt(); }
  void setBeginTime(std::int64_t v) { beginTime_ = v; }
  std::int64_t getEndTime() const { return endTime_.asInt(); }
  void setEndTime(std::int64_t v) { endTime_ = v; }
  std::string getTabName() const { return tabName_.asString(); }
  void setTabName(std::string v) { tabName_ = std::move(v); }
  bool getIsNeedRedPoint() const { return isNeedRedPoint_.asBool(); }
  void setIsNeedRedPoint(bool v) { isNeedRedPoint_ = v; }
  bool getIsNeedPlay() const { return isNeedPlay_.asBool(); }
  void setIsNeedPlay(bool v) { isNeedPlay_ = v; }
  std::int64_t getRedPointNum() const { return redPointNum_.asInt(); }
  void setRedPointNum(std::int64_t v) { redPointNum_ = v; }
  bool getIsNeedBubble() const { return isNeedBubble_.asBool(); }
  void setIsNeedBubble(bool v) { isNeedBubble_ = v; }
  bool getHasBubble() const { return hasBubble_.asBool(); }
  void setHasBubble(bool v) { hasBubble_ = v; }
  std::string getTabIcon() const { return tabIcon_.asString(); }
  void setTabIcon(std::string v) { tabIcon_ = std::move(v); }
  bool getIsNeedPay() const { return isNeedPay_.asBool(); }
  void setIsNeedPay(bool v) { isNeedPay_ = v; }

  std::int64_t getCurrentSeq() const { return currentSeq_; }
  void setCurrentSeq(std::int64_t v) { currentSeq_ = v; }
  bool getHideLooked() const { return hideLooked_.value_or(false); }
  void setHideLooked(bool v) { hideLooked_ = v; }
  // Set by the offer rules of the lucky packages only; none on every other tab.
  const std::optional<bool>& hideLookedFlag() const { return hideLooked_; }
  bool getIsDidShowRedPoint() const { return isDidShowRedPoint_; }
  void setIsDidShowRedPoint(bool v) { isDidShowRedPoint_ = v; }
  // The rebate tab's short title for the home button (none on other tabs).
  const std::optional<std::string>& getHasRebateTitle() const { return rebateTitle_; }
  void setHasRebateTitle(std::optional<std::string> v) { rebateTitle_ = std::move(v); }

  // Red point, number and place in one step (the shape of every offer rule).
  void setRedPoint(bool on, std::int64_t number) {
    setHasRedPoint(on);
    setRedPointNum(number);
  }

  // What the bus carries of a tab: every field and the current place.
  Value toEventTable() const;
  Value toTable() const override { return getProperties({"id", "name"}); }
  std::string tostring() const override { return toTable().toJson(); }

 protected:
  void deriveMembers() override { currentSeq_ = seq_.asInt(); }

 private:
  Value id_;
  Value seq_;
  Value reverseSeq_;
  Value name_;
  Value icon_;
  Value enterUrl_;
  Value timeStr_;
  Value detail_;
  Value btnTitle_;
  Value count_;
  Value hasRedPoint_;
  Value tplId_;
  Value tplVer_;
  Value beginTime_;
  Value endTime_;
  Value tabName_;
  Value isNeedRedPoint_;
  Value isNeedPlay_;
  Value redPointNum_;
  Value isNeedBubble_;
  Value hasBubble_;
  Value tabIcon_;
  Value isNeedPay_;

  std::int64_t currentSeq_ = 0;
  std::optional<bool> hideLooked_;
  bool isDidShowRedPoint_ = false;
  std::optional<std::string> rebateTitle_;
  std::optional<std::string> iconUrl_;
};

}  // namespace mj
