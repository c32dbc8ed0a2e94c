#include "genome/Genome.h"

#include <algorithm>

#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GeneVocabulary.h"

namespace tessaly {

Genome::Genome() = default;
Genome::~Genome() = default;

Gene* Genome::AddGene(std::unique_ptr<Gene> gene) {
  if (IsFull() || !gene) return nullptr;
  gene->Numeric_ID = GeneCount;
  GeneSlots[static_cast<std::size_t>(GeneCount)] = std::move(gene);
  return GeneSlots[static_cast<std::size_t>(GeneCount++)].get();
}

std::unique_ptr<Gene> Genome::RemoveGene(int index) {
  if (index < 0 || index >= GeneCount) return nullptr;
  std::unique_ptr<Gene> removed = std::move(GeneSlots[static_cast<std::size_t>(index)]);
  for (int i = index; i < GeneCount - 1; ++i) {
    GeneSlots[static_cast<std::size_t>(i)] = std::move(GeneSlots[static_cast<std::size_t>(i) + 1]);
    GeneSlots[static_cast<std::size_t>(i)]->Numeric_ID = static_cast<std::int16_t>(i);
  }
  --GeneCount;
  return removed;
}

void Genome::Clear() {
  for (auto& slot : GeneSlots) slot.reset();
  GeneCount = 0;
  ImageLength = 0;
}

std::uint8_t Genome::ReadCheckedByte(int min, int max) {
  if (ReadCursor < 0 || ReadCursor >= ImageSize) {
    // Past the image: nothing is read; the parse notices and stops.
    readPastEnd_ = true;
    return static_cast<std::uint8_t>(min);
  }
  const int b = GenomeImage[static_cast<std::size_t>(ReadCursor)];
  ++ReadCursor;
  if (b >= min && b <= max) return static_cast<std::uint8_t>(b);
  ++CorrectionCount;
  return static_cast<std::uint8_t>(min + b % (max - min + 1));
}

std::string Genome::ReadToken() {
  std::string token;
  for (int i = 0; i < 4; ++i) token.push_back(static_cast<char>(ReadCheckedByte(0, 255)));
  return token;
}

void Genome::ReadByteRun(SVRule& rule) {
  if (!rule) rule = SVRuleBytes{};
  for (auto& b : *rule) b = ReadCheckedByte(0, 255);
}

void Genome::AppendByte(std::uint8_t value) {
  ++serialisedSize_;
  if (ImageLength >= ImageSize) {
    overflowed_ = true;
    return;
  }
  GenomeImage[static_cast<std::size_t>(ImageLength++)] = value;
}

void Genome::AppendText(const std::string& text) {
  for (char c : text) AppendByte(static_cast<std::uint8_t>(c));
}

void Genome::AppendByteRun(const SVRule& rule) {
  for (int i = 0; i < 8; ++i) AppendByte(rule ? (*rule)[static_cast<std::size_t>(i)] : 0);
}

void Genome::WriteGeneHeader(const Gene& gene) {
  AppendText("gene");
  AppendByte(gene.GeneType);
  AppendByte(gene.GeneSubType);
  AppendByte(gene.ID);
  AppendByte(gene.Generation);
  AppendByte(gene.SwitchOn);
  AppendByte(gene.Mutability);
}

void Genome::LoadImage(const std::uint8_t* bytes, std::size_t count) {
  GenomeImage.fill(0);
  const std::size_t n = std::min<std::size_t>(count, ImageSize);
  if (n > 0) std::copy(bytes, bytes + n, GenomeImage.begin());
  ImageLength = 0;
  for (int i = ImageSize - 2; i >= 0; --i) {
    if (GenomeImage[static_cast<std::size_t>(i)] != 0) {
      ImageLength = static_cast<std::int16_t>(i + 1);
      break;
    }
  }
}

ParseOutcome Genome::ParseGenome(UserPrompts& prompts, ParseProgress* progress) {
  for (auto& slot : GeneSlots) slot.reset();
  GeneCount = 0;
  CorrectionCount = 0;
  ReadCursor = 0;
  readPastEnd_ = false;

  for (;;) {
    if (progress != nullptr) {
      progress->GeneReached(ImageLength > 0 ? std::min(ReadCursor * 90 / ImageLength, 90) : 0);
    }
    const std::string token = ReadToken();
    if (readPastEnd_) {
      prompts.ShowError(GenomeText::EndsInsideGene(GeneCount));
      return ParseOutcome::Stopped;
    }
    if (token == "gend") break;
    if (token != "gene") {
      prompts.ShowError(GenomeText::BadMarker(token));
      return ParseOutcome::Stopped;
    }
    if (IsFull()) {
      prompts.ShowError(GenomeText::TooManyGenes());
      return ParseOutcome::Stopped;
    }
    const std::uint8_t type = ReadCheckedByte(0, GeneVocabulary::GeneTypeCount - 1);
    const std::uint8_t subtype = ReadCheckedByte(0, 255);
    std::unique_ptr<Gene> gene = GeneTypeRegistry::MakeGene(type, subtype);
    if (!gene) {
      prompts.ShowError(GeneTypeRegistry::UnknownKindText(type, subtype));
      return ParseOutcome::Stopped;
    }
    gene->GeneType = type;
    gene->GeneSubType = subtype;
    gene->ID = ReadCheckedByte(0, 255);
    gene->Generation = ReadCheckedByte(0, 255);
    gene->SwitchOn = ReadCheckedByte(0, GeneVocabulary::LifeStageCount - 1);
    gene->Mutability = static_cast<std::uint8_t>(ReadCheckedByte(0, 255) & MutabilityBit::All);
    gene->SetMembers(*this);
    if (readPastEnd_) {
      // The image ended inside this gene's record: keep the genes before it.
      prompts.ShowError(GenomeText::EndsInsideGene(GeneCount));
      return ParseOutcome::Stopped;
    }
    AddGene(std::move(gene));
  }

  if (CorrectionCount > 0) prompts.ShowInfo(GenomeText::Corrections(CorrectionCount));
  return ParseOutcome::Complete;
}

bool Genome::SerialiseGenome() {
  overflowed_ = false;
  serialisedSize_ = 0;
  if (GeneCount == 0) return true;
  ImageLength = 0;
  for (int i = 0; i < GeneCount; ++i) GeneSlots[static_cast<std::size_t>(i)]->GetMembers(*this);
  AppendText("gend");
  std::fill(GenomeImage.begin() + ImageLength, GenomeImage.end(), std::uint8_t{0});
  return !overflowed_;
}

namespace GenomeText {

std::string BadMarker(const std::string& token) {
  return "Invalid Genome. Expected 'gene', found '" + token + "'";
}

std::string Corrections(int count) {
  return WithLeadingBlank(count) + " genetic error(s) were corrected automatically";
}

std::string TooManyGenes() {
  return "This genome holds more genes than the " + PlainDecimal(Genome::SlotCount) +
         " a genome can have. Only the first " + PlainDecimal(Genome::SlotCount) +
         " genes were read.";
}

std::string EndsInsideGene(int slot) {
  return "The genome ends in the middle of gene " + ZeroPadded(slot, 3) +
         ". Only the genes before it were read.";
}

std::string TooLargeToSave(int bytes) {
  return "This genome needs " + PlainDecimal(bytes) + " bytes, more than the " +
         PlainDecimal(Genome::ImageSize) + " a genome file can hold." + CrLf +
         "Nothing was saved. Delete some genes and try again.";
}

}  // namespace GenomeText

}  // namespace tessaly
