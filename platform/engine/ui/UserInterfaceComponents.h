#pragma once

namespace engine {

class ComponentTypes;

// Registers the user-interface parts under their class names, with these fields:
//   Canvas          "sortingOrder": int (default 0)
//   CanvasGroup     "alpha": 0 to 1 (default 1)
//   TextLabel       "text": string (default ""), "color": [r, g, b(, a)] (default white)
//   LocalizedLabel  "table": name of a term-table data resource, "term": key (default "");
//                   needs a TextLabel on its object, and an initial term must be in the table
//   KeyHints        no fields; needs a TextLabel on its object, whose text it shows
//   TextInputField  "text": string (default "")
//   Button          "action": the name of the input action it presses
// (RectTransform and Image are among the engine's built-in types.)
void RegisterUserInterfaceComponents(ComponentTypes& types);

}  // namespace engine
