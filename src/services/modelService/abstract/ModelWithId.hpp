/*
 * Stores the two ids of a model and answers the id queries of both its interfaces from them.
 */
#pragma once
#include <cstdint>

#include "services/modelService/abstract/ICollectionItem.hpp"
#include "services/modelService/interfaces/IModelWithId.hpp"

namespace services::modelService::abstract {

// The base of the models with a server id and a catalogue id, both -1 until
// set.
class ModelWithId : public virtual interfaces::IModelWithId, public virtual ICollectionItem {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.abstract::ModelWithId";
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    int32_t id() const override { return _id; }
    int32_t getId() const { return id(); }
    // Does not refile the item: a collection that already holds it keeps it under the old id, so
    // set the id before adding.
    virtual void setId(int32_t value) { _id = value; }
    int32_t staticId() const override { return _staticId; }
    virtual void setStaticId(int32_t value) { _staticId = value; }
    // Asks through staticId(), so a subclass that overrides it is respected.
    bool hasStaticId() const override { return staticId() != -1; }

protected:
    int32_t _id = -1;
    int32_t _staticId = -1;
};

}  // namespace services::modelService::abstract
