/*
 * Builds the run-time description of a record class by merging its own members into those of its
 * base, then answers lookups and type tests from the finished tables. The merging is done in the
 * constructor, and later calls only read. Property access by name goes from a record to its
 * descriptor, finds the field there and calls through its function pointers.
 */
#include "platform/reflect/Record.hpp"

#include <algorithm>
#include <cstring>

namespace platform::reflect {

RecordDescriptor::RecordDescriptor(const char* qualifiedName, const RecordDescriptor* base,
                                   std::vector<const char*> interfaces, std::vector<FieldDesc> ownFields,
                                   RecordFactory factory)
    : qualifiedName_(qualifiedName), base_(base), own_(std::move(ownFields)), factory_(factory) {
    if (base_) {
        // Base entries are shared by pointer, not copied, so the base descriptor must outlive this
        // one.
        fields_ = base_->fields_;
        ancestors_.push_back(base_->qualifiedName_);
        ancestors_.insert(ancestors_.end(), base_->ancestors_.begin(), base_->ancestors_.end());
        interfaces_ = base_->interfaces_;
    }
    for (const FieldDesc& f : own_) {
        auto same = std::find_if(fields_.begin(), fields_.end(),
                                 [&](const FieldDesc* g) { return std::strcmp(g->name, f.name) == 0; });
        // A redeclared name takes over the inherited slot: base a, b with own b, c gives a, own b,
        // c. The pointers lead into own_, which must not be resized afterwards.
        if (same != fields_.end()) *same = &f;
        else fields_.push_back(&f);
    }
    for (const char* i : interfaces) {
        if (std::find(interfaces_.begin(), interfaces_.end(), i) == interfaces_.end()) interfaces_.emplace_back(i);
    }
    for (const FieldDesc* f : fields_) {
        if (f->isTrait()) traits_.push_back(f);
        PropertyInfo info;
        info.name = f->name;
        info.kind = f->kind;
        info.readable = f->readable;
        info.writable = f->writable;
        if (f->recordType) info.recordType = f->recordType;
        infos_.push_back(std::move(info));
    }
    typeNames_.push_back(ClassRegistry::lookupName(qualifiedName_));
    for (const auto& a : ancestors_) typeNames_.push_back(ClassRegistry::lookupName(a));
    for (const auto& i : interfaces_) typeNames_.push_back(ClassRegistry::lookupName(i));
}

const FieldDesc* RecordDescriptor::find(std::string_view name) const {
    for (const FieldDesc* f : fields_)
        if (name == f->name) return f;
    return nullptr;
}

bool RecordDescriptor::isOfType(std::string_view typeName) const {
    // Only a name with "::" is converted here; without it, the name must already equal a stored
    // look-up form.
    if (typeName.find("::") != std::string_view::npos) {
        std::string look = ClassRegistry::lookupName(typeName);
        return std::find(typeNames_.begin(), typeNames_.end(), look) != typeNames_.end();
    }
    return std::find(typeNames_.begin(), typeNames_.end(), typeName) != typeNames_.end();
}

ClassInfo RecordDescriptor::classInfo() const {
    ClassInfo c;
    c.qualifiedName = qualifiedName_;
    RecordFactory f = factory_;
    // Captures the plain function pointer, not this descriptor. Without a factory, c.factory is
    // left unset.
    if (f) c.factory = [f]() -> std::shared_ptr<base::Object> { return f(); };
    c.ancestors = ancestors_;
    c.interfaces = interfaces_;
    return c;
}

base::Value Record::getProperty(std::string_view name) const {
    const FieldDesc* f = recordDescriptor().find(name);
    // Write-only fields carry a null get, so readable is tested before the call.
    if (!f || !f->readable) return base::Value();
    return f->get(*this);
}

bool Record::setProperty(std::string_view name, const base::Value& value) {
    const FieldDesc* f = recordDescriptor().find(name);
    if (!f || !f->writable || !f->set) return false;
    return f->set(*this, value);
}

}  // namespace platform::reflect
