#pragma once
#include <memory>
#include <string>

#include "platform/gpu/Mesh.hpp"

namespace gameBase::assets {

// The effect of a texture mask: a textured fragment whose texel alpha lies
// below its vertex's threshold is dropped. The renderer has no shader
// stage, so the GPU layer applies the drop itself from alphaThreshold.
class TextureMaskEffect : public platform::gpu::MeshEffect {
public:
    static constexpr const char* VERTEX_FORMAT =
        "position:float2, texCoords:float2, color:bytes4, threshold:float1";
    double alphaThreshold(const platform::gpu::Mesh& mesh) const override;
    std::string vertexFormat() const { return VERTEX_FORMAT; }
    // Whether a texel of this alpha is kept under the threshold.
    static bool keeps(double texelAlpha, double threshold) { return texelAlpha - threshold >= 0; }
};

// A picture used as a mask by its shape: only texels whose alpha reaches
// the per-vertex "threshold" count. Give the style to the image first, then
// set the threshold.
class TextureMaskStyle : public platform::gpu::MeshStyle {
public:
    static constexpr const char* VERTEX_FORMAT = TextureMaskEffect::VERTEX_FORMAT;
    static constexpr const char* THRESHOLD = "threshold";

    explicit TextureMaskStyle(double threshold = 0.5) : threshold_(threshold) {}
    double threshold() const { return threshold_; }
    // Written into every vertex and redrawn when it differs; a value set
    // before the style is given to a mesh is kept for it.
    void setThreshold(double value);

    void copyFrom(const platform::gpu::MeshStyle& other) override;
    std::unique_ptr<platform::gpu::MeshEffect> createEffect() const override;
    std::string vertexFormat() const override { return VERTEX_FORMAT; }
    void onTargetAssigned(platform::gpu::Mesh* target) override;

private:
    void writeThreshold();
    double threshold_;
};

}  // namespace gameBase::assets
