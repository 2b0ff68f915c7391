#pragma once
// A body that a loopback handler sends in pieces: the answer announces the
// whole length at once, and each piece goes out only when the test lets it
// (allow). The pieces live as long as any handler still uses them.
#include <httplib.h>
#ifdef STATUS
#undef STATUS
#endif

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class PiecedBody {
public:
    explicit PiecedBody(std::vector<std::string> pieces);
    // Lets every piece go, so that no handler waits after the test.
    ~PiecedBody();
    PiecedBody(const PiecedBody&) = delete;
    PiecedBody& operator=(const PiecedBody&) = delete;

    // Answers with the pieces as one body of their whole length.
    void serve(httplib::Response& res, const std::string& contentType = "application/octet-stream") const;
    // The first n pieces may go out.
    void allow(size_t n);
    void allowAll();
    // Pieces written to the socket so far.
    size_t sent() const;
    size_t length() const;
    const std::vector<std::string>& pieces() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace testsupport
