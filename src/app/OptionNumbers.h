#pragma once
// Numbers in option values, refused with the message a user of the command line sees.
#include <string>

// The whole text as a number from low to high; else throws std::invalid_argument naming the
// option and the range.
long long OptionWholeNumber(const std::string& option, const std::string& text, long long low, long long high);
