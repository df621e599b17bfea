#pragma once

#include "framework/record.h"

namespace pellivant::level5 {

/// Level 5's progress. A thing is `taken` from its place, `hitted` when it is put where it belongs, and opened when it
/// is `clicked`; a clue is `seen`, and `used` once its lock is solved.
struct MyVar5 : Record {
    RECORD_KEYS(Flag, birds_clue_seen, birds_clue_used, symbol_taken1, table_draw_clicked1, symbol_taken2,
                rack_draw_clicked1, symbol_taken3, symbol_hitted1, symbol_hitted2, symbol_hitted3, all_symbols_hit,
                piece_taken1, piece_taken2, piece_taken3, table_draw_clicked2);
    RECORD_KEYS(Flag, pot_clicked, key_taken1, key_hitted1, cupboard_opened, towel_clicked1, towel_clicked2,
                towel_clicked3, towel_taken, towels_clue_seen, towels_clue_used);
    // the black pieces are the four pots
    RECORD_KEYS(Flag, piece_hitted1, piece_hitted2, piece_hitted3, all_pieces_hit, pieces_fixed, purple_ball_taken,
                arrows_clue_seen, arrows_clue_used, black_taken1, black_taken2, black_taken3, black_taken4,
                black_hitted1, black_hitted2, black_hitted3, black_hitted4, all_blacks_hit);
    // the designs are cattle brands, and the green symbol is the jade cactus
    RECORD_KEYS(Flag, time_clue_seen, time_clue_used, pendulum_taken, pendulum_hitted, bulb_taken, bulb_hitted,
                mirror_turned, designs_clue_seen, designs_clue_used, green_symbol_taken, green_symbol_hitted,
                paper_roll_taken, paper_roll_click, paper_taken, paper_hitted);
    // num_alps is the word of the letter lock; western is the cabinet with the saloon doors
    RECORD_KEYS(Flag, num_alps_seen, num_alps_used, pots_clue_seen, pots_clue_used, western_closed);
    // ULDR is the order of the pairs of cards, UD the lock of the washstand; baot is the boat, num_78321 its number
    RECORD_KEYS(Flag, clue_ULDR_seen, clue_ULDR_used, books_clicked, clue_UD_seen, clue_UD_used, tap_closed, baot_taken,
                boat_click, num_78321_seen, num_78321_used, green_ball_taken);
    // the circles are the three balls, and the puzzle is the tile rings
    RECORD_KEYS(Flag, towel_hitted, flower_design_seen, flower_design_used, red_ball_taken, rack_draw_clicked2,
                switch_taken, switch_hitted, switch_on, circle_hitted1, circle_hitted2, circle_hitted3, all_circles_hit,
                puzzle_solved, chain_taken, chain_hitted, key_taken2, key_hitted2);
    // IconCount1 counts the black pots held; the others only belong to the format
    RECORD_KEYS(Count, IconCount, IconCount1, IconCount2, IconCount3, IconCount4);
};

} // namespace pellivant::level5
