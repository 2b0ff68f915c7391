#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Core.hpp"
#include "core/interfaces/IBase.hpp"

namespace core::coreBootstrap {

// A class the bootstrap can make without arguments.
using ClassDefinition = std::function<std::shared_ptr<interfaces::IBase>()>;

template <class T>
ClassDefinition classDefinition() {
    return [] { return std::static_pointer_cast<interfaces::IBase>(std::make_shared<T>()); };
}

// Makes content objects, names and numbers them, and registers them in the
// core. Ids run on across every set one creator makes.
class ContentCreator {
public:
    std::vector<std::shared_ptr<interfaces::IBase>> createAndSetBasePropertiesForSet(
        Core* core, const std::vector<ClassDefinition>& classDefinitions);
    std::shared_ptr<interfaces::IBase> createAndSetBaseProperties(Core* core, const ClassDefinition& classDefinition);
    void addReferenceToCore(Core* core, const std::shared_ptr<interfaces::IBase>& contentReference,
                            const std::string& className);

private:
    int nextId_ = 0;
};

}  // namespace core::coreBootstrap
