/*
 * Builds the whole page as one string: a fixed head with the style inlined, the cover, then a list
 * item with caption and picture for each step. The pictures are only referred to, through the same
 * names and sizes that the tool uses when it takes them, so the page and the files agree.
 */
#include "guide/page.h"

#include <sstream>

namespace pellivant {
namespace {

// Being inlined, it has its font paths resolved from the page's own folder, which must lie three
// levels below the one that holds fonts. The numbers beside the captions come from the CSS
// counter, one for each list item, and so match the numbers in the picture names.
constexpr const char* style = R"(
@font-face { font-family: Vollkorn; font-weight: bold; src: url(../../../fonts/Vollkorn-Bold.ttf); }
@font-face { font-family: Quicksand; font-weight: bold; src: url(../../../fonts/Quicksand-Bold.ttf); }
body { max-width: 680px; margin: 0 auto; padding: 32px 16px; background: #140d0a; color: #f1e6d2;
       font: bold 18px/1.45 Quicksand, sans-serif; }
header { text-align: center; }
header p { color: #e5c987; }
.series { margin: 0; font-size: 14px; letter-spacing: 8px; }
h1 { margin: 4px 0 16px; color: #f6dc98; font: bold 44px/1.2 Vollkorn, serif; }
img { display: block; box-sizing: border-box; width: 100%; height: auto; border: 1px solid #7a5c2c; border-radius: 8px; }
ol { padding: 0; list-style: none; counter-reset: step; }
li { margin: 32px 0; padding: 18px; border: 2px solid #a67c35; border-radius: 16px;
     background: linear-gradient(#33241b, #1d140f); counter-increment: step; }
li p { display: flex; gap: 14px; align-items: center; margin: 0 0 14px; }
li p::before { content: counter(step); flex: none; width: 40px; border-radius: 50%; color: #2a1a0c; line-height: 40px;
               text-align: center; background: linear-gradient(#ffeaa9, #e5b755 55%, #c08c30); }
)";

// Enough for text between tags but not for attribute values, as quotes pass unchanged. Each
// character is looked at once, so the ampersands written here are not escaped again.
std::string escaped(const std::string& text) {
    std::string html;
    for (const char character : text)
        html += character == '&' ? "&amp;" : character == '<' ? "&lt;" : std::string(1, character);
    return html;
}

// Both arguments go in as they are, so they must hold no quotes or ampersands.
std::string image(const std::string& file, const std::string& description) {
    std::ostringstream html;
    html << "<img src=\"" << file << "\" width=\"" << pictureWidth << "\" height=\"" << pictureHeight << "\" alt=\""
         << description << "\">";
    return html.str();
}

} // namespace

// Steps count from 0 but names from 1: step 0 gives step1.jpg.
std::string pictureName(std::size_t step) {
    return "step" + std::to_string(step + 1) + ".jpg";
}

std::string walkthroughPage(const Walkthrough& walkthrough) {
    const std::string title = "Walkthrough of level " + std::to_string(walkthrough.slot);
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html lang=\"en\">\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<title>Pellivant: " << title << "</title>\n<style>" << style << "</style>\n"
         << "<header>\n<p class=\"series\">PELLIVANT</p>\n<h1>" << title << "</h1>\n"
         << image(coverName, "The first room") << "\n"
         << "<p>Every answer is given below, so read only as far as you need.</p>\n</header>\n<ol>\n";
    // The captions are the walkthrough's own text, so they are escaped, unlike the fixed
    // descriptions.
    for (std::size_t step = 0; step < walkthrough.steps.size(); ++step)
        html << "<li><p>" << escaped(walkthrough.steps[step].caption) << "</p>"
             << image(pictureName(step), "The screen at this step") << "</li>\n";
    html << "</ol>\n</html>\n";
    return html.str();
}

} // namespace pellivant
