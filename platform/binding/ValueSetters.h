#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "platform/binding/ContextSchema.h"
#include "platform/binding/PropertyBinding.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/SceneObject.h"

namespace binding {
namespace detail {

// The component a view part works on: the one its editor field names, or else the first of its
// type on the part's own object; refused naming the field when there is none.
template <class T>
T* ReadPart(const engine::FieldReader& fields, const char* field, const engine::SceneObject& own,
            const char* role) {
    T* part = fields.Has(field) ? fields.ReadComponent<T>(field) : own.GetComponent<T>();
    if (part == nullptr)
        fields.Fail(field, "needs a " + ReadableTypeName(typeid(T)) + " to " + role);
    return part;
}

}  // namespace detail

// Receives a bound value and writes it into a target component of the view: by default the first
// TTarget on the setter's own object. Editor fields: "path", and "target" (a component reference).
template <class TTarget, class TValue>
class ComponentValueSetter : public PropertyBinding {
public:
    TTarget* target() const { return _target; }
    void target(TTarget* value) {
        _target = value;
        if (PropertyBase* property = bound())
            OnBoundValueChanged(*property);
    }

    void ReadFields(const engine::FieldReader& fields) {
        ReadPath(fields);
        _target = detail::ReadPart<TTarget>(fields, "target", sceneObject(), "write to");
    }

protected:
    ComponentValueSetter() : PropertyBinding(typeid(TValue)) {}

    virtual void OnValueChanged(TTarget& target, const TValue& value) = 0;

private:
    void OnBoundValueChanged(PropertyBase& property) final {
        if (_target != nullptr)
            OnValueChanged(*_target, static_cast<BoundProperty<TValue>&>(property).Value());
    }

    TTarget* _target = nullptr;
};

// Receives a bound value and applies it to a target scene object: by default the setter's own.
// Editor fields: "path", and "target" (an object reference).
template <class TValue>
class ObjectValueSetter : public PropertyBinding {
public:
    engine::SceneObject* target() const { return _target != nullptr ? _target : &sceneObject(); }
    void target(engine::SceneObject* value) { _target = value; }

    void ReadFields(const engine::FieldReader& fields) {
        ReadPath(fields);
        if (fields.Has("target")) {
            _target = fields.ReadObject("target");
            if (_target == nullptr)
                fields.Fail("target", "needs an object to act on");
        }
    }

protected:
    ObjectValueSetter() : PropertyBinding(typeid(TValue)) {}

    virtual void OnValueChanged(engine::SceneObject& target, const TValue& value) = 0;

private:
    void OnBoundValueChanged(PropertyBase& property) final {
        OnValueChanged(*target(), static_cast<BoundProperty<TValue>&>(property).Value());
    }

    engine::SceneObject* _target = nullptr;
};

// Reads a value from a source component of the view and reports it to the bound property (the
// view writes the view model). It connects to its source once it is bound and lets go when it stops
// listening (OnDisable, OnDestroy). Editor fields: "path", and "source" (a component reference; by default
// the first TSource on the provider's object).
template <class TSource, class TValue>
class ComponentValueProvider : public PropertyBinding {
public:
    TSource* source() const { return _source; }
    void source(TSource* value) { _source = value; }

    void ReadFields(const engine::FieldReader& fields) {
        ReadPath(fields);
        _source = detail::ReadPart<TSource>(fields, "source", sceneObject(), "read from");
    }

protected:
    ComponentValueProvider() : PropertyBinding(typeid(TValue)) {}

    virtual void Connect(TSource& source) = 0;
    virtual void Disconnect(TSource& source) = 0;

    // Writes `value` into the bound property; nothing while unbound.
    void ReportValue(TValue value) {
        if (PropertyBase* property = bound())
            static_cast<BoundProperty<TValue>&>(*property).Value(std::move(value));
    }

private:
    void OnBoundValueChanged(PropertyBase&) final {
        if (_connected == nullptr && _source != nullptr) {
            _connected = _source;
            Connect(*_connected);
        }
    }
    void OnDisable() override {
        PropertyBinding::OnDisable();
        if (!listensWhileInactive())
            LetGo();
    }
    void OnDestroy() override {
        PropertyBinding::OnDestroy();
        LetGo();
    }
    void LetGo() {
        if (_connected != nullptr)
            Disconnect(*std::exchange(_connected, nullptr));
    }

    TSource* _source = nullptr;
    TSource* _connected = nullptr;
};

}  // namespace binding
