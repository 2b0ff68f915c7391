#include "gameBase/assets/TextureMaskStyle.hpp"

namespace gameBase::assets {

double TextureMaskEffect::alphaThreshold(const platform::gpu::Mesh& mesh) const {
    const auto& data = mesh.vertexData();
    if (data.numVertices() == 0) return 0;
    return data.getAttribute(TextureMaskStyle::THRESHOLD, 0);
}

void TextureMaskStyle::setThreshold(double value) {
    if (value == threshold_) return;
    threshold_ = value;
    if (target()) writeThreshold();
}

void TextureMaskStyle::copyFrom(const platform::gpu::MeshStyle& other) {
    if (auto* mask = dynamic_cast<const TextureMaskStyle*>(&other)) setThreshold(mask->threshold());
    MeshStyle::copyFrom(other);
}

std::unique_ptr<platform::gpu::MeshEffect> TextureMaskStyle::createEffect() const {
    return std::make_unique<TextureMaskEffect>();
}

void TextureMaskStyle::onTargetAssigned(platform::gpu::Mesh* target) {
    if (target) writeThreshold();
}

void TextureMaskStyle::writeThreshold() {
    auto* mesh = target();
    if (!mesh) return;
    auto& data = mesh->vertexData();
    for (int i = 0; i < data.numVertices(); ++i) data.setAttribute(THRESHOLD, i, float(threshold_));
    setRequiresRedraw();
}

}  // namespace gameBase::assets
