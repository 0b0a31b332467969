#pragma once
// NoticeData: the login notice the operators publish, with its body and button action decoded.
//
// The body (`content`) is JSON: an array of blocks shown top to bottom, each a text block
// {text, size, color, align}, a picture block {image, width, height} or a gap {space}; the
// action (`actionInfo`) is JSON {id, params} of a controller event action. A text that does not
// decode leaves its table empty ("json error" logged with the text).

#include <string>
#include <string_view>

#include "app/engineExt/ModelBase.h"
#include "platform/value/Value.h"

namespace mj {

class NoticeData : public SchemaRecord<NoticeData> {
 public:
  static constexpr std::string_view kClassName = "NoticeData";
  static const Schema& schema();

  std::int64_t getId() const { return id_.asInt(); }
  // The display model; absent when the notice has none (then it counts as every launch).
  const Value& getModel() const { return model_; }
  std::string getContent() const { return content_.asString(); }
  std::string getBtnTitle() const { return btnTitle_.asString(); }
  std::string getActionInfo() const { return actionInfo_.asString(); }
  void setId(std::int64_t id) { id_ = id; }
  void setModel(const Value& model) { model_ = model; }
  void setContent(std::string content);
  void setBtnTitle(std::string title) { btnTitle_ = std::move(title); }
  void setActionInfo(std::string action);

  // The decoded body: a list of blocks (empty when it did not decode).
  const Value& getContentTable() const { return contentTable_; }
  // The decoded action {id, params} (an empty map when it did not decode).
  const Value& getActionInfoTable() const { return actionInfoTable_; }

  Value toTable() const override { return Value::map({{"content", content_}}); }
  std::string tostring() const override { return toTable().toJson(); }

 protected:
  void deriveMembers() override;

 private:
  Value id_;
  Value model_;
  Value content_;
  Value btnTitle_;
  Value actionInfo_;
  Value contentTable_ = Value::list();
  Value actionInfoTable_ = Value::map();
};

}  // namespace mj
