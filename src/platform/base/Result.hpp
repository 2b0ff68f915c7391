#pragma once
#include <optional>
#include <string>
#include <utility>

namespace platform::base {

// Why a look-up found nothing.
struct Failure {
    std::string why;
};

// The answer of a look-up that may fail: a value, or the failure's reason.
//   Result<Node*> r = find(name);
//   if (!r) report(r.why()); else use(*r);
template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : why_(std::move(failure.why)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    // The reason of a failure ("" for a value).
    const std::string& why() const { return why_; }

private:
    std::optional<T> value_;
    std::string why_;
};

}  // namespace platform::base
