/*
 * Builds the HUD out of text fields and two buttons, arranges them in nested boxes and keeps the
 * texts in step with the reward data. Level and score arrive as update events, while the time
 * field is bound to the data's timer handler and is written without passing through here. Presses
 * on the buttons are handled as they begin: one switches the sound, the other sends CLOSE up the
 * display tree. The reward data is held weakly, so the HUD does not keep it alive, and cleanup
 * undoes the bindings before it drops the parts.
 */
#include "subApplications/vozizidOru/gameObjects/ui/UI.hpp"

#include "gameBase/assets/SoundScheduler.hpp"
#include "gameBase/events/RewardDataEvent.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "gameBase/utils/AlignmentGpuUtil.hpp"
#include "platform/base/Value.hpp"
#include "subApplications/vozizidOru/resource/Assets.hpp"

namespace subApplications::vozizidOru::gameObjects::ui {

namespace gpu = platform::gpu;
using gameBase::utils::AlignmentGpuUtil;

namespace {
// Null when there is no Assets instance; UIButton then makes an image with empty bounds instead of
// failing.
gpu::TexturePtr texture(const char* name) {
    auto* assets = resource::Assets::getInstance();
    return assets ? assets->getTexture(name, UI::FACTOR) : nullptr;
}
std::string whole(double v) { return platform::base::numberToString(v); }
}  // namespace

UI::UI(int, int, const std::weak_ptr<gameBase::rewardData::RewardData>& rewardData) {
    update_ = platform::events::Listener::bind(this, &UI::onUpdateValue);
    soundTouch_ = platform::events::Listener::bind(this, &UI::onSoundTouch);
    closeTouch_ = platform::events::Listener::bind(this, &UI::onCloseTouch);
    const TextFormat format{"Pomarly Med", 26, 0xFFFFFF};
    levels_ = std::make_shared<UIDisplay>("UIField144", format, platform::display::Rectangle{12, 7, 120, 33});
    zuzeRodi_ = std::make_shared<UIDisplay>("UIZuzeRodi126", format, platform::display::Rectangle{51, 7, 62, 33});
    // Locked once, so the data stays alive until the constructor has bound both the timer and the
    // update listener.
    auto reward = rewardData.lock();
    timer_ = UITimerDisplay::create("UITimer144", format, platform::display::Rectangle{55, 11, 70, 33}, reward.get());
    score_ = std::make_shared<UIDisplay>("UIField184", format, platform::display::Rectangle{12, 7, 160, 33});
    sound_ = std::make_shared<UIButton>(texture("sound_btn0001"), texture("sound_btn0002"), texture("sound_btn0003"),
                                        texture("sound_btn0004"));
    // The arguments run up, down, over, disabled. Here the down image is 0003 and the over image
    // 0002, the reverse of the sound button's numbering.
    close_ = std::make_shared<UIButton>(texture("close_btn0001"), texture("close_btn0003"), texture("close_btn0002"),
                                        texture("close_btn0004"));

    hBox1_ = std::make_shared<gpu::Sprite>();
    hBox11_ = std::make_shared<gpu::Sprite>();
    hBox12_ = std::make_shared<gpu::Sprite>();
    hBox2_ = std::make_shared<gpu::Sprite>();
    hBox11_->addChild(levels_);
    hBox11_->addChild(zuzeRodi_);
    // The inner rows are aligned before the boxes that hold them, so each outer alignment works on
    // boxes whose contents are already in place.
    AlignmentGpuUtil::alignHBox(2, "center", {levels_.get(), zuzeRodi_.get()});
    hBox12_->addChild(sound_);
    hBox12_->addChild(close_);
    AlignmentGpuUtil::alignHBox(7, "center", {sound_.get(), close_.get()});
    hBox1_->addChild(hBox11_);
    hBox1_->addChild(hBox12_);
    AlignmentGpuUtil::alignHBox(2, "center", {hBox11_.get(), hBox12_.get()});
    hBox2_->addChild(timer_);
    hBox2_->addChild(score_);
    AlignmentGpuUtil::alignHBox(2, "center", {timer_.get(), score_.get()});
    addChild(hBox1_);
    addChild(hBox2_);
    AlignmentGpuUtil::alignVBox(0, "center", {hBox1_.get(), hBox2_.get()});

    levels_->setText("Level 1");
    score_->setText("Score 0");
    zuzeRodi_->setText("0");

    if (reward) {
        reward->isDispatchingEnabled = true;
        reward->addEventListener(gameBase::events::RewardDataEvent::UPDATE_VALUE, update_);
        reward_ = reward;
    }
    // Ahead of the buttons' own handling, which swaps the touched image.
    sound_->addEventListener(gpu::TouchEvent::TOUCH, soundTouch_, false, 1);
    close_->addEventListener(gpu::TouchEvent::TOUCH, closeTouch_, false, 1);
}

UI::~UI() { cleanup(); }

void UI::onUpdateValue(platform::events::Event& e) {
    auto* ev = dynamic_cast<gameBase::events::RewardDataEvent*>(&e);
    if (!ev) return;
    if (ev->variableId() == gameBase::rewardData::RewardData::LEVEL) {
        levels_->setText("Level " + whole(ev->value()));
    } else if (ev->variableId() == gameBase::rewardData::RewardData::SCORE) {
        score_->setText("Score " + whole(ev->value()));
        // ZuzeRodi is read from the data whenever the score changes; an update event for another
        // variable leaves it as it was.
        if (auto r = reward_.lock()) zuzeRodi_->setText(whole(r->zuzeRodi()));
    }
}

// The button's enabled flag doubles as the sound state, with the disabled image meaning off.
// setEnabled(false) takes away the button's own touch listener but not this one, so the next press
// still arrives here, finds enabled() false and turns the sound on again.
void UI::onSoundTouch(platform::events::Event& e) {
    auto touch = static_cast<gpu::TouchEvent&>(e).getTouch(sound_.get(), gpu::TouchPhase::BEGAN);
    if (!touch) return;
    bool on = !sound_->enabled();
    gameBase::assets::SoundScheduler::setSoundEnable(on);
    sound_->setEnabled(on);
}

// Reacts to the start of the press, not to the button's TRIGGERED, which comes on release.
void UI::onCloseTouch(platform::events::Event& e) {
    auto touch = static_cast<gpu::TouchEvent&>(e).getTouch(close_.get(), gpu::TouchPhase::BEGAN);
    if (!touch) return;
    dispatchEvent(std::make_shared<platform::events::Event>(CLOSE, true));
}

void UI::cleanup() {
    // Must come before the fields are set to null, since onUpdateValue uses them without a test.
    // If the data is already gone, there is nothing to detach from.
    if (auto r = reward_.lock()) r->removeEventListener(gameBase::events::RewardDataEvent::UPDATE_VALUE, update_);
    reward_.reset();
    // The null tests here and below let cleanup run again from the destructor after an explicit
    // call.
    for (auto& box : {hBox1_, hBox11_, hBox12_, hBox2_})
        if (box) box->removeChildren();
    if (sound_) sound_->removeEventListener(gpu::TouchEvent::TOUCH, soundTouch_), sound_->cleanup();
    if (close_) close_->removeEventListener(gpu::TouchEvent::TOUCH, closeTouch_), close_->cleanup();
    for (auto& d : {levels_, zuzeRodi_, score_})
        if (d) d->cleanup();
    // Cleaned apart from the other displays because its own cleanup also lets go of the timer
    // handler.
    if (timer_) timer_->cleanup();
    levels_ = zuzeRodi_ = score_ = nullptr;
    timer_ = nullptr;
    sound_ = close_ = nullptr;
    hBox1_ = hBox11_ = hBox12_ = hBox2_ = nullptr;
    removeChildren();
}

}  // namespace subApplications::vozizidOru::gameObjects::ui
