#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/navigation/WalkableMap.h"

namespace engine {

class Transform;

// Pushes apart the agents whose circles overlap, once per navigation step after they walked. Of
// two overlapping agents the more important one (the lower priority) stays and the other is
// pushed out of it; two of equal priority share the push. One push moves an agent at most half
// its radius a step, so a deep overlap comes apart over a few steps. An agent whose route ended in
// the step holds its ground in that step, pushed by none, so that it is seen standing on its
// destination. An agent's circle is its radius times its object's world scale.
//
// The agents are filed by a radix sort into square cells over the map, two typical radii wide.
// One sweep a step pushes each out of the later ones of its cell and of the four cells ahead of
// it, in that fixed order, so that the same positions give the same pushes. The later agents an
// agent overlaps, found from where it stood when its turn came, are pushed at once, so that the
// agents after it see where they went; its own moves are summed and made after them, no further
// than one push would take it. The few agents larger than half a cell (grown leaders) are kept
// apart and pushed out of each other and of the cells their reach covers, first. A push in a
// packed crowd travels on through it over the next steps: more sweeps a step made a pressed crowd
// lurch (every follower pushed further each frame, and mingled crowds touching and parting) at
// three times the cost. A push that would take an agent into a wall is left to the other agent,
// and each pushed agent finally slides from where it stood to where it was pushed, so that it
// stays on the walkable map. The work is linear in the agents; once warm it allocates nothing.
class AgentAvoidance {
public:
    // Starts a step with no agents, with room for `agents` of them.
    void Begin(std::size_t agents);
    // Adds the agent that `transform` places, as it stands now; one that `holdsGround` is not
    // pushed in this step.
    void Add(Transform& transform, float radius, int priority, bool holdsGround);
    // Pushes the agents added since Begin apart and moves the pushed ones.
    void PushApart(const WalkableMap& map);

private:
    struct Body {
        Vector2 at;
        float radius;
        std::int16_t priority;  // kHoldsGround for one that is not pushed
        // Whether a map cell around where it stood is not walkable: only then can a push take
        // it into a wall.
        bool nearWall;
    };

    void ChooseCells(const WalkableMap& map);
    std::uint32_t CellOf(Vector2 point) const;
    // Files the small agents cell by cell at the front of `_bodies`, in the order they were
    // added, and the large ones after them.
    void FileAgents();
    // Orders the agents' indices in `_sorted` by their keys in `_cellOf`, at most `largestKey`.
    void SortByCell(std::uint32_t largestKey);
    // Where the small bodies of `cell`, or of the first cell after it that has any, begin.
    std::uint32_t StartOfCell(std::uint32_t cell) const;
    // The map's cell of a point, by a product where the map divides: a point on a cell's edge may
    // fall on either side, which the final slide along walls settles.
    GridCell MapCellOf(Vector2 point) const;
    static bool Overlaps(const Body& first, const Body& second);
    // Pushes two overlapping bodies out of each other: moves the body `secondBody` and gives the
    // move of `first`, which the caller makes.
    Vector2 PushOut(const Body& first, std::uint32_t secondBody);
    void PushLargeAgents();
    // Calls `visit(begin, end)` for the run of small bodies that holds the cells x0..x1 of each
    // row z0..z1 (clamped to the cells).
    template <class Visit>
    void ForEachRowOfCells(int x0, int z0, int x1, int z1, Visit&& visit) const;
    void PushSmallAgents();
    void MoveAgents(const WalkableMap& map) const;

    std::size_t _roomFor = 0;
    const WalkableMap* _map = nullptr;  // the map of the step
    // The agents as they were added, and what places them.
    std::vector<Body> _added;
    std::vector<Transform*> _transforms;
    // The cells: their size, the corner of the first (the map's) and how many there are across
    // and down.
    float _cellSize = 1.0f;
    float _cellsPerUnit = 1.0f;
    float _mapCellsPerUnit = 1.0f;
    Vector2 _origin{0.0f};
    int _width = 0;
    int _depth = 0;
    // The agents as pushed: the small ones cell by cell, then the large ones; with the index and
    // the cell each was added with (the large ones' is one past the last cell).
    std::vector<Body> _bodies;
    std::vector<std::uint32_t> _bodyAgent;
    std::vector<std::uint32_t> _bodyCell;
    std::vector<std::uint32_t> _slotOf;  // for each added agent, where its body is in `_bodies`
    std::uint32_t _smallCount = 0;
    // For each added agent, its cell (one past the last for a large one); the added agents'
    // indices in cell order, and room to sort them.
    std::vector<std::uint32_t> _cellOf;
    std::vector<std::uint32_t> _sorted;
    std::vector<std::uint32_t> _sortScratch;
    static constexpr std::uint32_t kDigitBits = 11;
};

}  // namespace engine
