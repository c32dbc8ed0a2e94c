#include "genome/JsonWriter.h"

#include <cstdio>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessaly {

namespace {

using Json = nlohmann::ordered_json;

// Each byte as the character with the same number, in UTF-8.
std::string Utf8FromBytes(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

// The serializer escapes the C0 control characters only; DEL and the C1
// controls (U+0080..U+009F) are escaped here too. Outside strings the text is
// ASCII, so these bytes can only stand inside a string.
std::string EscapeDelAndC1(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    unsigned escaped = 0;
    if (b == 0x7F) {
      escaped = b;
    } else if (b == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) {
        escaped = next;
        ++i;
      }
    }
    if (escaped == 0) {
      out += text[i];
      continue;
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", escaped);
    out += escape;
  }
  return out;
}

std::string Serialize(const Json& value) {
  return EscapeDelAndC1(value.dump(-1, ' ', false, Json::error_handler_t::strict));
}

}  // namespace

struct JsonWriter::Document {
  // Puts the value where the writer stands: the outermost value, the member
  // named by the last Key() or the next item of an array.
  Json& Place(Json value) {
    if (open.empty()) {
      root = std::move(value);
      complete = !root.is_structured();
      return root;
    }
    Json& container = *open.back();
    if (container.is_object()) return container[std::exchange(key, {})] = std::move(value);
    container.push_back(std::move(value));
    return container.back();
  }
  void Open(Json container) { open.push_back(&Place(std::move(container))); }
  void Close() {
    open.pop_back();
    complete = open.empty();
  }

  Json root;
  // The containers being filled, outermost first. Only the innermost one
  // grows, so the pointers to its parents stay valid.
  std::vector<Json*> open;
  std::string key;
  bool complete = false;
};

JsonWriter::JsonWriter() : document_(std::make_unique<Document>()) {}

JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject() { document_->Open(Json::object()); }

void JsonWriter::EndObject() { document_->Close(); }

void JsonWriter::BeginArray() { document_->Open(Json::array()); }

void JsonWriter::EndArray() { document_->Close(); }

void JsonWriter::Key(const std::string& name) { document_->key = Utf8FromBytes(name); }

void JsonWriter::Number(long long value) { document_->Place(value); }

void JsonWriter::Bool(bool value) { document_->Place(value); }

void JsonWriter::Null() { document_->Place(nullptr); }

void JsonWriter::String(const std::string& bytes) { document_->Place(Utf8FromBytes(bytes)); }

std::string JsonWriter::Text() const {
  if (!document_->complete) return {};
  return Serialize(document_->root) + '\n';
}

void JsonWriter::AppendString(std::string& out, const std::string& bytes) {
  out += Serialize(Json(Utf8FromBytes(bytes)));
}

}  // namespace tessaly
