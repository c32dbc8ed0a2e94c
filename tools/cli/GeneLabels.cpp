/*
 * Turns slot numbers and type pairs into the labels that the text and JSON reports share, so both
 * name a gene alike.
 */
#include "GeneLabels.h"

#include "genome/JsonWriter.h"
#include "app/Formatting.h"
#include "genome/GeneTypeRegistry.h"

namespace tessaly::cli {

std::string SlotText(int slot) { return ZeroPadded(slot, 3); }

std::string KindName(int type, int subtype) {
  const GeneKind* kind = GeneTypeRegistry::Find(type, subtype);
  return kind != nullptr ? kind->displayName : "unknown kind";
}

void WriteKey(JsonWriter& json, int type, int subtype, int id) {
  json.Field("type", type);
  json.Field("subtype", subtype);
  json.Field("ID", id);
  // An unregistered pair still gets this member, with "unknown kind".
  json.Field("kind", KindName(type, subtype));
}

}  // namespace tessaly::cli
