#include "platform/engine/navigation/AgentAvoidance.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/engine/navigation/WalkableMap.h"

namespace engine {

namespace {

// Below every priority: the agent is not pushed, not even by another that holds its ground.
constexpr int kHoldsGround = -1;
// The radii sampled for the typical one, evenly over the agents.
constexpr std::size_t kRadiusSamples = 64;
// Cells made at most for each agent (and at least this many in all), so that tiny radii on a
// large map do not make a vast grid.
constexpr std::size_t kCellsPerAgent = 16;
constexpr std::size_t kFewestCellsBound = 65536;
// The farthest one push moves an agent in a step, in its radii: an agent put on another (warped
// beside its leader) slides out over a few steps instead of jumping out at once into the crowd
// round it, which would pass the jump on through the crowd.
constexpr float kMostPushInRadii = 0.5f;
// The most agents a small one is pushed out of in a step, of the later ones it meets. Packed no
// tighter than discs can be, an agent touches six, about three of them later in the order; many
// more overlap only in a crowd pressed far beyond what the ground holds, where the rest wait for
// the next step. So a step's work stays bounded by the agents however tightly they crowd, as an
// engine bounds the neighbours an agent avoids. (Four let crowds press together so tightly that
// the contacts among their members took over a gigabyte at 50,000 characters.)
constexpr int kMostPushesOut = 8;
// How many agents ahead of the one moved its transform is asked for.
constexpr std::size_t kLookAhead = 8;
// Closer than this, two centres give no direction to push along.
constexpr float kCoincident = 1.0e-6f;

// The shares of a push between two overlapping agents that the first and the second take.
struct Shares {
    float first;
    float second;
};

Shares SharePush(int first, int second) {
    if (first == kHoldsGround || second == kHoldsGround) {
        return {first == kHoldsGround ? 0.0f : 1.0f, second == kHoldsGround ? 0.0f : 1.0f};
    }
    if (first == second) {
        return {0.5f, 0.5f};
    }
    return first > second ? Shares{1.0f, 0.0f} : Shares{0.0f, 1.0f};
}

// The direction in which the second of two agents on the same point is pushed: turned by the
// golden angle for each agent, so that agents piled on one point spread all round it.
Vector2 SpreadDirection(std::uint32_t agent) {
    constexpr float kGoldenAngle = 2.39996323f;
    const float angle = kGoldenAngle * static_cast<float>(agent % 1024u);
    return {std::cos(angle), std::sin(angle)};
}

// A cell coordinate clamped to 0..count-1 (NaN to 0), so that an agent off the map is filed at
// its edge: clamping keeps neighbours in neighbouring cells.
int ClampedCell(float cells, int count) {
    if (!(cells > 0.0f)) {
        return 0;
    }
    return cells >= static_cast<float>(count) ? count - 1 : static_cast<int>(cells);
}

}  // namespace

void AgentAvoidance::Begin(std::size_t agents) {
    if (agents > _roomFor) {
        _roomFor = agents;
        _added.reserve(agents);
        _transforms.reserve(agents);
        _bodies.reserve(agents);
        _bodyAgent.reserve(agents);
        _bodyCell.reserve(agents);
        _cellOf.reserve(agents);
        _sorted.reserve(agents);
        _sortScratch.reserve(agents);
        _slotOf.reserve(agents);
    }
    _added.clear();
    _transforms.clear();
}

void AgentAvoidance::Add(Transform& transform, float radius, int priority, bool holdsGround) {
    const Vector2 at = GroundPoint(transform.position());
    const float worldRadius = radius * std::abs(transform.scale());
    // A broken radius or scale pushes nothing rather than spoiling the step for all agents.
    _added.push_back({at, std::isfinite(worldRadius) ? worldRadius : 0.0f,
                      static_cast<std::int16_t>(holdsGround ? kHoldsGround : priority), false});
    _transforms.push_back(&transform);
}

void AgentAvoidance::PushApart(const WalkableMap& map) {
    if (_added.size() < 2) {
        return;
    }
    _map = &map;
    ChooseCells(map);
    FileAgents();
    PushLargeAgents();
    PushSmallAgents();
    MoveAgents(map);
}

void AgentAvoidance::ChooseCells(const WalkableMap& map) {
    std::array<float, kRadiusSamples> samples{};
    const std::size_t count = std::min(_added.size(), kRadiusSamples);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = _added[i * _added.size() / count].radius;
    }
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(count / 2);
    std::nth_element(samples.begin(), middle, samples.begin() + static_cast<std::ptrdiff_t>(count));
    const float mapCell = map.cellSize();
    _origin = map.CellCenter({0, 0}) - 0.5f * mapCell;
    _mapCellsPerUnit = 1.0f / mapCell;
    const Vector2 size = Vector2(static_cast<float>(map.width()), static_cast<float>(map.depth())) * mapCell;
    const float fewestCellSize = std::sqrt(
        size.x * size.y / static_cast<float>(std::max(kCellsPerAgent * _added.size(), kFewestCellsBound)));
    _cellSize = std::max(2.0f * *middle, fewestCellSize);
    _cellsPerUnit = 1.0f / _cellSize;
    _width = std::max(static_cast<int>(std::ceil(size.x * _cellsPerUnit)), 1);
    _depth = std::max(static_cast<int>(std::ceil(size.y * _cellsPerUnit)), 1);
}

