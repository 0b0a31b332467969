#pragma once
// The button styles (`ButtonConfig`, bound to the global `BottonConfig`): per style the size, the
// background of each state and the title's font per state. A state's column that a row leaves out
// falls back to the normal state's value, and the normal state to the factory's defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct ButtonStateStyle {
  std::string image;  // nine-slice background; empty: none
  std::string imageColor = "#ffffff";
  std::int64_t fontSize = 30;
  std::string fontColor = "#ffffff";
  Value shadow;  // absent: no shadow
};

struct ButtonStyle {
  std::int64_t id = 0;
  std::string name;
  std::int64_t height = 0;
  std::int64_t minWidth = 0;
  std::int64_t minPaddingX = 0;
  ButtonStateStyle normal;
  ButtonStateStyle on;  // pressed
  ButtonStateStyle disabled;
  ButtonStateStyle selected;
  std::optional<double> onScale;

  // The button's width: the caller's width when given, else the title's rendered width plus
  // twice the padding, raised to the minimum width.
  double width(double titleWidth, std::optional<double> givenWidth = std::nullopt) const;
};

class ButtonStyleTable {
 public:
  static constexpr std::string_view kModule = "ButtonConfig";
  static ButtonStyleTable load();
  explicit ButtonStyleTable(const Value& rows);
  // The first style with `id`; nothing builds no button.
  const ButtonStyle* find(std::int64_t id) const;
  // Reads one style row directly (the factory's "from a row" form).
  static std::optional<ButtonStyle> fromRow(const Value& row, Problems& problems);
  const std::vector<ButtonStyle>& styles() const { return styles_; }
  const Problems& problems() const { return problems_; }

 private:
  static std::optional<ButtonStyle> read(RowReader& reader);

  std::vector<ButtonStyle> styles_;
  Problems problems_;
};

}  // namespace mj::excel
