#pragma once
// The loaded hand-skin animation tables (FrameConfig.h), by table name.
//
// A table is read on its first request and shared for the rest of the run: every caller naming
// the same table gets the same record, and nothing changes a loaded table. A missing table is
// normal (no tattoo at the top seat, no overlays on some skins) and answers null quietly; a table
// that does not parse or breaks the format answers null too, with one logged error naming it.
// The table editors rewrite files through `save`, which drops the loaded copy so the next
// request reads the new text.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/configs/equip/FrameConfig.h"

namespace mj::equip {

class FrameConfigStore {
 public:
  static FrameConfigStore& shared();

  std::shared_ptr<const HandTable> handTable(std::string_view moduleName);
  std::shared_ptr<const CardTable> cardTable(std::string_view moduleName);
  std::shared_ptr<const AdornTable> adornTable(std::string_view moduleName);

  // Forgets the loaded copy of one table, or of all.
  void drop(std::string_view moduleName);
  void dropAll();

  // Writes the table's module text below `resourceFolder` (the folder holding configs/, with
  // or without a trailing slash) and drops the loaded copy. False (logged) when the name is not
  // a table name or the file cannot be written; the old file then stays as it was.
  bool save(std::string_view moduleName, const HandTable& table, const std::string& resourceFolder);
  bool save(std::string_view moduleName, const CardTable& table, const std::string& resourceFolder);
  bool save(std::string_view moduleName, const AdornTable& table, const std::string& resourceFolder);

  // Problems met while reading tables so far (tests and the table check).
  const excel::Problems& problems() const { return problems_; }

 private:
  template <class Table, class Read>
  std::shared_ptr<const Table> load(std::map<std::string, std::shared_ptr<const Table>, std::less<>>& cache,
                                    std::string_view moduleName, Read read);
  bool saveText(std::string_view moduleName, const std::string& text, const std::string& resourceFolder);

  std::map<std::string, std::shared_ptr<const HandTable>, std::less<>> hands_;
  std::map<std::string, std::shared_ptr<const CardTable>, std::less<>> cards_;
  std::map<std::string, std::shared_ptr<const AdornTable>, std::less<>> adorns_;
  excel::Problems problems_;
};

}  // namespace mj::equip
