/*
 * Holds the container logic that does not depend on a bound type: the list of bindings, the state
 * changes and the errors. Register files a binding, and Build later runs the realisations queued
 * by the header's templates, which call back into Make. MakingScope guards each factory run there
 * and keeps _making as the stack of running factories. _state gates the calls: binding needs
 * Installing, Start needs Built, and Make refuses once Disposed.
 */
#include "platform/di/Container.h"

#include <algorithm>
#include <exception>

#include "platform/di/ContainerError.h"
#include "platform/signals/TypeName.h"

namespace di {

namespace {

std::string Describe(std::type_index type, std::string_view id) {
    std::string text = signals::TypeName(type);
    if (!id.empty())
        text += " with id \"" + std::string(id) + "\"";
    return text;
}

std::string Describe(const detail::BindingBase& binding) {
    return Describe(binding.type, binding.id);
}

}  // namespace

Container::MakingScope::MakingScope(Container& container, detail::BindingBase& binding)
    : _container(container), _binding(binding) {
    CheckComplete(binding);
    if (binding.making) {
        std::string chain;
        // The stack may open with bindings outside the cycle, so the chain starts at this one:
        // with A, B, C being made and B asked for again, it reads B -> C -> B.
        auto first = std::find(container._making.begin(), container._making.end(), &binding);
        for (auto it = first; it != container._making.end(); ++it)
            chain += Describe(**it) + " -> ";
        throw ContainerError("Dependency cycle: " + chain + Describe(binding));
    }
    binding.making = true;
    container._making.push_back(&binding);
}

Container::MakingScope::~MakingScope() {
    // Scopes nest like the factory calls they guard, so the last entry is this binding, also when
    // its factory throws.
    _binding.making = false;
    _container._making.pop_back();
}

void Container::Install(Installer& installer) {
    CheckInstalling("install", typeid(installer));
    installer.InstallBindings(*this);
}

void Container::Build() {
    CheckInstalling("build", typeid(*this));
    for (const auto& binding : _bindings)
        CheckComplete(*binding);
    // Set before the loop, so a factory that tries to bind gets an error instead of growing
    // _realisations while it is being walked.
    _state = State::Built;
    for (const auto& realise : _realisations)
        realise();
    _realisations.clear();
}

void Container::Start() {
    if (_state != State::Built)
        throw ContainerError("Cannot start a container that is not built, or started already");
    // Set before the hooks run, so an Initialize that calls Start again gets the error, not a
    // second round.
    _state = State::Started;
    for (const auto& hook : _startHooks)
        hook->Initialize();
}

void Container::Tick() {
    // By index, and holding the object: a hook may dispose its own container.
    for (std::size_t i = 0; i < _tickHooks.size(); ++i) {
        std::shared_ptr<ITickable> hook = _tickHooks[i];
        hook->Tick();
    }
}

void Container::Dispose() {
    if (_state == State::Disposed)
        return;
    // Set before any teardown: a hook that calls Dispose again returns at once, and one that
    // resolves this container's own bindings gets an error.
    _state = State::Disposed;
    for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it)
        it->bus->Unsubscribe(it->id);
    _handlers.clear();
    _startHooks.clear();
    _tickHooks.clear();
    std::exception_ptr firstError;
    for (auto it = _disposeHooks.rbegin(); it != _disposeHooks.rend(); ++it) {
        try {
            (*it)->Dispose();
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    _disposeHooks.clear();
    // A single is recorded after its factory returns, so singles it resolved there sit earlier: if
    // A's factory resolves B, _made is B, A and A is released first.
    for (auto it = _made.rbegin(); it != _made.rend(); ++it)
        (*it)->Release();
    _made.clear();
    for (const auto& binding : _bindings)
        binding->Release();  // the instances
    if (firstError)
        std::rethrow_exception(firstError);
}

void Container::Register(std::unique_ptr<detail::BindingBase> binding) {
    CheckInstalling("bind", binding->type);
    if (FindOwn(binding->type, binding->id))
        throw ContainerError("Duplicate binding for " + Describe(*binding));
    // The index borrows the pointer, which must be read before the move below empties `binding`.
    _byType[binding->type].push_back(binding.get());
    _bindings.push_back(std::move(binding));
}

// Looks in this container only; Find walks the parents, so a child's binding hides a parent's with
// the same type and id.
detail::BindingBase* Container::FindOwn(std::type_index type, std::string_view id) const {
    auto found = _byType.find(type);
    if (found == _byType.end())
        return nullptr;
    for (detail::BindingBase* binding : found->second) {
        if (binding->id == id)
            return binding;
    }
    return nullptr;
}

void Container::CheckInstalling(const char* operation, std::type_index type) const {
    if (_state == State::Installing)
        return;
    throw ContainerError("Cannot " + std::string(operation) + " " + signals::TypeName(type) +
                         ": the container is built already");
}

void Container::CheckNotDisposed(const detail::BindingBase& binding) const {
    if (_state != State::Disposed)
        return;
    throw ContainerError("Cannot resolve " + Describe(binding) + ": the container is disposed");
}

// Runs for every binding in Build and again in MakingScope, which covers objects resolved while
// installers still run.
void Container::CheckComplete(const detail::BindingBase& binding) {
    if (!binding.hasSource()) {
        throw ContainerError("Binding of " + Describe(binding) +
                             " has nothing to make objects from: give To, FromFactory or FromInstance");
    }
    if (binding.scope == detail::Scope::Unset) {
        throw ContainerError("Binding of " + Describe(binding) +
                             " has no scope: give AsSingle or AsPerRequest");
    }
    // Make stores the object in the binding only for Single, so an eager per-request object would
    // have no place there.
    if (binding.eager && binding.scope != detail::Scope::Single) {
        throw ContainerError("Binding of " + Describe(binding) + " is eager but not single");
    }
}

void Container::ThrowMissing(std::type_index type, std::string_view id) const {
    std::string message = "No binding for " + Describe(type, id);
    // The innermost running factory is the one that asked; with none running, the caller resolved
    // directly and no name is added.
    if (!_making.empty())
        message += " (needed by " + Describe(*_making.back()) + ")";
    throw ContainerError(message);
}

void Container::ThrowMissingHandlerObject(std::type_index type, std::type_index signal) {
    throw ContainerError("No binding for " + Describe(type, {}) + ", the handler of signal " +
                         signals::TypeName(signal));
}

void Container::ThrowMadeNothing(const detail::BindingBase& binding) {
    throw ContainerError("The factory of " + Describe(binding) + " made nothing");
}

}  // namespace di
