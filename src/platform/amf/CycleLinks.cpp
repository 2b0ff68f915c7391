/*
 * Breaks reference cycles in decoded values, which shared ownership alone would not free. add()
 * collects the places that close a cycle, and cut() puts null into those that still hold their
 * recorded target, leaving alone whatever has been stored there since.
 */
#include "platform/amf/Amf.hpp"
#include "platform/amf/AmfReader.hpp"

namespace platform::amf {

using base::Value;
using detail::identityOf;

CycleLinks::CycleLinks() = default;
CycleLinks::~CycleLinks() = default;
CycleLinks::CycleLinks(CycleLinks&&) noexcept = default;
CycleLinks& CycleLinks::operator=(CycleLinks&&) noexcept = default;

void CycleLinks::add(detail::CycleLink link) { links_.push_back(std::move(link)); }

void CycleLinks::cut() {
    using At = detail::CycleLink::At;
    // Taken out first, so a second cut() finds nothing to do, even one reached from a setter
    // below.
    std::vector<detail::CycleLink> links = std::move(links_);
    links_.clear();
    for (auto& l : links) {
        switch (l.at) {
            case At::Index:
                if (l.holder.isArray()) {
                    auto& a = *l.holder.asArray();
                    // The array may have been shortened or refilled since the link was made.
                    if (l.index < a.size() && identityOf(a[l.index]) == l.target) a[l.index] = Value(nullptr);
                }
                break;
            case At::Key:
                if (l.holder.isObject())
                    if (Value* slot = l.holder.asObject()->find(l.key); slot && identityOf(*slot) == l.target)
                        *slot = Value(nullptr);
                break;
            case At::Field:
                if (auto* rec = base::objectCast<reflect::Record>(l.holder.asRef().get())) {
                    const auto* f = static_cast<const reflect::FieldDesc*>(l.field);
                    if (f->get && identityOf(f->get(*rec)) == l.target) f->set(*rec, Value(nullptr));
                }
                break;
        }
    }
}
}  // namespace platform::amf
