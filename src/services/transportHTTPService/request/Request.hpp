/*
 * Holds the records of remote calls and the queue that hands them out. A request carries its
 * target, arguments and, for AMF, the callbacks that end it; the records only store these and send
 * nothing themselves. RequestManager passes requests on in order of arrival and also counts the
 * loads in flight, so that objects sharing it can keep to a limit. An object that finds no free
 * load leaves a wake function, and loadEnded() runs it when a load comes free and requests are
 * waiting.
 */
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"
#include "services/transportHTTPService/interfaces/IRequest.hpp"

namespace services::transportHTTPService::request {

// One remote request: what, where and with which arguments.
class Request : public virtual interfaces::IRequest {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.request::Request";
    Request(std::string requestType, std::string requestTarget, std::string requestSignature = "",
            std::string requestQuery = "")
        : requestType_(std::move(requestType)),
          requestTarget_(std::move(requestTarget)),
          requestSignature_(std::move(requestSignature)),
          requestQuery_(std::move(requestQuery)) {}
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    const std::string& requestType() const override { return requestType_; }
    const std::string& requestTarget() const override { return requestTarget_; }
    const std::string& requestSignature() const override { return requestSignature_; }
    const std::string& requestQuery() const override { return requestQuery_; }
    // A reference into the record: it reads as empty after cleanup(), so copy the arguments if
    // they must last longer.
    const std::vector<platform::base::Value>& phpArgs() const override { return phpArgs_; }
    void setPhpArgs(std::vector<platform::base::Value> args) { phpArgs_ = std::move(args); }
    void cleanup() override {
        requestType_.clear();
        requestTarget_.clear();
        requestSignature_.clear();
        requestQuery_.clear();
        phpArgs_.clear();
    }

private:
    std::string requestType_;
    std::string requestTarget_;
    std::string requestSignature_;
    std::string requestQuery_;
    std::vector<platform::base::Value> phpArgs_;
};

// An AMF call with its two callbacks.
class AMFRequest : public Request, public virtual interfaces::IAMFRequest {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.request::AMFRequest";
    AMFRequest(std::string requestType, std::string requestTarget, interfaces::AMFCallback successCallback,
               interfaces::AMFCallback errorCallback, bool isCallWithSession = true,
               std::vector<platform::base::Value> args = {})
        : Request(std::move(requestType), std::move(requestTarget)),
          successCallback_(std::move(successCallback)),
          errorCallback_(std::move(errorCallback)),
          isCallWithSession_(isCallWithSession) {
        // The base constructor takes no arguments list, so it is set here.
        setPhpArgs(std::move(args));
    }

    // A call whose error callback is told how it failed.
    AMFRequest(std::string requestType, std::string requestTarget, interfaces::AMFCallback successCallback,
               interfaces::AMFFailureCallback failureCallback, bool isCallWithSession,
               std::vector<platform::base::Value> args)
        : AMFRequest(std::move(requestType), std::move(requestTarget), std::move(successCallback), interfaces::AMFCallback(),
                     isCallWithSession, std::move(args)) {
        // The constructor delegated to got an empty error callback, so this is the only one fail()
        // can find.
        failureCallback_ = std::move(failureCallback);
    }
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    const interfaces::AMFCallback& successCallback() const override { return successCallback_; }
    const interfaces::AMFCallback& errorCallback() const override { return errorCallback_; }
    void fail(const AMFResponsePtr& reply, interfaces::CallFailure how) override {
        // Both callbacks are taken out before either runs. A second fail(), even from inside the
        // callback, finds nothing to call, and a cleanup() there cannot destroy the function being
        // run.
        auto error = std::move(errorCallback_);
        auto failure = std::move(failureCallback_);
        // A moved-from std::function is not guaranteed to be empty, so it is emptied explicitly.
        errorCallback_ = nullptr;
        failureCallback_ = nullptr;
        // The failure callback wins and gets the reply and the kind of failure; a plain error
        // callback gets null even when there is a reply.
        if (failure) failure(reply, how);
        else if (error) error(nullptr);
    }
    bool isCallWithSession() const { return isCallWithSession_; }

    // A request whose arguments hold credentials: they are dropped from the
    // record as soon as the call has been handed to the wire, so that no
    // event or listener ever sees them.
    bool carriesCredentials() const { return carriesCredentials_; }
    // The flag alone removes nothing; the arguments stay until forgetArguments() is called.
    void setCarriesCredentials(bool v) { carriesCredentials_ = v; }
    void forgetArguments() { setPhpArgs({}); }

