#pragma once

namespace crowd {

// The count of people converted for the player's crowd since the last report. The contact trigger
// raises it directly (it holds no reference to the shell), and the end of every match reads and
// clears it. It stops at the largest int instead of overflowing. Main thread only.
class QuestEventsHandler {
public:
    static int Counter() { return _counter; }
    static void IncrementCounter();
    // The count so far; the counter starts again from 0.
    static int TakeCounter();

private:
    static inline int _counter = 0;
};

}  // namespace crowd
