/*
 * Fills user-interface components from their scene fields: each class name is registered with a
 * reader that passes the values to the component's setters. A reader reports a bad value through
 * fields.Fail and then goes on as if the value were good, so it relies on Fail not returning.
 * Readers of parts that show text elsewhere look for a TextLabel on the same object.
 */
#include "platform/engine/ui/UserInterfaceComponents.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/KeyHints.h"
#include "platform/engine/ui/LocalizedLabel.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"

namespace engine {
namespace {

// Every term is checked before Setup, so a non-string entry is reported even when the initial term
// is a different one.
void ReadLocalizedLabel(LocalizedLabel& label, const FieldReader& fields) {
    const nlohmann::json& table = fields.ReadDataResource("table");
    const auto terms = table.find("terms");
    if (terms == table.end() || !terms->is_object())
        fields.Fail("table", "a term table needs a \"terms\" object");
    for (const auto& [key, text] : terms->items()) {
        if (!text.is_string())
            fields.Fail("table", "the term '" + key + "' is not a text");
    }
    auto* text = label.sceneObject().GetComponent<TextLabel>();
    if (text == nullptr)
        fields.Fail("table", "a localised label needs a TextLabel on its object");
    label.Setup(*terms, fields.ReadString("table"), *text);
    // An absent or empty term is no error: the label stays set up with its table and no term is
    // chosen here.
    const std::string term = fields.ReadString("term", "");
    if (term.empty())
        return;
    if (!label.HasTerm(term))
        fields.Fail("term", "the term table has no term '" + term + "'");
    label.term(term);
}

}  // namespace

void RegisterUserInterfaceComponents(ComponentTypes& types) {
    types.Register<Canvas>("Canvas", [](Canvas& canvas, const FieldReader& fields) {
        canvas.sortingOrder(fields.ReadInt("sortingOrder", 0));
    });
    types.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& group, const FieldReader& fields) {
        const float alpha = fields.ReadFloat("alpha", 1.0f);
        // Written as a negated range so that NaN fails too; both comparisons are false for it.
        if (!(alpha >= 0.0f && alpha <= 1.0f))
            fields.Fail("alpha", "must be from 0 to 1");
        group.alpha(alpha);
    });
    types.Register<TextLabel>("TextLabel", [](TextLabel& label, const FieldReader& fields) {
        label.text(fields.ReadString("text", ""));
        // The label's present colour is the default, so a scene without the field leaves it
        // unchanged.
        label.color(fields.ReadColor("color", label.color()));
    });
    types.Register<LocalizedLabel>("LocalizedLabel", ReadLocalizedLabel);
    types.Register<KeyHints>("KeyHints", [](KeyHints& hints, const FieldReader& fields) {
        auto* label = hints.sceneObject().GetComponent<TextLabel>();
        if (label == nullptr)
            fields.Fail("KeyHints", "the keys' hints need a TextLabel on their object");
        hints.label(*label);
    });
    types.Register<TextInputField>("TextInputField", [](TextInputField& field, const FieldReader& fields) {
        field.text(fields.ReadString("text", ""));
    });
    types.Register<Button>("Button", [](Button& button, const FieldReader& fields) {
        if (fields.Has("onClick")) {
            std::vector<IViewEventHandler*> handlers = fields.ReadComponents<IViewEventHandler>("onClick");
            if (std::find(handlers.begin(), handlers.end(), nullptr) != handlers.end())
                fields.Fail("onClick", "a click tells a view part, not none");
            button.onClick(std::move(handlers));
        }
        // Handlers must be set before this test, since they decide whether an action is required.
        // With one handler and no "action", the action becomes "" and is accepted; with "onClick"
        // absent or an empty list, an empty action fails.
        const bool tellsViewParts = !button.onClick().empty();
        button.action(tellsViewParts ? fields.ReadString("action", "") : fields.ReadString("action"));
        if (button.action().empty() && !tellsViewParts)
            fields.Fail("action", "names no input action");
    });
}

}  // namespace engine