    // After this fail() reaches nobody, and objects captured by the callbacks are released. Do not
    // call it while the success callback is running from the reference successCallback() returns,
    // as that would destroy it in mid-call.
    void cleanup() override {
        Request::cleanup();
        successCallback_ = nullptr;
        errorCallback_ = nullptr;
        failureCallback_ = nullptr;
    }

private:
    interfaces::AMFCallback successCallback_;
    interfaces::AMFCallback errorCallback_;
    interfaces::AMFFailureCallback failureCallback_;
    bool isCallWithSession_;
    bool carriesCredentials_ = false;
};

// An HTTP RPC request or form post.
class HTTPRequest : public Request, public virtual interfaces::IHTTPRequest {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.transportHTTPService.request::HTTPRequest";
    HTTPRequest(std::string requestType, std::string requestTarget, std::string requestSignature = "",
                std::string requestQuery = "", bool useCache = false, platform::base::Value postVariables = nullptr,
                bool doEncryptRequest = true, bool doDecryptResponse = true)
        : Request(std::move(requestType), std::move(requestTarget), std::move(requestSignature),
                  std::move(requestQuery)),
          postVariables_(std::move(postVariables)),
          doEncryptRequest_(doEncryptRequest),
          doDecryptResponse_(doDecryptResponse) {
        (void)useCache;  // accepted, not kept
    }
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    std::string getPlainRequestQuery() const override {
        const std::string& q = requestQuery();
        auto comma = q.find(',');
        // The part from the first comma on, with the comma kept: "a,b,c" gives ",b,c". A query
        // without a comma gives an empty text.
        return comma == std::string::npos ? std::string() : q.substr(comma);
    }
    const platform::base::Value& postVariables() const override { return postVariables_; }
    void setPostVariables(platform::base::Value v) override { postVariables_ = std::move(v); }
    bool doEncryptRequest() const override { return doEncryptRequest_; }
    void setDoEncryptRequest(bool v) override { doEncryptRequest_ = v; }
    bool doDecryptResponse() const override { return doDecryptResponse_; }
    void setDoDecryptResponse(bool v) override { doDecryptResponse_ = v; }

    void cleanup() override {
        Request::cleanup();
        // The variables go, but the two flags keep their values.
        postVariables_ = nullptr;
    }

private:
    platform::base::Value postVariables_;
    bool doEncryptRequest_;
    bool doDecryptResponse_;
};

// A first-in first-out queue of requests, shared by all service objects of
// one channel.
class RequestManager {
public:
    void addRequest(interfaces::IRequestPtr r) { queue_.push_back(std::move(r)); }
    // Removes and returns the oldest request (null when empty), kept as request().
    interfaces::IRequestPtr getNextRequest() {
        // request() is left as it was, so after a null return it still gives the request handed
        // out before.
        if (queue_.empty()) return nullptr;
        request_ = std::move(queue_.front());
        queue_.pop_front();
        return request_;
    }
    // Matches by identity, not content: another request with the same target stays. A request no
    // longer in the queue is ignored.
    void removeRequest(const interfaces::IRequestPtr& r) {
        for (auto it = queue_.begin(); it != queue_.end(); ++it)
            if (*it == r) {
                // Erasing invalidates the iterator, so the loop has to end here.
                queue_.erase(it);
                return;
            }
    }
    bool isMoreRequests() const { return !queue_.empty(); }
    size_t size() const { return queue_.size(); }
    const interfaces::IRequestPtr& request() const { return request_; }
    uint32_t requestSequenceCounter = 0;

    // The objects whose loads are in flight, across the channel (an object
    // let go of without its cleanup frees its load by going), and the
    // objects that found none free.
    size_t loadsInFlight() {
        // Expired holders are removed before counting, which is why this cannot be const. An
        // object destroyed in mid-load thus stops counting without having called loadEnded().
        std::erase_if(loadHolders_, [](const std::weak_ptr<const void>& w) { return w.expired(); });
        return loadHolders_.size();
    }
    // Checks no limit: the caller compares loadsInFlight() with its maximum first. A holder added
    // twice counts twice until loadEnded() removes both entries.
    void takeLoad(const std::shared_ptr<const void>& holder) { loadHolders_.push_back(holder); }
    // Each wake runs at most once per registration and cannot be withdrawn, so it must cope with
    // its object having gone in the meantime.
    void waitForLoad(std::function<void()> wake) { waitingForALoad_.push_back(std::move(wake)); }
    // The holder's load has ended: waiting objects take the free ones.
    void loadEnded(const void* holder, size_t maxInFlight) {
        std::erase_if(loadHolders_, [holder](const std::weak_ptr<const void>& w) {
            auto held = w.lock();
            return !held || held.get() == holder;
        });
        // Every condition is tested again after each wake, since a wake may take a load or a
        // request. With a limit of 2, one load left and two objects waiting, the first wake that
        // takes a load brings the count to 2 and the second object goes on waiting. A wake that
        // takes none leaves the turn to the next.
        while (loadHolders_.size() < maxInFlight && isMoreRequests() && !waitingForALoad_.empty()) {
            auto wake = std::move(waitingForALoad_.front());
            // Removed before it runs, because the woken object may register again and so change
            // the deque.
            waitingForALoad_.pop_front();
            wake();
        }
    }

private:
    // Weak, so that counting a load does not keep its object alive.
    std::vector<std::weak_ptr<const void>> loadHolders_;
    std::deque<std::function<void()>> waitingForALoad_;
    std::deque<interfaces::IRequestPtr> queue_;
    // Keeps the last request handed out alive until the next one replaces it.
    interfaces::IRequestPtr request_;
};

}  // namespace services::transportHTTPService::request
