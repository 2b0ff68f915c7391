/*
 * Drives a display element from one of two keyframe lists. init stores the lists and shows frame
 * 0; from then on a tick works out the next frame and setFrame passes it to a lookup by list
 * position (transform keyframes) or by frame number (matrix keyframes). Both lookups write
 * straight to the element and hand the keyframe back to the caller. Optional values that a
 * keyframe lacks stay as the element has them, except the pivots, which are remembered here and
 * written again with each applied keyframe.
 */
#include "subApplications/vozizidOru/characterBaseObjects/TransformObject.hpp"

#include "platform/gpu/MovieClip.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

using platform::display::DisplayObject;

void TransformObject::init(DisplayObject* image, KeyframeListPtr descriptionTransform,
                           KeyframeListPtr descriptionMatrix, int totalFrames) {
    element_ = image;
    // Empty lists become null, so the later code can test the pointer alone to know whether there
    // are keyframes.
    transform_ = descriptionTransform && !descriptionTransform->empty() ? std::move(descriptionTransform) : nullptr;
    matrix_ = descriptionMatrix && !descriptionMatrix->empty() ? std::move(descriptionMatrix) : nullptr;
    if (totalFrames > 0) totalFrames_ = totalFrames;
    else if (matrix_) totalFrames_ = int(matrix_->size());
    else if (transform_) totalFrames_ = int(transform_->size());
    reset();
    // The remembered pivots must be cleared before setFrame(0): a first keyframe without pivots
    // would otherwise bring back those of the previous animation.
    pivotX_ = pivotY_ = 0;
    setFrame(0);
    playing_ = true;
}

void TransformObject::reset() {
    frame_ = 0;
    if (!element_) return;
    element_->setPivotX(0);
    element_->setPivotY(0);
    element_->setTransformationMatrix({});
    element_->setX(0);
    element_->setY(0);
    element_->setRotationRadians(0);
    element_->setSkewX(0);
    element_->setSkewY(0);
    element_->setScaleX(1);
    element_->setScaleY(1);
    element_->setAlpha(1);
    element_->setVisible(true);
}

const Keyframe* TransformObject::onEnterFrame() {
    if (!playing_) return nullptr;
    // Tested on the tick after the last frame was shown, so that frame gets its full time on
    // screen. With 3 frames, the tick that finds frame_ at 2 stops the player and calls back;
    // frame_ stays at 2.
    if (callback_ && frame_ + 1 == totalFrames_) {
        playing_ = false;
        // The callback is moved out and the member emptied before the call, so it runs once and
        // may itself install a new callback or restart the player.
        auto cb = std::move(callback_);
        callback_ = nullptr;
        cb();
        return nullptr;
    }
    int next = frame_ + 1;
    if (next >= totalFrames_) next = 0;
    // A one-frame animation wraps from 0 to 0; nothing is applied again and the caller gets null.
    if (next == frame_) return nullptr;
    return setFrame(next);
}

const Keyframe* TransformObject::setFrame(int frame) {
    frame_ = frame;
    // When both lists are present the transform list wins and the matrix list is not read.
    if (transform_) return applyByPosition(frame);
    if (matrix_) return applyByNumber(frame);
    return nullptr;
}

const Keyframe* TransformObject::applyByPosition(int frame) {
    // The frame is the index into the list. If the frame count exceeds the list, say 10 frames
    // with 4 keyframes, frames 4 to 9 return null and the element holds its last state.
    if (!element_ || frame < 0 || frame >= int(transform_->size())) return nullptr;
    const Keyframe& k = (*transform_)[size_t(frame)];
    // Scales are percentages, so 50 becomes 0.5. A uniform scale takes precedence over scaleX and
    // scaleY.
    if (k.scale) {
        element_->setScaleX(*k.scale * SCALE_FACTOR);
        element_->setScaleY(*k.scale * SCALE_FACTOR);
    } else {
        if (k.scaleX) element_->setScaleX(*k.scaleX * SCALE_FACTOR);
        if (k.scaleY) element_->setScaleY(*k.scaleY * SCALE_FACTOR);
    }
    if (k.rotation) element_->setRotationRadians(*k.rotation * DEGREES_TO_RADIANS);
    if (k.skewX) element_->setSkewX(*k.skewX * DEGREES_TO_RADIANS);
    if (k.skewY) element_->setSkewY(*k.skewY * DEGREES_TO_RADIANS);
    if (k.x) element_->setX(*k.x);
    if (k.y) element_->setY(*k.y);
    applyCommon(k);
    return &k;
}

const Keyframe* TransformObject::applyByNumber(int frame) {
    // Here a keyframe carries its own frame number, so the list may have gaps. The first entry
    // with the number wins, and a frame without one returns null.
    const Keyframe* found = nullptr;
    for (auto& k : *matrix_) {
        if (k.frame == frame) {
            found = &k;
            break;
        }
    }
    if (found && element_) {
        // All six matrix values are dereferenced unchecked below, so hasMatrix may hold only when
        // every one is set.
        if (found->hasMatrix()) {
            matrixValue_ = {*found->a, *found->b, *found->c, *found->d, *found->tx, *found->ty};
            element_->setTransformationMatrix(matrixValue_);
            // The translation is where the pivot lands: p ↦ L·(p − pivot) + t.
            setPivots(element_, found->pivotX, found->pivotY);
            element_->setX(matrixValue_.tx);
            element_->setY(matrixValue_.ty);
            element_->setVisible(found->visible);
            if (found->alpha) element_->setAlpha(*found->alpha);
        } else {
            applyCommon(*found);
        }
    }
    // Runs on frames without a keyframe too, which keeps a nested clip in step. FPS is a double,
    // so frame 12 gives 0.5 s rather than an integer quotient; the cast gives null for a null
    // element.
    if (auto* clip = dynamic_cast<platform::gpu::MovieClip*>(element_)) clip->setCurrentTime(frame / FPS);
    return found;
}

void TransformObject::applyCommon(const Keyframe& k) {
    setPivots(element_, k.pivotX, k.pivotY);
    element_->setVisible(k.visible);
    if (k.alpha) element_->setAlpha(*k.alpha);
}

void TransformObject::setPivots(DisplayObject* image, const std::optional<double>& pivotX,
                                const std::optional<double>& pivotY) {
    // A missing pivot falls back to the last one given, and the values are stored even when there
    // is no image to receive them.
    if (pivotX) pivotX_ = *pivotX;
    if (pivotY) pivotY_ = *pivotY;
    if (!image) return;
    image->setPivotX(pivotX_);
    image->setPivotY(pivotY_);
}

void TransformObject::cleanup() {
    element_ = nullptr;
    callback_ = nullptr;
    transform_ = nullptr;
    matrix_ = nullptr;
}

}  // namespace subApplications::vozizidOru::characterBaseObjects
