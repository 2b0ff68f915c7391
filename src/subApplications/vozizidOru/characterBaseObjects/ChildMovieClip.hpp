#pragma once
#include "platform/gpu/MovieClip.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/IChild.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

// A clip of textures. It never runs by itself: its player sets its time to
// frame / 24 s at every frame, and each textured keyframe's texture lasts
// from its frame to the next textured keyframe (the last to the end).
class ChildMovieClip : public ChildElement<platform::gpu::MovieClip> {
public:
    ChildMovieClip(const SpriteDescriptionPtr& description, double scaleModifier = 1);
    void reset(const SpriteDescriptionPtr& description, double scaleModifier = 1) override;
    void cleanup() override;

    // The first texture named on the description's keyframes.
    static std::string firstTexture(const SpriteDescription& description);

private:
    void buildFrames();
};

}  // namespace subApplications::vozizidOru::characterBaseObjects
