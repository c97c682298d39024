/*
 * Walks the object tree of each canvas once per frame, painting panels and text and noting in
 * _hits, in drawing order, the rectangles that can take a tap. Box, opacity and owner go down the
 * recursion as arguments, so an object affects what lies below it and not its siblings. Pointer
 * queries read _hits from the back and answer for the latest Draw. The list holds plain pointers
 * into the scene, so the controls must still exist when it is asked.
 */
#include "platform/render/InterfaceRenderer.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/UserInterface.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ScreenFocus.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"

namespace render {
namespace {

constexpr engine::Color kButtonColor{0.13f, 0.42f, 0.85f, 0.92f};
constexpr engine::Color kFieldColor{0.97f, 0.97f, 0.97f, 0.95f};
constexpr engine::Color kFieldTextColor{0.08f, 0.08f, 0.1f, 1.0f};
constexpr float kLineSpacing = 1.2f;  // a line's height for a text of size 1
constexpr float kTextFill = 0.7f;     // the share of a rectangle's height that its text may take
constexpr float kSmallestText = 6.0f;
constexpr float kRim = 0.12f;  // a button's rim, as a share of its shorter side
constexpr float kCaretCharacter = 0.3f;
constexpr engine::Color kFocusColor{1.0f, 0.82f, 0.1f, 1.0f};
constexpr float kFocusFrame = 0.1f;  // the focus frame's width, as a share of the control's shorter side

engine::Color Faded(engine::Color color, float alpha) {
    color.a *= alpha;
    return color;
}

engine::Color Darker(const engine::Color& color) {
    return {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a};
}

// A negative `by` grows the rectangle, as the focus frame needs. One thinner than twice `by` ends
// with a zero side, not a negative one.
ScreenRect Inset(const ScreenRect& rect, float by) {
    return {rect.x + by, rect.y + by, std::max(rect.width - 2.0f * by, 0.0f),
            std::max(rect.height - 2.0f * by, 0.0f)};
}

}  // namespace

void InterfaceRenderer::Draw(DrawTarget& target) {
    _hits.clear();
    _order.Refresh();
    const auto width = static_cast<float>(target.width());
    const auto height = static_cast<float>(target.height());
    for (const engine::Canvas* canvas : _order.canvases()) {
        const engine::SceneObject& root = canvas->sceneObject();
        const auto* rect = root.GetComponent<engine::RectTransform>();
        // Without a usable size the canvas takes the target's own: fit is then 1 and `whole`
        // covers the target. The test for sizes above zero also keeps the divisions by `reference`
        // defined.
        engine::Vector2 reference{width, height * target.unitAspect()};
        if (rect != nullptr && rect->width() > 0.0f && rect->height() > 0.0f)
            reference = rect->size();
        // unitAspect turns the height into units of width, and scale.y divides it out again. For a
        // target of 80 by 24 with aspect 2 and a reference of 160 by 48, fit is min(0.5, 1) = 0.5
        // and, unless stretched, the canvas takes 80 by 12 from y = 6.
        const float fit = std::min(width / reference.x, height * target.unitAspect() / reference.y);
        const Scale scale = target.stretchesCanvases() ? Scale{width / reference.x, height / reference.y}
                                                       : Scale{fit, fit / target.unitAspect()};
        const ScreenRect whole{(width - reference.x * scale.x) * 0.5f,
                               (height - reference.y * scale.y) * 0.5f, reference.x * scale.x,
                               reference.y * scale.y};
        DrawObject(target, root, whole, scale, 1.0f, true, {});
    }
}

// A canvas below another is drawn on its own, in its own place in the order.
void InterfaceRenderer::DrawObject(DrawTarget& target, const engine::SceneObject& object,
                                   const ScreenRect& parent, const Scale& scale, float alpha,
                                   bool isCanvasRoot, Owner owner) {
    if (!object.activeInHierarchy() || (!isCanvasRoot && object.GetComponent<engine::Canvas>() != nullptr))
        return;
    if (const auto* group = object.GetComponent<engine::CanvasGroup>(); group != nullptr && group->enabled())
        alpha *= group->alpha();
    // Returns before a hit is added, so neither an invisible object nor anything below it takes a
    // tap.
    if (alpha <= 0.0f)
        return;
    ScreenRect box = parent;
    if (!isCanvasRoot) {
        const engine::Vector3& local = object.transform().localPosition();
        const auto* rect = object.GetComponent<engine::RectTransform>();
        const float boxWidth = rect ? rect->width() * scale.x : parent.width;
        const float boxHeight = rect ? rect->height() * scale.y : parent.height;
        const engine::Vector2 pivot = rect ? rect->pivot() : engine::Vector2{0.5f};
        const float pivotX = parent.x + parent.width * 0.5f + local.x * scale.x;
        const float pivotY = parent.y + parent.height * 0.5f - local.y * scale.y;
        // Local positions and pivots have y up, the target has y down, hence 1 - pivot.y. In a
        // parent of 200 by 100 at the origin with scale 1, a 40 by 20 object at local (10, 20)
        // with a centred pivot has its pivot at (110, 30) and its box at (90, 20).
        box = {pivotX - boxWidth * pivot.x, pivotY - boxHeight * (1.0f - pivot.y), boxWidth, boxHeight};
    }
    const auto* image = object.GetComponent<engine::Image>();
    // A disabled image counts as none: it draws no panel, adds no hit and gives a button no face.
    if (image != nullptr && !image->isActiveAndEnabled())
        image = nullptr;
    if (const auto* button = object.GetComponent<engine::Button>();
        button != nullptr && button->isActiveAndEnabled()) {
        // A button's own image is its face (a skin cell shows its skin); otherwise it is blue.
        const engine::Color face = image != nullptr ? _sprites.Of(image->sprite()) : kButtonColor;
        FrameIfFocused(target, *button, box, alpha);
        target.FillPanel(box, Faded(Darker(face), alpha));
        target.FillPanel(Inset(box, std::min(box.width, box.height) * kRim), Faded(face, alpha));
        // Replaces the inherited owner before the children are drawn, so an image inside the
        // button takes taps for it.
        owner = {button, nullptr};
        _hits.push_back({box, owner});
    } else if (image != nullptr) {
        target.FillPanel(box, Faded(_sprites.Of(image->sprite()), alpha));
        _hits.push_back({box, owner});
    }
    if (auto* field = object.GetComponent<engine::TextInputField>();
        field != nullptr && field->isActiveAndEnabled()) {
        FrameIfFocused(target, *field, box, alpha);
        target.FillPanel(box, Faded(kFieldColor, alpha));
        DrawText(target, box, field->text(), kFieldTextColor, alpha, field->isFocused() ? field : nullptr);
        owner = {nullptr, field};
        _hits.push_back({box, owner});
    }
    if (const auto* label = object.GetComponent<engine::TextLabel>();
        label != nullptr && label->isActiveAndEnabled())
        DrawText(target, box, label->text(), label->color(), alpha, nullptr);
    // Children come after their parent's own panels and text, so they lie over them and their hits
    // are found first.
    for (std::size_t i = 0; i < object.childCount(); ++i)
        DrawObject(target, object.child(i), box, scale, alpha, false, owner);
}

// The selected control stands in a frame a little larger than itself.
void InterfaceRenderer::FrameIfFocused(DrawTarget& target, const engine::Component& control,
                                       const ScreenRect& box, float alpha) {
    if (_focus == nullptr || !_focus->IsSelected(control))
        return;
    // A control of 200 by 40 gets a frame 4 wide; the minimum of 1 keeps a tiny control's frame
    // from vanishing.
    const float by = std::max(std::min(box.width, box.height) * kFocusFrame, 1.0f);
    target.FillPanel(Inset(box, -by), Faded(kFocusColor, alpha));
}

// The text is centred in `box` on one line per line break, as large as the box allows.
void InterfaceRenderer::DrawText(DrawTarget& target, const ScreenRect& box, std::string_view text,
                                 engine::Color color, float alpha, const engine::TextInputField* caretOf) {
    // An empty field being edited goes on, as its caret still needs a line to stand on.
    if (text.empty() && caretOf == nullptr)
        return;
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    float size = std::max(box.height * kTextFill / (lines * kLineSpacing), kSmallestText);
    float widest = 0.0f;
    // The <= lets an empty text, or one ending in a line break, yield its last empty line, in step
    // with `lines`. With no break left, `end` is the text's size and end + 1 ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, target.MeasureText(text.substr(start, end - start), size));
        start = end + 1;
    }
    if (widest > box.width && widest > 0.0f)
        size = std::max(size * box.width / widest, kSmallestText);
    const float lineHeight = target.LineHeight(size);
    float top = box.y + (box.height - lineHeight * lines) * 0.5f;
    color = Faded(color, alpha);
    for (std::size_t start = 0; start <= text.size(); top += lineHeight) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const float lineWidth = target.MeasureText(line, size);
        const float left = box.x + (box.width - lineWidth) * 0.5f;
        target.DrawText(box, {left, top}, line, color, size);
        // Both ends count: `end` is the place before the line break and the next line starts at
        // end + 1, so a position falls on one line only.
        if (caretOf != nullptr && caretOf->caretPosition() >= start && caretOf->caretPosition() <= end) {
            const float caretX =
                left + target.MeasureText(line.substr(0, caretOf->caretPosition() - start), size);
            // Moved left by half the width taken for the "|", which centres the caret on its place
            // in the text.
            target.DrawText(box, {caretX - size * kCaretCharacter * 0.5f, top}, "|", color, size);
        }
        start = end + 1;
    }
}

const InterfaceRenderer::Hit* InterfaceRenderer::HitAt(engine::Vector2 point) const {
    for (auto hit = _hits.rbegin(); hit != _hits.rend(); ++hit) {
        if (hit->rect.Contains(point))
            return &*hit;
    }
    return nullptr;
}

// Only the front hit is asked: over a field this gives nullptr even when a button lies beneath.
const engine::Button* InterfaceRenderer::ButtonAt(engine::Vector2 point) const {
    const Hit* hit = HitAt(point);
    return hit != nullptr ? hit->owner.button : nullptr;
}

engine::TextInputField* InterfaceRenderer::FieldAt(engine::Vector2 point) const {
    const Hit* hit = HitAt(point);
    return hit != nullptr ? hit->owner.field : nullptr;
}

}  // namespace render
