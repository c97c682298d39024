#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/Binding.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Hooks.h"
#include "platform/di/Injection.h"
#include "platform/di/Installer.h"
#include "platform/signals/SignalBus.h"

namespace di {

// Dependency-injection container. Its life has four steps:
//   1. installing: installers bind types (Bind, BindSelfAndInterfaces), declare signals on the
//      signal bus (DeclareSignal) and bind signals to handler methods (BindSignal);
//   2. Build, after every installer ran: in binding order, eager singles and objects with lifecycle
//      hooks are made and handler bindings are attached to the bus, so that the handlers of a
//      signal run in binding order;
//   3. Start (start hooks), then Tick once per frame (per-frame hooks);
//   4. Dispose: handler bindings are detached, teardown hooks run in reverse binding order and the
//      objects the container made are released, newest first.
// A child container sees its parent's bindings; an object of a parent's binding is made by the
// parent, from the parent's bindings, and kept there. Children are disposed before their parent.
// Objects are handed out as std::shared_ptr and are never null: a missing binding or a dependency
// cycle raises ContainerError naming the type and id.
class Container {
public:
    Container() = default;
    explicit Container(Container& parent) : _parent(&parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    // Disposes the container if that has not been done; call Dispose first to handle its errors.
    ~Container() { Dispose(); }

    void Install(Installer& installer);

    template <class T>
    BindingBuilder<T> Bind(std::string id = {}) {
        return BindingBuilder<T>(Add<T>(std::move(id), false));
    }

    // Binds T, and hands the object to the lifecycle hooks that T implements (IInitializable,
    // ITickable, IDisposable). An object with hooks is made while the container is built.
    template <class T>
    BindingBuilder<T> BindSelfAndInterfaces() {
        return BindingBuilder<T>(Add<T>({}, true));
    }

    // Declares S on the signal bus, which this container or a parent binds.
    template <class S>
    void DeclareSignal() {
        Resolve<signals::SignalBus>()->Declare<S>();
    }

    // When S fires, `method` is called on the object that the container returns for T at that time.
    // T is the method's class unless given: `BindSignal<Derived>(&Base::OnSignal)`.
    template <class T = void, class S, class C>
    void BindSignal(void (C::*method)(const S&)) {
        using Bound = std::conditional_t<std::is_void_v<T>, C, T>;
        static_assert(std::is_convertible_v<Bound*, C*>, "the method must belong to the bound type");
        CheckInstalling("bind a handler of", typeid(S));
        _realisations.push_back([this, method] {
            auto bus = Resolve<signals::SignalBus>();
            auto [owner, binding] = Find<Bound>({});
            if (!binding)
                ThrowMissingHandlerObject(typeid(Bound), typeid(S));
            auto resolve = [owner = owner, binding = binding] { return owner->Make(*binding); };
            _handlers.push_back({bus, bus->SubscribeResolved<S>(std::move(resolve), method)});
        });
    }

    void Build();
    void Start();
    void Tick();
    // Idempotent. Every teardown hook runs even if one throws; the first error is raised afterwards.
    void Dispose();

    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        auto [owner, binding] = Find<T>(id);
        if (!binding)
            ThrowMissing(typeid(T), id);
        return owner->Make(*binding);
    }

    // Fills the injection points of an existing object, such as a scene script (see Injection.h).
    template <class T>
    void Inject(T& object) {
        if constexpr (HasInjections<T>) {
            std::apply([&](auto... members) { (InjectMember(object, members), ...); }, T::Injections());
        }
    }

private:
    enum class State { Installing, Built, Started, Disposed };

    struct AttachedHandler {
        std::shared_ptr<signals::SignalBus> bus;
        signals::HandlerId id;
    };

    // Marks a binding as being made, for cycle detection, for as long as its factory runs.
    class MakingScope {
    public:
        MakingScope(Container& container, detail::BindingBase& binding);
        MakingScope(const MakingScope&) = delete;
        MakingScope& operator=(const MakingScope&) = delete;
        ~MakingScope();

    private:
        Container& _container;
        detail::BindingBase& _binding;
    };

    template <class T>
    static constexpr bool kHasHooks = std::is_base_of_v<IInitializable, T> ||
                                      std::is_base_of_v<ITickable, T> || std::is_base_of_v<IDisposable, T>;

