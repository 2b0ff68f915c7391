#pragma once
#include <vector>

#include "platform/gpu/Mesh.hpp"
#include "subApplications/vozizidOru/gameObjects/DropTubes.hpp"
#include "subApplications/vozizidOru/gameObjects/NodeView.hpp"
#include "subApplications/vozizidOru/gameObjects/view/GreenBorder.hpp"

namespace subApplications::vozizidOru::gameObjects {

class Board;

// What the board looks like: its 64 atom views in index order, the two
// selection frames beneath them while shown, the drop tubes over them and
// the hint hand above. It follows the Board (never owned): it turns GPU
// touches into the board's taps and swipes, places every atom where the
// model shows it, and plays the sounds and highlights the board asks for.
class BoardView : public platform::gpu::Sprite {
public:
    explicit BoardView(Board* board);
    ~BoardView() override;

    Board* board() const { return board_; }
    const std::vector<std::shared_ptr<NodeView>>& nodeViews() const { return views_; }
    view::GreenBorder* highlight(int which) const { return which == 1 ? highlight1_.get() : highlight2_.get(); }
    // Places every atom where its Node shows it.
    void follow();
    void cleanup();

private:
    void onTouch(platform::events::Event& e);
    void onFeedback(platform::events::Event& e);
    void onFrame(platform::events::Event& e);
    Node* nodeUnder(platform::display::DisplayObject* target) const;

    Board* board_;  // never owns
    std::vector<std::shared_ptr<NodeView>> views_;
    std::shared_ptr<view::GreenBorder> highlight1_, highlight2_;
    std::shared_ptr<DropTubes> dropTubes_;
    platform::events::Listener touch_, feedback_, frame_;
};

}  // namespace subApplications::vozizidOru::gameObjects
