#pragma once
// --order-daily DIR: the daily puzzle's seven pools (DIR/Mon.json to DIR/Sun.json, level
// packs) cut to the size of the smallest, evenly over each pool's range, and written back in
// the order they are played, no two days in a row sharing their set of special pieces
// (model/daily/DailyPool.h).
#include <ostream>
#include <string>

// 0 when the pools were written; 1 when they cannot be read or no order exists (said why on
// `err`).
int RunDailyOrder(const std::string& folder, std::ostream& out, std::ostream& err);
