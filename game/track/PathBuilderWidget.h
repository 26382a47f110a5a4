#pragma once
// Makes one road out of a chain of pieces (PathBuilderDataWidget below it, in hierarchy order): the
// first piece starts at the world origin, each next one a unit past the end of the one before, and the
// builder's own spline joins every point of every piece. Levels store the pieces; the road is built
// once when the level loads, before the track is laid on it (BuildIfPending), and a layout or anything
// else that reads the builder's spline may ask for it to be built first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/spline/SplineCurve.h"

namespace lumette {

class PathBuilderDataWidget;
class Spline;

class PathBuilderWidget : public Component {
    LUMETTE_COMPONENT(PathBuilderWidget)
public:
    std::vector<Ref<PathBuilderDataWidget>> path_builder_datas_to_connect;
    std::vector<Ref<Spline>> splines_to_connect;
    std::vector<SplinePoint> splines_points_ARRAY;  // the joined points, world space
    bool BUILD_AT_LOAD = true;                      // build the road when the level loads

    template <class V>
    void Fields(V& v) {
        v("BUILD_AT_LOAD", BUILD_AT_LOAD);
    }

    void Awake() override { BuildIfPending(); }

    // The joined spline (on the builder's object; added when missing).
    Spline& splineComputer();
    // Places the pieces end to end and updates each piece's spline.
    void AlignPaths();
    // Joins the pieces' points into the builder's spline.
    void BuildPath();
    // AlignPaths then BuildPath, once: a load-time pass for a road made of pieces.
    void BuildIfPending();
    // The builder on a road's object, built now if it has not been; nothing for a plain spline.
    static void BuildIfPending(GameObject* road);

private:
    bool built_ = false;
};

}  // namespace lumette
