#include "services/modelService/models/petRules/PetMood.hpp"

namespace services::modelService::models::petRules {

namespace {
bool& excited() {
    static bool flag = false;
    return flag;
}
}  // namespace

void PetMood::setMood(const PetModel&) {}
std::string PetMood::mood() const { return excited() ? "excited" : mood_; }
bool PetMood::isExcited() { return excited(); }
void PetMood::setIsExcited(bool value) { excited() = value; }

}  // namespace services::modelService::models::petRules
