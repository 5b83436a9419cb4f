/*
 * Holds the designed levels as one constant table and hands out a reference to it. An entry
 * describes the solved board, not the one play starts from: the taps at its end scramble that
 * board into the start. Position is identity: entry 0 is level 1, and the solutions file numbers
 * its levels to match, so inserting or reordering entries would pair levels with the wrong
 * solutions. The tile codes stay plain text here, so a mistyped one still compiles.
 */
#include "model/levels/LevelSheets.h"

namespace model {

// Built once, on the first call, even when several threads arrive together; later calls return the
// same object without a copy. The code strings are literals, so the pointers in a sheet own
// nothing and need no freeing.
const std::vector<LevelSheet>& Sheets() {
    static const std::vector<LevelSheet> sheets = {
        // 1 (the tutorial)
        {{"MF:90 MF [MR]", "[ML] [MF] MF:90", "SP MF [MR]"}, 2, 0, 1, {{2, 1}}},
        // 2
        {{"MF NO [MR]", "NO [MF] NO", "SP MF MF"}, 2, 0, 3, {{2, 2}, {1, 2}}},
        // 3
        {{"[ML] [NO] [MR]", "ML SP [MF:90]", "NO MF [ML]"}, 2, 0, 3, {{2, 1}, {2, 0}}},
        // 4
        {{"NO MF:-90 MR", "[NO] LF:90 SP", "[NO:180] MF [NO]"}, 2, 0, 3, {{0, 2}, {0, 0}}},
        // 5
        {{"MF MF SP", "NO [MF:90] MR", "NO ML MF:90"}, 2, 2, 5, {{0, 0}, {2, 0}, {2, 2}}},
        // 6
        {{"NO SP NO", "[MF] NO MR", "NO LF:180 ML"}, 2, 0, 5, {{2, 1}, {2, 2}, {0, 2}}},
        // 7
        {{"MF:90 MF MR", "ML [MF:90] NO", "NO MR SP"}, 2, 0, 5, {{2, 0}, {0, 0}, {0, 2}}},
        // 8
        {{"MF MF NO", "MF MF SP", "MF:90 MF MR"}, 2, 0, 6, {{0, 2}, {0, 0}, {2, 0}, {2, 2}}},
        // 9
        {{"NO MF:90 [MR]", "TR ML SP", "[TR:180] [LF] [MR]"}, 2, 0, 6, {{1, 0}, {0, 0}, {0, 1}}},
        // 10
        {{"[LF:-90] NO [TR]", "TL LF:180 LF:90", "SP [LF] [TR]"}, 2, 0, 4, {{1, 0}, {1, 1}, {0, 1}}},
        // 11
        {{"[TL] NO [MR]", "TR TL MF:90", "SP [MF] [FMR]"}, 2, 0, 4, {{1, 0}, {1, 1}, {2, 2}}},
        // 12
        {{"TR:180 MF [FMR]", "[FMR] MF [FT]", "SP LF MF"}, 2, 0, 4,
         {{0, 2}, {1, 2}, {2, 1}, {0, 1}, {0, 0}}},
        // 13
        {{"MF:90 NO MR", "TL [FT] MF", "SP LF TR"}, 2, 0, 6, {{2, 2}, {0, 2}, {0, 0}, {1, 0}}},
        // 14
        {{"ML [RMF:90] [MR]", "TR:90 SP TR", "[RLF:90] [MR] [TR]"}, 2, 0, 4, {{1, 0}, {0, 0}}},
        // 15
        {{"[RMF:90] [RLF] [TR]", "ML SP [RT]", "TR [RT:90] [NO]"}, 2, 2, 4,
         {{1, 0}, {1, 2}, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1, 1}}},
        // 16
        {{"TL TL MF MR", "NO [TL] [FMR] [TR]", "LF MF:90 MF TR", "LF:180 LF LF SP"}, 3, 0, 4,
         {{1, 2}, {3, 0}, {2, 0}}},
        // 17
        {{"MF MF [FT] MF", "RMF [TL:-90] LF MR", "MF TR TL MF", "[MF:90] [TL] SP LF"}, 2, 0, 4,
         {{1, 2}, {1, 3}, {3, 3}, {1, 0}}},
        // 18
        {{"NO ML NO MF:90", "BH SP MR BH", "NO MF:90 [BH] MR", "NO ML NO [BH]"}, 1, 2, 6,
         {{1, 0}, {3, 0}, {3, 1}, {0, 1}}},
        // 19
        {{"BH NO MF MR", "BH [FT] NO BH", "BH SP [RLF] TR", "NO [RLF] [BH] NO"}, 3, 0, 8,
         {{2, 0}, {0, 0}, {0, 2}, {1, 2}, {1, 3}, {2, 2}, {3, 1}, {3, 1}}},
        // 20
        {{"LF [RMF] MF MR", "SP TR NO NO", "LF:90 LF [BH] WO", "[WI] NO MF MR"}, 3, 1, 8,
         {{2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        // 21
        {{"SP MR [TL] MR", "TL LF [LF] [MF:90]", "BH BH WO NO", "NO LF MR WI"}, 1, 0, 8,
         {{3, 0}, {3, 2}, {2, 2}, {2, 0}, {3, 0}}},
        // 22
        {{"[TL] NO MF MF MR", "WI WO MF MF MF", "MF NO [RMF] MF [BH]", "MR SP MF MF MF"}, 4, 1, 4,
         {{3, 4}, {0, 4}, {0, 0}}},
        // 23
        {{"MF:90 MF MF MF MR", "WI WO MF MF MF", "MF NO [RMF] MF [BH]", "SP MR MF MF MF"}, 4, 0, 4,
         {{3, 3}, {0, 3}, {0, 0}}},
        // 24
        {{"[BH] [RMF] [FT] LF WO", "NO SP BH NO TR", "ML LF [RMF] [FT] [NO]", "NO BH [NO] BH [RMF]",
          "NO LF:90 WI NO NO"},
         2, 4, 7, {{4, 1}, {4, 0}, {1, 0}, {1, 4}}},
        // 25
        {{"LF:90 LF [WO] NO [RMF]", "BH NO MR SP MR", "NO MF LF LF:180 BH", "NO [ML] [MF] LF NO",
          "ML NO ML NO WI"},
         4, 1, 5, {{4, 3}, {4, 0}, {0, 0}}},
        // 26
        {{"BH BH BH BH NO", "BH BH BH BH NO", "BH BH BH BH NO", "BH BH BH BH SP", "BH BH BH BH NO"},
         4, 4, 50,
         {{3, 1}, {2, 1}, {2, 4}, {1, 4}, {1, 1}, {2, 1}, {2, 4}, {0, 4}, {0, 2}, {2, 2}, {2, 4}, {3, 4},
          {3, 2}, {2, 2}, {2, 0}, {1, 0}, {1, 4}, {4, 4}, {4, 1}, {3, 1}, {3, 4}, {4, 4}, {4, 0}}},
        // 27
        {{"[RLF:180] [RLF:180] [RMF] [RMF] [FMR]", "[FMR] [FMR] [RMF:90] [FT] [FT]",
          "[RMF] [RMF] [FMR] [RLF:180] [RMF]", "[FT] [FMR] [RMF] [RMF:90] [RMF:90]",
          "[RLF:-90] [RLF] [RLF] [FT] SP"},
         4, 0, 1,
         {{4, 0}, {3, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 4}, {1, 3}, {2, 4}, {2, 3}, {2, 3}, {1, 0}, {4, 1},
          {4, 2}, {4, 3}}},
        // 28
        {{"NO NO NO NO [WO]", "[BH] NO SP LF TR", "MF:90 NO MR NO:180 NO", "NO [ML] [MF] LF NO",
          "NO NO NO NO WI"},
         2, 0, 7, {{1, 4}, {2, 4}, {2, 0}, {4, 0}, {4, 4}}},
        // 29
        {{"SP LF LF MR WO", "WI [LF] BH TL NO", "[TR] NO [LF:-90] NO TR", "[LF:90] NO NO [RMF] MR",
          "[TR] NO [TL] TR BH"},
         3, 1, 15, {{0, 2}, {1, 2}, {1, 4}, {2, 4}, {4, 4}, {4, 3}, {3, 3}}},
    };
    return sheets;
}

}  // namespace model
