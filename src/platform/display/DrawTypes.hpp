#pragma once
// The drawing layer's geometry, colours, bitmaps and filters under the
// display's own names, so the scene graph reads them as its own:
// display::Matrix is draw::Matrix, display::BitmapData is draw::BitmapData.
#include "platform/draw/BitmapData.hpp"
#include "platform/draw/DrawContext.hpp"
#include "platform/draw/Filters.hpp"
#include "platform/draw/Geom.hpp"

namespace platform::display {

using draw::Point;
using draw::Rectangle;
using draw::Matrix;
using draw::ColorTransform;
using draw::ColorMatrix;
using draw::IDENTITY_COLOR_MATRIX;
using draw::alphaOf;
using draw::redOf;
using draw::greenOf;
using draw::blueOf;
using draw::boundsOf;
using draw::BitmapData;
using draw::BitmapDataPtr;
using draw::IBitmapDrawable;
using draw::Outset;
using draw::BitmapFilter;
using draw::BlurFilter;
using draw::DropShadowFilter;
using draw::ColorMatrixFilter;
using draw::DrawContext;

}  // namespace platform::display
