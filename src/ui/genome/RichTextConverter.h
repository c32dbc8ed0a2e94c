#pragma once

#include "captions/RichText.h"

class QTextDocument;

namespace tessaly {

// Converts gene notes between the core's rich-text model and a Qt text
// document: paragraphs, bold, italic, underline, font face, size and colour.
// Texts are Windows-1252 bytes in the model.
class RichTextConverter {
 public:
  // Replaces the document's contents with the model.
  static void FillDocument(QTextDocument& document, const RichTextDocument& model);
  // The model of the document's contents.
  static RichTextDocument FromDocument(const QTextDocument& document);
};

}  // namespace tessaly
