#pragma once

#include <string>

namespace tessaly {

// The description of a DDEML error number (DMLERR_…), as the DDEML
// documentation words it; "Unknown DDE error" for any other number.
std::string DdeErrorText(unsigned int error);

}  // namespace tessaly
