/*
 * Shows an animated character and speaks its lines. A chooser turns a game occasion and a random
 * draw into a speech name; playSpeech turns that name into a position, and build refills the one
 * container_ with the sprite the character file holds there. tick advances the container and times
 * the sound, and the container's callback leads back to idle. smudged_ carries over from a speech
 * to the idle picture after it. Once cleanup has set gone_, playSpeech and idle do nothing.
 */
#include "subApplications/vozizidOru/gameObjects/gameView/TumletCharacter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"
#include "gameBase/assets/SoundScheduler.hpp"

namespace subApplications::vozizidOru::gameObjects::gameView {

using characterBaseObjects::Factory;
using platform::events::Event;

TumletCharacter* TumletCharacter::instance = nullptr;

const std::vector<std::string>& TumletCharacter::animationNames() {
    // The order matters: build uses the index as the child position in the file, isSpeech takes 1
    // to 17 as speeches, and idle asks for 0 and 18.
    static const std::vector<std::string> names = {
        "idle_nosmudge", "02Tumlet", "03Tumlet", "04Tumlet", "05Tumlet", "06Tumlet", "07Tumlet",
        "08Tumlet",      "09Tumlet", "10Tumlet", "11Tumlet", "12Tumlet", "13Tumlet", "14Tumlet",
        "15Tumlet",      "01Tumlet_sm", "03Tumlet_sm", "16Tumlet_sm", "idle_smudge"};
    return names;
}

namespace {
int positionOf(const std::string& name) {
    auto& n = TumletCharacter::animationNames();
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? -1 : int(it - n.begin());
}
bool isSpeech(const std::string& name) {
    int p = positionOf(name);
    return p >= 1 && p <= 17;
}
}  // namespace

TumletCharacter::TumletCharacter() {
    instance = this;
    tick_ = platform::events::Listener::bind(this, &TumletCharacter::tick);
    added_ = platform::events::Listener::bind(this, &TumletCharacter::onContainerAdded);
    removed_ = platform::events::Listener::bind(this, &TumletCharacter::onRemoved);
    auto* assets = resource::Assets::getInstance();
    auto doc = assets ? assets->getLoadedXML(ASSET) : nullptr;
    if (doc && doc->root()) file_ = characterBaseObjects::SpriteDescription::fromXml(doc->root());
    // Without the asset container_ stays null, which the later methods test for. Child 0, the
    // clean idle, comes first.
    if (file_ && !file_->children().empty()) {
        container_ = Factory::createCharacter(file_->children()[0]);
        addChild(container_);
        container_->addEventListener(Event::ADDED_TO_STAGE, added_);
    }
    addEventListener(Event::REMOVED_FROM_STAGE, removed_);
}

TumletCharacter::~TumletCharacter() {
    cleanup();
    if (instance == this) instance = nullptr;
}

int TumletCharacter::draw() { return static_cast<int>(std::floor(platform::base::random() * 100)); }

// Refills the existing container instead of replacing it, so the listeners put on container_ stay
// with the object in use. A position outside the file changes nothing.
void TumletCharacter::build(int position) {
    if (!container_ || !file_ || position < 0 || position >= int(file_->children().size())) return;
    Factory::returnChildrenToPool(*container_);
    Factory::createCharacter(file_->children()[size_t(position)], container_);
}

void TumletCharacter::playSpeech(const std::string& speechName, int, bool) {
    if (gone_) return;
    speech_ = speechName;
    smudged_ = speechName.find("sm") != std::string::npos;
    spoken_ = isSpeech(speechName);
    int p = positionOf(speechName);
    // NONE has no position: the running animation and its callback stay, though the name and flags
    // above have changed and no sound will follow.
    if (p >= 0) {
        build(p);
        if (container_) container_->setCallback([this] { idle(); });
    }
    frame_ = 0;
}

void TumletCharacter::tick(Event&) {
    // Keeps this object alive for the whole call, in case something run by onEnterFrame lets go of
    // the last other reference.
    auto keep = shared_from_this();
    if (container_) container_->onEnterFrame();
    // playSpeech zeroes the count, so the sound starts once, on the 7th tick after it: "04Tumlet"
    // plays "04Tumlet_sound".
    if (++frame_ == SPEECH_FRAME && spoken_) gameBase::assets::SoundScheduler::playSound(speech_ + "_sound");
}

void TumletCharacter::idle() {
    if (gone_ || !container_) return;
    // Dropped first, so that the idle picture does not call back into idle.
    container_->setCallback(nullptr);
    build(smudged_ ? 18 : 0);
    if (container_->isAnimating()) container_->setPlaying(true);
}

void TumletCharacter::smudge() {
    smudged_ = true;
    idle();
}

void TumletCharacter::idleCleanAgain() {
    smudged_ = false;
    idle();
}

void TumletCharacter::onContainerAdded(Event&) {
    // A second arrival on the stage must not register tick_ again.
    if (started_ || !container_) return;
    started_ = true;
    container_->addRemoveEnterFrameListener(true, tick_);
}

void TumletCharacter::onRemoved(Event&) {
    cleanup();
}

void TumletCharacter::cleanup() {
    removeEventListener(Event::REMOVED_FROM_STAGE, removed_);
    gone_ = true;
    if (container_) {
        container_->removeEventListener(Event::ADDED_TO_STAGE, added_);
        container_->cleanup();
        container_->removeFromParent();
        container_ = nullptr;
    }
}

// A bonus kind outranks the combo. The thresholds cut 0 to 99 into shares: "BA" gives 02Tumlet for
// 20 draws, 09Tumlet for 40 and 08Tumlet for 40. With no bonus and combo 1, r = 10 is below 20 but
// not below 7, so the result is "10Tumlet".
std::string TumletCharacter::validFor(const std::string& bonusType, int combo, int r) {
    if (bonusType == "BA") return r >= 80 ? "02Tumlet" : r >= 40 ? "09Tumlet" : "08Tumlet";
    if (bonusType == "UA") return r >= 50 ? NONE : r >= 20 ? "07Tumlet" : "13Tumlet";
    if (combo >= 4) return "02Tumlet";
    if (combo == 3) return "04Tumlet";
    if (combo == 2) return r >= 50 ? NONE : r >= 30 ? "10Tumlet" : "12Tumlet";
    return r >= 20 ? NONE : r >= 7 ? "10Tumlet" : "12Tumlet";
}
std::string TumletCharacter::invalidFor(int r) { return r >= 90 ? "05Tumlet" : r >= 50 ? "15Tumlet" : "14Tumlet"; }
std::string TumletCharacter::timeAlmostUpFor(int r) { return r >= 50 ? "11Tumlet" : NONE; }
std::string TumletCharacter::noMovesLeftFor(int r) { return r >= 70 ? "05Tumlet" : "03Tumlet"; }
// Near-equal thirds of 34, 33 and 33 draws. The "sm" in each name makes playSpeech set smudged_,
// so the smudged idle follows.
std::string TumletCharacter::gameOverFor(int r) {
    return r >= 66 ? "16Tumlet_sm" : r >= 33 ? "03Tumlet_sm" : "01Tumlet_sm";
}

std::string TumletCharacter::valid(const std::string& bonusType, int comboLevel) {
    return validFor(bonusType, comboLevel, draw());
}
std::string TumletCharacter::invalid() { return invalidFor(draw()); }
std::string TumletCharacter::timeAlmostUp() { return timeAlmostUpFor(draw()); }
std::string TumletCharacter::noMovesLeft() { return noMovesLeftFor(draw()); }
std::string TumletCharacter::gameOver() { return gameOverFor(draw()); }
std::string TumletCharacter::endLevel() { return "06Tumlet"; }

}  // namespace subApplications::vozizidOru::gameObjects::gameView
