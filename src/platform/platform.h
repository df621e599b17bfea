#pragma once

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/stage.h"
#include "platform/store.h"

#include <any>
#include <map>
#include <typeindex>

namespace pellivant {

/// Everything that one run of the application stands on.
class Platform {
public:
    Platform(Assets& bakedAssets, Sound& speaker, Device& machine, const std::filesystem::path& dataFolder)
        : assets(bakedAssets), sound(speaker), device(machine), stores(dataFolder) {}

    /// The run's one object of this type, made on first use. It stands in for a static, which would survive a restart
    /// within one process.
    template <class T>
    T& lasting() {
        return std::any_cast<T&>(lasting_.try_emplace(typeid(T), std::in_place_type<T>).first->second);
    }

    Assets& assets;
    Sound& sound;
    Device& device;
    Stores stores;
    Stage stage;

private:
    std::map<std::type_index, std::any> lasting_;
};

} // namespace pellivant
