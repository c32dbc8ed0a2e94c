/*
 * Turns a gene's members into JSON key and value pairs: the gene's VisitMembers calls one method
 * per member, and each writes the name as key, then one value, into an object the caller must
 * already have opened.
 */
#include "MemberJsonVisitor.h"

#include "JsonWriter.h"

namespace tessaly::cli {

void MemberJsonVisitor::Byte(const char* name, std::uint8_t& value) {
  json_.Key(name);
  json_.Number(value);
}

void MemberJsonVisitor::ByteArray(const char* name, std::uint8_t* values, std::size_t count) {
  json_.Key(name);
  json_.BeginArray();
  for (std::size_t i = 0; i < count; ++i) json_.Number(values[i]);
  json_.EndArray();
}

void MemberJsonVisitor::Rule(const char* name, SVRule& rule) {
  json_.Key(name);
  if (!rule) {
    json_.Null();
    return;
  }
  json_.BeginArray();
  for (const std::uint8_t token : *rule) json_.Number(token);
  json_.EndArray();
}

void MemberJsonVisitor::Text(const char* name, std::string& text) {
  json_.Key(name);
  json_.String(text);
}

}  // namespace tessaly::cli
