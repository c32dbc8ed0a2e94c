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
template <typename T>
std::unique_ptr<Gene> Make() {
  return std::make_unique<T>();
}
}  // namespace

const std::array<GeneKind, GeneTypeRegistry::KindCount>& GeneTypeRegistry::Kinds() {
  static const std::array<GeneKind, KindCount> kinds{{
      {0, 0, "clsBrainLobe", "Brain Lobe", "Brain Lobe", "frmBrainLobe", &Make<clsBrainLobe>},
      {1, 0, "clsReceptor", "Receptor", "Chemical Receptor", "frmReceptor", &Make<clsReceptor>},
      {1, 1, "clsEmitter", "Emitter", "Chemical Emitter", "frmEmitter", &Make<clsEmitter>},
      {1, 2, "clsReaction", "Reaction", "Chemical Reaction", "frmReaction", &Make<clsReaction>},
      {1, 3, "clsHalfLives", "Half-lives", "Chemical Half-Lives", "frmHalfLives", &Make<clsHalfLives>},
      {1, 4, "clsInject", "Initial Concentration", "Chemical Initial Concentrations", "frmInject",
       &Make<clsInject>},
      {2, 0, "clsStimulus", "Stimulus", "Stimulus", "frmStimulus", &Make<clsStimulus>},
      {2, 1, "clsSpecies", "Genus", "Genus", "frmSpecies", &Make<clsSpecies>},
      {2, 2, "clsAppearance", "Appearance", "Appearance", "frmAppearance", &Make<clsAppearance>},
      {2, 3, "clsPose", "Pose", "Pose", "frmPose", &Make<clsPose>},
      {2, 4, "clsGait", "Gait", "Gait", "frmGait", &Make<clsGait>},
      {2, 5, "clsInstinct", "Instinct", "Instinct", "frmInstinct", &Make<clsInstinct>},
      {2, 6, "clsColour", "Pigment", "Pigment", "frmColour", &Make<clsColour>},
      {2, 7, "clsColourBleed", "Pigment Bleed", "Pigment Bleed", "frmColourBleed", &Make<clsColourBleed>},
  }};
  return kinds;
}

const GeneKind* GeneTypeRegistry::Find(int type, int subtype) {
  for (const GeneKind& kind : Kinds()) {
    if (kind.type == type && kind.subtype == subtype) return &kind;
  }
  return nullptr;
}

std::unique_ptr<Gene> GeneTypeRegistry::MakeGene(int type, int subtype) {
  const GeneKind* kind = Find(type, subtype);
  if (kind == nullptr) return nullptr;
  std::unique_ptr<Gene> gene = kind->make();
  gene->GeneType = static_cast<std::uint8_t>(type);
  gene->GeneSubType = static_cast<std::uint8_t>(subtype);
  return gene;
}

std::string GeneTypeRegistry::UnknownKindText(int type, int subtype) {
  return "Error: trying to create a gene of type " + PlainDecimal(type) + " and subtype " +
         PlainDecimal(subtype) + " when no such type or subtype is known to me!";
}

}  // namespace tessaly
