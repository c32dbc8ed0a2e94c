#pragma once

#include <string>

namespace tessaly {

// One row of a name-list view: item text and two sub-items.
struct ListRow {
  std::string text;
  std::string first;
  std::string second;
};

}  // namespace tessaly
