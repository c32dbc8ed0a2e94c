#pragma once

#include <string>

namespace tessaly {

class Gene;
class Genome;

// The lobe number of a brain lobe gene: the number of brain lobe genes in
// the slots before it, so the genome's first lobe is lobe 0. A gene that is
// not in the genome (a deleted one) counts every lobe.
int LobeNumber(const Genome& genome, const Gene& lobe);

// The text describing lobe n's role and the neurone count the role calls
// for; lobes beyond the eight roles are "Interneurone lobe.".
std::string LobeRoleText(int n);

}  // namespace tessaly
