#pragma once

#include <functional>
#include <string>

namespace tessaly {

class Gene;

// Where DescribeGene finds the name of a chemical or a pose by number.
struct DetailNames {
  std::function<std::string(int)> chemical;
  std::function<std::string(int)> pose;
};

// "<type name>: <subtype name>", with " (<chemical or pose name>)" for
// receptors, emitters, initial concentrations and poses when withDetail is
// set. withDetail is cleared for every other kind.
std::string DescribeGene(const Gene& gene, bool& withDetail, const DetailNames& names);

}  // namespace tessaly
