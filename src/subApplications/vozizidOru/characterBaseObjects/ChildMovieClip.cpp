/*
 * Turns the keyframes of a description that name a texture into the timed frames of a looping
 * clip. Each reset, the constructor's included, sets the description and scale, starts the player
 * and then rebuilds the frames from all three.
 */
#include "subApplications/vozizidOru/characterBaseObjects/ChildMovieClip.hpp"

#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

std::string ChildMovieClip::firstTexture(const SpriteDescription& d) {
    for (auto& c : d.children())
        if (c->hasAttribute("texture")) return std::string(c->attribute("texture"));
    return {};
}

ChildMovieClip::ChildMovieClip(const SpriteDescriptionPtr& description, double scaleModifier)
    : ChildElement(std::vector<platform::gpu::TexturePtr>{}, TransformObject::FPS) {
    loop = true;
    pause();
    reset(description, scaleModifier);
}

void ChildMovieClip::buildFrames() {
    auto* assets = resource::Assets::getInstance();
    // Drop every frame but the first (a clip keeps at least one).
    while (numFrames() > 1) removeFrameAt(numFrames() - 1);
    struct Span {
        platform::gpu::TexturePtr texture;
        int frame;
    };
    std::vector<Span> spans;
    if (description_ && description_->matrixKeyframes()) {
        for (auto& k : *description_->matrixKeyframes()) {
            if (k.texture.empty()) continue;
            auto t = assets ? assets->getTexture(k.texture, scaleModifier_) : nullptr;
            if (!t) continue;
            // The first usable texture starts at 0 whatever its keyframe says, so the clip opens
            // without a gap. Skipped keyframes let the texture before them last longer.
            spans.push_back({t, spans.empty() ? 0 : k.frame});
        }
    }
    if (spans.empty()) {
        if (numFrames() == 0) setBounds({0, 0, 0, 0});
        return;
    }
    int total = player_ ? player_->totalFrames() : 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        // A texture lasts until the next one starts, the last until the player's end but at least
        // one frame. Keys at 3 and 8 with 20 frames in total give 8 and 12 frames.
        int end = i + 1 < spans.size() ? spans[i + 1].frame : std::max(total, spans[i].frame + 1);
        double duration = std::max(0, end - spans[i].frame) / TransformObject::FPS;
        // Reuses the one frame that could not be removed above; adding here would leave the old
        // texture in front.
        if (i == 0 && numFrames() == 1) {
            setFrameTexture(0, spans[0].texture);
            setFrameDuration(0, duration);
        } else {
            addFrame(spans[i].texture, duration);
        }
    }
    setCurrentFrame(0);
}

void ChildMovieClip::reset(const SpriteDescriptionPtr& description, double scaleModifier) {
    setDescription(description);
    setId(description ? firstTexture(*description) : std::string());
    takeScaleModifier(scaleModifier);
    // The player's frame count first: the last texture lasts to the end.
    initPlayer();
    buildFrames();
    player_->setFrame(0);
}

void ChildMovieClip::cleanup() {
    if (player_) player_->cleanup();
    player_.reset();
    removeFromParent();
}

}  // namespace subApplications::vozizidOru::characterBaseObjects
