#pragma once
#include <memory>
#include <vector>

#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::models {

class RoomModel;

// Compares a held room with the same room received again and reports the
// updated, added and removed entries to the room model.
class RoomModelDifference {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.models::RoomModelDifference";
    static RoomModelDifference& instance();

    // Compares the held room with the one received again and, when
    // anything differs, reports the three lists to the room model once.
    void findModelDifference(RoomModel& roomModel, const std::shared_ptr<records::IPRoom>& room,
                             const std::shared_ptr<records::IPRoom>& updatedRoomData);
    // The comparison alone: fills the three lists (read below until the
    // next comparison) and answers whether any has an entry.
    bool compare(const std::shared_ptr<records::IPRoom>& room, const std::shared_ptr<records::IPRoom>& updatedRoomData);
    const std::vector<std::shared_ptr<records::IPContainerEntry>>& added() const { return added_; }
    const std::vector<std::shared_ptr<records::IPContainerEntry>>& removed() const { return removed_; }
    const std::vector<std::shared_ptr<records::IPContainerEntry>>& updated() const { return updated_; }

private:
    RoomModelDifference() = default;
    std::vector<std::shared_ptr<records::IPContainerEntry>> added_;
    std::vector<std::shared_ptr<records::IPContainerEntry>> removed_;
    std::vector<std::shared_ptr<records::IPContainerEntry>> updated_;
    std::vector<bool> foundEntries_;
};

}  // namespace services::modelService::models
