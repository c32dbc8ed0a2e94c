/*
 * Builds the one-line label of a gene from the vocabulary tables and, for four kinds, a chemical
 * or pose name. The gene's class decides whether there is a detail, while the header's type and
 * subtype decide the words before it.
 */
#include "genome/GeneDescription.h"

#include "genes/biochemistry/clsEmitter.h"
#include "genes/biochemistry/clsInject.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genes/body/clsPose.h"
#include "genome/Gene.h"
#include "genome/GeneVocabulary.h"

namespace tessaly {

namespace {

// Without a lookup function the bare number stands in, so chemical 35 reads "35".
std::string Lookup(const std::function<std::string(int)>& names, int number) {
  return names ? names(number) : std::to_string(number);
}

}  // namespace

std::string DescribeGene(const Gene& gene, bool& withDetail, const DetailNames& names) {
  std::string text;
  // A type above 2 has no name; the text then starts with the colon.
  if (gene.GeneType < GeneVocabulary::GeneTypeCount) text = GeneVocabulary::GeneTypeNames[gene.GeneType];
  text += ": ";
  if (const char* subtype = GeneVocabulary::SubtypeName(gene.GeneType, gene.GeneSubType)) text += subtype;

  std::string detail;
  bool hasDetail = true;
  if (const auto* receptor = dynamic_cast<const clsReceptor*>(&gene)) {
    detail = Lookup(names.chemical, receptor->Chem);
  } else if (const auto* emitter = dynamic_cast<const clsEmitter*>(&gene)) {
    detail = Lookup(names.chemical, emitter->Chem);
  } else if (const auto* inject = dynamic_cast<const clsInject*>(&gene)) {
    detail = Lookup(names.chemical, inject->Chem);
  } else if (const auto* pose = dynamic_cast<const clsPose*>(&gene)) {
    detail = Lookup(names.pose, pose->pose);
  } else {
    hasDetail = false;
  }
  // The flag is only ever cleared here, so a caller describing several genes must set it again
  // before each one.
  if (!hasDetail) withDetail = false;
  if (withDetail) text += " (" + detail + ")";
  return text;
}

}  // namespace tessaly
