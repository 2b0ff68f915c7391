#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/gpu/Texture.hpp"
#include "platform/loop/EventLoop.hpp"

namespace platform::gpu {

class Mesh;

// Per-vertex data of a mesh: position, texture coordinates (0..1 over the
// texture), colour and alpha, and any further named float attributes that
// a style adds.
struct VertexData {
    struct V {
        double x = 0, y = 0, u = 0, v = 0;
        uint32_t color = 0xFFFFFF;
        double alpha = 1;
    };
    std::vector<V> vertices;
    std::map<std::string, std::vector<float>> attributes;
    int numVertices() const { return int(vertices.size()); }
    void setAttribute(const std::string& name, int vertex, float value);
    float getAttribute(const std::string& name, int vertex) const;
};

// What draws a mesh. SDL's renderer has no shader stage, so an effect says
// how texels are treated: below alphaThreshold they are dropped.
class MeshEffect {
public:
    virtual ~MeshEffect() = default;
    virtual double alphaThreshold(const Mesh&) const { return 0; }
};

// The look of a mesh: its vertex format and its effect. Subclasses add
// attributes (written into the target's vertex data) and effects.
class MeshStyle {
public:
    static constexpr const char* VERTEX_FORMAT = "position:float2, texCoords:float2, color:bytes4";
    virtual ~MeshStyle() = default;
    virtual void copyFrom(const MeshStyle& other) { (void)other; }
    virtual std::unique_ptr<MeshEffect> createEffect() const { return std::make_unique<MeshEffect>(); }
    virtual std::string vertexFormat() const { return VERTEX_FORMAT; }
    virtual void onTargetAssigned(Mesh* target) { (void)target; }
    Mesh* target() const { return target_; }
    void setRequiresRedraw();

private:
    friend class Mesh;
    Mesh* target_ = nullptr;  // never owns
};

// Triangles with an optional texture, tinted per vertex.
class Mesh : public display::DisplayObject {
public:
    Mesh() { setStyle(nullptr); }
    ~Mesh() override;

    const TexturePtr& texture() const { return texture_; }
    virtual void setTexture(TexturePtr t);
    VertexData& vertexData() { return vertexData_; }
    const VertexData& vertexData() const { return vertexData_; }
    std::vector<int>& indices() { return indices_; }
    // The colour of every vertex (tint).
    uint32_t color() const { return vertexData_.vertices.empty() ? 0xFFFFFF : vertexData_.vertices[0].color; }
    void setColor(uint32_t rgb);
    bool textureSmoothing = true;
    // Applied to every texel before the tint, when set.
    const std::optional<draw::ColorMatrix>& colorMatrix() const { return colorMatrix_; }
    void setColorMatrix(std::optional<draw::ColorMatrix> m);

    // Null restores the default style.
    void setStyle(std::shared_ptr<MeshStyle> style);
    const std::shared_ptr<MeshStyle>& style() const { return style_; }
    const MeshEffect& effect() const { return *effect_; }

    draw::Rectangle localBounds() const override;
    void render(draw::DrawContext& ctx) override;

protected:
    bool hitContent(draw::Point local) const override;

private:
    TexturePtr texture_;
    VertexData vertexData_;
    std::vector<int> indices_;
    std::optional<draw::ColorMatrix> colorMatrix_;
    std::shared_ptr<MeshStyle> style_;
    std::unique_ptr<MeshEffect> effect_;
};

// A rectangle of one colour (or of a texture, for Image).
class Quad : public Mesh {
public:
    Quad(double width = 32, double height = 32, uint32_t color = 0xFFFFFF);
    void setBounds(const draw::Rectangle& r);
    // Per-corner colours, 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    void setVertexColor(int corner, uint32_t rgb);
    void setVertexAlpha(int corner, double alpha);
    // The full frame of a trimmed texture counts as the quad's extent.
    draw::Rectangle localBounds() const override { return frame_ ? *frame_ : Mesh::localBounds(); }

protected:
    void setUVs();
    std::optional<draw::Rectangle> frame_;
};

// A quad showing a texture at its size; a trimmed texture keeps its full
// frame, and a texture's pivot becomes the image's.
class Image : public Quad {
public:
    explicit Image(TexturePtr texture);
    void setTexture(TexturePtr t) override;
    // Back to the texture's size.
    void readjustSize();
};

class Sprite : public display::DisplayObjectContainer {};

}  // namespace platform::gpu
