#pragma once

namespace subApplications::vozizidOru::gameObjects {
class Node;
}

namespace subApplications::vozizidOru::controllers {

// What the hint controller needs of the hand that shows a hint (the
// scene's HintView implements it).
class IHintView {
public:
    virtual ~IHintView() = default;
    virtual void showHintAt(gameObjects::Node& node) = 0;
    virtual void hideHint() = 0;
};

}  // namespace subApplications::vozizidOru::controllers
