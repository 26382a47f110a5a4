/*
 * Makes the waking hub the receiver of run feedback and reward pop-ups, and serves animation,
 * haptic, bubble and photo requests. Feedback passes through the sink set in Awake, which sends it
 * to the sound or effect manager or back to the hub's own methods. The static MyAssets also tells
 * which hub owns the two global hooks, and OnDestroy relies on it before clearing them. Work that
 * spans frames runs as routines started on the hub; the photo routine borrows a camera and has to
 * give it back however it ends.
 */
#include "game/hub/AssetsManager.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/hub/SoundsManager.h"
#include "game/hub/VFXManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/rewards/RewardLinks.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/RunFeedback.h"
#include "game/ui/GenericIndicationWidget.h"
#include "game/ui/UiMotion.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(AssetsManager);
LUMETTE_REGISTER_METHOD(AssetsManager, PlayHaptics);

Ref<AssetsManager> AssetsManager::MyAssets;

void AssetsManager::Awake() {
    // The scale is global, so a value set earlier, such as 0 for a pause, would otherwise still
    // hold when this scene starts.
    Time::SetTimeScale(1);
    MyAssets = this;
    // The run's feedback plays through this scene's hub while it lives.
    Ref<AssetsManager> self(this);
    RunFeedback::SetSink([self](const RunFeedback::Shown& shown) {
        if (!self) return;
        if (shown.kind == "sound") {
            // For a sound, where carries no position: its x is the volume, so (0.5, 0, 0) plays at
            // 0.5.
            if (SoundsManager::instance) SoundsManager::instance->PlaySoundNamed(shown.what, shown.where.x);
        } else if (shown.kind == "effect") {
            if (VFXManager::instace) VFXManager::instace->PlayNamed(shown.what, shown.where);
        } else if (shown.kind == "bubble") {
            self->GenerateTextBubbleUI(shown.what, shown.where);
        } else if (shown.kind == "haptic") {
            self->PlayHaptics();
        }
    });
    // The reward screens' pop-ups ("+100", keys won) float up from where they happen, through the
    // hub's one pop-up.
    Ref<GenericIndicationWidget> popup(GetComponentInChildren<GenericIndicationWidget>(true));
    if (popup)
        RewardLinks::Get().popUp = [popup](const std::string& text, GameObject* at, float seconds) {
            if (!popup) return;
            auto* rect = at ? at->GetComponent<RectTransform>() : nullptr;
            auto* own = popup->my_rect_transform ? popup->my_rect_transform.get()
                                                 : popup->GetComponent<RectTransform>();
            // The start point falls back in steps: the object the reward came from, then the
            // pop-up's own rect, then the screen origin.
            Vec2 from = rect ? rect->ScreenPosition() : own ? own->ScreenPosition() : Vec2(0, 0);
            popup->SetUp(text, Vec3(from, 0), seconds, IndicationTheme::good);
            ReachedLedger::Note("popup");
        };
}

void AssetsManager::Start() {
    if (!gameManager) gameManager = world().FindObjectOfType<GameManager>();
    Ref<GameManager> game = gameManager;
    // Pointers to the two fields let one loop wire both; a button left unset is skipped.
    for (Ref<Button>* button : {&retry_button, &retry_button_TOP})
        if (*button)
            Listen((*button)->onClick, [game] {
                if (game) game->RestartClicked();
            });
}

void AssetsManager::OnDestroy() {
    // A newer hub may wake before this one is destroyed. MyAssets then points to the newer one,
    // and clearing the hooks here would silence the scene that has just taken over.
    if (!MyAssets || MyAssets.get() == this) {
        RunFeedback::SetSink(nullptr);
        RewardLinks::Get().popUp = nullptr;
    }
}

void AssetsManager::ScaleTo(Transform& thing, Vec3 end_scale, float duration,
                            std::function<void()> callback) {
    StartRoutine(kUiMotion.ScaleOver(&thing, end_scale, duration, std::move(callback)));
}

void AssetsManager::PlayHaptics() {
    SaveDataManager* saves = SaveDataManager::saveDataManager;
    // The player's vibration setting lives in the save data, so without a save manager there is no
    // pulse.
    if (!saves || !saves->save_data.vibration_allowed) return;
    StopRoutine(play_haptics_routine);
    play_haptics_routine = StartRoutine(HapticsRoutine());
}

Routine AssetsManager::HapticsRoutine() {
    Haptics::Pulse(haptic_pulse_ms);
    // This wait makes the function a coroutine; the pulse itself has already been sent.
    co_await NextFrame();
}

