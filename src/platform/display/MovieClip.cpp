/*
 * Plays frame timelines built from named symbol definitions. SymbolLibrary::create() calls a
 * symbol's factory or makes a MovieClip, which shares the definition. Each clip lists itself in
 * allClips() for its lifetime, and advanceTimelines() walks that list once per step. Steps and
 * jumps alike go through enterFrame(), which first brings the children in line with the frame and
 * then starts its sound and runs its script.
 */
#include "platform/display/MovieClip.hpp"

#include <algorithm>
#include <cmath>

namespace platform::display {

namespace {
// Raw pointers that own nothing: both constructors add the clip and the destructor takes it out.
std::vector<MovieClip*>& allClips() {
    static std::vector<MovieClip*> clips;
    return clips;
}
const std::map<std::string, int>& noLabels() {
    static const std::map<std::string, int> none;
    return none;
}
}  // namespace

SymbolLibrary& SymbolLibrary::instance() {
    static SymbolLibrary lib;
    return lib;
}

void SymbolLibrary::define(SymbolDefinition symbol) {
    // Copied first, because the definition is moved away in the next statement.
    std::string name = symbol.name;
    symbols_[name] = std::make_shared<const SymbolDefinition>(std::move(symbol));
}

bool SymbolLibrary::has(const std::string& name) const { return symbols_.count(name) > 0; }

std::shared_ptr<const SymbolDefinition> SymbolLibrary::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second;
}

DisplayObjectPtr SymbolLibrary::create(const std::string& name) const {
    auto s = find(name);
    if (!s) return nullptr;
    if (s->factory) return s->factory();
    return std::make_shared<MovieClip>(s);
}

void SymbolLibrary::remove(const std::string& name) { symbols_.erase(name); }

void SymbolLibrary::clear() { symbols_.clear(); }

MovieClip::MovieClip() { allClips().push_back(this); }

MovieClip::MovieClip(std::shared_ptr<const SymbolDefinition> symbol) : symbol_(std::move(symbol)) {
    allClips().push_back(this);
    // Builds the children of frame 1 at once, nested symbols included, so a symbol must not
    // contain itself there. Sounds and scripts stay quiet, as firstShown_ is still false.
    enterFrame(1);
}

MovieClip::~MovieClip() {
    auto& c = allClips();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

// At least 1, which keeps the range valid for the clamp in enterFrame().
int MovieClip::totalFrames() const { return symbol_ ? std::max(1, symbol_->totalFrames) : 1; }

const std::map<std::string, int>& MovieClip::labels() const { return symbol_ ? symbol_->labels : noLabels(); }

std::string MovieClip::currentLabel() const {
    std::string best;
    int bestFrame = 0;
    // With labels at frames 1 and 10, frame 12 gives the one at 10. If two labels share a frame,
    // the alphabetically first one wins.
    for (auto& [name, f] : labels())
        if (f <= frame_ && f > bestFrame) best = name, bestFrame = f;
    return best;
}

std::string MovieClip::currentFrameLabel() const {
    for (auto& [name, f] : labels())
        if (f == frame_) return name;
    return "";
}

// Zero can mean "unknown" because frames count from 1; the label jumps then leave frame and
// playing state as they are.
int MovieClip::frameOf(const std::string& label) const {
    auto& l = labels();
    auto it = l.find(label);
    return it == l.end() ? 0 : it->second;
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    enterFrame(frame);
}
void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    enterFrame(frame);
}
void MovieClip::gotoAndPlay(const std::string& label) {
    if (int f = frameOf(label)) gotoAndPlay(f);
}
void MovieClip::gotoAndStop(const std::string& label) {
    if (int f = frameOf(label)) gotoAndStop(f);
}
void MovieClip::nextFrame() {
    playing_ = false;
    if (frame_ < totalFrames()) enterFrame(frame_ + 1);
}
void MovieClip::prevFrame() {
    playing_ = false;
    if (frame_ > 1) enterFrame(frame_ - 1);
}

void MovieClip::addFrameScript(int frameIndex, std::function<void()> script) {
    if (frameIndex < 0) return;
    // Stored by 1-based frame: index 3 belongs to frame 4. An empty function removes the script.
    if (script)
        scripts_[frameIndex + 1] = std::move(script);
    else
        scripts_.erase(frameIndex + 1);
}

