// Plays every walkthrough with drawing on, and prints how fast and how large the game is. It passes no judgement.

#include "bench/display.h"
#include "bench/memory_peak.h"
#include "platform/folders.h"
#include "play/player.h"
#include "play/scratch_folder.h"
#include "sdl/images.h"

#include <iomanip>
#include <iostream>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>

namespace fs = std::filesystem;
using namespace pellivant;

namespace {

using Samples = std::vector<Milliseconds>;

double percentile(Samples samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

void print(const std::string& figure, double value, const std::string& unit, const std::string& target = {}) {
    std::cout << std::left << std::setw(58) << figure << std::right << std::fixed << std::setprecision(2)
              << std::setw(9) << value << ' ' << std::left << std::setw(5) << unit
              << (target.empty() ? "" : "target: " + target) << std::endl;
}

std::vector<Walkthrough> readWalkthroughs() {
    std::vector<Walkthrough> walkthroughs;
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(WALKTHROUGHS), {}))
        if (file.extension() == ".play")
            walkthroughs.push_back(Walkthrough::read(file));
    if (walkthroughs.empty())
        throw std::runtime_error("there are no walkthroughs in " WALKTHROUGHS);
    return walkthroughs;
}

void playSteps(Player& player, const Walkthrough& walkthrough) {
    for (const Walkthrough::Step& step : walkthrough.steps)
        player.play(walkthrough, step.lines);
}

Milliseconds timeToFirstPicture() {
    const ScratchFolder data;
    return timeOf([&] {
        Assets assets(findAssets());
        const Handset handset(assets, data.path(), {});
        Display(assets).refresh(handset.stage());
    });
}

Milliseconds timeWithoutPictures(const Walkthrough& walkthrough) {
    const ScratchFolder data;
    return timeOf([&] {
        Assets assets(findAssets());
        Player player(assets, data.path());
        player.play(walkthrough, walkthrough.opening);
        playSteps(player, walkthrough);
    });
}

/// One run of the application, which plays level after level and paints every frame of them.
class Marathon {
public:
    Samples screenChanges;
    Samples readiness; ///< from a new screen to all that may follow it made ready, at most
    Samples movingFrames;
    Samples decodings; ///< of the screens' backdrops, as a yardstick for this machine
    /// Of the screens that the presses led to, to be decoded for the yardstick once all rounds are played: decoded
    /// as they came, their memory would count in the game's own, and more in some rounds than in others.
    std::vector<std::string> backdrops;
    Milliseconds ownWork = 0; ///< of the game, in all that it was told while the steps were played
    int writes = 0;           ///< of the save record as it is played, while the steps were played
    Samples handingOver;      ///< the stores' part of each on the game's thread: the record's text, handed over
    /// Off for rounds that are played only for the memory that they take, so that the samples do not add to it.
    bool recording = true;

    /// With room for a round's samples taken first: grown as they came, they would leave holes among the game's own
    /// memory, and the peak of later rounds would count them.
    Marathon() {
        for (Samples* samples : {&screenChanges, &readiness, &decodings, &handingOver})
            samples->reserve(std::size_t{1} << 12U);
        backdrops.reserve(std::size_t{1} << 12U);
        movingFrames.reserve(std::size_t{1} << 15U);
    }
    Marathon(const Marathon&) = delete;
    Marathon& operator=(const Marathon&) = delete;
    ~Marathon() {
        handset_.platform().stores.finishWriting(); // what is on its way is timed here
        handset_.platform().stores.watch({});
    }

    void play(const Walkthrough& walkthrough) {
        handset_.platform().stores.watch({.writing = [this](const Action& write) { timeWrite(write); }});
        player_.play(walkthrough, walkthrough.opening);
        display_.refresh(handset_.stage());
        handset_.watch([this](Handset::Happening happening, const Action& deliver) { measure(happening, deliver); });
        handset_.platform().stores.watch({.handing = [this](const Action& handOver) { timeHandOver(handOver); },
                                          .writing = [this](const Action& write) { timeWrite(write); }});
        playSteps(player_, walkthrough);
        handset_.watch({});
        handset_.platform().stores.watch({.writing = [this](const Action& write) { timeWrite(write); }});
        player_.play(walkthrough, {{0, "tap hm_btn"}, {0, "tap hmeyes_Btn"}});
        // The machine without a window remembers every sound played, for scripts to check. A game has no such list,
        // and kept for all the rounds it would add to later rounds' memory.
        handset_.sound().played.clear();
    }

    /// The mean time of a write on the stores' own thread, so far.
    Milliseconds meanWrite() {
        handset_.platform().stores.finishWriting();
        const std::scoped_lock lock(writing_.mutex);
        return writing_.time / std::max(writing_.files, 1);
    }

    void decodeBackdrops() {
        for (const std::string& backdrop : backdrops)
            decodings.push_back(timeOf([&] { loadImage(pixels_, backdrop); }));
    }

private:
    void record(Samples& samples, Milliseconds sample) const {
        if (recording)
            samples.push_back(sample);
    }

