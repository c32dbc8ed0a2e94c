/*
 * Turns a list of member descriptions into fields sorted by file offset, then walks those fields
 * to read, write or visit a gene's payload. The constructor does the checking: once it returns,
 * the fields cover the payload from byte 0 to its length without gap or overlap, and the other
 * methods lean on that. File order matters when reading, because a field may take its lowest
 * allowed value from a byte the same walk has already stored in the gene. The table holds no gene
 * data; each member's access object reaches into the gene handed in.
 */
#include "genome/MemberTable.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

namespace {

std::logic_error TableFault(const PayloadMember& member, const std::string& what) {
  return std::logic_error(std::string("payload member ") + member.name + ": " + what);
}

// A run of consecutive elements read over the whole byte range, which no
// byte can leave.
bool ReadsWhole(const PayloadField& field) {
  return field.lowerBound < 0 && field.member->min == 0 && field.member->max == 255;
}

}  // namespace

MemberTable::MemberTable(int length, std::initializer_list<PayloadMember> members)
    : length_(length), members_(members) {
  for (std::size_t m = 0; m < members_.size(); ++m) {
    // The fields keep this address, so members_ must not change size once this loop has begun.
    const PayloadMember& member = members_[m];
    if (member.count < 1 || member.min < 0 || member.min > member.max || member.max > 255 || !member.access) {
      throw TableFault(member, "no bytes, a bad range or no access");
    }
    const auto index = static_cast<int>(m);
    if (member.shape != MemberShape::Array) {
      fields_.push_back({&member, index, 0, member.offset, member.Width(), -1});
    } else if (member.stride == 1 && member.atLeast == nullptr) {
      // Adjacent elements with one common range can share a single field as wide as the array.
      fields_.push_back({&member, index, 0, member.offset, member.count, -1});
    } else {
      // Elements that are spread out, or that each have their own lower bound, need a field
      // apiece: count 3 at offset 4 with stride 2 gives fields at 4, 6 and 8.
      for (int k = 0; k < member.count; ++k) fields_.push_back({&member, index, k, member.offset + k * member.stride, 1, -1});
    }
  }
  // Members may be listed in another order than the file's; memberIndex still tells a field's
  // place in that list.
  std::sort(fields_.begin(), fields_.end(), [](const PayloadField& a, const PayloadField& b) { return a.offset < b.offset; });

  int next = 0;
  for (const PayloadField& field : fields_) {
    // Each field has to start where the one before it ended. Widths 1, 4 and 4 take next through
    // 1, 5 and 9, which must then equal the length.
    if (field.offset != next) throw TableFault(*field.member, "leaves a gap or overlaps at offset " + std::to_string(next));
    next += field.width;
  }
  if (next != length_) throw std::logic_error("the payload members take " + std::to_string(next) + " bytes, not " + std::to_string(length_));

  // Bounds are resolved only after the sort, since lowerBound is an index into the sorted fields.
  for (PayloadField& field : fields_) {
    const char* bound = field.member->atLeast;
    if (bound == nullptr) continue;
    // Element k is bounded by element k of the named member, which must be a field of its own: an
    // array held as one wide run does not match.
    const auto source = std::find_if(fields_.begin(), fields_.end(), [&](const PayloadField& other) {
      return std::strcmp(other.member->name, bound) == 0 && other.element == field.element && other.width == 1;
    });
    // The strict offset test also refuses a field that names itself, whose byte would not have
    // been read yet.
    if (source == fields_.end() || source->offset >= field.offset || source->member->shape == MemberShape::Rule ||
        source->member->shape == MemberShape::Text) {
      throw TableFault(*field.member, std::string("its lower bound ") + bound + " is not a byte read before it");
    }
    field.lowerBound = static_cast<int>(source - fields_.begin());
  }
}

