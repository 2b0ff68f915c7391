/*
 * Checks the mask style that drops texels whose alpha lies below a threshold. The style writes its
 * threshold into a vertex attribute of the image it is given to, and the effect reads it back from
 * there, so the tests look at the style, the vertices and the effect in turn.
 */
#include "gameBase/assets/TextureMaskStyle.hpp"

#include <gtest/gtest.h>

#include "platform/draw/BitmapData.hpp"
#include "platform/gpu/Mesh.hpp"

using gameBase::assets::TextureMaskEffect;
using gameBase::assets::TextureMaskStyle;

namespace {
std::shared_ptr<platform::gpu::Image> image() {
    auto page = std::make_shared<platform::draw::BitmapData>(4, 4, true, 0x80FFFFFF);
    return std::make_shared<platform::gpu::Image>(platform::gpu::Texture::fromBitmapData(page));
}
}  // namespace

TEST(TextureMask, TheThresholdGoesIntoEveryVertex) {
    auto img = image();
    auto style = std::make_shared<TextureMaskStyle>();
    EXPECT_EQ(style->threshold(), 0.5);
    img->setStyle(style);
    for (int i = 0; i < img->vertexData().numVertices(); ++i)
        EXPECT_FLOAT_EQ(img->vertexData().getAttribute("threshold", i), 0.5f);
    // Changing the threshold after the style is attached rewrites all vertices at once, without
    // setting the style again.
    style->setThreshold(0.2);
    for (int i = 0; i < img->vertexData().numVertices(); ++i)
        EXPECT_FLOAT_EQ(img->vertexData().getAttribute("threshold", i), 0.2f);
    // Compared with a tolerance because the vertex stores a float, which cannot hold the double
    // 0.2 exactly.
    EXPECT_NEAR(img->effect().alphaThreshold(*img), 0.2, 1e-6);
    EXPECT_EQ(std::string(style->vertexFormat()), "position:float2, texCoords:float2, color:bytes4, threshold:float1");
}

TEST(TextureMask, ATexelBelowTheThresholdIsDropped) {
    EXPECT_FALSE(TextureMaskEffect::keeps(0.19, 0.2));
    // Alpha equal to the threshold is kept, so a threshold of 0 drops nothing, while one above 1
    // drops even opaque texels.
    EXPECT_TRUE(TextureMaskEffect::keeps(0.2, 0.2));
    EXPECT_TRUE(TextureMaskEffect::keeps(0.0, 0.0));
    EXPECT_FALSE(TextureMaskEffect::keeps(1.0, 1.01));
}

TEST(TextureMask, CopyingCarriesTheThresholdOnlyBetweenMaskStyles) {
    TextureMaskStyle a(0.3), b(0.7);
    b.copyFrom(a);
    EXPECT_EQ(b.threshold(), 0.3);
    platform::gpu::MeshStyle plain;
    b.copyFrom(plain);
    // A plain style carries no threshold, so copying from it leaves 0.3 in place and does not
    // return to the default of 0.5.
    EXPECT_EQ(b.threshold(), 0.3);
    // A value set before the style is given to an image is kept for it.
    auto img = image();
    TextureMaskStyle early;
    auto s = std::make_shared<TextureMaskStyle>();
    s->setThreshold(0.25);
    img->setStyle(s);
    EXPECT_FLOAT_EQ(img->vertexData().getAttribute("threshold", 0), 0.25f);
}
