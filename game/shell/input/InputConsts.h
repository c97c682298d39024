/*
 * Names the integer ids of actions and map categories, so that code such as GameInputController
 * can pass them by name. The values must match the input maps; an id changed on one side alone
 * would select another entry or none.
 */
#pragma once

namespace crowd {

// The ids that the input maps give to actions and to map categories (assets/input/InputMaps.json).
struct InputConsts {
    // Each name here is also a query of IInputService. The ids have gaps (23 is followed by 25),
    // so they cannot serve as a dense index.
    struct Action {
        static constexpr int HorizontalAxis = 5;
        static constexpr int VerticalAxis = 6;
        static constexpr int StartGame = 21;
        static constexpr int StartBigger = 22;
        static constexpr int SetName = 23;
        static constexpr int RateGame = 25;
        static constexpr int RentPlayer = 28;
        static constexpr int ContinueFromKilled = 29;
        static constexpr int ContinueFromTimeout = 30;
        static constexpr int RateNow = 32;
        static constexpr int RateLater = 33;
        static constexpr int OpenSkins = 34;
        static constexpr int CloseSkins = 35;
        static constexpr int ApplySelectedSkin = 36;
        static constexpr int DoubleContinue = 37;
    };

    // Categories and actions are both plain ints, so the compiler does not notice when one is
    // passed for the other.
    struct Category {
        static constexpr int Default = 0;
        static constexpr int GameMap = 3;
        static constexpr int StartMenuMap = 8;
        static constexpr int EnterNameFormMap = 9;
        static constexpr int RentCharMap = 11;
        static constexpr int TimeoutMap = 13;
        static constexpr int KilledMap = 14;
        static constexpr int RateDialogMap = 15;
        static constexpr int SelectSkinsMap = 16;
    };
};

}  // namespace crowd
