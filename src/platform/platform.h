#pragma once

#include "platform/assets.h"
#include "platform/device.h"
#include "platform/stage.h"
#include "platform/store.h"

#include <map>
#include <memory>
#include <typeindex>

namespace pellivant {

/// Everything that one run of the application stands on.
class Platform {
public:
    Platform(Assets& bakedAssets, Sound& speaker, Device& machine, const std::filesystem::path& dataFolder)
        : assets(bakedAssets), sound(speaker), device(machine), stores(dataFolder) {
        for (Signal* signal :
             {&device.launched, &device.activated, &device.deactivated, &device.keyDown, &device.networkChanged})
            signal->listen([this] { stage.stir(); });
    }

    /// The run's one object of this type, made on first use. It stands in for a static, which would survive a restart
    /// within one process.
    template <class T>
    T& lasting() {
        std::shared_ptr<void>& object = lasting_[typeid(T)];
        if (!object)
            object = std::make_shared<T>();
        return *static_cast<T*>(object.get());
    }

    Assets& assets;
    Sound& sound;
    Device& device;
    Stores stores;
    Stage stage;

private:
    std::map<std::type_index, std::shared_ptr<void>> lasting_;
};

} // namespace pellivant