const PayloadField* MemberTable::FieldAt(int offset) const {
  if (offset < 0 || offset >= length_) return nullptr;
  // Finds the first field that starts beyond the offset; the one before it holds the byte. With
  // fields at 0, 1 and 5, offset 4 stops at 5 and yields the field at 1. There is always one
  // before, as the first field starts at 0.
  const auto after = std::upper_bound(fields_.begin(), fields_.end(), offset,
                                      [](int at, const PayloadField& field) { return at < field.offset; });
  return &*(after - 1);
}

void MemberTable::Read(Gene& gene, Genome& genome) const {
  for (const PayloadField& field : fields_) {
    const PayloadMember& member = *field.member;
    switch (member.shape) {
      case MemberShape::Byte:
      case MemberShape::Array: {
        // Elements lie side by side in the gene whatever their stride in the file, so the element
        // number alone moves the pointer.
        std::uint8_t* bytes = member.access->Bytes(gene) + field.element;
        if (ReadsWhole(field) && field.width > 1) {
          genome.ReadBytes(bytes, static_cast<std::size_t>(field.width));
          break;
        }
        int lowest = member.min;
        if (field.lowerBound >= 0) {
          const PayloadField& bound = fields_[static_cast<std::size_t>(field.lowerBound)];
          // The bound's field comes earlier in the file, so its byte is already in the gene. It
          // replaces the member's own min: after a bound of 40 the range is 40..max.
          lowest = bound.member->access->Bytes(gene)[bound.element];
        }
        for (int i = 0; i < field.width; ++i) bytes[i] = genome.ReadCheckedByte(lowest, member.max);
        break;
      }
      case MemberShape::Rule:
        genome.ReadByteRun(*member.access->Rule(gene));
        break;
      case MemberShape::Text: {
        std::string& text = *member.access->Text(gene);
        // Without this the characters read would be added after the gene's present text, such as a
        // default moniker.
        text.clear();
        for (int i = 0; i < field.width; ++i) text.push_back(static_cast<char>(genome.ReadCheckedByte(member.min, member.max)));
        break;
      }
    }
  }
}

void MemberTable::Write(const Gene& gene, GenomeWriter& writer) const {
  // Writing only reads the members.
  Gene& source = const_cast<Gene&>(gene);
  for (const PayloadField& field : fields_) {
    const PayloadMember& member = *field.member;
    switch (member.shape) {
      case MemberShape::Byte:
      case MemberShape::Array: {
        const std::uint8_t* bytes = member.access->Bytes(source) + field.element;
        if (field.width == 1) {
          writer.AppendByte(*bytes);
        } else {
          writer.AppendBytes(bytes, static_cast<std::size_t>(field.width));
        }
        break;
      }
      case MemberShape::Rule:
        writer.AppendByteRun(*member.access->Rule(source));
        break;
      case MemberShape::Text: {
        // A text of another length is written padded or cut.
        const std::string& text = *member.access->Text(source);
        // With width 4 and pad 0, "AB" becomes A, B, 0, 0 and "ABCDE" becomes A, B, C, D, so the
        // fields after it keep their offsets.
        for (std::size_t i = 0; i < static_cast<std::size_t>(field.width); ++i) {
          writer.AppendByte(static_cast<std::uint8_t>(i < text.size() ? text[i] : member.pad));
        }
        break;
      }
    }
  }
}

void MemberTable::Visit(Gene& gene, MemberVisitor& visitor) const {
  for (const PayloadField& field : fields_) {
    const PayloadMember& member = *field.member;
    switch (member.shape) {
      case MemberShape::Byte:
      case MemberShape::Array:
        // The pointer already stands at field.element, so a visitor must not add the element
        // number again.
        visitor.Bytes(field, member.access->Bytes(gene) + field.element);
        break;
      case MemberShape::Rule:
        visitor.Rule(field, *member.access->Rule(gene));
        break;
      case MemberShape::Text:
        visitor.Text(field, *member.access->Text(gene));
        break;
    }
  }
}

}  // namespace tessaly
