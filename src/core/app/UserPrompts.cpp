/*
 * Composes the run-time error text; WithLeadingBlank separates "ID" from the number, so 53 gives
 * "Error ID 53".
 */
#include "app/UserPrompts.h"

#include "app/Formatting.h"

namespace tessaly {

std::string UserPrompts::RunErrorText(int errorNumber, const std::string& description,
                                      const std::string& leading) {
  return leading + "\n\r" + "Description: Error ID" + WithLeadingBlank(errorNumber) + " (" +
         description + ")";
}

}  // namespace tessaly
