#pragma once

#include "platform/assets.h"
#include "platform/stage.h"

#include <filesystem>
#include <memory>

namespace pellivant {

/// Takes pictures of a stage with the window's own painter, but needs no display. It keeps its textures between shots.
class Camera {
public:
    explicit Camera(const Assets& assets);
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;
    ~Camera();

    /// Writes a PNG, or a JPEG if the name ends in ".jpg". Throws if it cannot.
    void shoot(const Stage& stage, int width, int height, const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace pellivant
