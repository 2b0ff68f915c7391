/*
 * Runs class definitions to get content objects, gives each its core, name and id, and files it in
 * the core so that lookups by content name can find it.
 */
#include "core/coreBootstrap/ContentCreator.hpp"

namespace core::coreBootstrap {

std::vector<std::shared_ptr<interfaces::IBase>> ContentCreator::createAndSetBasePropertiesForSet(
    Core* core, const std::vector<ClassDefinition>& classDefinitions) {
    std::vector<std::shared_ptr<interfaces::IBase>> out;
    out.reserve(classDefinitions.size());
    // A definition that yields nothing still adds a null, so positions match the input: A, empty,
    // C gives A, null, C.
    for (const auto& def : classDefinitions) out.push_back(createAndSetBaseProperties(core, def));
    return out;
}

std::shared_ptr<interfaces::IBase> ContentCreator::createAndSetBaseProperties(Core* core,
                                                                            const ClassDefinition& classDefinition) {
    std::shared_ptr<interfaces::IBase> object = classDefinition ? classDefinition() : nullptr;
    if (!object) return nullptr;
    std::string contentName = platform::base::unqualifiedName(object->toString());
    // Done before filing, so whoever finds the object in the core sees it with its name and id.
    // The id advances only for objects that were made, and runs on across sets.
    object->setBaseProperties(core, contentName, nextId_++);
    addReferenceToCore(core, object, contentName);
    return object;
}

void ContentCreator::addReferenceToCore(Core* core, const std::shared_ptr<interfaces::IBase>& contentReference,
                                        const std::string& className) {
    if (core) core->addContent(className, contentReference);
}

}  // namespace core::coreBootstrap
