/*
 * Turns a folder of SVG art into the files that a timeline is loaded from. The source is expanded
 * and compiled, its drawings become pictures in the cache, and those in use are copied to the
 * output before timeline.json is written last. A preview takes a shorter way, from one address to
 * one picture, and touches neither the cache nor a baked folder.
 */
#include "bake/baker.h"

#include "bake/compiler.h"
#include "bake/declaration.h"
#include "bake/notation.h"

#include <atomic>
#include <future>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using nlohmann::json;

namespace pellivant::bake {
namespace {

// The workers draw numbers from one shared counter and write just the slot of that number, so they
// need no lock. The pictures keep the order of the drawings, which the layers refer to by index.
std::vector<json> bakePictures(const std::vector<Drawing>& drawings, const fs::path& cache) {
    std::vector<json> pictures(drawings.size());
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 when it cannot tell.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < drawings.size(); i = next++)
                pictures[i] = bakePicture(drawings[i], cache);
        });
    // get() throws again here what a worker threw.
    for (auto& worker : workers)
        worker.get();
    return pictures;
}

/// Leaves exactly the pictures' files in `output`.
void install(const std::vector<json>& pictures, const fs::path& cache, const fs::path& output) {
    std::set<fs::path> wanted;
    for (const json& picture : pictures)
        for (const char* role : {"texture", "alpha", "shape"})
            if (picture.contains(role))
                wanted.insert(picture[role].get<std::string>());
    // What is already there under a wanted name is struck from the list and kept. Everything else
    // goes, an earlier timeline.json included.
    for (const auto& entry : fs::directory_iterator(output))
        if (wanted.erase(entry.path().filename()) == 0)
            fs::remove(entry);
    for (const fs::path& file : wanted)
        fs::copy_file(cache / file, output / file);
}

} // namespace

Compiled compileFolder(const fs::path& source) {
    Sources sources(source.parent_path());
    Compiled compiled = compile(Expander(sources).expand(sources.lookUp(source / "timeline.svg")), sources);
    if (const fs::path declaration = source / "names.txt"; fs::exists(declaration))
        checkDeclaration(readDeclaration(declaration), declaration.string(), compiled);
    return compiled;
}

void bakeFolder(const fs::path& source, const fs::path& output, const fs::path& cache) {
    // Compiled before any folder is made, so a mistake in the art leaves the last bake as it was.
    const Compiled compiled = compileFolder(source);
    fs::create_directories(cache);
    fs::create_directories(output);
    const std::vector<json> pictures = bakePictures(compiled.drawings, cache);
    install(pictures, cache, output);
    json description{{"pictures", pictures}, {"clips", compiled.clips}};
    if (!compiled.declaredIn.empty())
        description["declaredIn"] = compiled.declaredIn;
    writeWhole(output / "timeline.json", description.dump());
}

void show(const Preview& preview) {
    const fs::path file = preview.address.substr(0, preview.address.find('#'));
    Sources sources(file.parent_path().parent_path());
    const Element& root = sources.lookUp(file);
    Element frame = still(Expander(sources).expand(sources.lookUp(preview.address)), preview.frame, preview.choices);
    frame.tag = frame.tag == "svg" ? "g" : frame.tag;
    Drawing drawing;
    drawing.place = preview.address;
    drawing.body = R"(<rect x="-4000" y="-4000" width="8000" height="8000" fill="#6b6b70"/>)" + toXml(frame);
    drawing.definitions = sources.definitionsFor(drawing.body);
    drawing.window = parseRect(root, preview.view.empty() ? root.get("viewBox", "0 0 1024 576") : preview.view);
    // A view 256 units wide at a width of 1024 gives 4 pixels per unit.
    drawing.pixelsPerUnit = preview.width / drawing.window->width;
    writePreview(drawing, preview.output);
}

} // namespace pellivant::bake
