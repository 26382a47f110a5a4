#pragma once
// The world's outside services. The stand-ins are installed by default; a front end may replace them.
#include <memory>

#include "engine/services/LocalServices.h"
#include "engine/services/Publisher.h"

namespace lumette {

class World;

class Services {
public:
    explicit Services(World& world);
    IPublisher& publisher() { return *publisher_; }
    IAdMediation& mediation() { return *mediation_; }
    IAnalytics& analytics() { return *analytics_; }

    // The stand-ins, or null once replaced.
    LocalPublisher* localPublisher() { return dynamic_cast<LocalPublisher*>(publisher_.get()); }
    LocalAdMediation* localMediation() { return dynamic_cast<LocalAdMediation*>(mediation_.get()); }
    LocalAnalytics* localAnalytics() { return dynamic_cast<LocalAnalytics*>(analytics_.get()); }

    void SetPublisher(std::unique_ptr<IPublisher> p) { publisher_ = std::move(p); }
    void SetMediation(std::unique_ptr<IAdMediation> m) { mediation_ = std::move(m); }
    void SetAnalytics(std::unique_ptr<IAnalytics> a) { analytics_ = std::move(a); }

private:
    std::unique_ptr<IPublisher> publisher_;
    std::unique_ptr<IAdMediation> mediation_;
    std::unique_ptr<IAnalytics> analytics_;
};

}  // namespace lumette
