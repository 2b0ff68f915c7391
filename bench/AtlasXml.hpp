/*
 * Builds a deterministic XML text in memory on the first call and hands out a reference to that
 * same string afterwards, so later calls cost no building.
 */
#pragma once
#include <string>

namespace benchxml {

// About 100 KB of atlas-like markup: attributes, nested lists, text and
// comments between the frames.
inline const std::string& atlasDocument() {
    static const std::string doc = [] {
        std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"atlas.png\">\n";
        int i = 0;
        // Size is checked before a frame goes in, so the text passes 102400 bytes by less than one
        // frame, plus the closing tag.
        while (s.size() < 100 * 1024) {
            s += "  <!-- frame " + std::to_string(i) + " -->\n";
            s += "  <SubTexture name=\"tile_a_b_x(" + std::to_string(i % 97) + ")_y(" + std::to_string(i % 89) +
                 ").png\" x=\"" + std::to_string(i * 3) + "\" y=\"" + std::to_string(i * 7) +
                 "\" width=\"64\" height=\"64\">\n    <label>Atom " + std::to_string(i) +
                 "</label>\n    <frame duration=\"40\"/>\n  </SubTexture>\n";
            ++i;
        }
        s += "</TextureAtlas>\n";
        return s;
    }();
    return doc;
}

}  // namespace benchxml
