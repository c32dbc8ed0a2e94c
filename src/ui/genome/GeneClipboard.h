#pragma once

#include <QString>

#include "genome/GeneTransfer.h"

class QMimeData;

namespace tessaly {

// Genes on the system clipboard: under our own MIME type as
// GeneTransfer's bytes, and as the JSON text `tessaly-cli dump --json`
// writes, so a text editor shows them readably and such text pastes back.
namespace GeneClipboard {

// Puts the genes on the system clipboard.
void Put(const GeneTransfer::CopiedGenes& genes);
// The genes on the system clipboard (our own form first, else JSON text).
GeneTransfer::Decoded Take();

QMimeData* MimeDataFor(const GeneTransfer::CopiedGenes& genes);
GeneTransfer::Decoded Read(const QMimeData* data);
// Genes from JSON in the form of `dump --json` (an object with "genes", or
// the array of genes alone), each checked member by member and put through
// the genome parser.
GeneTransfer::Decoded FromJson(const QString& text);

}  // namespace GeneClipboard
}  // namespace tessaly
