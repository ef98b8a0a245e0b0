// The command line: every option is one row of a table (app/CommandLine.cpp), so a new option is
// one line there. Values are read whole: "60abc", "1e2" for a frame rate, "abc" for seconds and
// empty names are refused with a message, never taken in part.
#pragma once

#include <string>
#include <vector>

#include "app/Commands.h"

namespace app {

enum class ParseOutcome { Run, Help, Refused };

struct ParseResult {
  ParseOutcome outcome = ParseOutcome::Run;
  std::string error;  // set when refused: one line, naming the option
};

// Reads the arguments after the program name into `o`.
ParseResult ParseCommandLine(const std::vector<std::string>& args, Options& o);

// The usage text printed by --help and after a refused command line.
const char* UsageText();

}  // namespace app
