/*
 * Drives entities through additions, replacements, removals and destruction, and checks how the
 * groups of a context follow. The tests change entities, not groups, so a group's content and its
 * reports come about only as a consequence. Observers append text to a log, which turns the order
 * of the callbacks into a list that one comparison can check. Observers are locals while the
 * groups live on in the fixture's context, so each one is removed before its test ends. The last
 * tests cover lists copied out of a group and the matchers that select its members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ecs/EcsError.h"
#include "tests/platform/ecs/TestContext.h"

namespace ecs::test_support {
namespace {

// Writes down every report of a group as "+<value>" or "-<value>" of the record passed along.
class ReportLog : public IGroupObserver {
public:
    // In order of arrival, so a comparison also checks which report came first.
    std::vector<std::string> reports;

    void OnEntityAdded(GroupBase&, Entity&, int, IComponent* component) override { Write('+', component); }
    void OnEntityRemoved(GroupBase&, Entity&, int, IComponent* component) override { Write('-', component); }

private:
    // The cast is unchecked. It holds because TestEntity's Add and Replace put a ValueComponent
    // into whichever slot they are given; a FlagComponent must not reach an observed group here.
    void Write(char sign, IComponent* component) {
        reports.push_back(sign + std::to_string(static_cast<ValueComponent*>(component)->value));
    }
};

// Copies the live members in iteration order, so comparing the result checks membership and order
// together.
std::vector<TestEntity*> MembersOf(Group<TestEntity>& group) {
    return {group.begin(), group.end()};
}

class GroupTest : public ::testing::Test {
protected:
    TestContext context;
};

// The entity has its value before the group is first asked for, so the group has to look through
// the entities already there. The second call passes a separately built but equal matcher and must
// return the same address.
TEST_F(GroupTest, SameMatcherGivesTheSameGroupFilledWithExistingEntities) {
    TestEntity* early = context.CreateEntity();
    early->Add(kValue, 1);
    auto& group = context.GetGroup(Of({kValue}));
    EXPECT_EQ(&group, &context.GetGroup(Of({kValue})));
    EXPECT_EQ(MembersOf(group), std::vector<TestEntity*>{early});
}

TEST_F(GroupTest, MembershipFollowsEveryKindOfChange) {
    auto& both = context.GetGroup(Of({kValue, kOther}));
    // The entity joins this group as soon as it has Value, since an empty Flag slot satisfies the
    // none-of part.
    auto& valueNotFlag = context.GetGroup(Of({kValue}).NoneOf({kFlag}));
    auto& anyOf = context.GetGroup(Matcher::AnyOf({kOther, kThird}));

    TestEntity* entity = context.CreateEntity();
    entity->Add(kValue, 1);
    EXPECT_EQ(both.count(), 0);
    EXPECT_EQ(valueNotFlag.count(), 1);
    EXPECT_EQ(anyOf.count(), 0);

    // One addition completes two groups: both now has its second slot, and anyOf needs just one of
    // Other and Third.
    entity->Add(kOther, 2);
    EXPECT_EQ(both.count(), 1);
    EXPECT_EQ(anyOf.count(), 1);

    // A none-of group drops the entity when the excluded slot fills and takes it back when it empties.
    entity->AddComponent(kFlag, entity->CreateComponent<FlagComponent>(kFlag));
    EXPECT_EQ(valueNotFlag.count(), 0);
    entity->RemoveComponent(kFlag);
    EXPECT_EQ(valueNotFlag.count(), 1);

    // Destroying has to take the entity out of all three groups, though no component was removed
    // by hand beforehand.
    entity->Destroy();
    EXPECT_EQ(both.count(), 0);
    EXPECT_EQ(valueNotFlag.count(), 0);
    EXPECT_EQ(anyOf.count(), 0);
}

TEST_F(GroupTest, ReplaceReportsRemovalThenAdditionOnlyToGroupsOfThatSlot) {
    auto& valueGroup = context.GetGroup(Of({kValue}));
    auto& otherGroup = context.GetGroup(Of({kOther}));
    ReportLog valueLog, otherLog;
    valueGroup.AddObserver(valueLog);
    otherGroup.AddObserver(otherLog);

    TestEntity* entity = context.CreateEntity();
    entity->Add(kValue, 1);
    entity->Add(kOther, 10);
    entity->Replace(kValue, 2);
    entity->RemoveComponent(kValue);

    // A replacement reports the old record before the new one: going from 1 to 2 gives "-1" and
    // then "+2". The final removal carries the record that was in the slot, hence "-2".
    EXPECT_EQ(valueLog.reports, (std::vector<std::string>{"+1", "-1", "+2", "-2"}));
    // Other was filled once with 10 and then left alone; the later changes to Value leave this log
    // untouched.
    EXPECT_EQ(otherLog.reports, (std::vector<std::string>{"+10"}));
    valueGroup.RemoveObserver(valueLog);
    otherGroup.RemoveObserver(otherLog);
}

// Writes down, into one list shared by several groups' observers, "<tag><sign><value>": "?" for a
// check before a change, "+" and "-" for reports.
class TaggedLog : public IGroupObserver {
public:
    // The log is kept by reference and must outlive the observer. The checks flag is fixed here
    // and decides whether the observer asks for CheckEntry calls.
    TaggedLog(std::vector<std::string>& log, std::string tag, bool checks)
        : _log(log), _tag(std::move(tag)), _checks(checks) {}

    void OnEntityAdded(GroupBase&, Entity&, int, IComponent* component) override { Write('+', component); }
    void OnEntityRemoved(GroupBase&, Entity&, int, IComponent* component) override { Write('-', component); }
    void CheckEntry(GroupBase&, Entity&, int, IComponent* component) override { Write('?', component); }
    // With false the observer gets no "?" entries, as tags A and D show in the expected lists
    // below.
    bool checksEntries() const override { return _checks; }

private:
    void Write(char sign, IComponent* component) {
        _log.push_back(_tag + sign + std::to_string(static_cast<ValueComponent*>(component)->value));
    }

    std::vector<std::string>& _log;
    std::string _tag;
    bool _checks;
};

// A replacement is told only to groups that have observers, still in the order the groups were
// made, whenever the observers joined; observers that leave, and groups made later, are followed.
TEST_F(GroupTest, ReplaceIsToldToTheObservedGroupsOfTheSlotInTheOrderTheyWereMade) {
    TestEntity* entity = context.CreateEntity();
    // Both slots are filled before any group is made, so these additions leave no report, and
    // Third is all that the entity lacks for the last of the three groups.
    entity->Add(kOther, 0);
    entity->Add(kValue, 1);
    auto& first = context.GetGroup(Of({kValue}));
    context.GetGroup(Of({kValue, kOther}));  // never observed
    auto& third = context.GetGroup(Of({kValue, kOther, kThird}).NoneOf({kFlag}));
    std::vector<std::string> log;
    TaggedLog checkingThird(log, "C", true), watchingFirst(log, "A", false);
    third.AddObserver(checkingThird);  // the later group is observed first
    first.AddObserver(watchingFirst);
    entity->Add(kThird, 5);
    entity->Replace(kValue, 2);
    // Adding Third brings the entity into the third group only: "C?5", then "C+5". For the
    // replacement of 1 by 2 the check "C?2" comes before any report; then the first group tells
    // "A-1", "A+2" and the third "C-1", "C+2", although the third was observed first.
    EXPECT_EQ(log, (std::vector<std::string>{"C?5", "C+5", "C?2", "A-1", "A+2", "C-1", "C+2"}));

    log.clear();
    first.RemoveObserver(watchingFirst);
    TaggedLog watchingLast(log, "D", false);
    // The entity already has Value and Third, so this group starts with it as a member and the
    // next replacement is reported here too.
    auto& last = context.GetGroup(Of({kValue, kThird}));
    last.AddObserver(watchingLast);
    entity->Replace(kValue, 3);
    third.RemoveObserver(checkingThird);
    entity->Replace(kValue, 4);
    // Replacing 2 by 3 reaches groups C and D but no longer A. After C's observer has left,
    // replacing 3 by 4 gives only "D-3" and "D+4", and the check is gone as well.
    EXPECT_EQ(log, (std::vector<std::string>{"C?3", "C-2", "C+3", "D-2", "D+3", "D-3", "D+4"}));
    last.RemoveObserver(watchingLast);
}

// Hears additions only; writes down each room the group tells of.
class AdditionsAndRoom : public ReportLog {
public:
    // One entry for each Reserve call, holding the number of storage slots the group named.
    std::vector<std::size_t> rooms;
    void Reserve(std::size_t storageSlots) override { rooms.push_back(storageSlots); }
};

TEST_F(GroupTest, AnObserverHearsTheEventsItAskedForAndTheRoomTheGroupMakes) {
    auto& group = context.GetGroup(Of({kValue}));
    AdditionsAndRoom additions;
    // Asking for additions alone leaves out "-1" from the replacement and "-2" from the removal,
    // so the reports are just "+1" and "+2".
    group.AddObserver(additions, GroupEvent::Added);
    ASSERT_EQ(additions.rooms.size(), 1u);  // the group's room when the observer joins
    EXPECT_EQ(additions.rooms[0], 0u);

    TestEntity* entity = context.CreateEntity();
    entity->Add(kValue, 1);
    entity->Replace(kValue, 2);
    entity->RemoveComponent(kValue);
    EXPECT_EQ(additions.reports, (std::vector<std::string>{"+1", "+2"}));
    ASSERT_EQ(additions.rooms.size(), 2u);  // the first entity made the storage
    // Only a lower bound is checked, so the group may choose how much room it makes at a time.
    EXPECT_GE(additions.rooms[1], 1u);
    group.RemoveObserver(additions);
}

TEST_F(GroupTest, MembersKeepTheirEntryOrder) {
    auto& group = context.GetGroup(Of({kValue}));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 5; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->Add(kValue, i);
    }
    entities[1]->RemoveComponent(kValue);
    entities[3]->RemoveComponent(kValue);
    entities[1]->Add(kValue, 1);  // re-entering goes to the end

    // Taking out 1 and 3 leaves 0, 2, 4 in their old order; entity 1 then joins behind 4.
    EXPECT_EQ(MembersOf(group),
              (std::vector<TestEntity*>{entities[0], entities[2], entities[4], entities[1]}));
}

TEST_F(GroupTest, MembersLeavingAndComingBackWhileTheListIsFullKeepTheEntryOrder) {
    // 64 members fill the room a group first makes for the context's entities, so the members
    // that come back are taken in by closing the holes of those that left.
    auto& group = context.GetGroup(Of({kValue}));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 64; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->Add(kValue, i);
    }
    for (std::size_t i : {10u, 20u, 30u})
        entities[i]->RemoveComponent(kValue);
    // Number 20 comes back before number 10, so the expected tail is 20, 10: entry order, not
    // creation order. Number 30 stays out.
    entities[20]->Add(kValue, 20);
    entities[10]->Add(kValue, 10);

    // The 61 entities that never left keep their order, and the two that returned follow, 63
    // members in all.
    std::vector<TestEntity*> expected;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (i != 10 && i != 20 && i != 30)
            expected.push_back(entities[i]);
    }
    expected.push_back(entities[20]);
    expected.push_back(entities[10]);
    EXPECT_EQ(MembersOf(group), expected);
}

// An empty group gives null, one member gives that member, and a second member turns the same call
// into an error rather than an arbitrary pick.
TEST_F(GroupTest, SingleEntityIsNoneOneOrAnError) {
    auto& group = context.GetGroup(Of({kValue}));
    EXPECT_EQ(group.GetSingleEntity(), nullptr);
    TestEntity* first = context.CreateEntity();
    first->Add(kValue, 1);
    EXPECT_EQ(group.GetSingleEntity(), first);
    context.CreateEntity()->Add(kValue, 2);
    EXPECT_THROW(group.GetSingleEntity(), EcsError);
}

TEST_F(GroupTest, SnapshotStaysValidWhileEntitiesChange) {
    auto& group = context.GetGroup(Of({kValue}));
    for (int i = 0; i < 4; ++i)
        context.CreateEntity()->Add(kValue, i);

    // The loop below destroys members and adds new ones, which a walk over the live group does not
    // allow, so it runs over this separate list.
    auto snapshot = group.GetEntities();
    for (TestEntity* entity : snapshot) {
        entity->Destroy();
        context.CreateEntity()->Add(kValue, 100);  // joins the group, not the snapshot
    }
    // Each of the four passes takes one member out and brings one in, so the count ends at 4
    // again, while the snapshot still has its original four entries.
    EXPECT_EQ(snapshot.size(), 4u);
    EXPECT_EQ(group.count(), 4);
    // A list taken after the loop shows the new members; the earlier snapshot is not handed out
    // again.
    EXPECT_EQ(group.GetEntities()[0]->Get(kValue), 100);
}

TEST_F(GroupTest, CopyIntoTheCallersListEmptiesItFirst) {
    auto& group = context.GetGroup(Of({kValue}));
    TestEntity* member = context.CreateEntity();
    member->Add(kValue, 1);
    // Two null entries stand in the buffer beforehand; if the call appended, the list would have
    // three entries instead of one.
    std::vector<TestEntity*> buffer{nullptr, nullptr};
    EXPECT_EQ(&group.GetEntities(buffer), &buffer);
    EXPECT_EQ(buffer, std::vector<TestEntity*>{member});
}

TEST_F(GroupTest, MatchersCompareBySlotsAndPrintTheirNames) {
    // The order in which slots are listed does not count for equality, but a none-of part does, as
    // the next check shows.
    EXPECT_EQ(Of({kOther, kValue}), Of({kValue, kOther}));
    EXPECT_FALSE(Of({kValue}) == Of({kValue}).NoneOf({kFlag}));
    EXPECT_EQ(Of({kValue, kOther}).NoneOf({kFlag}).ToString(), "AllOf(Value, Other).NoneOf(Flag)");

    // Named variables are needed here because std::cref refuses temporaries.
    const Matcher value = Of({kValue});
    const Matcher other = Of({kOther});
    const Matcher combined = Matcher::AllOf({std::cref(value), std::cref(other)});
    EXPECT_EQ(combined, Of({kValue, kOther}));
    // The combined matcher was given no names of its own; it prints those of the matchers it was
    // built from.
    EXPECT_EQ(combined.ToString(), "AllOf(Value, Other)");
    // The inputs above named one slot each; combined names two, and merging it throws.
    EXPECT_THROW(Matcher::AllOf({std::cref(combined), std::cref(value)}), EcsError);
}

}  // namespace
}  // namespace ecs::test_support
