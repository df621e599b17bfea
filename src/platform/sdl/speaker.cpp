#include "sdl/speaker.h"

#include "platform/log.h"

namespace pellivant {

Speaker::~Speaker() {
    if (!open_.value_or(false))
        return;
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

bool Speaker::open() {
    if (!open_) {
        // The files' own format, whatever the device's: resampled before the mix, a loop would click at its seam.
        open_ = Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0;
        if (!*open_)
            logLine(std::string("there will be no sound: ") + SDL_GetError());
    }
    return *open_;
}

void Speaker::play(const std::string& name) {
    if (!open())
        return;
    const auto [effect, isNew] = effects_.try_emplace(name);
    if (isNew)
        effect->second.reset(Mix_LoadWAV(fileOf(name).c_str()));
    if (effect->second)
        Mix_PlayChannel(-1, effect->second.get(), 0);
    else if (isNew)
        logLine(fileOf(name) + " cannot be played");
}

void Speaker::loop(const std::string& name) {
    if (!open())
        return;
    music_.reset(Mix_LoadMUS(fileOf(name).c_str()));
    // A loop starts in the middle of its own echo, so it is eased in.
    if (!music_ || Mix_FadeInMusic(music_.get(), -1, 300) != 0)
        logLine(fileOf(name) + " cannot be played");
}

void Speaker::stopAll() {
    if (!open_.value_or(false))
        return;
    Mix_HaltChannel(-1);
    music_.reset();
}

} // namespace pellivant
