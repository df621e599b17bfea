#pragma once

#include "framework/record.h"

namespace pellivant::level3 {

/// Level 3's progress. A thing is `taken` from its place, `hitted` when it is put where it belongs, and opened by a
/// `click`; a clue is `seen`, and `used` once its lock is solved.
struct MyVar3 : Record {
    // The four picture frames give the animals of the leather case; the rod is the crank of the bookcase
    RECORD_KEYS(Flag, frame1_click, frame2_click, frame3_click, frame4_click, corner1_seen, corner2_seen, corner3_seen,
                corner4_seen, animals_clue_used, rod_taken, rod_hitted, books_click);
    // The symbols open the light meter, which holds the mobile; Number_dailed means dialled
    RECORD_KEYS(Flag, symbol_taken1, symbol_taken2, leaf_pot_click, symbol_taken3, globe_click, symbol_taken4,
                mobile_taken, symbol_hitted1, symbol_hitted2, symbol_hitted3, symbol_hitted4, all_symbol_hit,
                mobile_hitted, receiver_click, Number_click, Number_dailed, call_received, mobile_symbol_seen,
                mobile_symbol_used, camera_taken);
    // The flower symbols are the brooches; bpot is the blue pot, tipa the tea table, and lens the magnifier
    RECORD_KEYS(Flag, flower_sym_taken1, bpot_click, flower_sym_taken2, pillow_click, flower_sym_taken3, tipa_click,
                flower_sym_taken4, flower_sym_hitted1, flower_sym_hitted2, flower_sym_hitted3, flower_sym_hitted4,
                all_flower_sym_hit, lens_taken, lens_hitted, num_clue_seen, num_clue_used);
    // CD 1 is the music disc and CD 2 the gold one
    RECORD_KEYS(Flag, cd_taken1, cd_hitted1, open_btn_click, cd_taken2, new_cd_inserted, cd_closed, music_sym1_seen,
                music_sym2_seen, music_clue_used);
    // colourbox is the paint box, and colorbox_click opens the door painted with it
    RECORD_KEYS(Flag, lamp_click, brush_taken, brush_hitted, design_flowers_seen, design_flowers_used, colourbox_taken,
                colourbox_hitted, colorbox_click);
    // The slide viewers, the film box and the puzzle box in it
    RECORD_KEYS(Flag, flower_seen1, flower_seen2, flower_seen3, flower_seen4, all_flower_seen, puzzlebox_taken,
                box_click, puzzle_solved);
    // again_hitted remembers that a lens has been in the camera, once the camera has given it back
    RECORD_KEYS(Flag, roundlens_taken1, roundlens_taken2, roundlens_taken3, roundlens_taken4, roundlens_hitted1,
                roundlens_hitted2, roundlens_hitted3, roundlens_hitted4, again_hitted1, again_hitted2, again_hitted3,
                again_hitted4, all_roundlens_hit, all_roundlens_used, key_taken, key_hitted);
    // IconCount1 counts the round lenses held; the others only belong to the format
    RECORD_KEYS(Count, IconCount, IconCount1, IconCount2, IconCount3, IconCount4);
};

} // namespace pellivant::level3
