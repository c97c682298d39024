/*
 * Ties a view event to a command found by path. The path is checked against the holder's type when
 * fields are read, then walked afresh on each call, because the view models along it may have
 * changed since.
 */
#include "platform/binding/CommandBinding.h"

#include <memory>
#include <vector>

#include "platform/binding/BindingContextHolder.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/SceneObject.h"

namespace binding {

void CommandBinding::ReadFields(const engine::FieldReader& fields) {
    const BindingContextHolder* holder = BindingContextHolder::FindFor(sceneObject());
    // The code below uses the holder, so it relies on Fail not returning.
    if (holder == nullptr)
        fields.Fail("command", "no view-model holder at or above the object");
    try {
        PropertyPath parsed(fields.ReadString("command"));
        parsed.CheckCommand(holder->ContextType());
        // The path is stored only once it has passed the check, so a failed one leaves the earlier
        // command in place.
        _command.emplace(std::move(parsed));
    } catch (const PathError& error) {
        fields.Fail("command", error.what());
    }
}

void CommandBinding::Invoke() {
    const BindingContextHolder* holder = BindingContextHolder::FindFor(sceneObject());
    if (!_command || holder == nullptr || holder->context() == nullptr)
        return;
    struct KeepTheWay {  // the lists and view models on the way stay alive while the command runs
        std::vector<std::shared_ptr<const void>>& kept;
        void operator()(PropertyBase&) const {}
        void operator()(CollectionBase&) const {}
        void operator()(std::shared_ptr<const void> share) const { kept.push_back(std::move(share)); }
    };
    // With "Skins[2].OnClicked" the command may clear the list that holds its own item; these
    // shares keep the item alive until Invoke returns.
    std::vector<std::shared_ptr<const void>> kept;
    const ContextSchema* schema = &holder->ContextType();
    BindingContext* owner = _command->WalkToOwner(*holder->context(), schema, KeepTheWay{kept});
    if (owner == nullptr)
        return;
    // Looking the command up again also covers a path set through command(text), which was parsed
    // but not checked against a holder.
    _command->CheckCommand(holder->ContextType()).invoke(*owner);
}

}  // namespace binding
