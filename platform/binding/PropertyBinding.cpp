/*
 * Turns a view part's life cycle into listening: starting registers it with the nearest holder and
 * binds its path, stopping undoes both. A changed view model leads to Rebind, and a changed leaf
 * value to OnBoundValueChanged.
 */
#include "platform/binding/PropertyBinding.h"

#include <stdexcept>

#include "platform/engine/FieldReader.h"
#include "platform/engine/SceneObject.h"

namespace binding {

PropertyBinding::~PropertyBinding() {
    StopListening();
}

void PropertyBinding::path(std::string text) {
    const bool wasListening = _listening;
    StopListening();
    _binding.reset();  // it follows the old path
    // The old path is destroyed before the new one is parsed, so text that is no path raises
    // PathError and leaves the binding stopped and without a path.
    _path.emplace(std::move(text));
    if (wasListening)
        StartListening();
}

void PropertyBinding::ReadPath(const engine::FieldReader& fields) {
    const std::string text = fields.ReadString("path");
    const BindingContextHolder* holder = BindingContextHolder::FindFor(sceneObject());
    if (holder == nullptr)
        fields.Fail("path", "no view-model holder at or above the object");
    try {
        PropertyPath parsed(text);
        parsed.CheckProperty(holder->ContextType(), _valueType);
        _path.emplace(std::move(parsed));
    } catch (const PathError& error) {
        fields.Fail("path", error.what());
    }
}

void PropertyBinding::Awake() {
    if (listensWhileInactive())
        StartListening();
}

void PropertyBinding::OnEnable() {
    if (!listensWhileInactive())
        StartListening();
}

void PropertyBinding::OnDisable() {
    if (!listensWhileInactive())
        StopListening();
}

void PropertyBinding::OnDestroy() {
    StopListening();
}

void PropertyBinding::StartListening() {
    if (_listening || !_path)
        return;
    _holder = BindingContextHolder::FindFor(sceneObject());
    if (_holder == nullptr)
        return;
    // Set before Rebind, which can raise PathError: StopListening then still removes the view from
    // the holder.
    _listening = true;
    if (!_binding) {
        // Converted here because the base is private and std::make_unique could not convert it.
        IPropertyListener& leafListener = *this;
        _binding = std::make_unique<PathBinding>(*_path, leafListener);
    }
    _holder->AddView(*this);
    Rebind();
}

// Repeated calls do nothing, so OnDisable, OnDestroy and the destructor can each call it.
void PropertyBinding::StopListening() {
    if (!_listening)
        return;
    _listening = false;
    _binding->Unbind();
    if (_holder != nullptr)
        _holder->RemoveView(*this);
    _holder = nullptr;
}

void PropertyBinding::Rebind() {
    BindingContext* context = _holder != nullptr ? _holder->context() : nullptr;
    if (context == nullptr) {
        _binding->Unbind();
        return;
    }
    const ContextSchema& schema = _holder->ContextType();
    _path->CheckProperty(schema, _valueType);  // a path set in code is checked when it first binds
    _binding->Bind(*context, schema);
}

void PropertyBinding::OnHolderGone() {
    // Cleared first so that StopListening does not call RemoveView on the departing holder.
    _holder = nullptr;
    StopListening();
}

void PropertyBinding::OnPropertyChanged() {
    if (PropertyBase* property = bound())
        OnBoundValueChanged(*property);
}

}  // namespace binding
