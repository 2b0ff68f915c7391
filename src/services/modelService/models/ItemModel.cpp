#include "services/modelService/models/ItemModel.hpp"

namespace services::modelService::models {

staticDataService::interfaces::IItemStaticModelPtr ItemModel::staticModel() const { return staticModel_; }
std::optional<std::string> ItemModel::iconUrl() const { return std::nullopt; }
std::string ItemModel::name() const { return ""; }
int32_t ItemModel::typeId() const { return -1; }
std::optional<std::string> ItemModel::itemUrl() const { return std::nullopt; }
int32_t ItemModel::value() const { return 0; }
int32_t ItemModel::getStaticIdFromAnyData(const platform::base::Value&) { return 0; }

}  // namespace services::modelService::models
