#pragma once
// `donutdrop settings ...`: look at and change the saved settings, for players and support.
//   list | get KEY | set [--int|--string] KEY VALUE | reset, each with --settings PATH.
#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after "settings". Prints to stdout, complains on stderr.
// Exit codes: 0 done, 1 missing key or the file could not be written, 2 bad usage or value.
int RunSettingsCommand(const std::vector<std::string>& args);
int RunSettingsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
