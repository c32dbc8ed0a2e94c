#pragma once

#include <string>

#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"

namespace tessaly::testing {

// A caption file of 200 entries with captions and notes, as a user's genome
// has them.
inline Bytes TwoHundredNotes() {
  CaptionTable notes;
  for (int i = 0; i < 200; ++i) {
    notes.SetGeneCaption(0, 0, i, "Lobe " + std::to_string(i));
    notes.SetGeneNotes(0, 0, i, "{\\rtf1 notes " + std::to_string(i) + "}");
  }
  return CaptionFile::Serialise(notes);
}

}  // namespace tessaly::testing
