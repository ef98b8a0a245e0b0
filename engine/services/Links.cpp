#include "engine/services/Links.h"

#include "engine/log/Log.h"

namespace bs {

bool IsSafeHttpsLink(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size() || url.size() > 2048) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (url[i] != kScheme[i]) return false;  // lower-case scheme only: what we ship
  // Host: up to the first '/', '?', '#' or end; letters, digits, '-', '.', and an optional
  // port. No user info ('@'): a link that says one host and goes to another is not ours.
  size_t i = kScheme.size();
  size_t hostStart = i;
  while (i < url.size() && url[i] != '/' && url[i] != '?' && url[i] != '#') {
    char c = url[i];
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '.' || c == ':';
    if (!ok) return false;
    ++i;
  }
  if (i == hostStart || url[hostStart] == '.' || url[hostStart] == '-' || url[hostStart] == ':')
    return false;
  // The rest: printable ASCII without spaces, quotes, angle brackets, backslashes or backticks.
  for (; i < url.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (c <= 0x20 || c >= 0x7f) return false;
    if (c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`' || c == '{' ||
        c == '}' || c == '|' || c == '^')
      return false;
  }
  return true;
}

namespace {
// A refused address goes into the log readable and on one line, whatever it held.
std::string Printable(const std::string& url) {
  std::string out = url.substr(0, 200);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
  return out;
}
}  // namespace

bool LinkOpener::Open(const std::string& url) {
  if (!IsSafeHttpsLink(url)) {
    Log::Warning("Links: not opening \"" + Printable(url) + "\": only https links leave the game");
    return false;
  }
  if (!OpenChecked(url)) {
    Log::Warning("Links: could not open " + url);
    return false;
  }
  Log::Info("Links: opened " + url);
  return true;
}

}  // namespace bs
