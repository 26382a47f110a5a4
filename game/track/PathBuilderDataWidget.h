#pragma once
// One piece of a road made by the path builder: a straight stretch of `distance` along the piece's
// forward, bent sideways and up by two curves over its length (time 0 at its start, 1 at its end).
// Custom and curve pieces keep the points their author gave their spline.
#include "engine/animation/AnimationCurve.h"
#include "engine/content/FieldVisitors.h"
#include "engine/core/Component.h"
#include "engine/spline/SplineCurve.h"

namespace lumette {

class Spline;

enum class SplineBuilderDataType { custom = 0, stright_line = 1, curve = 2 };

class PathBuilderDataWidget : public Component {
    LUMETTE_COMPONENT(PathBuilderDataWidget)
public:
    SplineBuilderDataType splineBuilderDataType = SplineBuilderDataType::custom;
    float distance = 1;
    AnimationCurve x_curve;  // sideways displacement over the piece
    AnimationCurve y_curve;  // vertical displacement over the piece
    int curve_extraction_resolution = 10;

    template <class V>
    void Fields(V& v) {
        v("splineBuilderDataType", splineBuilderDataType);
        v("distance", distance);
        v("x_curve", x_curve);
        v("y_curve", y_curve);
        v("curve_extraction_resolution", curve_extraction_resolution);
    }
    std::vector<std::string> Problems() const override {
        std::vector<std::string> problems;
        CheckRange(problems, "distance", distance, 0, 10000);
        CheckRange(problems, "curve_extraction_resolution", curve_extraction_resolution, 2, 1000);
        return problems;
    }

    // The piece's own spline (on its object; added when missing).
    Spline& spline();
    // A straight piece lays its points anew; the others are left as authored.
    void UpdateSpline();
    SplineSample GetStartConnectionSample();
    SplineSample GetEndConnectionSample();
};

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::SplineBuilderDataType,
                   {{lumette::SplineBuilderDataType::custom, "custom"},
                    {lumette::SplineBuilderDataType::stright_line, "stright_line"},
                    {lumette::SplineBuilderDataType::curve, "curve"}});
