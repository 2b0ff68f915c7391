#pragma once
#include <cstdint>
#include <memory>

#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"

namespace services::modelService::abstract {

// What a collection and its pool ask of an item: its integer id, and a reset
// for reuse when it goes back to a pool.
class ICollectionItem : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.abstract::ICollectionItem";
    virtual int32_t id() const = 0;
    // Resets the item for reuse; the pool does not use the answer.
    virtual platform::base::Array getItemsAndClear() { return {}; }
    // False for items that are never taken back (pet models).
    virtual bool returnsToPool() const { return true; }
};

using CollectionItemPtr = std::shared_ptr<ICollectionItem>;

}  // namespace services::modelService::abstract
