/*
 * Feeds an HTTP answer piece by piece as the test allows. The provider finds the piece from the
 * body offset, waits until it is allowed, writes it and counts it as sent. Test and handler
 * threads share one state object, which the provider's copy of the pointer keeps alive.
 */
#include "support/PiecedBody.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace testsupport {

// The mutex guards only allowed and sent; the other fields are fixed once the constructor ends.
struct PiecedBody::Shared {
    std::vector<std::string> pieces;
    std::vector<size_t> starts;  // offset of each piece in the body
    size_t length = 0;
    std::mutex mutex;
    std::condition_variable cv;
    size_t allowed = 0;
    size_t sent = 0;
};

PiecedBody::PiecedBody(std::vector<std::string> pieces) : shared_(std::make_shared<Shared>()) {
    for (auto& p : pieces) {
        // Pieces of 2 and 3 bytes get starts 0 and 2, and length 5.
        shared_->starts.push_back(shared_->length);
        shared_->length += p.size();
    }
    shared_->pieces = std::move(pieces);
}

PiecedBody::~PiecedBody() { allowAll(); }

void PiecedBody::serve(httplib::Response& res, const std::string& contentType) const {
    std::shared_ptr<Shared> s = shared_;
    res.set_content_provider(s->length, contentType, [s](size_t offset, size_t, httplib::DataSink& sink) {
        // Finds the piece that holds the offset, passing over empty ones. With those pieces,
        // offset 2 gives k = 1.
        size_t k = 0;
        while (k < s->starts.size() && s->starts[k] + s->pieces[k].size() <= offset) ++k;
        if (k == s->pieces.size()) return false;
        {
            std::unique_lock<std::mutex> lock(s->mutex);
            // A forgotten piece ends the answer, but only after a guard far
            // above what a test on a busy machine takes (the body's owner
            // lets every piece go when it goes).
            if (!s->cv.wait_for(lock, std::chrono::seconds(120), [&] { return s->allowed > k; })) return false;
        }
        const std::string& piece = s->pieces[k];
        // Offset 3 would skip the second piece's first byte.
        size_t skip = offset - s->starts[k];
        if (!sink.write(piece.data() + skip, piece.size() - skip)) return false;
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            if (s->sent < k + 1) s->sent = k + 1;
        }
        return true;
    });
}

void PiecedBody::allow(size_t n) {
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        // The allowance only grows, so a smaller n takes nothing back.
        if (n > shared_->allowed) shared_->allowed = n;
    }
    shared_->cv.notify_all();
}

void PiecedBody::allowAll() { allow(shared_->pieces.size()); }

size_t PiecedBody::sent() const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->sent;
}

size_t PiecedBody::length() const { return shared_->length; }

const std::vector<std::string>& PiecedBody::pieces() const { return shared_->pieces; }

}  // namespace testsupport
