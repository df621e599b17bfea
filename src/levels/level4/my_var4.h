#pragma once

#include "framework/record.h"

namespace pellivant::level4 {

/// Level 4's progress. A thing is `taken` from its place, `hitted` when it is put where it belongs, and opened by a
/// `click`; a clue is `seen`, and `used` once its lock is solved.
struct MyVar4 : Record {
    RECORD_KEYS(Flag, bulb_taken1, bulb_taken2, bulb_taken3, bulb_taken4, bulb_taken5, bulb_taken6, bulb_taken7,
                bulb_taken8);
    // birds_box is the animal box; arrs is the clue on the white paper
    RECORD_KEYS(Flag, birds_box_taken, white_roll_taken, white_roll_click, white_roll_clue_seen, white_roll_clue_used,
                white_paper_taken, white_paper_click, arrs_clue_seen, arrs_clue_used);
    RECORD_KEYS(Flag, star_taken1, star_taken2, star_taken3, star_taken4, star_hitted1, star_hitted2, star_hitted3,
                star_hitted4, all_stars_hit, dustbin_click, key_taken1, key_hitted1, draw_click, maze_solved,
                maze_clicked);
    // star_puzzle is the tile puzzle, whose switch lights the lamp
    RECORD_KEYS(Flag, star_puzzle, switch_click, music_symbols_seen, music_symbols_used, cd_taken, cd_hitted,
                on_btn_click, off_btn_click, balls_down, balls_count_seen, balls_count_used);
    RECORD_KEYS(Flag, remote_taken, remote_hitted, yellow_paper_taken, yellow_paper_click, animals_clue_seen,
                animal_box_click, animals_clue_used);
    // flim is the clue on the red roll
    RECORD_KEYS(Flag, red_roll_paper_taken, red_roll_click, flim_clue_seen, flim_clue_used, key_taken2, key_hitted2,
                toys_clue_seen, toys_clue_used, pendrive_taken, pendrive_hitted, pillow_click, rack_click);
    RECORD_KEYS(Flag, bulb_hitted1, bulb_hitted2, bulb_hitted3, bulb_hitted4, bulb_hitted5, bulb_hitted6, bulb_hitted7,
                bulb_hitted8, all_bulbs_hit);
    RECORD_KEYS(Flag, bluepaper_taken1, blue_paper_click1, blue_A_clue_seen, bluepaper_taken2, blue_paper_click2,
                blue_B_clue_seen, A_bulb_seen, B_bulb_seen, C_bulb_seen, D_bulb_seen, ABCD_clue_used, num_lock_opened);
    // IconCount1 counts the bulbs held and IconCount2 the stars; the others only belong to the format
    RECORD_KEYS(Count, IconCount, IconCount1, IconCount2, IconCount3, IconCount4);
};

} // namespace pellivant::level4