std::uint32_t AgentAvoidance::CellOf(Vector2 point) const {
    const Vector2 cells = (point - _origin) * _cellsPerUnit;
    return static_cast<std::uint32_t>(ClampedCell(cells.y, _depth) * _width + ClampedCell(cells.x, _width));
}

void AgentAvoidance::FileAgents() {
    // The large agents are keyed one past the last cell, so that they follow the small ones.
    const auto largeKey =
        static_cast<std::uint32_t>(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_depth));
    const float largeRadius = 0.5f * _cellSize;
    _cellOf.clear();
    for (Body& body : _added) {
        body.nearWall = _map->IsNearWall(MapCellOf(body.at));
        _cellOf.push_back(body.radius > largeRadius ? largeKey : CellOf(body.at));
    }
    SortByCell(largeKey);
    const auto count = static_cast<std::uint32_t>(_added.size());
    _bodies.resize(count);
    _bodyAgent.resize(count);
    _bodyCell.resize(count);
    _slotOf.resize(count);
    _smallCount = count;
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        const std::uint32_t agent = _sorted[slot];
        const std::uint32_t cell = _cellOf[agent];
        _bodies[slot] = _added[agent];
        _bodyAgent[slot] = agent;
        _bodyCell[slot] = cell;
        _slotOf[agent] = slot;
        if (cell == largeKey && _smallCount == count) {
            _smallCount = slot;
        }
    }
}

void AgentAvoidance::SortByCell(std::uint32_t largestKey) {
    // A stable radix sort of the agents' indices by their keys, a digit of kDigitBits at a time
    // from the lowest: the agents of a cell stay in the order they were added. Its work grows
    // with the agents, not with the cells (most of which are empty).
    constexpr std::uint32_t kDigits = 1u << kDigitBits;
    const auto count = static_cast<std::uint32_t>(_added.size());
    _sorted.resize(count);
    _sortScratch.resize(count);
    for (std::uint32_t agent = 0; agent < count; ++agent) {
        _sorted[agent] = agent;
    }
    for (std::uint32_t shift = 0; shift == 0 || (largestKey >> shift) != 0; shift += kDigitBits) {
        std::array<std::uint32_t, kDigits + 1> starts{};
        for (const std::uint32_t agent : _sorted) {
            ++starts[((_cellOf[agent] >> shift) & (kDigits - 1)) + 1];
        }
        for (std::uint32_t digit = 1; digit <= kDigits; ++digit) {
            starts[digit] += starts[digit - 1];
        }
        for (const std::uint32_t agent : _sorted) {
            _sortScratch[starts[(_cellOf[agent] >> shift) & (kDigits - 1)]++] = agent;
        }
        _sorted.swap(_sortScratch);
    }
}

