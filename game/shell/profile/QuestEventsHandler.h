#pragma once

namespace signals {
class SignalBus;
}

namespace crowd {

struct GameOverSignal;

// Reports the people converted for the player's crowd as the quest item "ConvertPeople" at the end
// of every match. The count lives in a process-wide counter because the contact trigger that raises
// it holds no reference to the shell; it stops at the largest int instead of overflowing, and only
// a report clears it. The handler listens to GameOverSignal while it lives. Main thread only.
class QuestEventsHandler {
public:
    explicit QuestEventsHandler(signals::SignalBus& signalBus);
    QuestEventsHandler(const QuestEventsHandler&) = delete;
    QuestEventsHandler& operator=(const QuestEventsHandler&) = delete;
    ~QuestEventsHandler();

    // Contacts counted since the last report.
    static int Counter() { return _counter; }
    static void IncrementCounter();

    // Reports the count, 0 included, and starts it again from 0.
    void OnGameOver(const GameOverSignal& signal);

private:
    static inline int _counter = 0;

    signals::SignalBus& _signalBus;
};

}  // namespace crowd
