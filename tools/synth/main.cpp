/*
 * Reads a score, performs it and writes the result as a WAV file.
 */
#include "synth/performance.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    using namespace pellivant::synth;
    if (argc != 3) {
        std::cerr << "usage: synth NAME.score OUT.wav\n";
        return 2;
    }
    try {
        std::ifstream text(argv[1]);
        // All this comes before the output is opened, so a mistake in the score leaves an existing
        // file untouched.
        const std::string wav = toWav(perform(readScore(text, argv[1])));
        if (!(std::ofstream(argv[2], std::ios::binary) << wav << std::flush))
            throw std::runtime_error(std::string(argv[2]) + ": cannot be written");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
