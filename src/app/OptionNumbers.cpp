/*
 * Parses an option's value within the given bounds and turns a failed parse into an exception that
 * quotes the option, the range and the text.
 */
#include "app/OptionNumbers.h"

#include <stdexcept>

#include "platform/text/ParseNumber.h"

long long OptionWholeNumber(const std::string& option, const std::string& text, long long low, long long high) {
    if (const auto number = platform::ParseNumber<long long>(text, low, high)) return *number;
    throw std::invalid_argument(option + ": expected a whole number from " + std::to_string(low) + " to " +
                                std::to_string(high) + ", got '" + text + "'");
}
