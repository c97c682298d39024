/*
 * Teaches the engine's type table how to fill two scene scripts from their stored fields; each
 * callback receives the component and a reader for its fields.
 */
#include "game/gameplay/scripts/MatchScripts.h"

#include <vector>

#include "game/gameplay/scripts/GroundPositionMarker.h"
#include "game/gameplay/scripts/RoadPoints.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/SceneObject.h"

namespace crowd {

void RegisterMatchScripts(engine::ComponentTypes& types) {
    types.Register<RoadPoints>("RoadPoints", [](RoadPoints& roadPoints, const engine::FieldReader& fields) {
        // Collected in field order and handed over in one move at the end, after the checks on
        // each object and on the count.
        std::vector<engine::Transform*> points;
        for (engine::SceneObject* object : fields.ReadObjects("_points")) {
            if (object == nullptr)
                fields.Fail("_points", "every road point must be an object");
            points.push_back(&object->transform());
        }
        if (points.empty())
            fields.Fail("_points", "pedestrians need at least one road point");
        roadPoints.points(std::move(points));
    });
    types.Register<GroundPositionMarker>("GroundPositionMarker",
                                         [](GroundPositionMarker& marker, const engine::FieldReader& fields) {
                                             // The tag is stored as read; its format is not
                                             // checked at this point.
                                             marker.PosTag = fields.ReadString("PosTag");
                                         });
}

}  // namespace crowd
