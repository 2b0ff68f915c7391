/*
 * Stands in for a drawing backend by keeping the statistics and discarding the frame.
 * drawTriangles is the one call with an effect, and it never reads the vertices or indices, just
 * their count.
 */
#pragma once
#include <unordered_map>

#include "platform/render/IRenderer.hpp"

namespace platform::render {

// Draws nothing: counts calls, for logic tests and headless runs.
class NullRenderer : public IRenderer {
public:
    NullRenderer(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void beginFrame(uint32_t) override {}
    void drawTriangles(const draw::BitmapDataPtr& texture, const Vertex*, int, const int*, int indexCount,
                       bool) override {
        ++stats_.drawCalls;
        stats_.triangles += uint64_t(indexCount / 3);
        if (texture) {
            // Remembers the version last seen for this bitmap id, so repeated draws at one version
            // add at most one upload and a changed version adds another.
            auto& v = versions_[texture->id()];
            if (v != texture->version()) {
                v = texture->version();
                ++stats_.textureUploads;
            }
        }
    }
    void endFrame() override {}
    draw::BitmapDataPtr readPixels() override { return nullptr; }
    const char* name() const override { return "null"; }

private:
    int width_, height_;
    std::unordered_map<uint64_t, uint64_t> versions_;
};

}  // namespace platform::render