    void measure(Handset::Happening happening, const Action& deliver) {
        // A player takes in a screen before pressing: the look-ahead is given as long as it needs, which is measured.
        if (happening == Handset::Happening::press) {
            display_.settle();
            if (screenShownAt_)
                record(readiness, wallClock() - *std::exchange(screenShownAt_, std::nullopt));
        }
        const std::string label = handset_.label();
        const Milliseconds work = timeOf(deliver);
        if (recording)
            ownWork += work;
        const Display::Cost cost = display_.refresh(handset_.stage());
        if (handset_.label() != label)
            screenShownAt_ = wallClock();
        if (handset_.label() != label && happening != Handset::Happening::frame) {
            record(screenChanges, work + cost.listing + cost.loading);
            rememberBackdrop();
        } else if (handset_.label() == label && (handset_.pressed() || handset_.stage().busy())) {
            record(movingFrames, work + cost.listing);
        }
    }

    void timeHandOver(const Action& handOver) {
        const Milliseconds time = timeOf(handOver);
        if (recording) {
            ++writes;
            handingOver.push_back(time);
        }
    }

    /// On the stores' thread.
    void timeWrite(const Action& write) {
        const Milliseconds time = timeOf(write);
        const std::scoped_lock lock(writing_.mutex);
        ++writing_.files;
        writing_.time += time;
    }

    void rememberBackdrop() {
        if (!recording)
            return; // nor is the screen's list made, which would take from the heap in rounds measured for memory
        const DrawList list = handset_.stage().drawList();
        if (const auto* backdrop = std::get_if<const Picture*>(&list.at(0).what))
            backdrops.push_back((*backdrop)->texture.string());
    }

    ScratchFolder data_;
    PixelPool pixels_; ///< for the yardstick, whose pictures are decoded into memory that is already there
    Assets assets_{findAssets()};
    Player player_{assets_, data_.path()};
    Handset& handset_ = player_.handset();
    Display display_{assets_};
    std::optional<Milliseconds> screenShownAt_;
    struct {
        std::mutex mutex;
        int files = 0; ///< replaced or removed
        Milliseconds time = 0;
    } writing_;
};

double bakedArtInMB() {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(findAssets()))
        if (entry.is_regular_file() && fs::exists(entry.path().parent_path() / "timeline.json"))
            bytes += entry.file_size();
    return static_cast<double>(bytes) / 1e6;
}

} // namespace

int main() try {
    const std::vector<Walkthrough> walkthroughs = readWalkthroughs();
    print("launch to first picture, less the window's opening", timeToFirstPicture(), "ms", "200 ms");
    print("baked art", bakedArtInMB(), "MB", "80 MB");
    for (const Walkthrough& walkthrough : walkthroughs)
        print(walkthrough.file.filename().string() + " without pictures", timeWithoutPictures(walkthrough), "ms",
              "1 s");

    // From the rounds' start: what was measured before them may have held more, which would hide their own peaks.
    const MemoryPeak peakMemory;
    Marathon marathon;
    for (const Walkthrough& walkthrough : walkthroughs)
        marathon.play(walkthrough);
    const double firstPeak = peakMemory.inMiB();
    const Milliseconds meanWrite = marathon.meanWrite();
    constexpr int rounds = 4;
    marathon.recording = false;
    for (int round = 2; round <= rounds; ++round)
        for (const Walkthrough& walkthrough : walkthroughs)
            marathon.play(walkthrough);
    const double roundsPeak = peakMemory.inMiB();
    marathon.decodeBackdrops();

    const Milliseconds decoding = percentile(marathon.decodings, 0.5);
    print("decoding a full-screen texture, median", decoding, "ms");
    const Milliseconds press = percentile(marathon.screenChanges, 0.99);
    print("press to next screen ready to draw, 99th percentile", press, "ms", "the decoding");
    print("  the same, in decodings", press / decoding, "");
    print("press to next screen ready to draw, median", percentile(marathon.screenChanges, 0.5), "ms", "1 ms");
    print("new screen to what may follow it ready, 99th percentile", percentile(marathon.readiness, 0.99), "ms");
    print("own work in a frame while things move, 99th percentile", percentile(marathon.movingFrames, 0.99), "ms",
          "1 ms");
    const double walkthroughWrites = static_cast<double>(marathon.writes) / static_cast<double>(walkthroughs.size());
    print("writes of the save record in one walkthrough, mean", walkthroughWrites, "");
    const Milliseconds handingOver = std::accumulate(marathon.handingOver.begin(), marathon.handingOver.end(), 0.0);
    print("a record handed to the stores' thread, median", 1000 * percentile(marathon.handingOver, 0.5), "us");
    print("a record handed to the stores' thread, 99th percentile", 1000 * percentile(marathon.handingOver, 0.99),
          "us");
    print("the writes' share of the game's own work in frames", 100 * handingOver / marathon.ownWork, "%");
    print("a write on the stores' own thread, mean", meanWrite, "ms");
    print("anonymous memory, peak over " + std::to_string(walkthroughs.size()) + " levels", firstPeak, "MiB",
          "140 MiB");
    print("anonymous memory, peak over " + std::to_string(rounds) + " rounds of them", roundsPeak, "MiB", "140 MiB");
    print("its growth after the first round", roundsPeak - firstPeak, "MiB", "2 MiB");
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
