#pragma once

#include <QString>
#include <string>

namespace tessaly {

// Texts are kept as Windows-1252 bytes everywhere but in widgets; these
// convert at the widget boundary. Every byte survives a round trip.
QString FromAnsi(const std::string& bytes);
std::string ToAnsi(const QString& text);
// Orders two byte texts as FromAnsi(a).compare(FromAnsi(b)) does (negative,
// zero or positive), without converting them.
int CompareAnsi(const std::string& a, const std::string& b);

}  // namespace tessaly
