/*
 * Pairs the genes of two genomes by key and reports what is left over on either side and what
 * differs within a pair. Compare indexes the slots of both genomes by key, walks A's keys to form
 * the pairs, then sweeps B for genes that found no partner. Because the walk follows key order,
 * the results built from it are sorted by slot at the end.
 */
#include "analysis/GenomeDiff.h"

#include <algorithm>
#include <map>

#include "genome/Gene.h"
#include "genome/Genome.h"

namespace tessaly {

namespace {

// Numeric_ID supplies the slot, which the sorts in Compare rely on.
GenomeDiff::GeneRef RefOf(const Gene& gene) {
  return {gene.Numeric_ID, gene.GeneType, gene.GeneSubType, gene.ID};
}

// The slots of each key, in slot order.
std::map<GeneKey, std::vector<int>> SlotsByKey(const Genome& genome) {
  std::map<GeneKey, std::vector<int>> slots;
  for (int i = 0; i < genome.GeneCount; ++i) {
    slots[genome.Slot(i)->Key()].push_back(i);
  }
  return slots;
}

// Every member of two genes of one kind, header first, that differs.
std::vector<GenomeDiff::ChangedMember> ChangedMembers(Gene& a, Gene& b) {
  std::vector<MemberValue> valuesA = HeaderValues(a);
  std::vector<MemberValue> valuesB = HeaderValues(b);
  const std::vector<MemberValue> payloadA = PayloadValues(a);
  const std::vector<MemberValue> payloadB = PayloadValues(b);
  valuesA.insert(valuesA.end(), payloadA.begin(), payloadA.end());
  valuesB.insert(valuesB.end(), payloadB.begin(), payloadB.end());
  std::vector<GenomeDiff::ChangedMember> changed;
  // Values are compared by position, which works because paired genes share type and subtype and
  // so list the same members in the same order.
  for (std::size_t i = 0; i < valuesA.size() && i < valuesB.size(); ++i) {
    if (!(valuesA[i] == valuesB[i])) changed.push_back({valuesA[i], valuesB[i]});
  }
  return changed;
}

}  // namespace

std::string GenomeDiff::ChangedMember::Text() const { return a.name + " " + a.ShortText() + " -> " + b.ShortText(); }

GenomeDiff GenomeDiff::Compare(Genome& a, Genome& b) {
  GenomeDiff diff;
  const std::map<GeneKey, std::vector<int>> slotsA = SlotsByKey(a);
  // Not const, because the lookup below inserts an empty list for a key that B lacks. All of A's
  // genes with that key then count as only in A.
  std::map<GeneKey, std::vector<int>> slotsB = SlotsByKey(b);
  // Which gene of A each gene of B was matched with, or -1.
  std::vector<int> partnerOfB(static_cast<std::size_t>(b.GeneCount), -1);
  for (const auto& [key, inA] : slotsA) {
    const std::vector<int>& inB = slotsB[key];
    // The nth gene of a key in A meets the nth in B. With slots 3, 7, 9 in A and 4, 7 in B, 3
    // pairs with 4 and is marked moved, 7 pairs with 7, and 9 is only in A.
    for (std::size_t n = 0; n < inA.size(); ++n) {
      Gene& geneA = *a.Slot(inA[n]);
      if (n >= inB.size()) {
        diff.onlyInA.push_back(RefOf(geneA));
        continue;
      }
      Gene& geneB = *b.Slot(inB[n]);
      partnerOfB[static_cast<std::size_t>(inB[n])] = inA[n];
      ChangedGene gene{RefOf(geneA), RefOf(geneB), inA[n] != inB[n], ChangedMembers(geneA, geneB)};
      // A pair in the same slot with equal members is dropped, which is what lets Same() hold for
      // equal genomes.
      if (gene.moved || !gene.members.empty()) diff.changed.push_back(std::move(gene));
    }
  }
  // This sweep goes by slot, so onlyInB needs no sorting.
  for (int i = 0; i < b.GeneCount; ++i) {
    if (partnerOfB[static_cast<std::size_t>(i)] < 0) diff.onlyInB.push_back(RefOf(*b.Slot(i)));
  }
  // In the order of the genomes, not of the keys.
  std::sort(diff.onlyInA.begin(), diff.onlyInA.end(), [](const GeneRef& x, const GeneRef& y) { return x.slot < y.slot; });
  std::sort(diff.changed.begin(), diff.changed.end(),
            [](const ChangedGene& x, const ChangedGene& y) { return x.a.slot < y.a.slot; });
  return diff;
}

}  // namespace tessaly
