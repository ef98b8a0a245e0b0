// Opening an external link (store listing, policy pages). Only https:// addresses leave the
// game, and they are handed to the desktop's opener as one argument, never through a shell.
#pragma once

#include <string>
#include <string_view>

namespace bs {

// True for an absolute https:// address with a host and no spaces, quotes, control characters
// or other bytes that have no business in a link.
bool IsSafeHttpsLink(std::string_view url);

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Checks the address and hands it to the backend; false (with a warning in the log) for an
  // address that is not a safe https link or that the backend could not hand on.
  bool Open(const std::string& url);

 protected:
  virtual bool OpenChecked(const std::string& url) = 0;
};

}  // namespace bs
