#pragma once
#include <memory>
#include <string>

#include "subApplications/vozizidOru/characterBaseObjects/SpriteDescription.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/TransformObject.hpp"

namespace subApplications::vozizidOru::characterBaseObjects {

// An element built from a sprite description: a container, an image, a
// clip of textures or a text field, each driven by its own keyframe player.
class IChild {
public:
    virtual ~IChild() = default;
    // Re-initialises the element from another description of its kind and id.
    virtual void reset(const SpriteDescriptionPtr& description, double scaleModifier = 1) = 0;
    virtual void setId(const std::string& id) = 0;
    virtual void setDescription(const SpriteDescriptionPtr& description) = 0;
    virtual void setTransformObject(std::unique_ptr<TransformObject> player) = 0;
    virtual const std::string& id() const = 0;
    virtual const SpriteDescriptionPtr& description() const = 0;
    virtual TransformObject* transformObject() const = 0;
    virtual double scaleModifier() const = 0;
    // Starts or stops the player (a container: its whole subtree).
    virtual void setPlaying(bool playing) = 0;
    // One frame on.
    virtual void onEnterFrame() = 0;
    // Drops the player and releases the element's drawing resources.
    virtual void cleanup() = 0;
};
using IChildPtr = std::shared_ptr<IChild>;

// What every element keeps: its id, its description, its factor and its
// player, over the display class it draws with.
template <class Base>
class ChildElement : public Base, public IChild {
public:
    template <class... A>
    explicit ChildElement(A&&... a) : Base(std::forward<A>(a)...) {}

    void setId(const std::string& id) override {
        id_ = id;
        this->setName(id);
    }
    void setDescription(const SpriteDescriptionPtr& d) override { description_ = d; }
    void setTransformObject(std::unique_ptr<TransformObject> p) override { player_ = std::move(p); }
    const std::string& id() const override { return id_; }
    const SpriteDescriptionPtr& description() const override { return description_; }
    TransformObject* transformObject() const override { return player_.get(); }
    double scaleModifier() const override { return scaleModifier_; }
    void setPlaying(bool playing) override {
        if (player_) player_->setPlaying(playing);
    }
    void onEnterFrame() override {
        if (player_) player_->onEnterFrame();
    }

protected:
    // Hands the description's keyframes to a (new or kept) player.
    void initPlayer() {
        if (!player_) player_ = std::make_unique<TransformObject>();
        player_->init(this, description_ ? description_->transformKeyframes() : nullptr,
                      description_ ? description_->matrixKeyframes() : nullptr,
                      description_ ? description_->intAttribute("totalFrames", 0) : 0);
    }
    // The element's own factor, else the enclosing one.
    void takeScaleModifier(double enclosing) {
        auto own = description_ ? description_->numberAttribute("scaleModifier") : std::nullopt;
        scaleModifier_ = own && *own > 0 ? *own : (enclosing > 0 ? enclosing : 1);
    }

    std::string id_;
    SpriteDescriptionPtr description_;
    std::unique_ptr<TransformObject> player_;
    double scaleModifier_ = 1;
};

}  // namespace subApplications::vozizidOru::characterBaseObjects
