/*
 * Maps a type and subtype pair to the class that implements it, together with its names and a
 * function that makes an object. The table is a compile-time constant, so it is ready before any
 * code runs, and the pairs come from the classes themselves. Lookups scan it row by row, and
 * object creation goes through the same lookup, so both know the same pairs.
 */
#include "genome/GeneTypeRegistry.h"

#include "app/Formatting.h"
#include "genes/biochemistry/clsEmitter.h"
#include "genes/biochemistry/clsHalfLives.h"
#include "genes/biochemistry/clsInject.h"
#include "genes/biochemistry/clsReaction.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genes/body/clsAppearance.h"
#include "genes/body/clsColour.h"
#include "genes/body/clsColourBleed.h"
#include "genes/body/clsGait.h"
#include "genes/body/clsPose.h"
#include "genes/brain/clsBrainLobe.h"
#include "genes/brain/clsInstinct.h"
#include "genes/brain/clsStimulus.h"
#include "genome/clsSpecies.h"

namespace tessaly {

namespace {

// Gives each class a plain function with one common signature, returning the object as a Gene, so
// that its address fits the make field of a row.
template <typename T>
std::unique_ptr<Gene> Make() {
  return std::make_unique<T>();
}

// A row of the registry: the (type, subtype) pair is the class's own.
template <class T>
constexpr GeneKind Row(const char* className, const char* displayName, const char* newGeneEntry,
                       const char* windowName) {
  // The values follow the field order of GeneKind. The four strings have the same type, so
  // swapping two of them would still compile.
  return {T::Type, T::SubType, className, displayName, newGeneEntry, windowName, &Make<T>};
}

// A new kind needs a row here and a higher KindCount. A surplus row does not compile, but a
// missing one leaves a zeroed entry with null pointers at the end.
constexpr std::array<GeneKind, GeneTypeRegistry::KindCount> KindTable{{
    Row<clsBrainLobe>("clsBrainLobe", "Brain Lobe", "Brain Lobe", "frmBrainLobe"),
    Row<clsReceptor>("clsReceptor", "Receptor", "Chemical Receptor", "frmReceptor"),
    Row<clsEmitter>("clsEmitter", "Emitter", "Chemical Emitter", "frmEmitter"),
    Row<clsReaction>("clsReaction", "Reaction", "Chemical Reaction", "frmReaction"),
    Row<clsHalfLives>("clsHalfLives", "Half-lives", "Chemical Half-Lives", "frmHalfLives"),
    Row<clsInject>("clsInject", "Initial Concentration", "Chemical Initial Concentrations", "frmInject"),
    Row<clsStimulus>("clsStimulus", "Stimulus", "Stimulus", "frmStimulus"),
    Row<clsSpecies>("clsSpecies", "Genus", "Genus", "frmSpecies"),
    Row<clsAppearance>("clsAppearance", "Appearance", "Appearance", "frmAppearance"),
    Row<clsPose>("clsPose", "Pose", "Pose", "frmPose"),
    Row<clsGait>("clsGait", "Gait", "Gait", "frmGait"),
    Row<clsInstinct>("clsInstinct", "Instinct", "Instinct", "frmInstinct"),
    Row<clsColour>("clsColour", "Pigment", "Pigment", "frmColour"),
    Row<clsColourBleed>("clsColourBleed", "Pigment Bleed", "Pigment Bleed", "frmColourBleed"),
}};

// The inner loop starts after i, so two rows meet only once: 14 rows take 91 comparisons, all done
// by the compiler.
constexpr bool EveryPairOnce(const std::array<GeneKind, GeneTypeRegistry::KindCount>& kinds) {
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    for (std::size_t j = i + 1; j < kinds.size(); ++j) {
      if (kinds[i].type == kinds[j].type && kinds[i].subtype == kinds[j].subtype) return false;
    }
  }
  return true;
}
// Find returns the first match, so a second class with the same pair could never be created.
static_assert(EveryPairOnce(KindTable), "two gene classes state the same type and subtype");

}  // namespace

const std::array<GeneKind, GeneTypeRegistry::KindCount>& GeneTypeRegistry::Kinds() { return KindTable; }

// The result points into the constant table, so callers may keep it and must not delete it.
const GeneKind* GeneTypeRegistry::Find(int type, int subtype) {
  for (const GeneKind& kind : Kinds()) {
    if (kind.type == type && kind.subtype == subtype) return &kind;
  }
  return nullptr;
}

// Each call makes a fresh object that the caller owns. ParseGenome relies on the null result to
// recognise an unknown pair.
std::unique_ptr<Gene> GeneTypeRegistry::MakeGene(int type, int subtype) {
  const GeneKind* kind = Find(type, subtype);
  if (kind == nullptr) return nullptr;
  return kind->make();
}

std::string GeneTypeRegistry::UnknownKindText(int type, int subtype) {
  return "Error: trying to create a gene of type " + PlainDecimal(type) + " and subtype " +
         PlainDecimal(subtype) + " when no such type or subtype is known to me!";
}

}  // namespace tessaly
