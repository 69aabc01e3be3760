#include "engine/render/DrawList.h"

namespace engine {

float DrawItem::width() const { return (quad[1] - quad[0]).Length(); }
float DrawItem::height() const { return (quad[3] - quad[0]).Length(); }

// Read off the edges: upright, the top edge runs along +x and the left edge
// down along +y. A rotation of 180 degrees reads as both mirrors.
bool DrawItem::mirroredX() const { return quad[1].x < quad[0].x; }
bool DrawItem::mirroredY() const { return quad[3].y < quad[0].y; }

}  // namespace engine
