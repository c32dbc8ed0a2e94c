#pragma once

#include <string>

namespace tessaly {
class JsonWriter;
}

namespace tessaly::cli {

// How the command-line reports name a gene: its slot as the gene list shows
// it ("007") and its kind ("Brain Lobe", or "unknown kind").
std::string SlotText(int slot);
std::string KindName(int type, int subtype);
// The members "type", "subtype", "ID" and "kind" of the current JSON object,
// named as `dump --json` names them.
void WriteKey(JsonWriter& json, int type, int subtype, int id);

}  // namespace tessaly::cli
