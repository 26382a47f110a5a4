#pragma once
// What track elements offer the layout, the runner's shield and helpers.
namespace lumette {

class Component;
class ChoiceMetaDataWidget;

// An element with work to do once it is placed and once its bot twin exists.
class IChoice {
public:
    virtual ~IChoice() = default;
    virtual void Init() = 0;            // the element and its bot copy are paired
    virtual void LayoutComplete() = 0;  // placed; run time only
};

// An element that is good or bad to meet, found by the shield and the helper dragon.
class IDetectionInfo {
public:
    virtual ~IDetectionInfo() = default;
    virtual bool IsGood() = 0;
    virtual void SetChoiceMetaDataWidget(ChoiceMetaDataWidget* record) = 0;
    virtual ChoiceMetaDataWidget* GetChoiceMetaDataWidget() = 0;
    virtual Component* GetBaseObject() = 0;
    virtual void Die() = 0;
};

}  // namespace lumette
