// The preference file's text. One value per line, keys and strings percent-encoded so that a
// line never holds a blank, a line break or a non-printing byte:
//
//   buildsite-preferences 1
//   i SelectedMode 3
//   s PlayerName Sam%20B
//   end 2
//
// The closing line counts the entries, so a file cut short at a line break is still caught.
// The reader accepts only what the writer produces (keys in order, the shortest spelling of
// every number and text) and reports the first fault with its line.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bs {

struct PrefValue {
  bool isString = false;
  int i = 0;
  std::string s;
  bool operator==(const PrefValue&) const = default;
};

using PrefMap = std::map<std::string, PrefValue>;

std::string EncodePrefs(const PrefMap& values);
bool DecodePrefs(std::string_view text, PrefMap& out, std::string& error);
// What a damaged file still holds: every complete value line (one that ends in a line break)
// that reads cleanly, the first of a key winning; nothing when the first line is not ours.
PrefMap SalvagePrefs(std::string_view text);

}  // namespace bs
