#pragma once

#include "framework/record.h"

namespace pellivant::level2 {

/// Level 2's progress.
struct MyVar2 : Record {
    // Pieces held, and what has been picked up. BoardNum: the key box has opened; SymbolNum: the glass box has
    RECORD_KEYS(Count, StarCount);
    RECORD_KEYS(Mark, star1Num, star2Num, star3Num, star4Num, stickNum, pestkillNum, lensNum, paper1Num, pencil1Num,
                board1Num, board2Num, board3Num, BoardNum, symbol1Num, symbol2Num, symbol3Num, symbol4Num, SymbolNum,
                glass1Num, glass2Num, glass3Num, glass4Num, bulbNum, scroll1Num);
    RECORD_KEYS(Count, RoundCount);
    RECORD_KEYS(Mark, round1Num, round2Num, round3Num, round4Num, key1Num);
    // The stages of the board panel that have been passed
    RECORD_KEYS(Mark, CrtCount1, CrtCount2, CrtCount3);
    // Clues seen and puzzles solved. A Board<N>Clue is that of stage N, not of the item board<N>
    RECORD_KEYS(Flag, LidClue, LidDone, NumberClue, NumberDone, LensClue, PaperClue, PaperDone, SymbolClue, SymbolDone,
                Glass1Clue, Glass2Clue, Glass3Clue, Glass4Clue, GlassDone, ScrollClue, ScrollDone, SpoonsClue,
                SpoonsDone, Board1Clue, Board2Clue, Board3Clue, BoardDone, ColorClue, ColorDone);
    // Opened by a tap: open1 is the scroll's case, open2 the scroll and open3 the door of the board panel
    RECORD_KEYS(Flag, star1open, star2open, star3open, star4open, symbol1open, symbol3open, symbol4open, open1, open2,
                open3, round1open, round2open, round4open);
    // Items put in their places. Those of stars, symbols and rounds are numbered by socket, not by item
    RECORD_KEYS(Flag, star1_hitted, star2_hitted, star3_hitted, star4_hitted, stick_hitted, pestkill_hitted,
                lens_hitted, pencil1_hitted, symbol1_hitted, symbol2_hitted, symbol3_hitted, symbol4_hitted,
                Symbols_hitted, glass1_hitted, glass2_hitted, glass3_hitted, glass4_hitted, round1_hitted,
                round2_hitted, round3_hitted, round4_hitted, bulb_hitted, key1_hitted);
};

} // namespace pellivant::level2
