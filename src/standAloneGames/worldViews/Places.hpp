#pragma once
#include <memory>
#include <string>

#include "standAloneGames/worldViews/WorldPlace.hpp"

namespace services::modelService::interfaces {
class IRoomModel;
}
namespace services::adService::interfaces {
class IAdService;
}

namespace standAloneGames::worldViews {

// 4273: the start view of a device, a log-in form. A successful log-in
// opens the house.
class StartView : public WorldPlace {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.startView::StartView";
    static constexpr const char* USER_NAME = "User name";
    static constexpr const char* PASSWORD = "Password";
    static constexpr const char* LOG_IN = "Log in";
    static constexpr const char* FAILED = "That name and password did not match.";
    static constexpr const char* UNANSWERED = "The world cannot be reached. Try again.";
    StartView() : WorldPlace(QUALIFIED_NAME, "Welcome to the world") {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

protected:
    void build() override;

private:
    void logIn();
    bool waiting_ = false;
};

// 9: the member's house, with the top interface and the dock around it
// (its required views). It shows the current pet and its latest tip.
class House : public WorldPlace {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.house::House";
    House() : WorldPlace(QUALIFIED_NAME, "Your house") {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    const std::string& latestTip() const { return tip_; }

protected:
    void build() override;
    void refresh() override;

private:
    std::string tip_;
    std::shared_ptr<services::modelService::interfaces::IRoomModel> room_;
};

// 4256: the top interface: the member's name, ZuzeRodi, pet and friends.
class TopInterface : public WorldPlace {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.topInterface::TopInterface";
    TopInterface() : WorldPlace(QUALIFIED_NAME, "Pomarly", Layout::TopBar) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

protected:
    void build() override;
    void refresh() override;
};

// 4165: the dock: home, arcade and log-out.
class Dock : public WorldPlace {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.dock::Dock";
    Dock() : WorldPlace(QUALIFIED_NAME, "Dock", Layout::BottomBar) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

protected:
    void build() override;
};

// 13: the arcade, with the lab game's button and the did-you-know panel:
// the ad service's did-you-know ad while the arcade stands. Leaving after
// an ad was shown lets that ad go, so the next visit shows the next one.
class Arcade : public WorldPlace {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.arcade::Arcade";
    static constexpr const char* LAB_BUTTON = "Tumlet's Lab";
    static constexpr const char* DID_YOU_KNOW = "Did you know?";
    Arcade() : WorldPlace(QUALIFIED_NAME, "Arcade") {}
    ~Arcade() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }
    void cleanup() override;

protected:
    void build() override;

private:
    std::weak_ptr<services::adService::interfaces::IAdService> ads_;
    platform::events::Listener adListener_;
    bool adShown_ = false;
    bool adCleaned_ = false;
};

// 4201: the log-out view: logs the member out and leads back to the start view.
class LogOutView : public WorldPlace {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.subApplications.logOut::LogOut";
    LogOutView() : WorldPlace(QUALIFIED_NAME, "See you soon!") {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

protected:
    void build() override;
};

// The world's other views that the framework names (adoption, the
// ad-blocker warning, the daily care, today's announcement, the gift box):
// a card with its name and a Close that unloads it.
class NoticeCard : public WorldPlace {
public:
    NoticeCard(std::string qualifiedName, std::string title, std::string text)
        : WorldPlace(std::move(qualifiedName), std::move(title)), text_(std::move(text)) {}

protected:
    void build() override;

private:
    std::string text_;
};

}  // namespace standAloneGames::worldViews
