#pragma once

#include <functional>
#include <vector>

namespace tessaly::gallery {

class Gallery;

// A window of the gallery that is neither a page of the main window nor a
// gene editor window: the picture's name and how to show it.
struct ExtraWindow {
  const char* name;
  std::function<void(Gallery&, const char* name)> shoot;
};

// The table of extra windows, in the order they are shot.
const std::vector<ExtraWindow>& ExtraWindows();

}  // namespace tessaly::gallery
