#pragma once

#include <string>
#include <vector>

namespace tessaly {

// What is checked before a genome named from outside the program (the
// command line, a drop, the recent list) is loaded: it must be a ".gen" file
// that exists. The loader itself judges the bytes.
namespace GenomePathCheck {

// Empty when the path may be loaded; otherwise the message saying why not.
std::string ProblemWith(const std::string& path);

// The message for the names after the first: one genome is open at a time.
std::string OneAtATime(const std::vector<std::string>& ignored);

}  // namespace GenomePathCheck

}  // namespace tessaly
