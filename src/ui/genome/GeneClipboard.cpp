/*
 * Puts copied genes on the system clipboard and reads them back. Put offers two forms of the same
 * genes, the encoded bytes and a JSON text; Take hands the clipboard's data to Read, which prefers
 * the bytes and otherwise parses the text with FromJson. JSON is checked from the outside in, from
 * the gene array through the header bytes to the members and caption, and one bad value refuses
 * the whole paste. What passes goes through GeneTransfer::Normalise before it is returned.
 */
#include "genome/GeneClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include "analysis/MemberValues.h"
#include "genome/Gene.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"

namespace tessaly::GeneClipboard {

namespace {

// Every refusal made in this code carries the same message, so the user is not told which gene or
// member was wrong.
GeneTransfer::Decoded Refused() {
  GeneTransfer::Decoded result;
  result.error = GeneTransfer::NotGenes();
  return result;
}

// A JSON text holds each byte of a Windows-1252 text as the character of the
// same number.
bool TextBytes(const QJsonValue& value, std::string& bytes) {
  // For example, U+00E9 becomes byte 0xE9. The euro sign U+20AC is above 0xFF and is refused; as
  // Windows-1252 byte 0x80 it has to appear in the text as U+0080.
  if (!value.isString()) return false;
  const QString text = value.toString();
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    if (c.unicode() > 0xFF) return false;
    bytes.push_back(static_cast<char>(c.unicode()));
  }
  return true;
}

bool Byte(const QJsonObject& object, const char* name, std::uint8_t& value) {
  const QJsonValue field = object.value(QLatin1String(name));
  if (!field.isDouble()) return false;
  const double number = field.toDouble();
  // The range is tested before the cast, since converting a double that int cannot hold is
  // undefined. 255 passes; 256, -1 and 12.5 do not. A missing field is no double and was refused
  // above.
  if (number < 0 || number > 255 || number != static_cast<int>(number)) return false;
  value = static_cast<std::uint8_t>(number);
  return true;
}

// The JSON type alone chooses the member's kind: null is an unset rule, a string is text, a number
// is a byte and an array is a list of bytes. Whether the gene has such a member is left to
// SetPayloadValues.
bool Member(const QString& name, const QJsonValue& value, MemberValue& member) {
  member.name = name.toStdString();
  if (value.isNull()) {
    member.kind = MemberValue::Kind::Rule;
    member.unset = true;
    return true;
  }
  if (value.isString()) {
    member.kind = MemberValue::Kind::Text;
    return TextBytes(value, member.text);
  }
  // A whole number within reach of int (members check their own ranges).
  const auto whole = [](const QJsonValue& v, int& out) {
    if (!v.isDouble()) return false;
    const double number = v.toDouble();
    if (number < -65536 || number > 65536 || number != static_cast<int>(number)) return false;
    out = static_cast<int>(number);
    return true;
  };
  if (value.isDouble()) {
    member.kind = MemberValue::Kind::Byte;
    int number = 0;
    if (!whole(value, number)) return false;
    member.numbers = {number};
    return true;
  }
  if (value.isArray()) {
    member.kind = MemberValue::Kind::Bytes;
    for (const QJsonValue& item : value.toArray()) {
      int number = 0;
      if (!whole(item, number)) return false;
      member.numbers.push_back(number);
    }
    return true;
  }
  // Booleans and nested objects have no matching kind.
  return false;
}

bool GeneFromJson(const QJsonObject& object, GeneTransfer::CopiedGene& copy) {
  std::uint8_t type = 0;
  std::uint8_t subtype = 0;
  if (!Byte(object, "type", type) || !Byte(object, "subtype", subtype)) return false;
  // The gene object comes first because its class decides which members SetPayloadValues can fill.
  // A pair that makes no gene ends the paste here.
  copy.gene = GeneTypeRegistry::MakeGene(type, subtype);
  if (!copy.gene) return false;
  Gene& gene = *copy.gene;
  if (!Byte(object, "ID", gene.ID) || !Byte(object, "Generation", gene.Generation) ||
      !Byte(object, "SwitchOn", gene.SwitchOn) || !Byte(object, "Mutability", gene.Mutability)) {
    return false;
  }
  const QJsonValue members = object.value(QLatin1String("members"));
  if (!members.isObject()) return false;
  std::vector<MemberValue> values;
  const QJsonObject memberObject = members.toObject();
  for (auto it = memberObject.begin(); it != memberObject.end(); ++it) {
    MemberValue member;
    if (!Member(it.key(), it.value(), member)) return false;
    values.push_back(std::move(member));
  }
  // A non-empty result is an error text; it is dropped in favour of the common refusal.
  if (!SetPayloadValues(gene, values).empty()) return false;
  // Notes are looked at only when a caption is present. A missing notes field is accepted, but one
  // that is present and not a string is refused.
  if (object.contains(QLatin1String("caption"))) {
    copy.hasCaption = true;
    if (!TextBytes(object.value(QLatin1String("caption")), copy.caption)) return false;
    const QJsonValue notes = object.value(QLatin1String("notes"));
    if (!notes.isUndefined() && !TextBytes(notes, copy.notes)) return false;
  }
  return true;
}

}  // namespace

QMimeData* MimeDataFor(const GeneTransfer::CopiedGenes& genes) {
  auto* data = new QMimeData;
  const Bytes bytes = GeneTransfer::Encode(genes);
  // QByteArray copies the bytes here, so the local buffer may go out of scope afterwards.
  data->setData(QLatin1String(GeneTransfer::MimeType),
                QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  data->setText(QString::fromStdString(GeneTransfer::JsonText(genes)));
  return data;
}

GeneTransfer::Decoded Read(const QMimeData* data) {
  if (data == nullptr) return Refused();
  const QString type = QLatin1String(GeneTransfer::MimeType);
  if (data->hasFormat(type)) {
    const QByteArray bytes = data->data(type);
    // Once our own format is present its result is final: bytes that fail to decode do not fall
    // back to the text.
    return GeneTransfer::Decode(Bytes(bytes.begin(), bytes.end()));
  }
  if (data->hasText()) return FromJson(data->text());
  return Refused();
}

GeneTransfer::Decoded FromJson(const QString& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError) return Refused();
  QJsonArray genes;
  if (document.isArray()) {
    genes = document.array();
  } else if (document.isObject() && document.object().value(QLatin1String("genes")).isArray()) {
    genes = document.object().value(QLatin1String("genes")).toArray();
  } else {
    return Refused();
  }
  // The count is checked before a gene is made, so a huge array costs no more than its parsing. An
  // empty array is refused too.
  if (genes.isEmpty() || genes.size() > Genome::SlotCount) return Refused();
  GeneTransfer::CopiedGenes copied;
  for (const QJsonValue& value : genes) {
    GeneTransfer::CopiedGene copy;
    if (!value.isObject() || !GeneFromJson(value.toObject(), copy)) return Refused();
    copied.push_back(std::move(copy));
  }
  return GeneTransfer::Normalise(std::move(copied));
}

// The clipboard takes ownership of the new QMimeData, so it must not be deleted here.
void Put(const GeneTransfer::CopiedGenes& genes) { QGuiApplication::clipboard()->setMimeData(MimeDataFor(genes)); }

GeneTransfer::Decoded Take() { return Read(QGuiApplication::clipboard()->mimeData()); }

}  // namespace tessaly::GeneClipboard
