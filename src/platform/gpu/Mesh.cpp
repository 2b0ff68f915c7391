/*
 * Holds the vertices, style and texture of triangle meshes and hands them to the draw context,
 * with Quad and Image as ready-made shapes. Setters change the stored data and ask for a redraw;
 * render() then converts the vertices to the draw format. A mesh and its style point at each
 * other, the style through a bare pointer that the mesh must clear.
 */
#include "platform/gpu/Mesh.hpp"

#include "platform/draw/DrawContext.hpp"

namespace platform::gpu {

void VertexData::setAttribute(const std::string& name, int vertex, float value) {
    if (vertex < 0 || vertex >= numVertices()) return;
    auto& a = attributes[name];
    // Each attribute array is grown to the vertex count on writing, with new entries 0.
    a.resize(vertices.size(), 0.f);
    a[size_t(vertex)] = value;
}

float VertexData::getAttribute(const std::string& name, int vertex) const {
    auto it = attributes.find(name);
    // Checked against the attribute's own array, which can be shorter than the vertex list if
    // vertices were added since the last write.
    if (it == attributes.end() || vertex < 0 || vertex >= int(it->second.size())) return 0.f;
    return it->second[size_t(vertex)];
}

void MeshStyle::setRequiresRedraw() {
    if (target_) target_->setRequiresRedraw();
}

Mesh::~Mesh() {
    // The style is shared and may outlive the mesh. It may also have moved on to another mesh,
    // whose link must stay, hence the comparison.
    if (style_ && style_->target_ == this) style_->target_ = nullptr;
}

void Mesh::setTexture(TexturePtr t) {
    texture_ = std::move(t);
    setRequiresRedraw();
}

void Mesh::setColor(uint32_t rgb) {
    for (auto& v : vertexData_.vertices) v.color = rgb & 0xFFFFFF;
    setRequiresRedraw();
}

void Mesh::setColorMatrix(std::optional<draw::ColorMatrix> m) {
    colorMatrix_ = m;
    setRequiresRedraw();
}

void Mesh::setStyle(std::shared_ptr<MeshStyle> style) {
    if (style_ && style_->target_ == this) style_->target_ = nullptr;
    // A null style becomes a plain MeshStyle, and a style that makes no effect gets a plain
    // MeshEffect, so render() can use effect_ unchecked once a style has been set.
    style_ = style ? std::move(style) : std::make_shared<MeshStyle>();
    style_->target_ = this;
    effect_ = style_->createEffect();
    if (!effect_) effect_ = std::make_unique<MeshEffect>();
    style_->onTargetAssigned(this);
    setRequiresRedraw();
}

draw::Rectangle Mesh::localBounds() const { return draw::boundsOf(vertexData_.vertices); }

bool Mesh::hitContent(draw::Point p) const {
    // Triangles, by barycentric sign.
    auto& vs = vertexData_.vertices;
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const auto &a = vs[size_t(indices_[i])], &b = vs[size_t(indices_[i + 1])], &c = vs[size_t(indices_[i + 2])];
        double d1 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
        double d2 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
        double d3 = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
        // Signs that do not mix mean the point is inside, for either winding; a zero, on an edge,
        // counts as a hit. For (0,0), (10,0), (0,10), the point (2,2) gives 20, 60, 20 and hits,
        // while (10,10) gives 100, -100, 100 and misses.
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

void Mesh::render(draw::DrawContext& ctx) {
    auto& vs = vertexData_.vertices;
    if (vs.empty() || indices_.size() < 3) return;
    std::vector<draw::Vertex> out;
    out.reserve(vs.size());
    for (auto& v : vs) {
        draw::Point uv = texture_ ? texture_->pageUV(v.u, v.v) : draw::Point{0, 0};
        // Alpha is clamped before scaling so that it fits a byte: 0.5 becomes 128 and 1.5 becomes
        // 255.
        out.push_back({float(v.x), float(v.y), draw::redOf(v.color), draw::greenOf(v.color),
                       draw::blueOf(v.color), uint8_t(std::lround(std::clamp(v.alpha, 0.0, 1.0) * 255)),
                       float(uv.x), float(uv.y)});
    }
    draw::DrawOptions opt;
    opt.smoothing = textureSmoothing;
    opt.alphaThreshold = texture_ ? effect_->alphaThreshold(*this) : 0;
    opt.colorMatrix = colorMatrix_ ? &*colorMatrix_ : nullptr;
    ctx.drawTriangles(texture_ ? texture_->page() : nullptr, std::move(out), indices_, opt);
}

Quad::Quad(double w, double h, uint32_t color) {
    // The four vertices must exist before the calls below, which write to them. Corners run top
    // left, top right, bottom left, bottom right, and the two triangles share the diagonal from 1
    // to 2.
    vertexData().vertices.resize(4);
    indices() = {0, 1, 2, 1, 3, 2};
    setBounds({0, 0, w, h});
    setColor(color);
    setUVs();
}

void Quad::setBounds(const draw::Rectangle& r) {
    // New bounds drop any frame, so readjustSize() has to set its frame after calling this.
    frame_.reset();
    auto& v = vertexData().vertices;
    v[0].x = r.x, v[0].y = r.y;
    v[1].x = r.right(), v[1].y = r.y;
    v[2].x = r.x, v[2].y = r.bottom();
    v[3].x = r.right(), v[3].y = r.bottom();
    setRequiresRedraw();
}

void Quad::setVertexColor(int corner, uint32_t rgb) {
    if (corner < 0 || corner > 3) return;
    vertexData().vertices[size_t(corner)].color = rgb & 0xFFFFFF;
    setRequiresRedraw();
}

void Quad::setVertexAlpha(int corner, double a) {
    if (corner < 0 || corner > 3) return;
    vertexData().vertices[size_t(corner)].alpha = std::clamp(a, 0.0, 1.0);
    setRequiresRedraw();
}

void Quad::setUVs() {
    auto& v = vertexData().vertices;
    v[0].u = 0, v[0].v = 0;
    v[1].u = 1, v[1].v = 0;
    v[2].u = 0, v[2].v = 1;
    v[3].u = 1, v[3].v = 1;
}

Image::Image(TexturePtr texture) : Quad(texture ? texture->width() : 32, texture ? texture->height() : 32) {
    setTexture(std::move(texture));
}

void Image::setTexture(TexturePtr t) {
    // Read before the texture is replaced. The texture's pivot is applied only when the image had
    // none before, so a later swap keeps the pivot in place.
    bool first = !texture();
    Mesh::setTexture(std::move(t));
    if (!texture()) return;
    readjustSize();
    if (first && texture()->pivot) {
        setPivotX(texture()->pivot->x);
        setPivotY(texture()->pivot->y);
    }
}

void Image::readjustSize() {
    if (!texture()) return;
    // The quad covers just the content while the frame keeps the full size: content at (4,6) of 50
    // by 40 in a 64 by 64 texture gives corners from (4,6) to (54,46) and a frame of 64 by 64.
    setBounds(texture()->contentRect());
    frame_ = draw::Rectangle{0, 0, texture()->width(), texture()->height()};
}

}  // namespace platform::gpu
