/*
 * Turns folders of baked art into clips and caches them by name. A folder's timeline.json lists
 * pictures and clips, and the last clip is the one callers get. timeline() keeps an entry for
 * good, while lend() keeps it as long as its holder lives; find() drops entries with neither when
 * it next has to read a folder. Layers point straight into the two lists, so these must not move
 * once read.
 */
#include "platform/assets.h"

#include "platform/files.h"

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using nlohmann::json;

namespace pellivant {
namespace {

Rect readRect(const json& n) {
    return {n.at(0), n.at(1), n.at(2), n.at(3)};
}

Matrix readMatrix(const json& n) {
    return {n.at(0), n.at(1), n.at(2), n.at(3), n.at(4), n.at(5)};
}

Picture readPicture(const json& entry, const fs::path& folder) {
    Picture picture;
    if (entry.is_null()) // nothing of it shows
        return picture;
    picture.box = readRect(entry.at("box"));
    picture.solid = readRect(entry.at("solid"));
    if (entry.contains("texture"))
        picture.texture = folder / entry["texture"].get<std::string>();
    if (entry.contains("alpha"))
        picture.alphaFile = folder / entry["alpha"].get<std::string>();
    if (entry.contains("shape"))
        picture.shapeFile = folder / entry["shape"].get<std::string>();
    return picture;
}

TextStyle readStyle(const json& field) {
    using enum TextStyle::Anchor;
    // An anchor other than middle or end, even a misspelt one, becomes start.
    const std::string anchor = field.at("anchor");
    return {.at = {field.at("at").at(0), field.at("at").at(1)},
            .size = field.at("size"),
            .font = field.at("font"),
            .anchor = anchor == "middle" ? middle
                      : anchor == "end"  ? end
                                         : start,
            .colour = field.at("colour")};
}

Layer readLayer(const json& entry, const std::vector<Picture>& pictures, const std::vector<ClipData>& clips) {
    Layer layer{.first = entry.at("first"), .last = entry.at("last"), .light = entry.value("light", false)};
    if (entry.contains("picture")) {
        layer.picture = &pictures.at(entry["picture"]);
    } else {
        // Only clips already read are in the list, so a clip that refers to itself or to a later
        // one throws, and read() reports the art as damaged.
        layer.clip = &clips.at(entry.at("clip"));
        layer.name = entry.at("name");
        layer.placed = {readMatrix(entry.at("matrix")), entry.at("alpha")};
        layer.startFrame = entry.at("frame");
        layer.hidden = entry.value("hidden", false);
    }
    if (entry.contains("window"))
        layer.window = readRect(entry["window"]);
    // There is one pose for each frame, counted from the layer's first: with first 5 and last 7,
    // entries 0 to 2 are read. Six matrix numbers come before the alpha, and a list that is too
    // short throws.
    if (entry.contains("motion"))
        for (int frame = layer.first; frame <= layer.last; ++frame) {
            const json& pose = entry["motion"].at(frame - layer.first);
            layer.motion.push_back({readMatrix(pose), pose.at(6)});
        }
    return layer;
}

Reach readReach(const json& entry, const std::string& declaredIn) {
    Reach reach{.declaredIn = declaredIn};
    if (entry.contains("reach")) {
        for (const json& name : entry["reach"].at("names"))
            reach.names.insert(name.get<std::string>());
        for (const json& label : entry["reach"].at("labels"))
            reach.labels.insert(label.get<std::string>());
    }
    return reach;
}

ClipData readClip(const json& entry, const std::vector<Picture>& pictures, const std::vector<ClipData>& earlier) {
    ClipData clip;
    clip.frames = entry.at("frames");
    clip.rate = entry.value("rate", clip.rate);
    for (const auto& [label, frame] : entry.at("labels").items())
        clip.labels[label] = frame;
    // Without this key the clip keeps its default, and a value other than loop means once.
    if (entry.contains("plays"))
        clip.plays = entry["plays"] == "loop" ? ClipData::Plays::loop : ClipData::Plays::once;
    if (entry.contains("field")) {
        clip.field = readStyle(entry["field"]);
        clip.text = entry["field"].at("text");
    }
    for (const json& layer : entry.at("layers"))
        clip.layers.push_back(readLayer(layer, pictures, earlier));
    return clip;
}

} // namespace

Assets::Baked& Assets::find(const std::string& name) {
    if (const auto found = timelines_.find(name); found != timelines_.end())
        return found->second;
    // Sweeps only on a miss, before the new entry goes in. A fresh entry has an empty holder,
    // which counts as expired, so the caller must mark it for good or give it a holder before the
    // next miss.
    std::erase_if(timelines_, [](const auto& entry) { return !entry.second.forGood && entry.second.holder.expired(); });
    return timelines_.emplace(name, read(folder_ / name)).first->second;
}

const ClipData& Assets::timeline(const std::string& name) {
    Baked& baked = find(name);
    baked.forGood = true;
    return baked.clips.back();
}

Assets::Loan Assets::lend(const std::string& name) {
    Baked& baked = find(name);
    std::shared_ptr<void> holder = baked.holder.lock();
    if (!holder) {
        // The char is a mere token: as long as someone shares it, find() keeps the entry. The clip
        // itself stays owned by the cache.
        holder = std::make_shared<char>();
        baked.holder = holder;
    }
    return {baked.clips.back(), std::move(holder)};
}

Assets::Baked Assets::read(const fs::path& folder) const {
    const fs::path file = folder / "timeline.json";
    const auto text = readFile(file);
    if (!text)
        throw ArtError("the baked art is missing: " + file.string());
    try {
        const json description = json::parse(*text);
        Baked baked;
        // All pictures are read before the first clip, because a growing vector could move them
        // away from the addresses that layers take.
        for (const json& entry : description.at("pictures"))
            baked.pictures.push_back(readPicture(entry, folder));
        baked.clips.reserve(description.at("clips").size()); // layers point at the clips before them
        const std::string declaredIn = description.value("declaredIn", "the art of " + folder.filename().string());
        for (const json& entry : description.at("clips")) {
            baked.clips.push_back(readClip(entry, baked.pictures, baked.clips));
            if (names_ == Names::checked)
                baked.clips.back().reach = readReach(entry, declaredIn);
        }
        // timeline() and lend() call back() on this list, which is undefined for an empty one.
        if (baked.clips.empty())
            throw ArtError("no clips");
        return baked;
    } catch (const std::exception& error) {
        throw ArtError("the baked art is damaged: " + file.string() + ": " + error.what());
    }
}

} // namespace pellivant
