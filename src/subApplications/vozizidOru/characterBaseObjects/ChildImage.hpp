#pragma once
#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/IChild.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

// One texture of a sprite description, fetched once when the element is
// made (a reset keeps it: reuse matches on its name). A texture that no
// atlas holds draws nothing.
class ChildImage : public ChildElement<platform::gpu::Image> {
public:
    ChildImage(const SpriteDescriptionPtr& description, double scaleModifier = 1);
    void reset(const SpriteDescriptionPtr& description, double scaleModifier = 1) override;
    void cleanup() override;
    void resetTexture(const platform::gpu::TexturePtr& texture);
};

}  // namespace subApplications::vozizidOru::characterBaseObjects