void MovieClip::enterFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    bool changedFrame = frame != frame_ || !firstShown_;
    frame_ = frame;
    if (symbol_) {
        int index = 0;
        for (auto& c : symbol_->children) {
            bool present = frame >= c.firstFrame && frame <= c.lastFrame;
            // Unnamed children are keyed by their position in the definition. The index also
            // counts absent children, so a key stays the same from frame to frame.
            std::string key = c.name.empty() ? "#" + std::to_string(index) : c.name;
            ++index;
            auto it = timelineChildren_.find(key);
            if (!present) {
                if (it != timelineChildren_.end()) {
                    removeChild(it->second);
                    timelineChildren_.erase(it);
                }
                continue;
            }
            DisplayObjectPtr obj;
            if (it == timelineChildren_.end()) {
                obj = SymbolLibrary::instance().create(c.symbol);
                // An unknown symbol is left out and looked up again on the next frame entry.
                if (!obj) continue;
                obj->setName(c.name);
                // Depth follows the symbol's child order.
                int at = 0;
                // One above the highest timeline child, or 0 if there is none. Taken before the
                // new object joins the map, so that only objects already in the tree are measured.
                for (auto& [k, o] : timelineChildren_) at = std::max(at, getChildIndex(o.get()) + 1);
                timelineChildren_[key] = obj;
                addChildAt(obj, at);
            } else {
                obj = it->second;
            }
            // upper_bound finds the first keyframe after this frame, and one step back is the one
            // in force: with keyframes 1 and 10, frame 7 uses 1. Before the first keyframe the
            // placement is left alone.
            auto kf = c.keyframes.upper_bound(frame);
            if (kf != c.keyframes.begin()) {
                --kf;
                obj->setTransformationMatrix(kf->second.matrix);
                obj->setAlpha(kf->second.alpha);
                obj->setVisible(kf->second.visible);
            }
        }
    }
    setRequiresRedraw();
    // Jumping to the frame already shown starts nothing, nor does any jump before the clip counts
    // as shown.
    if (changedFrame && firstShown_) {
        if (symbol_) {
            auto sound = symbol_->sounds.find(frame_);
            if (sound != symbol_->sounds.end() && sound->second) {
                // Drops finished channels before adding one, so a looping timeline does not pile
                // them up.
                std::erase_if(channels_, [](auto& c) { return !c->isActive(); });
                if (auto channel = sound->second->play()) {
                    channel->setVolume(soundVolume_);
                    channels_.push_back(std::move(channel));
                }
            }
        }
        auto it = scripts_.find(frame_);
        if (it != scripts_.end()) {
            // Runs a copy, since the script may replace or remove its own entry. It comes last
            // because it may also jump to another frame and re-enter this method.
            auto script = it->second;
            script();
        }
    }
}

void MovieClip::setSoundVolume(double volume) {
    // NaN and infinities become silence, as clamp would let NaN through.
    soundVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    std::erase_if(channels_, [](auto& c) { return !c->isActive(); });
    for (auto& c : channels_) c->setVolume(soundVolume_);
}

void MovieClip::setPlaysOffStage(bool v) {
    playsOffStage_ = v;
    // enterFrame() needs this flag for sounds and scripts, and off the stage no first showing
    // would set it in time for a jump.
    if (v) firstShown_ = true;
}

void MovieClip::advanceTimelines() {
    // Works on a copy because scripts can create and destroy clips. Clips made during this step
    // wait for the next one.
    auto snapshot = allClips();
    for (MovieClip* c : snapshot) {
        auto& live = allClips();
        // A clip destroyed earlier in this step is still in the copy; comparing addresses finds
        // that out without touching it.
        if (std::find(live.begin(), live.end(), c) == live.end()) continue;
        if (!c->stage() && !c->playsOffStage_) continue;
        // Holds a shared clip alive while its own script runs, even if the script drops the last
        // other reference.
        auto keep = c->weak_from_this().lock();
        if (!c->firstShown_) {
            // The first frame's script runs when the clip is first shown.
            c->firstShown_ = true;
            auto it = c->scripts_.find(c->frame_);
            if (it != c->scripts_.end()) {
                auto script = it->second;
                script();
            }
            // The first frame stays for a whole step before the playhead moves.
            continue;
        }
        if (!c->playing_ || c->totalFrames() <= 1) continue;
        // After the last frame comes 1: a clip of 24 frames goes from 24 back to 1. Single-frame
        // clips were skipped above.
        c->enterFrame(c->frame_ >= c->totalFrames() ? 1 : c->frame_ + 1);
    }
}

}  // namespace platform::display
