#pragma once

#include <memory>
#include <optional>
#include <typeinfo>

#include "platform/binding/BindingContextHolder.h"
#include "platform/binding/PathBinding.h"
#include "platform/binding/PropertyPath.h"
#include "platform/engine/Component.h"

namespace engine {
class FieldReader;
}

namespace binding {

// A view part bound to one property of the view model of the holder at or above its object. It
// listens while its object is active and it is enabled (unless `listensWhileInactive`, then from
// its first wake to its destruction); while it listens it follows the holder's view model.
class PropertyBinding : public engine::Component, private IContextView, private IPropertyListener {
public:
    PropertyBinding(const PropertyBinding&) = delete;
    PropertyBinding& operator=(const PropertyBinding&) = delete;
    ~PropertyBinding() override;

    const std::type_info& valueType() const { return _valueType; }
    const PropertyPath* path() const { return _path ? &*_path : nullptr; }
    // Binds to `path` from now on; raises PathError when it is no path.
    void path(std::string text);

    // Reads the editor field "path" and checks it against the holder above the object: a path that
    // names no property of the holder's view model, or one of another type, is refused naming the
    // file, the object and the path.
    void ReadPath(const engine::FieldReader& fields);

protected:
    explicit PropertyBinding(const std::type_info& valueType) : _valueType(valueType) {}

    virtual bool listensWhileInactive() const { return false; }
    // The bound property changed, or was bound.
    virtual void OnBoundValueChanged(PropertyBase& /*property*/) {}
    // The bound property; nullptr while there is none.
    PropertyBase* bound() const { return _binding ? _binding->leaf() : nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartListening();
    void StopListening();
    void Rebind();

    void OnContextChanged() override { Rebind(); }
    void OnHolderGone() override;
    void OnPropertyChanged() override;

    const std::type_info& _valueType;
    std::optional<PropertyPath> _path;
    // Made on the first listen and kept, unbound, while not listening: a view shown again binds
    // without allocating.
    std::unique_ptr<PathBinding> _binding;
    BindingContextHolder* _holder = nullptr;
    bool _listening = false;
};

}  // namespace binding
