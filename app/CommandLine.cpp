/*
 * Turns the argument list into an Options by table lookup. Each row pairs an option's spelling
 * with a closure that checks the value and writes the matching field, and small factories build
 * most of those closures from member pointers. ParseCommandLine walks the arguments left to right
 * and stops at the first refusal, so fields set before it keep their new values. Run length and
 * frame rate are checked together only at the end, since the two options may come in either order.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <system_error>

namespace app {

namespace {

constexpr int kMaxFps = 1000;
// A run's length on its own; with the frame rate it must also stay a frame count the engine can
// hold (checked once every option is read).
constexpr double kMaxSeconds = 1e7;

using Apply = std::function<bool(Options&, const std::string& value, std::string& error)>;

// On failure apply leaves a phrase in error that reads on from the option's name, and
// ParseCommandLine joins the two: "--fps" and "takes a whole number from 1 to 1000, ...".
struct OptionRow {
  const char* name;
  // When false, the next argument is left for the loop to read as an option, and apply gets an
  // empty string.
  bool takesValue;
  Apply apply;
};

// A value for a name (a file, a folder, a scene): empty is a mistake, not "the default".
Apply Text(std::string Options::*field) {
  return [field](Options& o, const std::string& v, std::string& error) {
    if (v.empty()) {
      error = "needs a value that is not empty";
      return false;
    }
    o.*field = v;
    return true;
  };
}

Apply Flag(bool Options::*field) {
  return [field](Options& o, const std::string&, std::string&) {
    o.*field = true;
    return true;
  };
}

// The fixed format has no exponent, so "1e2" stops at the "e" and fails the end test. from_chars
// also reads "inf" and "nan", which isfinite turns away. out may already be changed when this
// returns false, so callers parse into a local first.
bool ParseWholeDouble(const std::string& v, double& out) {
  if (v.empty()) return false;
  const char* end = v.data() + v.size();
  auto [ptr, ec] = std::from_chars(v.data(), end, out, std::chars_format::fixed);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A leading space or "+" is refused, and a number too large for int comes back as an error code
// instead of wrapping.
bool ParseWholeInt(const std::string& v, int& out) {
  if (v.empty()) return false;
  const char* end = v.data() + v.size();
  auto [ptr, ec] = std::from_chars(v.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Seconds as a plain decimal number ("2", "0.5"), from `min` to `max`.
Apply Seconds(double Options::*field, double max) {
  return [field, max](Options& o, const std::string& v, std::string& error) {
    double d = 0;
    if (!ParseWholeDouble(v, d) || d < 0 || d > max) {
      // The cast makes the limit print as 3600, not 3600.000000.
      error = "takes a number of seconds from 0 to " + std::to_string(static_cast<long long>(max)) +
              ", not \"" + v + "\"";
      return false;
    }
    o.*field = d;
    return true;
  };
}

// Both ends are allowed. As --site starts at 0 and --level at 1, their "every" defaults of -1 and
// 0 hold only when the option is left out.
Apply WholeNumber(int Options::*field, int min, int max) {
  return [field, min, max](Options& o, const std::string& v, std::string& error) {
    int n = 0;
    if (!ParseWholeInt(v, n) || n < min || n > max) {
      error = "takes a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
              ", not \"" + v + "\"";
      return false;
    }
    o.*field = n;
    return true;
  };
}

Apply WindowSize() {
  return [](Options& o, const std::string& v, std::string& error) {
    size_t x = v.find('x');
    int w = 0, h = 0;
    // "1280x720" splits at index 4 into 1280 and 720; "1280x" fails on its empty half and
    // "1280x720x2" on "720x2".
    if (x == std::string::npos || !ParseWholeInt(v.substr(0, x), w) ||
        !ParseWholeInt(v.substr(x + 1), h) || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
      error = "takes WIDTHxHEIGHT, for example 1280x720";
      return false;
    }
    o.width = w;
    o.height = h;
    return true;
  };
}

const std::vector<OptionRow>& Rows() {
  // Built once and kept, so the row pointer ParseCommandLine takes stays valid.
  static const std::vector<OptionRow> rows = {
      {"--headless", false, Flag(&Options::headless)},
      {"--scene", true, Text(&Options::scene)},
      {"--seconds", true, Seconds(&Options::seconds, kMaxSeconds)},
      {"--fps", true, WholeNumber(&Options::fps, 1, kMaxFps)},
      {"--input-script", true, Text(&Options::inputScript)},
      {"--data-dir", true, Text(&Options::dataDir)},
      {"--save-info", false, Flag(&Options::saveInfo)},
      {"--save-loop", false, Flag(&Options::saveLoop)},
      {"--save-loop-rounds", true,
       WholeNumber(&Options::saveLoopRounds, 1, std::numeric_limits<int>::max())},
      {"--screenshot", true, Text(&Options::screenshot)},
      {"--after", true, Seconds(&Options::after, 3600)},
      {"--window", true, WindowSize()},
      {"--fullscreen", false, Flag(&Options::fullscreen)},
      {"--bot", false, Flag(&Options::bot)},
      {"--campaign", false, Flag(&Options::botCampaign)},
      {"--site", true, WholeNumber(&Options::botSite, 0, 8)},
      {"--level", true, WholeNumber(&Options::botLevel, 1, 99)},
      {"--monkey", true, Seconds(&Options::monkeySeconds, kMaxSeconds)},
      {"--seed", true, WholeNumber(&Options::seed, 0, std::numeric_limits<int>::max())},
  };
  return rows;
}

}  // namespace

const char* UsageText() {
  return "usage: buildsite [--window WxH] [--fullscreen] [--data-dir DIR]\n"
         "       buildsite --headless [--scene NAME] [--seconds S] [--fps N] [--input-script "
         "FILE]\n"
         "       buildsite --screenshot FILE.png [--after SECONDS] [--scene NAME] "
         "[--input-script FILE]\n"
         "       buildsite --save-info [--data-dir DIR]\n"
         "       buildsite --save-loop [--save-loop-rounds N] [--data-dir DIR]  (the kill run's "
         "writer)\n"
         "       buildsite --bot [--site N] [--level L] [--campaign] [--data-dir DIR]\n"
         "       buildsite --headless --monkey SECONDS [--seed N] [--scene NAME] [--fps N]\n";
}

// A repeated option overwrites its earlier value. Help ends the reading at once, but a bad option
// before it is refused first.
ParseResult ParseCommandLine(const std::vector<std::string>& args, Options& o) {
  ParseResult r;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      r.outcome = ParseOutcome::Help;
      return r;
    }
    const OptionRow* row = nullptr;
    for (const OptionRow& candidate : Rows())
      if (a == candidate.name) row = &candidate;
    if (!row) {
      r.outcome = ParseOutcome::Refused;
      r.error = "unknown option " + a;
      return r;
    }
    std::string value;
    if (row->takesValue) {
      if (i + 1 >= args.size()) {
        r.outcome = ParseOutcome::Refused;
        r.error = a + " needs a value";
        return r;
      }
      // The next argument is the value whatever it looks like, so "--site -1" reaches the range
      // check instead of being looked up as an option.
      value = args[++i];
    }
    std::string why;
    if (!row->apply(o, value, why)) {
      r.outcome = ParseOutcome::Refused;
      r.error = a + " " + why;
      return r;
    }
  }
  // The run's frame count is seconds x frame rate, which must stay a frame count the engine
  // can hold.
  if (o.seconds * o.fps > std::numeric_limits<int>::max() - 1 ||
      o.monkeySeconds * o.fps > std::numeric_limits<int>::max() - 1) {
    // The product is a double, so it cannot wrap. At 1000 frames a second, 2147483 seconds still
    // pass and 2147484 are refused.
    r.outcome = ParseOutcome::Refused;
    r.error = "--seconds at --fps " + std::to_string(o.fps) + " is more frames than a run can hold";
    return r;
  }
  return r;
}

}  // namespace app
