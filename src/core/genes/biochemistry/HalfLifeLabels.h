#pragma once

#include <array>

namespace tessaly {

// Approximate time for a value to fall from maximum to zero at decay slider
// position p (stored value 8 x p).
inline constexpr std::array<const char*, 32> HalfLifeLabels{
    "Instantly", "0.4 secs", "1 sec",   "3 secs",   "5 secs",   "10 secs",  "20 secs",  "40 secs",
    "80 secs",   "2.5 mins", "5 mins",  "10 mins",  "20 mins",  "40 mins",  "80 mins",  "2.5 hrs",
    "5 hrs",     "10 hrs",   "20 hrs",  "3 days",   "6 days",   "12 days",  "24 days",  "48 days",
    "96 days",   "112 days", "224 days", "448 days", "896 days", "13 years", "26 years", "52 years"};

}  // namespace tessaly
