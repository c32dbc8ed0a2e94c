#pragma once

#include <string>

namespace tessaly::StatusTexts {

inline constexpr const char* NoGenomeLoaded = "No genome loaded";
inline constexpr const char* NoSliderData = "No slider data";
inline constexpr const char* PressF1 = "Press F1 for help";
inline constexpr const char* Processing = "Processing..";
inline constexpr const char* UnnamedGenome = "Un-named Genome";

// Status panel 1: the text if it has at most 20 characters, otherwise "..."
// and its last 20 characters. The text is a path text (the system's file
// name, UTF-8) or a state in plain ASCII, so characters are counted as UTF-8
// and none is ever cut in two.
std::string FileStatus(const std::string& text);

// The main window caption for the number of open editor windows.
std::string WindowCountCaption(int openWindowCount);

// "<p>% genome space remaining" for an image of `imageLength` bytes.
std::string SpaceRemaining(int imageLength);

// "Slider: <v>" and "Slider: <v> (Max to 0 in apprx. <label>)".
std::string SliderValue(int value);
std::string SliderHalfLife(int value);

}  // namespace tessaly::StatusTexts
