#pragma once
// The list of options written out from their declaration (app/GameOptions.h): as --help prints
// it, and as the README's table of options.
#include <string>

std::string CommandLineHelp();
// The rows of the README's table, header included, one line each.
std::string OptionsMarkdownTable();
