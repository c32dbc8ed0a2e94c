#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tessaly {

class Gene;

// One gene kind: its (type, subtype) pair, which is its class's Type and
// SubType, its class, names and editor window.
struct GeneKind {
  int type;
  int subtype;
  const char* className;    // "clsBrainLobe"
  const char* displayName;  // "Brain Lobe", used by the factory's prompts and captions
  const char* newGeneEntry; // entry of the new-gene dialog
  const char* windowName;   // "frmBrainLobe"
  std::unique_ptr<Gene> (*make)();
};

// Whether the kind is that of class `Kind`.
template <class Kind>
bool IsKind(const GeneKind& kind) {
  return kind.type == Kind::Type && kind.subtype == Kind::SubType;
}

// The fourteen gene kinds and the factory that makes their objects.
class GeneTypeRegistry {
 public:
  static constexpr int KindCount = 14;
  static const std::array<GeneKind, KindCount>& Kinds();

  // The kind of a (type, subtype) pair, or nullptr when it is not known.
  static const GeneKind* Find(int type, int subtype);

  // A new object of the pair's class with its payload defaults (its
  // GeneType/GeneSubType are the class's), or nullptr when the pair is not
  // known.
  static std::unique_ptr<Gene> MakeGene(int type, int subtype);

  // The factory's refusal of an unknown pair.
  static std::string UnknownKindText(int type, int subtype);
};

}  // namespace tessaly