std::uint32_t AgentAvoidance::StartOfCell(std::uint32_t cell) const {
    return static_cast<std::uint32_t>(
        std::lower_bound(_bodyCell.begin(), _bodyCell.begin() + _smallCount, cell) - _bodyCell.begin());
}

GridCell AgentAvoidance::MapCellOf(Vector2 point) const {
    const Vector2 cells = (point - _origin) * _mapCellsPerUnit;
    return {ClampedCell(cells.x, _map->width()), ClampedCell(cells.y, _map->depth())};
}

inline bool AgentAvoidance::Overlaps(const Body& first, const Body& second) {
    const float reach = first.radius + second.radius;
    const Vector2 apart = second.at - first.at;
    return glm::dot(apart, apart) < reach * reach;
}

Vector2 AgentAvoidance::PushOut(const Body& first, std::uint32_t secondBody) {
    Body& second = _bodies[secondBody];
    const float reach = first.radius + second.radius;
    const Vector2 apart = second.at - first.at;
    const float distance = std::sqrt(glm::dot(apart, apart));
    const Vector2 direction =
        distance > kCoincident ? apart / distance : SpreadDirection(_bodyAgent[secondBody]);
    const float overlap = reach - distance;
    const Shares shares = SharePush(first.priority, second.priority);
    const float firstMost = kMostPushInRadii * first.radius;
    const float secondMost = kMostPushInRadii * second.radius;
    const float firstMoves = std::min(overlap * shares.first, firstMost);
    const float secondMoves = std::min(overlap * shares.second, secondMost);
    // One that a wall stops leaves the push to the other.
    const bool firstBlocked = first.nearWall && firstMoves > 0.0f &&
                              !_map->IsWalkable(MapCellOf(first.at - direction * firstMoves));
    const bool secondBlocked = !firstBlocked && second.nearWall && secondMoves > 0.0f &&
                               !_map->IsWalkable(MapCellOf(second.at + direction * secondMoves));
    const float firstTakesAll = shares.first > 0.0f ? std::min(overlap, firstMost) : 0.0f;
    const float secondTakesAll = shares.second > 0.0f ? std::min(overlap, secondMost) : 0.0f;
    const float firstMove = firstBlocked ? 0.0f : (secondBlocked ? firstTakesAll : firstMoves);
    const float secondMove = secondBlocked ? 0.0f : (firstBlocked ? secondTakesAll : secondMoves);
    second.at += direction * secondMove;
    return -direction * firstMove;
}

template <class Visit>
void AgentAvoidance::ForEachRowOfCells(int x0, int z0, int x1, int z1, Visit&& visit) const {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, _width - 1);
    z1 = std::min(z1, _depth - 1);
    for (int z = std::max(z0, 0); z <= z1; ++z) {
        const std::size_t row = static_cast<std::size_t>(z) * static_cast<std::size_t>(_width);
        visit(StartOfCell(static_cast<std::uint32_t>(row) + static_cast<std::uint32_t>(x0)),
              StartOfCell(static_cast<std::uint32_t>(row) + static_cast<std::uint32_t>(x1) + 1));
    }
}

void AgentAvoidance::PushLargeAgents() {
    const auto count = static_cast<std::uint32_t>(_bodies.size());
    for (std::uint32_t large = _smallCount; large < count; ++large) {
        // Held apart from `_bodies` while it is pushed, so that its position stays at hand.
        Body body = _bodies[large];
        for (std::uint32_t other = large + 1; other < count; ++other) {
            if (Overlaps(body, _bodies[other])) {
                body.at += PushOut(body, other);
            }
        }
        // The small agents it can reach lie within its radius and half a cell of its centre.
        const float reach = (body.radius + 0.5f * _cellSize) * _cellsPerUnit;
        const Vector2 cells = (body.at - _origin) * _cellsPerUnit;
        const auto lowest = [](float cell) { return static_cast<int>(std::max(std::floor(cell), -1.0f)); };
        const auto highest = [](float cell) { return static_cast<int>(std::min(cell, 1.0e6f)); };
        ForEachRowOfCells(lowest(cells.x - reach), lowest(cells.y - reach), highest(cells.x + reach),
                          highest(cells.y + reach), [&](std::uint32_t begin, std::uint32_t end) {
                              for (std::uint32_t small = begin; small < end; ++small) {
                                  if (Overlaps(body, _bodies[small])) {
                                      body.at += PushOut(body, small);
                                  }
                              }
                          });
        _bodies[large].at = body.at;
    }
}

