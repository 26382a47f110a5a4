/*
 * Delivers data assets through requests that complete at the start of a later frame, although the
 * load itself runs inside that frame and blocks it. Load queues a shared Request and returns a
 * handle; BeginFrame completes the requests that are due and runs their callbacks. The queue owns
 * the requests and handles refer to them weakly, so erasing a request is what empties its handles.
 * A finished request stays queued, holding its asset, until it is released or its requester is
 * gone.
 */
#include "engine/content/AssetLoading.h"

#include <filesystem>

#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette {

namespace asset_loading_detail {
struct Request {
    std::string name;
    std::string typeName;
    std::function<bool(const DataAsset&)> accepts;
    bool hasRequester = false;
    Ref<Component> requester;
    AssetLoading::Completed completed;
    int dueFrame = 0;
    bool done = false;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::shared_ptr<DataAsset> result;

    // A requester being destroyed this frame counts as gone already.
    bool Orphaned() const {
        // The flag tells a request made without a component, which is never orphaned, from one
        // whose component has died; the reference is null in both cases.
        return hasRequester &&
               (!requester || requester->IsDestroyed() || requester->gameObject()->IsDestroyed());
    }
};
}  // namespace asset_loading_detail

using asset_loading_detail::Request;

bool AsyncAssetHandle::IsDone() const {
    auto r = request_.lock();
    return r && r->done;
}

AsyncOperationStatus AsyncAssetHandle::Status() const {
    auto r = request_.lock();
    return r ? r->status : AsyncOperationStatus::None;
}

std::shared_ptr<DataAsset> AsyncAssetHandle::Result() const {
    auto r = request_.lock();
    return r ? r->result : nullptr;
}

std::string AsyncAssetHandle::Name() const {
    auto r = request_.lock();
    return r ? r->name : std::string();
}

bool AssetLoading::SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // Only a whole path part counts: "a/../b" is refused, while "a..b" passes.
    for (auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

AsyncAssetHandle AssetLoading::Load(const std::string& name, const char* typeName,
                                    std::function<bool(const DataAsset&)> accepts, Component* requester,
                                    Completed completed) {
    auto r = std::make_shared<Request>();
    r->name = name;
    r->typeName = typeName;
    r->accepts = std::move(accepts);
    r->hasRequester = requester != nullptr;
    r->requester = requester;
    r->completed = std::move(completed);
    // A latency of 0 or less counts as 1. Asked in frame 10 with latency 1, the request is due in
    // frame 11, so one started inside a callback also waits for a later frame.
    r->dueFrame = world_.time().frameCount + std::max(1, latencyFrames);
    requests_.push_back(r);
    AsyncAssetHandle handle;
    handle.request_ = r;
    return handle;
}

void AssetLoading::Release(AsyncAssetHandle& handle) {
    // Erasing works for pending and finished requests alike; other copies of the handle then read
    // as invalid too.
    if (auto r = handle.request_.lock()) std::erase(requests_, r);
    handle.request_.reset();
}

size_t AssetLoading::pendingCount() const {
    size_t n = 0;
    for (auto& r : requests_) n += !r->done;
    return n;
}

size_t AssetLoading::heldCount() const {
    return requests_.size() - pendingCount();
}

void AssetLoading::Complete(Request& r) {
    // Set before the outcome is known, so a refused or missing asset also ends as done, with the
    // status Failed.
    r.done = true;
    std::shared_ptr<DataAsset> asset;
    if (!SafeName(r.name)) {
        Log::Warning(fmt("Asset \"{0}\" refused: not a content name", r.name));
    } else {
        std::error_code ec;
        auto file = std::filesystem::path(world_.content().root()) / "data" / (r.name + ".json");
        // The error_code overload reports a file system error as a missing file instead of
        // throwing.
        if (std::filesystem::exists(file, ec)) asset = world_.content().LoadAsset(r.name);
    }
    // A wrong type is treated as a failure, so a Succeeded request holds an asset that passed the
    // check, if one was given.
    if (asset && r.accepts && !r.accepts(*asset)) {
        Log::Warning(fmt("Asset \"{0}\" is a {1}, not a {2}", r.name, asset->TypeName(), r.typeName));
        asset.reset();
    }
    r.result = asset;
    r.status = asset ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
}

void AssetLoading::BeginFrame() {
    // Requests whose requester is gone are dropped first: they neither complete nor keep an asset.
    std::erase_if(requests_, [](const std::shared_ptr<Request>& r) { return r->Orphaned(); });
    int frame = world_.time().frameCount;
    // Callbacks may release or start requests: work on a snapshot and skip what was released meanwhile.
    auto due = requests_;
    for (auto& r : due) {
        if (r->done || r->dueFrame > frame) continue;
        if (std::find(requests_.begin(), requests_.end(), r) == requests_.end()) continue;
        // Checked again because an earlier callback in this loop may have destroyed the requester
        // since the sweep above.
        if (r->Orphaned()) continue;
        Complete(*r);
        if (r->completed) {
            AsyncAssetHandle handle;
            handle.request_ = r;
            auto completed = r->completed;  // the request may be released inside its own callback
            completed(handle);
        }
    }
}

}  // namespace lumette
