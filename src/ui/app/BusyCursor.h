#pragma once

#include <QCursor>
#include <vector>

namespace tessaly {

// The wait cursor over the whole program while work that keeps the event
// loop from running goes on (a conversation with Kindlewood may wait seconds
// for the bridge to start or for an answer).
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// The normal cursor while a question is on screen: lifts every wait cursor
// set meanwhile and puts them back when the question is answered.
class NormalCursor {
 public:
  NormalCursor();
  ~NormalCursor();
  NormalCursor(const NormalCursor&) = delete;
  NormalCursor& operator=(const NormalCursor&) = delete;

 private:
  std::vector<QCursor> lifted_;
};

}  // namespace tessaly
