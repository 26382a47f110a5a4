#pragma once
// Asynchronous asset loading, as from a streamed asset store: assets arrive later. A request names a
// data asset and completes in a later frame (at the start of the frame, like the outside services'
// answers), through its completion callback. A request belongs to the component that made it: when
// that component is gone by the time the request completes, nothing happens and the asset is let go.
// The loaded asset is held until its handle is released; releasing a pending request cancels it.
//
//   handle = AssetLoading::Of(world()).LoadAssetAsync<MeshAsset>("meshes/x", this,
//                [this](const AsyncAssetHandle& h) { if (h.Succeeded()) Use(h.Result<MeshAsset>()); });
//   ...
//   AssetLoading::Of(world()).Release(handle);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace lumette {

enum class AsyncOperationStatus { None, Succeeded, Failed };

namespace asset_loading_detail {
struct Request;
}

// Refers to one request; copies refer to the same one. Reads as invalid once the request is released
// or dropped (its requester gone).
class AsyncAssetHandle {
public:
    AsyncAssetHandle() = default;
    bool IsValid() const { return !request_.expired(); }
    bool IsDone() const;
    AsyncOperationStatus Status() const;
    bool Succeeded() const { return Status() == AsyncOperationStatus::Succeeded; }
    std::shared_ptr<DataAsset> Result() const;
    template <class T>
    std::shared_ptr<T> Result() const {
        return std::dynamic_pointer_cast<T>(Result());
    }
    // The asset name asked for ("" for an empty handle).
    std::string Name() const;

private:
    friend class AssetLoading;
    std::weak_ptr<asset_loading_detail::Request> request_;
};

class AssetLoading final : public WorldSystem {
public:
    using Completed = std::function<void(const AsyncAssetHandle&)>;
    explicit AssetLoading(World& world) : world_(world) {}
    static AssetLoading& Of(World& world) { return world.System<AssetLoading>(); }

    // Frames from a request to its completion (at least 1: never inside the call that asked).
    int latencyFrames = 1;

    // Asks for a data asset of type T by content name. A name that is empty, absolute or climbs out of
    // the content folder fails like a missing one.
    template <class T>
    AsyncAssetHandle LoadAssetAsync(const std::string& name, Component* requester, Completed completed) {
        return Load(
            name, T::kTypeName, [](const DataAsset& a) { return dynamic_cast<const T*>(&a) != nullptr; },
            requester, std::move(completed));
    }
    // Lets the asset go (or cancels the pending request) and empties the handle.
    void Release(AsyncAssetHandle& handle);

    size_t pendingCount() const;
    size_t heldCount() const;  // completed requests still held by their handles

    void BeginFrame() override;

private:
    AsyncAssetHandle Load(const std::string& name, const char* typeName,
                          std::function<bool(const DataAsset&)> accepts, Component* requester,
                          Completed completed);
    void Complete(asset_loading_detail::Request& request);
    static bool SafeName(const std::string& name);

    World& world_;
    std::vector<std::shared_ptr<asset_loading_detail::Request>> requests_;
};

}  // namespace lumette
