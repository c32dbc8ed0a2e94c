#pragma once

#include <string>

#include "SimOptions.h"

namespace kindlewood {

// Kindlewood's installation: its directories made and its entries
// "Main Directory" and "Genetics Directory" written under
// HKEY_LOCAL_MACHINE\Software\<company>\<product>\<version>.
class InstallEntries {
 public:
  // Returns an empty text on success, else what failed.
  static std::wstring Write(const SimOptions& options);
};

}  // namespace kindlewood