    template <class T>
    detail::Binding<T>& Add(std::string id, bool selfAndInterfaces) {
        auto owned = std::make_unique<detail::Binding<T>>(std::move(id));
        detail::Binding<T>& binding = *owned;
        binding.selfAndInterfaces = selfAndInterfaces;
        Register(std::move(owned));
        _realisations.push_back([this, &binding] { Realise(binding); });
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            BindingBuilder<T>(binding).template To<T>();
        }
        return binding;
    }

    // The binding for (T, id) here or in the nearest parent that has one, with its owner.
    template <class T>
    std::pair<Container*, detail::Binding<T>*> Find(std::string_view id) {
        for (Container* container = this; container; container = container->_parent) {
            if (detail::BindingBase* binding = container->FindOwn(typeid(T), id)) {
                return {container, static_cast<detail::Binding<T>*>(binding)};
            }
        }
        return {nullptr, nullptr};
    }

    template <class T>
    std::shared_ptr<T> Make(detail::Binding<T>& binding) {
        CheckNotDisposed(binding);
        if (binding.single)
            return binding.single;
        MakingScope making(*this, binding);
        std::shared_ptr<T> object = binding.factory(*this);
        if (!object)
            ThrowMadeNothing(binding);
        if (binding.scope == detail::Scope::Single) {
            binding.single = object;
            _made.push_back(&binding);
        }
        return object;
    }

    template <class T>
    void Realise(detail::Binding<T>& binding) {
        const bool hooked = binding.selfAndInterfaces && kHasHooks<T>;
        if (!binding.eager && !hooked)
            return;
        std::shared_ptr<T> object = Make(binding);
        if (!hooked)
            return;
        if constexpr (std::is_base_of_v<IInitializable, T>)
            _startHooks.push_back(object);
        if constexpr (std::is_base_of_v<ITickable, T>)
            _tickHooks.push_back(object);
        if constexpr (std::is_base_of_v<IDisposable, T>)
            _disposeHooks.push_back(object);
    }

    template <class T, class C, class X>
    void InjectMember(T& object, std::shared_ptr<X> C::*field) {
        object.*field = Resolve<X>();
    }

    template <class T, class C, class... Args>
    void InjectMember(T& object, void (C::*method)(Args...)) {
        static_assert((detail::IsSharedPtr<std::remove_cvref_t<Args>>::value && ...),
                      "an injection method takes std::shared_ptr arguments");
        // Braces resolve the arguments from left to right.
        std::tuple<std::remove_cvref_t<Args>...> arguments{
            Resolve<typename std::remove_cvref_t<Args>::element_type>()...};
        std::apply([&](auto&... resolved) { (object.*method)(resolved...); }, arguments);
    }

    void Register(std::unique_ptr<detail::BindingBase> binding);
    detail::BindingBase* FindOwn(std::type_index type, std::string_view id) const;
    void CheckInstalling(const char* operation, std::type_index type) const;
    void CheckNotDisposed(const detail::BindingBase& binding) const;
    static void CheckComplete(const detail::BindingBase& binding);
    [[noreturn]] void ThrowMissing(std::type_index type, std::string_view id) const;
    [[noreturn]] static void ThrowMissingHandlerObject(std::type_index type, std::type_index signal);
    [[noreturn]] static void ThrowMadeNothing(const detail::BindingBase& binding);

    Container* _parent = nullptr;
    State _state = State::Installing;
    std::vector<std::unique_ptr<detail::BindingBase>> _bindings;  // in binding order
    std::unordered_map<std::type_index, std::vector<detail::BindingBase*>> _byType;
    // Eager objects, hooked objects and handler bindings, in binding order; run by Build.
    std::vector<std::function<void()>> _realisations;
    std::vector<detail::BindingBase*> _making;  // the bindings whose factories are running, outermost first
    std::vector<detail::BindingBase*> _made;    // single bindings in the order their objects were made
    std::vector<std::shared_ptr<IInitializable>> _startHooks;
    std::vector<std::shared_ptr<ITickable>> _tickHooks;
    std::vector<std::shared_ptr<IDisposable>> _disposeHooks;
    std::vector<AttachedHandler> _handlers;
};

}  // namespace di
