#pragma once
#include <memory>
#include <string>

#include "platform/reflect/ClassRegistry.hpp"

namespace utilities::pObjectLibrary::interfaces::amf::game {
class IPGameState;
}
namespace gameBase {
class ServiceAggregation;
}

namespace gameBase::communication {

using IPGameStatePtr = std::shared_ptr<utilities::pObjectLibrary::interfaces::amf::game::IPGameState>;

// Derives the game's server service and game-state record class from the
// sub-application's name, makes records and fills them from the reward data.
class PGameStateCreator {
public:
    static constexpr const char* WORD_SERVICE = "Service";
    static constexpr const char* WORD_STATE = "State";
    static constexpr const char* SUB_APP_NAME_DELIMITER = "-";
    static constexpr const char* LETTER_P = "P";
    static constexpr const char* DOT = ".";
    static constexpr const char* PGAME_STATE_PACKAGE = "com.pomarly.utilities.pObjectLibrary.amf.game.gameStates";

    // Looks the record class up once; record() gives null when it is unknown.
    explicit PGameStateCreator(ServiceAggregation* serviceAggregation);

    // The configuration's amfServiceName when set, else "Vozizid-oru" style
    // parts capitalised and joined, with "Service" behind.
    std::string getAmfServiceName() const;
    std::string getAmfCommandWithServiceName(const std::string& command) const;
    std::string getPGameStateClassName() const;
    std::string getPGameStateClassNameWithPackage() const;
    // A new record with its view; null when the class is unknown.
    IPGameStatePtr getNewCustomGameState() const;
    void assignRewardDataVariables(const IPGameStatePtr& record) const;
    void cleanup();

    bool hasRecordClass() const { return recordClass_ != nullptr; }
    // The name made from a sub-application name ("vozizid-oru" → "VozizidOruService").
    static std::string serviceNameOf(const std::string& subApplicationName);

private:
    void createPView(const IPGameStatePtr& record) const;

    ServiceAggregation* serviceAggregation_;
    const platform::reflect::ClassInfo* recordClass_ = nullptr;
    std::string recordServiceName_;
};

}  // namespace gameBase::communication