TextBubbleUIWidget* AssetsManager::GenerateTextBubbleUI(const std::string& text, Vec3 start_UI_pos) {
    if (!textBubbleUIWidget_template || !main_canvas) {
        Log::Warning(fmt("AssetsManager: no text bubble template or canvas for \"{0}\"", text));
        return nullptr;
    }
    GameObject* copy =
        world().Instantiate(textBubbleUIWidget_template->gameObject(), main_canvas->gameObject());
    auto* bubble = copy ? copy->GetComponent<TextBubbleUIWidget>() : nullptr;
    if (!bubble) return nullptr;
    // Switching on the copy lets the template itself stay inactive in the scene.
    copy->SetActive(true);
    if (bubble->display_text) bubble->display_text->SetText(text);
    if (auto* rect = copy->GetComponent<RectTransform>()) rect->SetScreenPosition(Vec2(start_UI_pos));
    bubble->Play();
    temp_text_bubble = bubble;
    return bubble;
}

const std::string& AssetsManager::ShortFemaleName(int level_ID) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    if (shortFemaleNames.empty()) return kNone;
    // A signed count keeps a negative level negative in the remainder; with the unsigned size it
    // would first turn into a huge positive number.
    long long count = static_cast<long long>(shortFemaleNames.size());
    long long i = level_ID % count;
    // With the 20 default names, level 23 gives 3, "Ivy"; level -1 leaves remainder -1, which
    // becomes 19, "Tia".
    return shortFemaleNames[static_cast<size_t>(i < 0 ? i + count : i)];
}

void AssetsManager::TakeSaveablePhoto(Camera* ref_camera, const std::string& photo_name,
                                      std::function<void(bool)> success_callback) {
    StartRoutine(PhotoRoutine(ref_camera, photo_name, std::move(success_callback)));
}

// Parameters are taken by value because the routine outlives the call that starts it: a reference
// to the caller's string could dangle after the first wait.
Routine AssetsManager::PhotoRoutine(Ref<Camera> ref_camera, std::string photo_name,
                                    std::function<void(bool)> done) {
    Ref<Camera> photo = camera_to_take_saveable_pictures_with;
    // The camera goes off, back under its own parent (a camera it followed may go with its scene), and
    // the target is freed however the routine ends, stopped ones included.
    struct Cleanup {
        Ref<Camera> camera;
        Ref<GameObject> home;
        // A reference to the hub's member, so Run empties rt_for_saveable_photo itself and not a
        // copy of the pointer.
        std::shared_ptr<RenderTexture>& target;
        void Run() {
            if (camera) {
                // The camera lets go of the texture before it is released below, so it is not left
                // drawing into a freed target.
                camera->targetTexture = nullptr;
                camera->gameObject()->SetActive(false);
                camera->gameObject()->SetParent(home.get(), false);
            }
            // Run is called at the end of the routine and again by the destructor; an empty camera
            // makes the second call skip the camera steps.
            camera.reset();
            if (target) target->Release();
            target = nullptr;
        }
        ~Cleanup() { Run(); }
    } cleanup{photo, photo ? Ref<GameObject>(photo->gameObject()->parent()) : Ref<GameObject>(),
              rt_for_saveable_photo};

    bool saved = false;
    if (!photo || !ref_camera) {
        Log::Warning(fmt("TakeSaveablePhoto {0}: no photo camera or no camera to copy", photo_name));
    } else {
        rt_for_saveable_photo = std::make_shared<RenderTexture>(RawImage::kSize, RawImage::kSize, 24);
        photo->targetTexture = rt_for_saveable_photo;
        Transform& t = photo->transform();
        // As a child with zero offset, no rotation and unit scale, the photo camera sees from
        // exactly where ref_camera stands.
        photo->gameObject()->SetParent(ref_camera->gameObject(), false);
        t.localPosition = Vec3(0);
        t.localRotation = Quat(1, 0, 0, 0);
        t.localScale = Vec3(1);
        photo->fieldOfView = ref_camera->fieldOfView;
        photo->focalLength = ref_camera->focalLength;
        photo->gameObject()->SetActive(true);
        // The camera was only just switched on; it needs a frame to draw before the pixels are
        // read.
        co_await NextFrame();
        // Either may have gone during the wait, so both are checked again.
        if (photo && rt_for_saveable_photo) {
            Texture2D image(RawImage::kSize, RawImage::kSize, TextureFormat::RGB24);
            SaveDataManager* saves = SaveDataManager::saveDataManager;
            // A missing save manager takes the same path as a failed read: a warning, with saved
            // left false.
            if (image.ReadPixels(*rt_for_saveable_photo) && saves)
                saved = saves->SaveImage(RawImage{image.GetRawTextureData()}, photo_name);
            else
                Log::Warning(
                    fmt("TakeSaveablePhoto {0}: the picture could not be read or saved", photo_name));
        }
        co_await NextFrame();
    }
    // Run explicitly so that the callback finds the camera put back and the texture freed.
    cleanup.Run();
    // Also reached with false when a camera was missing. A routine stopped during a wait does not
    // get here, so its callback is not called.
    if (done) done(saved);
}

}  // namespace lumette
