// Opening a web address outside the game. Every link the menus open goes through here, behind
// the grown-up check (ParentGate): only an https address with a host and no spaces or control
// characters leaves the game, and it is handed to the system's opener as one argument, never
// through a shell.
#pragma once

#include <functional>
#include <string>

namespace game {

// True for "https://host[/...]" with no blanks, control characters or quotes.
bool IsSafeLink(const std::string& url);

// Opens `url` with the desktop's link opener. False (logged) when the address is refused or
// the opener cannot be started. Headless runs log the address and open nothing.
bool OpenExternalLink(const std::string& url);

// Tests see the links that would leave the game; an empty function restores the opener.
void SetLinkOpenerForTests(std::function<bool(const std::string&)> opener);

}  // namespace game
