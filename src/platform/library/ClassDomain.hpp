#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.hpp"

namespace platform::library {

// A class that can be asked for by name: one compiled into the program (made
// by the class registry) or a symbol of a loaded asset library (made from
// data). Nothing a library holds is code: its classes only build display
// objects, pictures and sounds out of its data.
class ClassDefinition {
public:
    enum class Kind { Compiled, Clip, BitmapData, Button, Sound };

    ClassDefinition(std::string name, Kind kind, std::function<base::Value()> make)
        : name_(std::move(name)), kind_(kind), make_(std::move(make)) {}

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    // Its direct base class is the platform's bitmap data: an instance is
    // asked for "at 0 × 0" and comes with the symbol's own pixels and size.
    bool isBitmapData() const { return kind_ == Kind::BitmapData; }
    // A new instance (a display object, a BitmapData, a sound or a compiled
    // object), or undefined when the class cannot make one.
    base::Value newInstance() const { return make_ ? make_() : base::Value(); }

private:
    std::string name_;
    Kind kind_;
    std::function<base::Value()> make_;
};

using ClassPtr = std::shared_ptr<const ClassDefinition>;

// Where classes are looked up by name.
class ClassDomain {
public:
    virtual ~ClassDomain() = default;
    // Null for a missing or empty name.
    virtual ClassPtr getDefinition(std::string_view name) const = 0;
    bool hasDefinition(std::string_view name) const { return getDefinition(name) != nullptr; }
};

// The classes compiled into the program: the class registry, by qualified
// ("a.b::C") or look-up ("a.b.C") name.
class ProgramDomain : public ClassDomain {
public:
    static const ProgramDomain& instance();
    ClassPtr getDefinition(std::string_view name) const override;
};

// The application's class space: the program's own classes first, then the
// classes of every library loaded into the application domain, in the order
// they were loaded (the first definition of a name wins, so a library never
// shadows a compiled-in class nor one loaded before it). Libraries leave it
// when they are unloaded.
class ApplicationDomain : public ClassDomain {
public:
    static ApplicationDomain& instance();
    ClassPtr getDefinition(std::string_view name) const override;
    void add(const std::shared_ptr<ClassDomain>& domain);
    void remove(const ClassDomain* domain);
    void resetForTests();

private:
    std::vector<std::weak_ptr<ClassDomain>> loaded_;
};

}  // namespace platform::library
