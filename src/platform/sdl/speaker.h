#pragma once

#include "platform/device.h"
#include "sdl/handles.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <optional>

namespace pellivant {

/// Plays the WAV files of one folder; without an audio device it stays silent. The device is opened for the first
/// sound, and a loop is streamed, so neither delays the first picture.
class Speaker : public Sound {
public:
    explicit Speaker(std::filesystem::path folder) : folder_(std::move(folder)) {}
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() override;

    void play(const std::string& name) override;
    void loop(const std::string& name) override;
    void stopAll() override;

private:
    bool open();
    std::string fileOf(const std::string& name) const { return folder_ / (name + ".wav"); }

    std::filesystem::path folder_;
    std::optional<bool> open_; ///< unknown until it has been tried
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

} // namespace pellivant
