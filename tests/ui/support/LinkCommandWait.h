#pragma once

#include <QSignalSpy>
#include <QtTest>

#include "link/ExportPage.h"
#include "link/LinkCommandRunner.h"

namespace tessaly::testing {

// Waits until the page's link command (if one was started) has ended and
// stored what it brought back.
inline bool WaitForLinkCommand(ExportPage& page, int timeoutMs = 15000) {
  LinkCommandRunner& link = page.LinkCommands();
  if (!link.Running()) return true;
  QSignalSpy ended(&link, &LinkCommandRunner::Ended);
  return ended.wait(timeoutMs);
}

}  // namespace tessaly::testing
