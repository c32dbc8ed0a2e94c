/*
 * Converts text between the terminal's encoding and Windows-1252, with UTF-8 as the middle step
 * both ways. Arguments become UTF-8 first and are then narrowed to Windows-1252; output is widened
 * to UTF-8 first and recoded for the terminal last. Each platform has its own Recode, and both
 * hand back their input unchanged when a conversion fails, so callers get text rather than an
 * error.
 */
#include "TerminalText.h"

#include "app/Cp1252.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cctype>
#endif

namespace tessaly::cli {

namespace {

#ifdef _WIN32

// Goes through UTF-16. Each call is made twice, first without a buffer to learn the size, then to
// fill it. Empty text returns early because a length of zero makes MultiByteToWideChar fail.
std::string Recode(const std::string& text, UINT from, UINT to) {
  if (text.empty()) return {};
  const int wide = MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (wide <= 0) return text;
  std::wstring chars(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), chars.data(), wide);
  const int bytes = WideCharToMultiByte(to, 0, chars.data(), wide, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return text;
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(to, 0, chars.data(), wide, out.data(), bytes, nullptr, nullptr);
  return out;
}

// GetConsoleOutputCP gives 0 when no console is attached; the ANSI code page then stands in.
UINT OutputCodePage() {
  const UINT console = GetConsoleOutputCP();
  return console != 0 ? console : CP_ACP;
}

#else

// The locale's character set, without changing the program's locale.
std::string Codeset() {
  // Looked up once, on the first call. The name is copied before freelocale, as the returned
  // pointer may not outlive the locale.
  static const std::string codeset = [] {
    std::string name;
    if (const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
      if (const char* set = nl_langinfo_l(CODESET, locale)) name = set;
      freelocale(locale);
    }
    return name;
  }();
  return codeset;
}

// UTF-8 for a terminal whose locale says UTF-8 or plain ASCII (the C
// locale of a script, on what is nearly always a UTF-8 terminal).
bool Utf8Terminal() {
  std::string set;
  for (const char c : Codeset()) set += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return set.empty() || set == "UTF-8" || set == "UTF8" || set == "ANSI_X3.4-1968" || set == "ASCII";
}

std::string Recode(const std::string& text, const char* from, const char* to) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return text;
  // Four output bytes per input byte and 16 spare: 10 bytes get 56. If that is too little, iconv
  // fails and the text returns unconverted.
  std::string out(text.size() * 4 + 16, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* outAt = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(converter, &in, &inLeft, &outAt, &outLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) return text;
  out.resize(out.size() - outLeft);
  return out;
}

#endif

}  // namespace

std::string AnsiFromTerminal(const std::string& text) {
#ifdef _WIN32
  return Cp1252FromUtf8Substituting(text);  // CommandLine gives the arguments in UTF-8
#else
  if (Utf8Terminal()) return Cp1252FromUtf8Substituting(text);
  return Cp1252FromUtf8Substituting(Recode(text, Codeset().c_str(), "UTF-8"));
#endif
}

std::string TerminalFromAnsi(const std::string& ansi) {
  const std::string utf8 = Utf8FromCp1252(ansi);
#ifdef _WIN32
  return Recode(utf8, CP_UTF8, OutputCodePage());
#else
  if (Utf8Terminal()) return utf8;
  // TRANSLIT lets iconv approximate characters the codeset lacks, where it would otherwise fail.
  return Recode(utf8, "UTF-8", (Codeset() + "//TRANSLIT").c_str());
#endif
}

}  // namespace tessaly::cli
