/*
 * Turns button rows into complete styles and computes a button's width. The normal state is read
 * first, and its values become the defaults for the other three, so a finished style needs no
 * fallback of its own. A row that fails to read gives no style, and the table keeps the first
 * style of an id.
 */
#include "app/configs/fromExcel/ButtonTables.h"

#include <algorithm>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/configs/fromExcel/TableText.h"

namespace mj::excel {
namespace {

ButtonStateStyle readState(RowReader& r, std::string_view prefix, const ButtonStateStyle& fallback) {
  const std::string p(prefix);
  ButtonStateStyle s;
  s.image = r.textOr(p + "Image", fallback.image);
  s.imageColor = r.textOr(p + "ImageColor", fallback.imageColor);
  s.fontSize = r.integerOr(p + "FontSize", fallback.fontSize);
  s.fontColor = r.textOr(p + "FontColor", fallback.fontColor);
  s.shadow = r.has(p + "Shadow") ? r.raw(p + "Shadow") : fallback.shadow;
  // Checked after the fallback, so a bad normal colour is reported again for each state that
  // inherits it.
  for (const auto* colour : {&s.imageColor, &s.fontColor}) {
    if (!parseRgb(*colour)) r.problem("a colour of the " + p + " state is not \"#\" and six hex digits");
  }
  return s;
}

}  // namespace

double ButtonStyle::width(double titleWidth, std::optional<double> givenWidth) const {
  // A given width is taken as it is, even below the minimum. Otherwise a title 100 wide with
  // padding 20 and minimum 160 gives max(140, 160) = 160, and a title 150 wide gives 190.
  if (givenWidth) return *givenWidth;
  return std::max(titleWidth + 2.0 * static_cast<double>(minPaddingX), static_cast<double>(minWidth));
}

std::optional<ButtonStyle> ButtonStyleTable::read(RowReader& r) {
  ButtonStyle b;
  b.id = r.integer("id");
  b.name = r.textOr("name", "");
  b.height = r.integerOr("height", 0);
  b.minWidth = r.integerOr("minWidth", 0);
  b.minPaddingX = r.integerOr("minPaddingX", 0);
  b.normal = readState(r, "normal", ButtonStateStyle{});
  // Tints, sizes, colours and shadows of the other states default to the normal state's;
  // a background image is never inherited.
  ButtonStateStyle inherit = b.normal;
  // Cleared in the copy, so the normal state keeps its own image.
  inherit.image.clear();
  b.on = readState(r, "on", inherit);
  b.disabled = readState(r, "dis", inherit);
  b.selected = readState(r, "selected", inherit);
  // Stays empty when the column is absent, which a caller can tell from a scale of 0.
  if (r.has("onScale")) b.onScale = r.number("onScale");
  if (!r.ok()) return std::nullopt;
  return b;
}

std::optional<ButtonStyle> ButtonStyleTable::fromRow(const Value& row, Problems& problems) {
  RowReader r(std::string(kModule) + " row", row, problems);
  return read(r);
}

ButtonStyleTable ButtonStyleTable::load() {
  ButtonStyleTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

ButtonStyleTable::ButtonStyleTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    auto style = read(r);
    if (!style) return;
    if (find(style->id)) {
      r.problem("style " + std::to_string(style->id) + " appears twice");
      return;
    }
    styles_.push_back(std::move(*style));
  });
}

const ButtonStyle* ButtonStyleTable::find(std::int64_t id) const {
  for (const auto& s : styles_) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

}  // namespace mj::excel
