/*
 * Ties the two frame hooks to this object's lifetime: the constructor keeps the ids the loop
 * returns and the destructor removes by them, so a second live driver would install both hooks
 * again.
 */
#include "platform/display/FrameDriver.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/loop/EventLoop.hpp"

namespace platform::display {

FrameDriver::FrameDriver() {
    auto& l = loop::EventLoop::instance();
    timelines_ = l.addFrameHook(loop::FramePhase::Timelines, [] { MovieClip::advanceTimelines(); });
    enterFrame_ = l.addFrameHook(loop::FramePhase::EnterFrame, [] { DisplayObject::broadcastEnterFrame(); });
}

FrameDriver::~FrameDriver() {
    auto& l = loop::EventLoop::instance();
    l.removeFrameHook(timelines_);
    l.removeFrameHook(enterFrame_);
}

}  // namespace platform::display
