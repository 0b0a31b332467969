/*
 * Converts cadence conditions and actions between typed records and the tables' positional lists.
 * Meaning depends on position, so trailing empty members are dropped while a gap in the middle is
 * still pushed.
 */
#include "app/mahjong-zn/cadence/CadenceTypes.h"

namespace mj::zn {

CadenceCondition CadenceCondition::fromValue(const Value& list) {
  CadenceCondition c;
  c.id = static_cast<ParamId>(list[0].asInt());
  c.min = list[1];
  c.max = list[2];
  c.other = list[3];
  return c;
}

Value CadenceCondition::toValue() const {
  Value v = Value::list({id, min});
  // An absent max is pushed when other is present, to keep other at index 3.
  if (!max.isAbsent() || !other.isAbsent()) v.push(max);
  if (!other.isAbsent()) v.push(other);
  return v;
}

CadenceAction CadenceAction::fromValue(const Value& list) {
  CadenceAction a;
  a.id = static_cast<ParamId>(list[0].asInt());
  a.op = list[1].asString();
  a.value = list[2];
  a.wfId = list[3].asInt();
  return a;
}

Value CadenceAction::toValue() const {
  Value v = Value::list({id, op});
  if (!value.isAbsent() || wfId != 0) v.push(value);
  if (wfId != 0) v.push(wfId);
  return v;
}

}  // namespace mj::zn
