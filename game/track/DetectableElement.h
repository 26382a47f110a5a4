#pragma once
// The bookkeeping most detectable track elements share: the choice record lives in the element's own
// `choiceMetaDataWidget` field, the element is the component itself, and dying hides it. Each element
// still says whether it is good to meet; one that dies differently overrides Die().
#include "engine/core/Component.h"
#include "game/track/TrackInterfaces.h"

namespace lumette {

template <class Self>
class DetectableElement : public IDetectionInfo {
public:
    void SetChoiceMetaDataWidget(ChoiceMetaDataWidget* record) override {
        self().choiceMetaDataWidget = record;
    }
    ChoiceMetaDataWidget* GetChoiceMetaDataWidget() override { return self().choiceMetaDataWidget.get(); }
    Component* GetBaseObject() override { return &self(); }
    void Die() override { self().gameObject()->SetActive(false); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace lumette
