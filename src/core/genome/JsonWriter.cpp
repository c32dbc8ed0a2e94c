#include "genome/JsonWriter.h"

#include <cstdio>

namespace tessaly {

void JsonWriter::BeforeValue() {
  if (keyPending_) {
    keyPending_ = false;
    return;
  }
  if (!levels_.empty()) {
    if (!levels_.back().empty) text_ += ',';
    levels_.back().empty = false;
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  levels_.push_back({true, true});
}

void JsonWriter::EndObject() {
  text_ += '}';
  levels_.pop_back();
  if (levels_.empty()) text_ += '\n';
}

void JsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  levels_.push_back({false, true});
}

void JsonWriter::EndArray() {
  text_ += ']';
  levels_.pop_back();
  if (levels_.empty()) text_ += '\n';
}

void JsonWriter::Key(const std::string& name) {
  if (!levels_.back().empty) text_ += ',';
  levels_.back().empty = false;
  AppendString(text_, name);
  text_ += ':';
  keyPending_ = true;
}

void JsonWriter::Number(long long value) {
  BeforeValue();
  text_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
}

void JsonWriter::String(const std::string& bytes) {
  BeforeValue();
  AppendString(text_, bytes);
}

void JsonWriter::AppendString(std::string& out, const std::string& bytes) {
  out += '"';
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    switch (b) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\b': out += "\\b"; continue;
      case '\f': out += "\\f"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      default: break;
    }
    if (b < 0x20 || (b >= 0x7F && b <= 0x9F)) {
      // C0 and C1 control characters and DEL.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(b));
      out += escape;
    } else if (b < 0x80) {
      out += static_cast<char>(b);
    } else {
      // U+00A0..U+00FF in UTF-8.
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  out += '"';
}

}  // namespace tessaly