void AgentAvoidance::PushSmallAgents() {
    // The runs of the next row that the cells meet move on as the cells do, so two cursors find
    // them in one pass.
    std::uint32_t nextBegin = 0;
    std::uint32_t nextEnd = 0;
    const auto width = static_cast<std::uint32_t>(_width);
    const auto lastRow = static_cast<std::uint32_t>(_depth - 1);
    const auto runEnd = [this](std::uint32_t from, std::uint32_t cell) {
        while (from < _smallCount && _bodyCell[from] == cell) {
            ++from;
        }
        return from;
    };
    const auto seek = [this](std::uint32_t& cursor, std::uint32_t cell) {
        while (cursor < _smallCount && _bodyCell[cursor] < cell) {
            ++cursor;
        }
    };
    for (std::uint32_t begin = 0; begin < _smallCount;) {
        // The agents of one cell meet the rest of their cell and the next one of the row, which
        // follow them, and the three cells below and beside in the next row.
        const std::uint32_t cell = _bodyCell[begin];
        const std::uint32_t x = cell % width;
        const std::uint32_t z = cell / width;
        const std::uint32_t end = runEnd(begin, cell);
        const std::uint32_t rowEnd = x + 1 < width ? runEnd(end, cell + 1) : end;
        std::uint32_t below = end;
        std::uint32_t belowEnd = end;
        if (z < lastRow) {
            const std::uint32_t row = (z + 1) * width;
            seek(nextBegin, row + (x > 0 ? x - 1 : 0));
            seek(nextEnd, row + std::min(x + 1, width - 1) + 1);
            below = nextBegin;
            belowEnd = nextEnd;
        }
        for (std::uint32_t a = begin; a < end; ++a) {
            // The agents it overlaps are found first, without a branch on each test, and then
            // pushed out of it from where it stood: the pushes do not wait on each other.
            const Body body = _bodies[a];
            std::array<std::uint32_t, kMostPushesOut> met;
            int meets = 0;
            const auto meet = [&](std::uint32_t from, std::uint32_t to) {
                for (std::uint32_t b = from; b < to && meets < kMostPushesOut; ++b) {
                    met[static_cast<std::size_t>(meets)] = b;
                    meets += Overlaps(body, _bodies[b]) ? 1 : 0;
                }
            };
            meet(a + 1, rowEnd);
            meet(below, belowEnd);
            Vector2 moved(0.0f);
            for (int i = 0; i < meets; ++i) {
                moved += PushOut(body, met[static_cast<std::size_t>(i)]);
            }
            // Pushed from several sides at once, it moves no further than one push would.
            const float most = kMostPushInRadii * body.radius;
            const float movedSquared = glm::dot(moved, moved);
            if (movedSquared > most * most) {
                moved *= most / std::sqrt(movedSquared);
            }
            _bodies[a].at = body.at + moved;
        }
        begin = end;
    }
}

void AgentAvoidance::MoveAgents(const WalkableMap& map) const {
    // In the order the agents were added, which is the order of their walks: their transforms,
    // which lie anywhere in memory, are then asked for ahead of their turn, as the walks were.
    const std::size_t count = _added.size();
    for (std::size_t agent = 0; agent < count; ++agent) {
        if (agent + kLookAhead < count) {
            __builtin_prefetch(_transforms[agent + kLookAhead]);
        }
        const Vector2 from = _added[agent].at;
        const Vector2 to = _bodies[_slotOf[agent]].at;
        if (to != from) {
            const Vector2 slid = map.Slide(from, to - from);
            _transforms[agent]->position({slid.x, map.groundHeight(), slid.y});
        }
    }
}

}  // namespace engine
