#pragma once

namespace crowd {

// The application's place for game-wide behaviour; it has none yet. The application container makes
// it at start-up.
class GameController {};

}  // namespace crowd
