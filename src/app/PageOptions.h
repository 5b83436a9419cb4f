#pragma once
// The options a browser page takes from its address (`?args=--lang%20ja`): the ones that mean
// something without a terminal and a file system, marked inPage where they are declared
// (app/GameOptions.cpp). Anything else is reported in the log and left out, so a mistyped
// address still opens the game.
#include <string>
#include <vector>

// The arguments a page keeps, in their order, each with its value.
std::vector<std::string> KeepPageOptions(const std::vector<std::string>& args);
