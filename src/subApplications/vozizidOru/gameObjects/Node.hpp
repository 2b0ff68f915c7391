#pragma once
#include <cstdint>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"

namespace subApplications::vozizidOru::gameObjects {

class IBoard;

// One atom cell of the board: the model that the board engine works on.
// A cell keeps its Node for the life of the board; swaps and falls move its
// content (colour and special kind) and the position that the cell's view
// shows, which is tweened on the board's animation clock.
//
// The view of a cell (the scene's NodeView) holds a non-owning reference to
// its Node, listens to its NodeEvents, reads x()/y() every frame and, while
// attached (attachView), reports the ends of its removal and birth
// animations through removeAnimationComplete() and preAnimationComplete().
// Without a view the Node times those ends itself at the view's frame
// counts, 24 frames a second, so a board runs headless.
class Node : public platform::events::EventDispatcher {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.vozizidOru.gameObjects::Node";

    // Direction names.
    static constexpr const char* LEFT = "LEFT";
    static constexpr const char* RIGHT = "RIGHT";
    static constexpr const char* BOTTOM = "BOTTOM";
    static constexpr const char* TOP = "TOP";

    // Special kinds.
    static constexpr const char* NONE = "NONE";
    static constexpr const char* BONUS_FOUR = "BONUS_FOUR";
    static constexpr const char* BONUS_FIVE = "BONUS_FIVE";
    enum class Kind : uint8_t { None, BonusFour, BonusFive };
    enum class Removal : uint8_t { None, Eliminate, Explode, Shrink };

    // Frame counts (24 a second) of the view's animations that the model
    // times when no view is attached: the elimination clip, the explosion
    // clip (a cell of a board takes its board's count: as many frames as the
    // atlas has "explode" textures), the shrink of a 45-unit atom, and the
    // birth of a special kind (its "complete" comes at frame 18).
    static constexpr int ELIMINATE_FRAMES = 4;
    static constexpr int EXPLODE_FRAMES = 4;
    static constexpr int SHRINK_FRAMES = 35;
    static constexpr int PRE_ANIMATION_FRAMES = 18;

    explicit Node(IBoard* board = nullptr);
    ~Node() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    IBoard* board() const { return board_; }

    int index() const { return index_; }
    void setIndex(int i) { index_ = i; }
    int columnIndex() const { return column_; }
    // Also places the cell's content at x = 59 × column.
    void setColumnIndex(int column);
    int rowIndex() const { return row_; }
    // Also places the cell's content at y = 59 × row.
    void setRowIndex(int row);
    int boardX() const { return column_; }
    int boardY() const { return row_; }

    // Where the cell's content is shown, in board units (its centre).
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    // 59 × column, 59 × row.
    double homeX() const;
    double homeY() const;

    // One of Constants::COLOR_IDS, or empty before the first fill.
    const std::string& colorId() const;
    // Takes the id only when it is one of COLOR_IDS; marks for a rebuild
    // in every case.
    void setColorId(const std::string& id);
    // Index in COLOR_IDS, -1 for none.
    int colorIndex() const { return color_; }
    void setColorIndex(int index);
    bool needsRebuild() const { return dirty_; }
    // When marked: unmarks and sends COLOR_CHANGED.
    void buildChildren();

    const char* bonusType() const;
    Kind kind() const { return kind_; }
    bool isBonus() const { return kind_ != Kind::None; }
    // Changes the kind when it differs; sends KIND_CHANGED. With the
    // pre-animation a special kind plays its birth first.
    void setBonusType(const std::string& type, bool preAnimationEnabled);
    void setKind(Kind kind, bool preAnimationEnabled);
    bool isPlayingPreAnimation() const { return preAnimation_; }
    // The birth animation is over (the view's report, or the model's timing).
    void preAnimationComplete();

    // A bonus action drawn afresh at every read from the board's game stream
    // (the turn engine draws once as the atom goes off); action() is its text.
    enum_::BonusAction drawAction();
    const char* action() { return enum_::textOf(drawAction()); }

    bool selected() const { return selected_; }
    // Sends SELECTED_CHANGED when it changes.
    void setSelected(bool selected);

    bool toRemove() const { return toRemove_; }
    void setToRemove(bool v) { toRemove_ = v; }
    // "eliminate", "explode", "shrink" or empty; setting it (to anything)
    // also sets toRemove.
    const char* removeAnimationType() const;
    void setRemoveAnimationType(const std::string& type);
    Removal removal() const { return removal_; }
    void setRemoval(Removal removal);
    // Starts the removal of the stored type (sends REMOVE_STARTED); ends
    // with EXPLODE_COMPLETE. A removal of no type does nothing.
    void playRemoveAnimation();
    bool isRemoving() const { return removing_; }
    // The removal animation is over (the view's report, or the model's timing).
    void removeAnimationComplete();

    // The view that follows this cell reports its animations' ends itself.
    void attachView();
    void detachView();
    bool viewAttached() const { return views_ > 0; }

    // Links.
    Node* top() const { return top_; }
    Node* bottom() const { return bottom_; }
    Node* left() const { return left_; }
    Node* right() const { return right_; }
    void setTop(Node* n) { top_ = n; }
    void setBottom(Node* n) { bottom_ = n; }
    void setLeft(Node* n) { left_ = n; }
    void setRight(Node* n) { right_ = n; }
    // Link both ways, clearing the back link of the node linked before.
    void topNeigborAnd(Node* n);
    void bottomNeigborAnd(Node* n);
    void leftNeigborAnd(Node* n);
    void rightNeigborAnd(Node* n);
    Node* getNeighbour(const std::string& direction) const;

    bool matches(const Node* other) const {
        return other && other->color_ >= 0 && other->color_ == color_;
    }
    bool hasSameColor(const Node* other) const { return other && other->color_ == color_; }
    bool isNeigbour(const Node* other) const {
        return other && (other == top_ || other == bottom_ || other == left_ || other == right_);
    }
    int getLeftCount() const;
    int getRightCount() const;
    int getBottomCount() const;
    int getTopCount() const;
    bool isCornerOfSet() const;

    // Search flags.
    bool visitedX = false;
    bool visitedY = false;
    bool isInGroup = false;
    void reset() {
        visitedX = visitedY = false;
        toRemove_ = false;
        isInGroup = false;
    }

    // Drops the links and the pending timings; sends DESTROYED.
    void destroy();

private:
    void notify(const char* type, bool preAnimationEnabled = false);
    void cancelTimings();

    IBoard* board_;
    int index_ = 0, column_ = 0, row_ = 0;
    double x_ = 0, y_ = 0;
    int color_ = -1;
    Kind kind_ = Kind::None;
    Removal removal_ = Removal::None;
    bool dirty_ = true;
    bool toRemove_ = false;
    bool selected_ = false;
    bool preAnimation_ = false;
    bool removing_ = false;
    int views_ = 0;
    uint64_t removeCall_ = 0, preAnimationCall_ = 0;
    Node* top_ = nullptr;
    Node* bottom_ = nullptr;
    Node* left_ = nullptr;
    Node* right_ = nullptr;
};

}  // namespace subApplications::vozizidOru::gameObjects
